/*
 * Puts up help, with twenty seconds as its time, on two session counts of a discharge. Zero
 * sessions done in the discharge period leaves that period unbilled, and one or more gets it
 * billed. For the sessions to bill, a blank takes the count in the patient's record and a typed
 * number replaces it.
 */
#include "cuvela/cuvela.h"
#include "discharges/timed_notice.h"

namespace cuvela {

void WINAYUDASESION() {
  // Both helpers share the heading style and differ in colour, so item 2 can join them in a Line.
  const auto bold = [](std::string text) { return label(std::move(text)).style(Style::Heading); };
  const auto red = [](std::string text) { return label(std::move(text)).style(Style::Heading).colour(Colour::Red); };
  showTimedNotice(
      "Ayuda", std::chrono::seconds{20},
      Rows{
          label("ATENCION !!").style(Style::Title).colour(Colour::Red).align(Align::Centre),
          label("CANTIDAD DE SESIONES REALIZADAS DURANTE EL PERIODO DE BAJA").style(Style::Title),
          bold("1. Si Ud. introduce 0 (cero sesion) en el casillero CANTIDAD DE SESIONES REALIZADAS DURANTE EL PERIODO "
               "DE BAJA"),
          red("el sistema no facturara al paciente durante el periodo de baja"),
          Line{bold("2. Si Ud. introduce 1 o más sesiones el sistema"), red("facturará el periodo de baja.")},
          separator(),
          label("CANTIDAD DE SESIONES A FACTURAR").style(Style::Title),
          bold("3. Si Ud. deja en BLANCO el casillero CANTIDAD DE SESIONES A FACTURAR el sistema facturará las "
               "sesiones "),
          bold("encontradas en el registro del paciente."),
          red("4. Si Ud. desea modificar dicha cantidad de sesiones, ingrese en este casillero la cantidad"),
          red("de sesiones deseadas"),
      });
}

}  // namespace cuvela
