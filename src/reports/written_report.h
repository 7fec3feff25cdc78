#pragma once

#include "cuvela/cuvela.h"
#include "dorvane/clinical.h"

// The psychological and environmental reports: a professional's text on one patient.
namespace cuvela {

/// Reads the report record, and through it the patient; a patient without one gets no page.
void printWrittenReport(const std::string& title, DataFile& file, WrittenReportRecord& record,
                        const PatientKey& patient, bool preview);
/// Reads the patient, and the report record beside it; its date and text are blank when there is none.
void printWrittenReportOfPatient(const std::string& title, DataFile& file, WrittenReportRecord& record,
                                 const PatientKey& patient, bool preview);

}  // namespace cuvela
