/*
 * Edits one SucPami record, its code and its description, in a form that asks whether to save when
 * it is closed.
 */
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "shared/form.h"

namespace cuvela {

void UPSUCPAMI() {
  Form form{SucPami, {.caption = "Update Records...", .onClose = OnClose::AskToSave}};
  form.run(Rows{
      entry("Codigo:", SUC.CODIGO, "n_4b"),
      entry("Descripción:", SUC.DESCRIPCION, "s40"),
  });
}

}  // namespace cuvela
