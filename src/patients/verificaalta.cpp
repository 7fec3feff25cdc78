#include "cuvela/cuvela.h"
#include "patients/patient_checks.h"
#include "shared/patient_files.h"
#include "shared/warnings.h"

namespace cuvela {

int filesWithoutRecordsOf(const PatientKey& patient, bool& failed) {
  failed = false;
  int lacking = 0;
  for (const PatientFile* counted : walk(&PatientFile::counted)) {
    const Read found = counted->file.exists(belongsTo(*counted->link, patient));
    if (found.found()) continue;
    ++lacking;
    if (found.failed() && !std::exchange(failed, true)) SHOWWARNING(Warning::ReadFailed, counted->file.label());
  }
  return lacking;
}

int filesCountedForRecords() { return static_cast<int>(walk(&PatientFile::counted).size()); }

int VERIFICAALTA(const PatientKey& patient) {
  bool failed = false;
  return filesWithoutRecordsOf(patient, failed);
}

}  // namespace cuvela
