/*
 * Lists the help topics by number and edits each one's title and fourteen-line text through the
 * shared list and form.
 */
#include "dorvane/reference.h"
#include "peltrix/peltrix.h"
#include "peltrix/reference_table.h"

namespace cuvela {

void ABMAYUDA() {
  browseTable({
      .caption = "Temas de Ayuda",
      .file = Ayuda,
      .code = {AYU.KeyOrden, "Número"},
      .name = {AYU.ByName, "Título"},
      .opensByCode = true,
      .moreRows = [](Form&) { return Controls{textBox("Texto:", AYU.Texto).lines(14)}; },
  });
}

}  // namespace cuvela
