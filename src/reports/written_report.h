#pragma once

#include "cuvela/cuvela.h"
#include "dorvane/clinical.h"
#include "reports/clinical_blocks.h"

// The psychological and environmental reports: a professional's text on one patient.
namespace cuvela {

/// "Centro:" as a title at the start of the centre's name.
inline constexpr BlockLook environmentalLook{.centre = BlockLook::Centre::Title, .boldProfessionalName = false};

/// Reads the report record, and through it the patient; a patient without one gets no page.
void printWrittenReport(const std::string& title, DataFile& file, WrittenReportRecord& record,
                        const PatientKey& patient, bool preview, const BlockLook& look = environmentalLook);
/// Reads the patient, and the report record beside it; its date and text are blank when there is none.
void printWrittenReportOfPatient(const std::string& title, DataFile& file, WrittenReportRecord& record,
                                 const PatientKey& patient, bool preview, const BlockLook& look = environmentalLook);

}  // namespace cuvela
