/*
 * Shows one patient's dialysis data in a dialog with a single button, which closes it. The record
 * is read first by the patient's key; if it is missing or cannot be read, the user gets a message
 * and the dialog is not run. The controls are built after that from the record's fields, in two
 * groups side by side, with stored codes turned into names.
 */
#include "dorvane/patients.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/warnings.h"
#include "sombral/sombral.h"

namespace cuvela {
namespace {

/// Shows the name of a field's code; `names` begin with that of code 1.
Control named(std::string prompt, const Field& field, const std::vector<std::string>& names) {
  // The code is read once, while the control is built, so the record has to be in the buffer by
  // then.
  const auto code = field.value().toInteger();
  // Codes count from 1 and the vector from 0: a `Tipo` of 2 shows names[1], "En tránsito". A code
  // of 0, or one past the end of the list, shows a blank.
  std::string name = code >= 1 && code <= std::ssize(names) ? names[code - 1] : "";
  return display(std::move(prompt), [name = std::move(name)] { return name; }).width(34);
}

// The place of a name in its list is its stored code, so names may be added only at the end. A
// `TipoDialisis` of 6 shows "Hemodiafiltración"; a name put in before it would relabel the records
// already stored.
Control treatment(const PatientFields& patient) {
  return Group{"Tratamiento",
               Rows{
                   named("Tipo de paciente:", patient.Tipo,
                         {"Crónico", "En tránsito", "Agudo", "Agudo internado", "Crónico internado"}),
                   named("Tipo de diálisis:", patient.TipoDialisis,
                         {"DPCA", "Hemodiálisis", "Hemodiálisis con acetato", "DPI", "DPA", "Hemodiafiltración",
                          "Peritoneal con líquidos biocompatibles", "Peritoneal pediátrica"}),
                   display("Sesiones prescriptas en el mes:", patient.SESIONES, "n_3"),
                   display("Primera diálisis en la vida:", patient.PrimeraDialisis, "d6b"),
                   display("Primera diálisis en este centro:", patient.DIALISISCUNO, "d6b"),
                   display("Primera diálisis en esta obra social:", patient.PrimeraDialisisObraSocial, "d6b"),
                   display("Registro Nacional a Diálisis:", patient.RegistroNacionalDialisis, "n_11b"),
               }};
}

Control accessAndComplications(const PatientFields& patient) {
  return Group{"Acceso y complicaciones",
               Rows{
                   named("Acceso vascular:", patient.AccesoVascular, {"Transitorio", "Definitivo"}),
                   named("Acceso definitivo:", patient.AccesoVascularDefinitivo,
                         {"Fístula arteriovenosa", "Prótesis", "Catéter permanente", "Catéter peritoneal curvo",
                          "Catéter peritoneal recto"}),
                   display("Accesos realizados en el año:", patient.CantidadAccesosVasculares, "n_3"),
                   display("Catéteres usados en el año:", patient.NroCateteres, "n_3"),
                   Line{display("Peritonitis en el mes:", patient.NroPeritonitisMes, "n_3"),
                        display("En el año:", patient.NroPeritonitisAnio, "n_3")},
                   Line{display("Días de internación en el mes:", patient.DiasInternacionMes, "n_3"),
                        display("En el año:", patient.DiasInternacionAnio, "n_3")},
               }};
}

}  // namespace

void BROWSEDATOSDIAL(const PatientKey& patient) {
  Dialog dialog{"Datos de Diálisis"};
  const OpenFiles files{Pacientes};
  Alias<PacientesRecord> record{Pacientes};
  const Read read = record.file.get(belongsTo(record.patient, patient));
  // The patient may have been deleted since the caller took the key. That is no error, so it gets
  // a plain notice, while a failed read gets the warning with its error.
  if (read.missing()) return notice("El paciente ya no existe.");
  if (read.failed()) return void(SHOWWARNING(Warning::ReadFailed, Pacientes.label()));

  dialog.run(Rows{heading(record.NOMBRE), Columns{treatment(record), accessAndComplications(record)}},
             Buttons{closeButton("Salir").asDefault()});
}

}  // namespace cuvela
