/*
 * Pictures three date windows, and the help window on a topic made up for the scene.
 */
#include "shared/calendars.h"

#include "gallery.h"

namespace cuvela::test {

TEST_F(Gallery, Calendars) {
  user.open([] { PICKDATE(); });
  picture("pickdate");
  user.leave();

  user.open([] { PICKMONTHDATE(); });
  picture("pickmonthdate");
  user.leave();

  user.open([] { PICKMONTHDATE2({11, 2, 2009}); }).key("Tab").key("Tab");
  picture("pickmonthdate2");
}

TEST_F(Gallery, HelpTopic) {
  given(Ayuda,
        {{AYU.Orden, 900},
         {AYU.Titulo, "Tema de ejemplo"},
         {AYU.Texto,
          "Este texto de ejemplo es lo bastante largo como para ocupar más de un renglón de la ventana de ayuda, "
          "que lo muestra sin dejar modificarlo.\n\nSegundo párrafo."}});
  // AYUDA is opened with no argument, so this has to match the Orden of the record given above.
  NroAyuda = 900;
  user.open(AYUDA);
  picture("ayuda");
}

}  // namespace cuvela::test
