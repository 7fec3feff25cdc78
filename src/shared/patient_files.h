#pragma once

#include <vector>

#include "dorvane/patient_link.h"
#include "shared/relations.h"

namespace cuvela {

/// What one walk over a patient's files does with a file: leave it out, or take it, where the walk's order puts it, and
/// say this of it there.
struct Step {
  /// Left out of the walk.
  constexpr Step() = default;
  /// Taken by the walk, which says `text` of the file.
  constexpr Step(const char* text) : taken{true}, text{text} {}

  bool taken = false;
  const char* text = nullptr;
};

/// Taken by a walk that says nothing of its files.
inline constexpr Step silently{nullptr};

/// A file whose records name a patient, and what each procedure over a patient's records does with it.
struct PatientFile {
  DataFile& file;
  /// The fields that name the patient; none where the file only mentions one.
  const PatientLink* link = nullptr;
  /// Why neither a new key nor a deletion reaches the file; none for a file tied to its patient.
  const char* leftOut = nullptr;
  /// The file whose records these hang off; none for a file of the patient's own records.
  const DataFile* under = nullptr;
  /// Whether the patient form's delete goes ahead while the file holds records of the patient.
  Relation::OnDelete onDelete = Relation::OnDelete::Restrict;

  /// Deleting the patient from the list, and what is said when deleting from the file fails.
  Step deleted;
  /// The records that that deletion leaves without their patient, and how its warning names them.
  Step kept;
  /// Copying the patient's records to a new key, and what is said when adding the copy fails.
  Step copied;
  /// Copied only when the affiliate number is corrected.
  bool copiedOnCorrectionOnly = false;
  /// VERIFICAALTA's count of the files that hold no record of the patient.
  Step counted;
};

/// Every file that names a patient, in the order in which a new key or a deletion visits them.
const std::vector<PatientFile>& patientFiles();
/// The files of one walk, in the order declared for it: `walk(&PatientFile::deleted)`.
std::vector<const PatientFile*> walk(Step PatientFile::*step);

}  // namespace cuvela
