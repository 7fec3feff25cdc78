#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "shared/form.h"

namespace cuvela {

void UPPRACATRANS() {
  Form form{PAMIPracticas,
            {.caption = "Update Records...", .onClose = OnClose::AskToSave, .reopens = Reopens::WhereFirstOpened}};
  form.run(Rows{
      entry("Codigo:", PAM8.CODIGO, "n_6b"),
      entry("Descripción:", PAM8.DESCRIPCION, "s100"),
  });
}

}  // namespace cuvela
