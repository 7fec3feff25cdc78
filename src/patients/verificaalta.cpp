/*
 * Counts the files that hold no records of a patient, which tells `PatientForm` whether the key
 * may still change.
 */
#include "cuvela/cuvela.h"
#include "patients/patient_checks.h"
#include "shared/patient_files.h"
#include "shared/warnings.h"

namespace cuvela {

FilesWithout filesWithoutRecordsOf(const PatientKey& patient) {
  FilesWithout without;
  for (const PatientFile* counted : walk(&PatientFile::counted)) {
    const Read found = counted->file.exists(belongsTo(*counted->link, patient));
    if (found.found()) continue;
    // A file that cannot be read counts too, so callers must look at `failed()` first. Only the
    // first failure is kept and told.
    ++without.count;
    if (found.failed() && !without.failed()) {
      without.failure = found;
      SHOWWARNING(Warning::ReadFailed, counted->file.label());
    }
  }
  return without;
}

int filesCountedForRecords() { return static_cast<int>(walk(&PatientFile::counted).size()); }

int VERIFICAALTA(const PatientKey& patient) { return filesWithoutRecordsOf(patient).count; }

}  // namespace cuvela
