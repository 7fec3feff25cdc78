#include <vector>

#include "clinical/patient_records.h"
#include "dorvane/clinical.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "peltrix/peltrix.h"
#include "shared/form.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

/// The reference range of one analysis, by its code. Some results only matter when they are too high.
struct RangeCheck {
  int code;
  const Field& result;
  bool tooLowCounts;
  const char* message;
};

const std::vector<RangeCheck>& rangeChecks() {
  static const std::vector<RangeCheck> checks{
      {1, PAC1.Creatinina, true, "El resultado Ingresado de Creatinina del Paciente está fuera de rango"},
      {2, PAC1.ClearenceMedido, false, "El resultado Ingresado del Clearence Medido del Paciente está fuera de rango"},
      {3, PAC1.ClearenceCalculado, false,
       "El resultado Ingresado del Clearence Calculado del Paciente está fuera de rango"},
      {4, PAC1.UreaInicio, true, "El resultado Ingresado de la Urea del Paciente está fuera de rango"},
      {5, PAC1.UreaPostDialisis, true,
       "El resultado Ingresado de la Urea Post-Diálisis del Paciente está fuera de rango"},
      {6, PAC1.Bicarbonato, true, "El resultado Ingresado del Bicarbonato del Paciente está fuera de rango"},
      {7, PAC1.Hematocrito, true, "El resultado Ingresado de Hematocrito del Paciente está fuera de rango"},
      {8, PAC1.Kalemia, true, "El resultado Ingresado de Kalemia del Paciente está fuera de rango"},
      {9, PAC1.Sodio, true, "El resultado Ingresado de Sodio del Paciente está fuera de rango"},
      {10, PAC1.Colesterol, true, "El resultado Ingresado de Colesterol del Paciente está fuera de rango"},
      {11, PAC1.VolumenUrinario, false, "El Volumen Urinario Ingresado del Paciente está fuera de rango"},
      {12, PAC1.EPO, false, "Las Unidades de EPO ingresadas del Paciente está fuera de rango"},
      {13, PAC1.Albumina, true, "El resultado Ingresado de Albúmina del Paciente está fuera de rango"},
  };
  return checks;
}

/// Reads the range of the check's analysis; one without a range has one from 0 to 0.
Read readRange(const RangeCheck& check) {
  RAN.clear();
  RAN.Codigo = check.code;
  const Read range = RangosLaboratorio.get(RAN.KeyCodigo, Memos::Skip);
  if (!range.found()) RAN.clear();
  return range;
}

/// Against the range that has been read.
bool outOfRange(const RangeCheck& check) {
  const Decimal result = check.result.value().toDecimal();
  return result > RAN.Maximo || (check.tooLowCounts && result < RAN.Minimo);
}

struct Result {
  std::string prompt;
  Field& field;
  Picture picture;
  std::string unit;
  bool monthly = false;
  std::string tip;
};

/// The results stand in columns, each as wide as its widest entry so that the units line up.
/// The prompts of those due every month are red.
Control results() {
  constexpr bool monthly = true;
  const std::vector<std::vector<Result>> columns{
      {{"Hematocrito:", PAC1.Hematocrito, "n6.2B", "%", monthly},
       {"Colesterol:", PAC1.Colesterol, "n6.2B", "mg/dl"},
       {"Kalemia:", PAC1.Kalemia, "n5.2B", "mEq/L", monthly},
       {"Vol Urinario:", PAC1.VolumenUrinario, "n9.2B", "ml/día", false, "Volumen Urinario"}},
      {{"Sodio(Na):", PAC1.Sodio, "n6.2B", "mEq/L", monthly},
       {"Creatinina:", PAC1.Creatinina, "n6.2B", "mg/dl", monthly},
       {"Clearence Medido:", PAC1.ClearenceMedido, "n6.2B", "ml/min.", false, "Clearence medido"},
       {"Urea al inicio:", PAC1.UreaInicio, "n7.2B", "mg/dl", monthly, "Urea al inicio"}},
      {{"EPO:", PAC1.EPO, "n_10B", "UI/mes", monthly},
       {"Albúmina:", PAC1.Albumina, "n5.2B", "grs/%"},
       {"Clearence Cal.:", PAC1.ClearenceCalculado, "n8.4B", "ml/min", false, "Clearence Calculado"},
       {"Urea post-diálisis:", PAC1.UreaPostDialisis, "n10.2B", "mg/dl", monthly, "Urea Post-Dialisis"},
       {"Bicarbonato CO3H):", PAC1.Bicarbonato, "n6.2B", "mEq/L", false, "Bicarbonato(CO3H)"}},
  };
  Rows rows;
  for (std::size_t line = 0; line < columns.back().size(); ++line) {
    Row row;
    for (const std::vector<Result>& column : columns) {
      if (line >= column.size()) {
        row.add(Line{});
        continue;
      }
      int widest = 0;
      for (const Result& each : column) widest = std::max(widest, each.picture.width());
      const Result& result = column[line];
      const Control value = entry(result.prompt, result.field, result.picture).tip(result.tip).width(widest);
      if (result.monthly) value.promptColour(Colour::Red);
      row.add(Line{value, label(result.unit)});
    }
    rows.add(row);
  }
  return rows;
}

class LaboratoryForm {
 public:
  void run() {
    const LookUp biochemist = professional("Bioquímico:", PAC1.CodBioquimico, true);
    biochemist.code.tip("Bioquimico que realiza los análisis");
    // Clerks key the report from the biochemist to "Aceptar"; the buttons beside it come last.
    const Control references = button("Referencias", [] { ABMRANGOSLAB(); })
                                   .style(Style::Heading)
                                   .colour(Colour::Red)
                                   .after(form_.cancelButton);
    biochemist.chooser.after(references);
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
             entry("Peso:", PAC1.Peso, "n6.2b"), label("Kgs."),
             entry("Talla:", PAC1.Talla, "n3b").tip("Se mide en cms."), label("cm.")},
        label("Los informes de resultados solicitados en color rojo son obligatorios mensualmente.")
            .colour(Colour::Red),
    });
  }

 private:
  /// Tells of every result out of its range; none of them stops the save.
  bool checkRanges() const {
    if (form_.inserting()) {
      notice(
          "RECUERDE: |El resultado de:|Creatinina|Clearence Medido y Calculado|Urea al Inicio|Hematrocrito|Kalemia|"
          "Na|Colesterol|Volumen Urinario|Albúmina||SON EXCLUYENTES PARA EL ALTA DEL PACIENTE");
    }
    for (const RangeCheck& check : rangeChecks()) {
      if (failedAndTold(readRange(check), RangosLaboratorio)) return false;
      if (outOfRange(check)) notice(check.message);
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
