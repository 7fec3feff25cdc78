/*
 * Reads the Ayuda record numbered by NroAyuda and shows its title and text, read-only, in a dialog
 * that closes with "Salir".
 */
#include "cuvela/cuvela.h"
#include "dorvane/reference.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {

void AYUDA() {
  Dialog dialog{""};
  const OpenFiles files{Ayuda};
  Ayuda.clear();
  AYU.Orden = NroAyuda;
  const Read topic = Ayuda.get(AYU.KeyOrden);
  if (failedAndTold(topic, Ayuda)) return;
  // A missing topic is not reported: the dialog opens on an empty record.
  if (topic.missing()) Ayuda.clear();

  dialog.run(Rows{display("", AYU.Titulo), textBox("", AYU.Texto).readOnly().width(80).lines(20)},
             Buttons{closeButton("Salir").asDefault()});
}

}  // namespace cuvela
