#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "reports/clinical_blocks.h"
#include "runtime/ui/window.h"
#include "runtime/values/clock.h"
#include "runtime/values/strings.h"
#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {

void MENUIMP(const PatientKey& given, DayNumber period, int patientState) {
  GlobalRequest = Request::None;
  GlobalResponse = Response::None;
  PatientKey patient = given;
  patient.letter = std::string{left(given.letter, 3)};
  // The patient list has no month to offer, so the certificate is of the current one.
  const DayNumber month = period != 0 ? period : today().firstOfMonth().number();
  {
    const OpenFiles open{Pacientes};
    Pacientes.clear();
    PAC.CodigoMutual = patient.coverage;
    PAC.NroAfiliado = patient.affiliate;
    PAC.Letra = patient.letter;
    PAC.CodigoCentro = patient.centre;
    const Read read = Pacientes.get(PAC.KeyMutualAfi, Memos::Skip);
    if (reportIfFailed(read, Pacientes)) return;
    const bool found = read.found();
    const std::string name{PAC.NOMBRE.text()};

    Window window{"Menú Impresiones"};
    const auto item = [](std::string caption, Handler report) { return button(std::move(caption), std::move(report)); };
    window.run(Rows{
        Line{label("Paciente:"), label(name).style(Style::Data)}.show(found),
        Group{"&Impresiones Varias",
              Sidebar{
                  item("Registro de Ingreso a Diálisis (&DRI)", [=] { DRI(patient, true); }),
                  item("Informe Situación Socio-Laboral(&ISSL)", [=] { RCP(patient, true); }),
                  item("&Continuidad de Práctica Dialítica (CPD)", [=] { IMPCPD(patient, month); }),
                  item("&Historia Clínica", [=] { HC(patient, true); }),
                  item("&Laboratorio", [=] { LAB(patient, true); }),
                  item("Informe &Ecografía Renal", [=] { ECORENAL(patient, true); }),
                  item("Informe &Psicológico", [=] { REPINFPSICO(patient, true); }),
                  item("Informe &Ambiental", [=] { REPINFAMBIENTAL(patient, true); }),
                  // The exit form is only for a patient who is no longer active.
                  item("Egreso y Cambio de &Modalidad (DEM)", [=] { DEM(patient, 1, 0, 0); })
                      .show(patientState != static_cast<int>(PatientState::Active)),
              }},
        Buttons{closeButton("&Salir")},
    });
  }
  GlobalResponse = Response::Cancelled;
}

}  // namespace cuvela
