/*
 * Describes in one table how a laboratory result is checked, captioned and exported, and finds the
 * entry that belongs to a field. An entry names its field through an accessor, so it works on
 * whichever report it is given. Windows and reports can take their captions, pictures and units
 * from the same entry, each from its own group, and these may differ: VolumenUrinario has one
 * picture for the entry form and another for the registry entry form.
 */
#include "dorvane/lab_results.h"

#include "runtime/values/require.h"

namespace cuvela {

// Built on the first call and shared afterwards. Members are named, must follow the order of their
// declaration, and take their defaults when left out. ClearenceCalculado, for instance, has range
// code 3 and ignores results that are too low, gets registry item 0 and not monthly, and has a
// null registry form caption, so test that pointer before using it as text. Leaving out the range
// is what makes Peso and Talla count as measured. Range codes and registry items are unrelated
// numbers: Creatinina is code 1 and item 2, UreaInicio code 4 and item 1.
const std::vector<LabResult>& labResults() {
  using L = PacLabRecord;
  // clang-format off
  static const std::vector<LabResult> table{
    {.field = fieldOf<&L::Creatinina>,
     .range = {{1, true, "El resultado Ingresado de Creatinina del Paciente está fuera de rango"}},
     .registryItem = 2,
     .entry = {"Creatinina:", "n6.2B", "mg/dl"}, .monthly = true,
     .protocol = {"Creatinina:", "n_6.2", "mg/dl."},
     .dri = {"Creatinina:", "n_6.2", "mg / dl."}},
    {.field = fieldOf<&L::ClearenceMedido>,
     .range = {{2, false, "El resultado Ingresado del Clearence Medido del Paciente está fuera de rango"}},
     .entry = {"Clearence Medido:", "n6.2B", "ml/min."}, .tip = "Clearence medido",
     .protocol = {"Clearence Medido:", "n_6.2", "ml/min."},
     .dri = {"Clearence de Creatinina:", "n_6.2", "ml / min."}},
    {.field = fieldOf<&L::ClearenceCalculado>,
     .range = {{3, false, "El resultado Ingresado del Clearence Calculado del Paciente está fuera de rango"}},
     .entry = {"Clearence Cal.:", "n8.4B", "ml/min"}, .tip = "Clearence Calculado",
     .protocol = {"Clearence Calculado:", "n_8.4", "ml/min."}},
    {.field = fieldOf<&L::UreaInicio>,
     .range = {{4, true, "El resultado Ingresado de la Urea del Paciente está fuera de rango"}},
     .registryItem = 1,
     .entry = {"Urea al inicio:", "n7.2B", "mg/dl"}, .monthly = true, .tip = "Urea al inicio",
     .protocol = {"Urea al Inicio:", "n_7.2", "mg/dl."},
     .dri = {"Urea pre diálisis:", "n_6.2", "mg / dl."}},
    {.field = fieldOf<&L::UreaPostDialisis>,
     .range = {{5, true, "El resultado Ingresado de la Urea Post-Diálisis del Paciente está fuera de rango"}},
     .entry = {"Urea post-diálisis:", "n10.2B", "mg/dl"}, .monthly = true, .tip = "Urea Post-Dialisis",
     .protocol = {"Urea Post-Diálisis:", "n_10.2", "mg/dl."}},
    {.field = fieldOf<&L::Bicarbonato>,
     .range = {{6, true, "El resultado Ingresado del Bicarbonato del Paciente está fuera de rango"}},
     .entry = {"Bicarbonato CO3H):", "n6.2B", "mEq/L"}, .tip = "Bicarbonato(CO3H)",
     .protocol = {"Bicarbonato (CO3H):", "n_6.2", "mEq/l."},
     .dri = {"Bicarbonato (CO3H):", "n_6.2", "mEq / l."}},
    {.field = fieldOf<&L::Hematocrito>,
     .range = {{7, true, "El resultado Ingresado de Hematocrito del Paciente está fuera de rango"}},
     .registryItem = 7,
     .entry = {"Hematocrito:", "n6.2B", "%"}, .monthly = true,
     .protocol = {"Hematocrito:", "n_6.2", "%"},
     .dri = {"Hematocrito:", "n_6.2", "%"}},
    {.field = fieldOf<&L::Kalemia>,
     .range = {{8, true, "El resultado Ingresado de Kalemia del Paciente está fuera de rango"}},
     .entry = {"Kalemia:", "n5.2B", "mEq/L"}, .monthly = true,
     .protocol = {"Kalemia / K + :", "n_5.2", "mEq/l."},
     .dri = {"Kalemia /K +:", "n_6.2", "mEq / l."}},
    {.field = fieldOf<&L::Sodio>,
     .range = {{9, true, "El resultado Ingresado de Sodio del Paciente está fuera de rango"}},
     .registryItem = 3,
     .entry = {"Sodio(Na):", "n6.2B", "mEq/L"}, .monthly = true,
     .protocol = {"Na + :", "n_6.2", "mEq/l."},
     .dri = {"Na +:", "n_6.2", "mEq / l. "}},
    {.field = fieldOf<&L::Colesterol>,
     .range = {{10, true, "El resultado Ingresado de Colesterol del Paciente está fuera de rango"}},
     .registryItem = 6,
     .entry = {"Colesterol:", "n6.2B", "mg/dl"},
     .protocol = {"Colesterol", "n_6.2", "mg/dl."},
     .dri = {"Colesterol:", "n_6.2", "mg / dl."}},
    {.field = fieldOf<&L::VolumenUrinario>,
     .range = {{11, false, "El Volumen Urinario Ingresado del Paciente está fuera de rango"}},
     .registryItem = 8,
     .entry = {"Vol Urinario:", "n9.2B", "ml/día"}, .tip = "Volumen Urinario",
     .protocol = {"Volumen Urinario:", "n_9.2", "ml/día"},
     .dri = {"Vol. Urinario:", "n_8.2", "ml."}},
    {.field = fieldOf<&L::EPO>,
     .range = {{12, false, "Las Unidades de EPO ingresadas del Paciente está fuera de rango"}},
     .entry = {"EPO:", "n_10B", "UI/mes"}, .monthly = true,
     .protocol = {"EPO:", "n_12", "unid./mes"}},
    {.field = fieldOf<&L::Albumina>,
     .range = {{13, true, "El resultado Ingresado de Albúmina del Paciente está fuera de rango"}},
     .registryItem = 5,
     .entry = {"Albúmina:", "n5.2B", "grs/%"},
     .protocol = {"Albumina:", "n_5.2", "gr/%"},
     .dri = {"Albúmina:", "n_5.2", "gr / dl."}},

    {.field = fieldOf<&L::Peso>,
     .registryItem = 18,
     .entry = {"Peso:", "n6.2b", "Kgs."},
     .protocol = {"Peso:", "n_6.2", "Kgs."},
     .dri = {"Peso:", "n_6.2", "Kgs."}},
    {.field = fieldOf<&L::Talla>,
     .registryItem = 19,
     .entry = {"Talla:", "n3b", "cm."}, .tip = "Se mide en cms.",
     .protocol = {"Talla:", "n_3", "cms."},
     .dri = {"Talla:", "n_3b", "cm."}},
  };
  // clang-format on
  return table;
}

// Looks for the entry whose accessor, applied to this report, yields the very field passed in.
// Identity decides, not content, because two results may hold equal numbers; a field from another
// report buffer matches nothing, even if it has the same name.
const LabResult& labResultOf(PacLabRecord& report, const Field& field) {
  // The return type is spelled out so that the lambda yields a pointer to const, the same type as
  // the address being sought.
  return mustFind(labResults(), &field, [&](const LabResult& each) -> const Field* { return &each.of(report); });
}

}  // namespace cuvela
