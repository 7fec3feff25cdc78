#pragma once

#include <string>
#include <vector>

#include "cuvela/cuvela.h"
#include "dorvane/patient_link.h"
#include "runtime/ui/list.h"
#include "shared/look_up.h"

// What the windows of a patient's clinical records share.
namespace cuvela {

/// A file that holds one record per patient.
struct PatientRecordList {
  std::string caption;
  DataFile& file;
  const PatientLink& link;
  Handler form;
  std::vector<ListColumn> columns;
  /// Listed in the file's own order without one; in its order, and found by the first character typed, with one.
  const Key* order = nullptr;
  std::string exitCaption = "Salir";
};

/// The list of the patient's record, which opens the form at once: to change the record, or to add it and then close.
void listPatientRecord(const PatientKey& patient, PatientRecordList list);

/// The label that the duplicate warning gives the unique key on the patient.
inline constexpr const char* patientKeyLabel = "Clave Mutual Afiliado Centro";

/// The professional who signs a report. The laboratory asks the list for a biochemist.
LookUp professional(std::string prompt, Field& code, bool biochemist = false);

/// Shows the patient whom the list was opened for, as the patient list left it.
Control patientName(std::string prompt = {});

}  // namespace cuvela
