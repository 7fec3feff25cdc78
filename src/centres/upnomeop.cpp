#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "shared/form.h"

namespace cuvela {

void UPNOMEOP() {
  Form form{PAMIMotOP,
            {.caption = "Update Records...", .onClose = OnClose::AskToSave, .reopens = Reopens::WhereFirstOpened}};
  form.run(Rows{
      entry("Codigo:", PAM7.CODIGO, "n_6b"),
      entry("Descripcion:", PAM7.DESCRIPCION, "s100"),
  });
}

}  // namespace cuvela
