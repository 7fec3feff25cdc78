/*
 * Edits a few details of the patient in `PAC`: name, address, monthly sessions, billing and type.
 * The form works on `Pacientes` and allows neither insertion nor deletion, and its controls are
 * bound to fields of `PAC`. `sessionsAgreed` is handed to it as the check on what was entered.
 */
#include "cuvela/cuvela.h"
#include "dorvane/patients.h"
#include "shared/form.h"

namespace cuvela {
namespace {

constexpr int standardMonthlySessions = 13;

// Exactly 13 sessions pass unasked, while 14 bring up the question. Anything but a Yes fails the
// check.
bool sessionsAgreed() {
  if (PAC.SESIONES <= standardMonthlySessions) return true;
  return Answer::Yes == ask({.text = concat("Ha especificado un nro. de sesiones: ", PAC.SESIONES,
                                            " ... superior al standard mensual||ESTÁ UD. DE ACUERDO ?"),
                             .caption = "ATENCIÓN !!!",
                             .sign = Sign::Exclamation,
                             .buttons = {{Answer::Yes, "SI"}, {Answer::No, "NO"}},
                             .beeps = true});
}

// Caption and icon come from functions that read `PAC.Facturar`, so they can follow the switch as
// it changes. Only 1 shows as billed; any other value shows as not billed.
Control billingSwitch() {
  return check("", PAC.Facturar)
      .captionFrom([] { return PAC.Facturar == 1 ? "EL PACIENTE FACTURA" : "EL PACIENTE NO FACTURA"; })
      .iconFrom([] { return PAC.Facturar == 1 ? Icon::Accept : Icon::Cancel; })
      .style(Style::Heading)
      .tip("Si se factura o no este paciente");
}

}  // namespace

void UPDATEDIRPACIENTES() {
  Form form{Pacientes,
            {.caption = "Update Records...",
             .canInsert = false,
             .canDelete = false,
             .onClose = OnClose::AskToSave,
             .reopens = Reopens::WhereFirstOpened,
             .checks = sessionsAgreed}};
  form.run(Rows{
      entry("Nombre:", PAC.NOMBRE, "s50"),
      entry("Direccion:", PAC.Direccion, "s50"),
      separator(),
      Rows{entry("Total Sesiones prescriptas para el periodo a facturar:", PAC.SESIONES, "n2b")
               .tip("Cantidad de Sesiones que el paciente se realiza por mes")},
      billingSwitch(),
      Group{"Tipo Paciente", options("", PAC.Tipo,
                                     {{"Crónico Ambulatorio / Internado", PatientType::Chronic},
                                      {"En Tránsito", PatientType::InTransit},
                                      {"Agudo", PatientType::Acute},
                                      {"Agudo Internado", PatientType::AcuteInHospital}})
                                 .tip("Tipo de Afiliado")},
  });
}

}  // namespace cuvela
