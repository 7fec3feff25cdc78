/*
 * Prints a patient's laboratory report. LAB passes runClinicalReport a patient view joined to
 * PacLab, and its body adds the band of the responsible professional followed by that of the
 * results. Both are built from the shared PAC1 record, which must hold the joined analysis by the
 * time the body runs.
 */
#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/clinical_blocks.h"
#include "reports/form_bands.h"
#include "runtime/report/press.h"

namespace cuvela {
namespace {

// One row of the results table. The value is a reference to a field of the record, not a copy, so
// a row shows what the record holds when it is printed.
struct Result {
  const char* caption;
  const Field& value;
  const char* picture;
  const char* unit;
};

Band resultsBand() {
  // A new result needs just a row here: the loop below places it and moves down everything after
  // it.
  const Result results[] = {
      {"Creatinina:", PAC1.Creatinina, "n_6.2", "mg/dl."},
      {"Clearence Medido:", PAC1.ClearenceMedido, "n_6.2", "ml/min."},
      {"Clearence Calculado:", PAC1.ClearenceCalculado, "n_8.4", "ml/min."},
      {"Urea al Inicio:", PAC1.UreaInicio, "n_7.2", "mg/dl."},
      {"Urea Post-Diálisis:", PAC1.UreaPostDialisis, "n_10.2", "mg/dl."},
      {"Bicarbonato (CO3H):", PAC1.Bicarbonato, "n_6.2", "mEq/l."},
      {"Hematocrito:", PAC1.Hematocrito, "n_6.2", "%"},
      {"Kalemia / K + :", PAC1.Kalemia, "n_5.2", "mEq/l."},
      {"Na + :", PAC1.Sodio, "n_6.2", "mEq/l."},
      {"Colesterol", PAC1.Colesterol, "n_6.2", "mg/dl."},
      {"Volumen Urinario:", PAC1.VolumenUrinario, "n_9.2", "ml/día"},
      {"EPO:", PAC1.EPO, "n_12", "unid./mes"},
      {"Albumina:", PAC1.Albumina, "n_5.2", "gr/%"},
  };
  Band band = reportSectionBand("Resultados:", PAC1.FechaInforme.value());
  double y = band.height() - 1.5;
  const double line = press().lineHeight(formFont) + 1.4;
  // Captions, values aligned on their right edge, and units, as columns.
  const double captions = formLeft + 8, values = formLeft + 86, units = formLeft + 90;
  for (const Result& result : results) {
    band.text(captions, y, 48, result.caption, formFont.asBold());
    band.text(values - 28, y, 28, formatted(result.value.value(), result.picture), formFont, Align::Right);
    band.text(units, y, 30, result.unit, formFont);
    y += line;
  }
  y += 3;
  // Takes y by reference and leaves it unchanged, so the two boxes stand side by side on the same
  // line, the first from 20 to 76 and the second from 84 to 140.
  const auto measure = [&](double x, const char* caption, const std::string& value, const char* unit) {
    band.box({x, y, 56, line + 2}, 0.3);
    band.field(x + 2, y + 1, 34, caption, value);
    band.text(x + 38, y + 1, 16, unit, formFont);
  };
  measure(formLeft + 8, "Peso:", formatted(PAC1.Peso.value(), "n_6.2"), "Kgs.");
  measure(formLeft + 72, "Talla:", formatted(PAC1.Talla.value(), "n_3"), "cms.");
  // The boxes are 2 mm taller than a line, which leaves 3 mm free under them.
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
