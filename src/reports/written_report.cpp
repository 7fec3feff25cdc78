/*
 * Lays out a professional's written report on a patient, in two ways that share one body.
 * printWrittenReport walks the report records and looks up the patient of each;
 * printWrittenReportOfPatient walks the patients and joins the report to them. Both pass their
 * view and the body to runClinicalReport.
 */
#include "reports/written_report.h"

#include "dorvane/files.h"
#include "reports/form_bands.h"
#include "reports/report_frame.h"
#include "shared/patient_key.h"

namespace cuvela {
namespace {

// The record is captured by reference, because the body must see the row that is in the buffer
// when it runs. The look is copied.
std::function<void(Paper&)> bodyOf(WrittenReportRecord& record, const BlockLook& look) {
  return [&record, look](Paper& paper) {
    paper.add(professionalBand(professional(record.CodProfesional), "Responsable", look));
    paper.add(reportSectionBand("Informe.:", record.FechaInforme.value(), look));
    paper.flow(record.Informe.text(), formLeft + 2, formWidth - 4, formFont.sized(10));
  };
}

}  // namespace

void printWrittenReport(const std::string& title, DataFile& file, WrittenReportRecord& record,
                        const PatientKey& patient, bool preview, const BlockLook& look) {
  runClinicalReport({.title = title,
                     .files = {Centros, Mutuales, Pacientes, Profesionales},
                     .primary = file,
                     .query = {.order = record.KeyCodigo, .where = belongsTo(record.patient, patient)},
                     .readRow =
                         [&record] {
                           // A patient not found is cleared, so that the page does not show the
                           // one read before. This comes first, since the next read takes its
                           // codes from PAC.
                           if (!foundForReport(readPatient(keyOf(record.patient), Memos::Skip), Pacientes)) {
                             Pacientes.clear();
                           }
                           readCoverageAndCentre(PAC.CodigoMutual, PAC.CodigoCentro);
                         },
                     .look = look,
                     .body = bodyOf(record, look)},
                    preview);
}

void printWrittenReportOfPatient(const std::string& title, DataFile& file, WrittenReportRecord& record,
                                 const PatientKey& patient, bool preview, const BlockLook& look) {
  runClinicalReport({.title = title,
                     .files = {Profesionales},
                     .primary = Pacientes,
                     .query = patientView(patient, {joinToPatient(file, record.KeyCodigo)}),
                     .look = look,
                     .body = bodyOf(record, look)},
                    preview);
}

}  // namespace cuvela
