#pragma once

#include "cuvela/cuvela.h"
#include "dorvane/clinical.h"
#include "reports/clinical_blocks.h"

// The psychological and environmental reports: a professional's text on one patient.
namespace cuvela {

/// Underlined titles no larger than the labels, and "Centro:" at the start of the centre's name.
inline constexpr BlockLook environmentalLook{.framed = false,
                                             .title = {.points = 9, .bold = true, .underline = true},
                                             .label = formFont.sized(8),
                                             .reportTitle = {.points = 9, .bold = true, .underline = true},
                                             .centreName = {.points = 9, .bold = true}};

/// Reads the report record, and through it the patient; a patient without one gets no page.
void printWrittenReport(const std::string& title, DataFile& file, WrittenReportRecord& record,
                        const PatientKey& patient, bool preview, const BlockLook& look = environmentalLook);
/// Reads the patient, and the report record beside it; its date and text are blank when there is none.
void printWrittenReportOfPatient(const std::string& title, DataFile& file, WrittenReportRecord& record,
                                 const PatientKey& patient, bool preview, const BlockLook& look = environmentalLook);

}  // namespace cuvela
