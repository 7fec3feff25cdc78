/*
 * Asks for the period to validate and hands the answer back in GLO.periodoSVI: the first day of a
 * month after Continuar, an empty date after Cancelar.
 */
#include "cuvela/cuvela.h"
#include "dorvane/globals.h"
#include "shared/dialog.h"

namespace cuvela {

void WINPERIODOSVI() {
  Dialog window{"VALIDACIONES TRADITUM"};
  const Control month = entry("Periodo a Validar:", GLO.periodoSVI, "d14b");
  const Control proceed = button("Continuar", Icon::Accept,
                                 [&] {
                                   if (!GLO.periodoSVI) {
                                     notice("Especifique el periodo de carga/control SVI-Traditum");
                                     return window.focus(month);
                                   }
                                   // Whatever day was typed, the period is kept as the first of
                                   // its month: 17 March becomes 1 March.
                                   GLO.periodoSVI = Date{GLO.periodoSVI}.firstOfMonth();
                                   window.close();
                                 })
                              .asDefault()
                              .focusedFirst();
  const Control cancel = button("Cancelar", Icon::Cancel, [&] {
    GLO.periodoSVI = Date{};
    window.close();
  });
  window.run(Rows{month}, Buttons{proceed, cancel});
}

}  // namespace cuvela
