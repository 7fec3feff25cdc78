/*
 * Asks for a billing period and leaves it in the global PeriodoPrimeraDialisis as the first day of
 * its month. Aborting clears that global, so a blank value afterwards means that no period was
 * accepted.
 */
#include "cuvela/cuvela.h"
#include "shared/dialog.h"

namespace cuvela {
namespace {

constexpr const char* explanation =
    "La fecha de la 1ra. diálisis es un parámetro requerido por el sistema para armar correctamente\n"
    "el archivo de pre-emulación. ESTE DATO NO SE INFORMA A LA COBERTURA\n"
    "Se registrará sobre c/paciente el primer día del periodo ingresado, si Ud. posee una nueva\n"
    "alta para el periodo especificado, la fecha de la primera diálisis deberá coincidir con la\n"
    "fecha de autorización de la OP. (Deberá corregirla manualmente, muchas gracias).\n"
    "Este proceso actualizará SOLO los pacientes de Alta chequeados para facturar\n"
    "Si Ud. debe facturar un paciente de Baja deberá ingresar manualmente esta fecha\n"
    "A su vez se recuerda, que esta fecha debe contener la fecha de la OP MAS RECIENTE\n"
    "otorgada sobre el paciente respecto del periodo a facturar.";

}  // namespace

void WINPER1RADIAL() {
  Dialog window{"Fecha 1ra. Diálisis (Periodo a facturar)"};
  // The entry edits this copy, which starts from the period already held; typing alone doesn't
  // change the global.
  DateField period = PeriodoPrimeraDialisis;
  const auto keepPeriod = [&] {
    // A blank period keeps the window open, since refusing it returns before the assignment and
    // the close.
    if (period.blank()) {
      window.refuse(period, "Ingrese periodo para configurar fecha 1ra. diálisis de c/paciente ... muchas gracias");
      return;
    }
    // The day typed is dropped: 17/03 is kept as 01/03.
    PeriodoPrimeraDialisis = period.firstOfMonth();
    window.close();
  };
  window.run(Rows{label(explanation), separator(), entry("Periodo:", period, "d14b")},
             Buttons{button("CONTINUAR", Icon::Accept, keepPeriod).asDefault(),
                     closeButton("ABORTAR", Icon::Cancel).onAccept([] { PeriodoPrimeraDialisis.clear(); })});
}

}  // namespace cuvela
