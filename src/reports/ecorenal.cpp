/*
 * Prints a patient's kidney ultrasound report. ECORENAL passes runClinicalReport a patient view
 * joined to Ecografia, and callbacks that read the shared ECO record, so they depend on it holding
 * the joined examination when they run. The body puts down the professional, then a section band
 * with the date and the coded findings, and last the written report as flowing text.
 */
#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/clinical_blocks.h"
#include "reports/form_bands.h"
#include "runtime/values/strings.h"

namespace cuvela {
namespace {

/// The kidneys' size and echogenicity in words.
std::string ultrasoundLine() {
  std::string line;
  // A code outside 1 to 3 adds no size, and an echogenicity other than 1 or 2 adds nothing, so
  // with neither known the line is empty.
  switch (ECO.TamanioRenal) {
    case 1: line = "Tamaño Renal: Normal"; break;
    case 2: line = "Tamaño Renal: Dismunído"; break;
    case 3: line = "Tamaño Renal: Aumentado"; break;
    default: break;
  }
  if (ECO.Ecogenicidad == 1) line += "      Ecogenicidad: Normal";
  if (ECO.Ecogenicidad == 2) line += "      Ecogenicidad: Aumentada";
  return std::string{left(line, 100)};
}

}  // namespace

void ECORENAL(const PatientKey& patient, bool preview) {
  runClinicalReport({.title = "Informe de Ecografía Renal",
                     .files = {Profesionales},
                     .primary = Pacientes,
                     .query = patientView(patient, {joinToPatient(Ecografia, ECO.KeyCod)}),
                     .numberCaption = "Nro:",
                     .number = [] { return formatted(ECO.NroInforme.value(), "n_4b"); },
                     .body =
                         [](Paper& paper) {
                           paper.add(professionalBand(professional(ECO.CodProfesional), "Responsable "));
                           Band report = reportSectionBand("Informe.:", ECO.FechaInforme.value());
                           const double y = report.height() - 2;
                           // Leading blanks are part of the line when the size is not known.
                           report.text(formLeft + 2, y, formWidth - 4, ultrasoundLine(), formFont);
                           report.text(formLeft + 2, y + 6, 40, "Informe", formFont.sized(8).asBold());
                           // Holds the band open to 11 mm under the findings line, past the
                           // caption at 6 mm, so that the flowing text added next starts clear of
                           // it.
                           report.reserve(y + 11);
                           paper.add(report);
                           paper.flow(ECO.Informe.text(), formLeft + 2, formWidth - 4, formFont.sized(10));
                         }},
                    preview);
}

}  // namespace cuvela
