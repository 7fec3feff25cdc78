/*
 * Puts up help, with twenty seconds as its time, for discharging a patient who changes coverage.
 * It tells two cases apart: one who stays in the centre needs the code of the new coverage, which
 * must already be in the system, and one who leaves needs just its name. The new record is
 * promised for the code alone, so the text has to keep in step with the discharge operation.
 */
#include "cuvela/cuvela.h"
#include "discharges/timed_notice.h"

namespace cuvela {

void WINAYUDACOBER() {
  // The Line puts three labels in one row, so that the box's name alone gets the heading style.
  showTimedNotice(
      "Ayuda", std::chrono::seconds{20},
      Rows{
          label("ATENCION !!").style(Style::Title).colour(Colour::Red),
          label("Si Ud. desea transferir los datos del paciente entre coberturas, yá que el mismo prosigue con la"),
          label(
              "diálisis en su centro pero bajo otra cobertura, deberá ingresar el código de la nueva Cobertura donde "),
          Line{label("dice "), label("Código nueva cobertura.").style(Style::Heading),
               label("Si esa cobertura todavía no fue agregada al sistema deberá hacerlo ")},
          label("antes de dar de baja al paciente, por lo tanto, de presentarse esta situación, CANCELE ESTA "
                "OPERACIÓN,"),
          label("luego diríjase al menú TABLAS/COBERTURAS y agréguela."),
          label(
              "En caso de que el Paciente cambie de cobertura pero no prosiga en su Centro, solo escriba el nombre de "
              "la nueva "),
          label("Cobertura donde el sistema se lo solicita."),
          separator(),
          label("Una vez aceptada la operación el sistema dará de baja al paciente en cuestion bajo la cobertura")
              .style(Style::Heading),
          label("anterior, y generará un nuevo registro del paciente bajo la nueva cobertura (siempre y cuando haya .")
              .style(Style::Heading),
          label("ingresado solo el CODIGO DE LA NUEVA COBERTURA Y NO EL NOMBRE").style(Style::Heading),
      });
}

}  // namespace cuvela
