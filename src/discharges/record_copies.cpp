/*
 * Takes each patient file in turn, reads the record under the old key, changes the key in its
 * buffer and adds it under the new one. The first failure ends the walk and is returned.
 */
#include "discharges/record_copies.h"

#include "runtime/ui/message.h"
#include "shared/patient_files.h"
#include "shared/patient_key.h"

namespace cuvela {
namespace {

Status copy(const PatientFile& copied, const PatientKey& from, const PatientKey& to) {
  DataFile& file = copied.file;
  const PatientLink& link = *copied.link;
  const Read existing = file.exists(belongsTo(link, to));
  if (!existing.missing()) return existing.failed() ? Status{existing} : Status{};
  const Read found = file.get(belongsTo(link, from));
  if (!found.found()) return found.missing() ? Status{} : Status{found};
  // The buffer still holds the record just read, so changing its key alone makes the add write a
  // copy.
  setKey(link, to);
  const Status added = file.add();
  if (!added) notice(concat(copied.copied.text, added.code(), " Archivo: ", file.label()));
  return added;
}

}  // namespace

Status copyPatientRecords(const PatientKey& from, const PatientKey& to, bool correction) {
  for (const PatientFile* file : walk(&PatientFile::copied)) {
    if (file->copiedOnCorrectionOnly && !correction) continue;
    RETURN_IF_ERROR(copy(*file, from, to));
  }
  return {};
}

}  // namespace cuvela
