#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/clinical_blocks.h"
#include "runtime/values/clock.h"
#include "runtime/values/strings.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/warnings.h"

namespace cuvela {

// It only offers the reports, and so always answers cancelled.
void MENUIMP(const PatientKey& given, DayNumber period, int patientState) {
  Dialog window{"Menú Impresiones"};
  PatientKey patient = given;
  patient.letter = std::string{left(given.letter, 3)};
  // The patient list has no month to offer, so the certificate is of the current one.
  const DayNumber month = period != 0 ? period : today().firstOfMonth().number();
  const OpenFiles open{Pacientes};
  const Read read = readPatient(patient, Memos::Skip);
  if (failedAndTold(read, Pacientes)) return;
  const bool found = read.found();
  const std::string name{PAC.NOMBRE.text()};

  window.run(Rows{
      Line{label("Paciente:"), label(name).style(Style::Data)}.show(found),
      Group{"&Impresiones Varias",
            Sidebar{
                button("Registro de Ingreso a Diálisis (&DRI)", [=] { DRI(patient, true); }),
                button("Informe Situación Socio-Laboral(&ISSL)", [=] { RCP(patient, true); }),
                button("&Continuidad de Práctica Dialítica (CPD)", [=] { IMPCPD(patient, month); }),
                button("&Historia Clínica", [=] { HC(patient, true); }),
                button("&Laboratorio", [=] { LAB(patient, true); }),
                button("Informe &Ecografía Renal", [=] { ECORENAL(patient, true); }),
                button("Informe &Psicológico", [=] { REPINFPSICO(patient, true); }),
                button("Informe &Ambiental", [=] { REPINFAMBIENTAL(patient, true); }),
                // The exit form is only for a patient who is no longer active.
                button("Egreso y Cambio de &Modalidad (DEM)", [=] { DEM(patient, 1, 0, 0); })
                    .show(patientState != static_cast<int>(PatientState::Active)),
            }},
      Buttons{closeButton("&Salir")},
  });
}

}  // namespace cuvela
