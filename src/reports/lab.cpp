#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "dorvane/lab_results.h"
#include "reports/clinical_blocks.h"
#include "reports/form_bands.h"
#include "runtime/report/press.h"

namespace cuvela {
namespace {

Band resultsBand() {
  Band band = reportSectionBand("Resultados:", PAC1.FechaInforme.value());
  double y = band.height() - 1.5;
  const double line = press().lineHeight(formFont) + 1.4;
  // Captions, values aligned on their right edge, and units, as columns.
  const double captions = formLeft + 8, values = formLeft + 86, units = formLeft + 90;
  // The analyses, in the order of their codes.
  for (const LabResult& result : labResults()) {
    if (result.measured()) continue;
    const LabResult::Shown& shown = result.protocol;
    band.text(captions, y, 48, shown.caption, formFont.asBold());
    band.text(values - 28, y, 28, formatted(result.of(PAC1).value(), shown.picture), formFont, Align::Right);
    band.text(units, y, 30, shown.unit, formFont);
    y += line;
  }
  y += 3;
  const auto measure = [&](double x, const Field& field) {
    const LabResult::Shown& shown = labResultOf(PAC1, field).protocol;
    band.box({x, y, 56, line + 2}, 0.3);
    band.field(x + 2, y + 1, 34, shown.caption, formatted(field.value(), shown.picture));
    band.text(x + 38, y + 1, 16, shown.unit, formFont);
  };
  measure(formLeft + 8, PAC1.Peso);
  measure(formLeft + 72, PAC1.Talla);
  band.reserve(y + line + 5);
  return band;
}

}  // namespace

void LAB(const PatientKey& patient, bool preview) {
  runClinicalReport({.title = "Protocolo de Laboratorio",
                     .files = {HClinicas, Profesionales},
                     .primary = Pacientes,
                     .query = patientView(patient, {joinToPatient(PacLab, PAC1.KeyAfiliadoMutual)}),
                     .numberCaption = "N°:",
                     .number = [] { return formatted(PAC1.NroInforme.value(), "n_10"); },
                     .heading = {.conductorFont = {.family = "Bookman Old Style", .points = 12, .bold = true}},
                     // The centre's name heads its block without a caption.
                     .look = {.centre = BlockLook::Centre::None},
                     .body =
                         [](Paper& paper) {
                           paper.add(professionalBand(professional(PAC1.CodBioquimico), "Responsable "));
                           paper.add(resultsBand());
                         }},
                    preview);
}

}  // namespace cuvela
