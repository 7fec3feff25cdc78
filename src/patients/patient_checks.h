#pragma once

#include "runtime/store/status.h"
#include "runtime/ui/window.h"
#include "shared/patient_key.h"

// The rules of the patient form. Each works on the patient in the buffer, and answers false once it has told the user
// what is wrong.
namespace cuvela {

/// Leaves the patient's coverage in its buffer.
bool CHECKAFFILIATELENGTH(Window& form);
/// Among the patients of every centre and coverage.
bool checkCuilIsNew();
/// Everything that "Aceptar" demands after those two, and its reminders.
bool checkPatient(Window& form, const Control& capacityButton);
bool checkHypertensionAge(Window& form);

/// In how many of the seven clinical and billing files a patient has no record. A file that could not be read counts
/// as one without.
struct [[nodiscard]] FilesWithout {
  int count = 0;
  /// The first read that failed, which has been reported; none when every file could be read.
  Status failure;

  bool failed() const { return !failure; }
};
FilesWithout filesWithoutRecordsOf(const PatientKey& patient);
/// How many files that is: a patient without a record in any of them has the count of them all.
int filesCountedForRecords();

}  // namespace cuvela
