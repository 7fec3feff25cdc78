/*
 * Edits a patient's monthly laboratory report and compares results with the ranges in
 * RangosLaboratorio. The LabResult descriptions drive both halves: they give the caption, picture,
 * tip and unit of the entries in the grid, and the range to look up in the checks. A range passes
 * through the global RAN record: readRange fills it and outOfRange compares against it, so the two
 * must be called in that order for the same result.
 */
#include <vector>

#include "clinical/patient_records.h"
#include "dorvane/clinical.h"
#include "dorvane/lab_results.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "peltrix/peltrix.h"
#include "shared/form.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

/// Reads the range of the result's analysis; one without a range has one from 0 to 0.
Read readRange(const LabResult::Range& range) {
  // Clearing first leaves the code as the only value set when the key is looked up.
  RAN.clear();
  RAN.Codigo = range.code;
  const Read read = RangosLaboratorio.get(RAN.KeyCodigo, Memos::Skip);
  // Without this, the bounds of a range read earlier could be applied to this result. The read is
  // still returned, so that the caller can tell a failure from a missing range.
  if (!read.found()) RAN.clear();
  return read;
}

/// Against the range that has been read.
bool outOfRange(const LabResult& result) {
  const Decimal value = result.of(PAC1).value().toDecimal();
  // The bounds themselves are in range. With 10 to 20, a value of 20 passes and 21 does not; 9 is
  // reported only if tooLowCounts is set. After a cleared range the maximum is 0, so 5 is out of
  // range.
  return value > RAN.Maximo || (result.range->tooLowCounts && value < RAN.Minimo);
}

Control resultEntry(const LabResult& result, int width = 0) {
  const Control value = entry(result.entry.caption, result.of(PAC1), result.entry.picture).tip(result.tip);
  // Zero keeps the width that the entry has by itself, as for weight and height, which stand
  // outside the grid.
  if (width != 0) value.width(width);
  // The prompts of those due every month are red.
  if (result.monthly) value.promptColour(Colour::Red);
  return value;
}

/// The results stand in columns, each as wide as its widest entry so that the units line up.
Control results() {
  const auto resultsOf = [](const FieldList& fields) {
    std::vector<const LabResult*> results;
    for (const Field* field : fields) results.push_back(&labResultOf(PAC1, *field));
    return results;
  };
  // Written column by column, while the loop below builds the grid line by line. The longest
  // column must stay last, because its size sets the number of lines; the extra results of a
  // longer one before it would not be shown.
  const std::vector<std::vector<const LabResult*>> columns{
      resultsOf({PAC1.Hematocrito, PAC1.Colesterol, PAC1.Kalemia, PAC1.VolumenUrinario}),
      resultsOf({PAC1.Sodio, PAC1.Creatinina, PAC1.ClearenceMedido, PAC1.UreaInicio}),
      resultsOf({PAC1.EPO, PAC1.Albumina, PAC1.ClearenceCalculado, PAC1.UreaPostDialisis, PAC1.Bicarbonato}),
  };
  Rows rows;
  for (std::size_t line = 0; line < columns.back().size(); ++line) {
    Row row;
    for (const std::vector<const LabResult*>& column : columns) {
      if (line >= column.size()) {
        // An empty cell keeps the later columns in place. On the fifth line the first two columns
        // have run out, and Bicarbonato must still fall in the third.
        row.add(Line{});
        continue;
      }
      int widest = 0;
      // The whole column is measured, not just this line, so each of its lines gets the same
      // width.
      for (const LabResult* each : column) widest = std::max(widest, Picture{each->entry.picture}.width());
      const LabResult& result = *column[line];
      row.add(Line{resultEntry(result, widest), label(result.entry.unit)});
    }
    rows.add(row);
  }
  return rows;
}

class LaboratoryForm {
 public:
  void run() {
    const LookUp biochemist = professional("Bioquímico:", PAC1.CodBioquimico, true);
    // Replaces the general tip that professional() put on the code.
    biochemist.code.tip("Bioquimico que realiza los análisis");
    // Clerks key the report from the biochemist to "Aceptar"; the buttons beside it come last.
    const Control references = button("Referencias", [] { ABMRANGOSLAB(); })
                                   .style(Style::Heading)
                                   .colour(Colour::Red)
                                   .after(form_.cancelButton);
    // Together with the order given to references, this makes the sequence cancel button,
    // references, chooser.
    biochemist.chooser.after(references);
    const LabResult& weight = labResultOf(PAC1, PAC1.Peso);
    const LabResult& height = labResultOf(PAC1, PAC1.Talla);
    form_.run(Rows{
        heading("LABORATORIO").style(Style::Title).colour(Colour::Red),
        Line{label("PACIENTE:"), patientName()},
        Row{biochemist},
        Row{Line{entry("Fecha del Informe:", PAC1.FechaInforme, "d6b").tip("Fecha del Informe"),
                 entry("Informe Nro:", PAC1.NroInforme, "n_10b")}},
        Line{heading("A  n  á  l  i  s  i  s (Resultados)"), stretch(), references},
        results(),
        Line{entry("Nro. de transfusiones en el mes:", PAC1.TransfusionesMes, "n3b")
                 .tip("Nro de trnsfuciones en el mes"),
             entry("en el año:", PAC1.TransfusionesAnio, "n4b").tip("Nro de transfuciones en el año"),
             resultEntry(weight), label(weight.entry.unit), resultEntry(height), label(height.entry.unit)},
        label("Los informes de resultados solicitados en color rojo son obligatorios mensualmente.")
            .colour(Colour::Red),
    });
  }

 private:
  /// Tells of every result out of its range; none of them stops the save.
  bool checkRanges() const {
    // A reminder for new reports only; it does not affect the outcome of the checks.
    if (form_.inserting()) {
      notice(
          "RECUERDE: |El resultado de:|Creatinina|Clearence Medido y Calculado|Urea al Inicio|Hematrocrito|Kalemia|"
          "Na|Colesterol|Volumen Urinario|Albúmina||SON EXCLUYENTES PARA EL ALTA DEL PACIENTE");
    }
    for (const LabResult& result : labResults()) {
      if (result.measured()) continue;
      // A range that is merely missing goes on to the comparison, but a failed read returns false
      // and so refuses the save.
      if (failedAndTold(readRange(*result.range), RangosLaboratorio)) return false;
      if (outOfRange(result)) notice(result.range->outOfRange);
    }
    return true;
  }

  Form form_{PacLab,
             {.files = {Pacientes, Profesionales, RangosLaboratorio},
              .keys = {{{PAC1.KeyAfiliadoMutual, patientKeyLabel}}},
              .patient = &PAC1.patient,
              .checks = [this] { return checkRanges(); }}};
};

}  // namespace

void UPDATELABORATORIO() { LaboratoryForm{}.run(); }

}  // namespace cuvela
