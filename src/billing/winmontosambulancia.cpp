/*
 * Lets the user edit the ambulance transfer amounts of the current PAC3 record, showing as many
 * entries as its session count calls for. All fifteen entries are built and bound to the record;
 * those past the count are only hidden, and nothing here clears their amounts.
 */
#include <array>

#include "cuvela/cuvela.h"
#include "dorvane/billing.h"
#include "shared/dialog.h"
#include "shared/open_files.h"

namespace cuvela {

void WINMONTOSAMBULANCIA() {
  static const std::array<const char*, 15> prompts{
      "Importe Primer Traslado:",        "Importe Segundo Traslado:",       "Importe Tercer Traslado:",
      "Importe Cuarto Traslado:",        "Importe Quinto Traslado:",        "Importe Sexto Traslado:",
      "Importe Septimo Traslado:",       "Importe Ocavo Traslado:",         "Importe Noveno Traslado:",
      "Importe Décimo Traslado:",        "Importe Décimo Primer Traslado:", "Importe Décimo Segundo Traslado:",
      "Importe Décimo Tercer Traslado:", "Importe Décimo Cuarto Traslado:", "Importe Décimo Quinto Traslado:",
  };
  Dialog window{"IMPORTES TRASLADOS EN AMBULANCIA"};
  const OpenFiles files{PacModul};
  // As many amounts as there were transfers; the first always.
  const Decimal count = PAC3.SesionesAmbulancia;
  const bool whole = count == Decimal{count.toInteger()};
  // A count that is fractional, below 2 or above 15 falls back to a single entry: 4 shows four,
  // while 2.5, 0 and 16 show one each.
  const int shown = whole && count >= 2 && count <= 15 ? static_cast<int>(count.toInteger()) : 1;
  Rows amounts;
  for (int transfer = 0; transfer < 15; ++transfer) {
    const Control amount = entry(prompts[transfer], PAC3.MontoAmbulancia[transfer], "n15.2b");
    if (transfer >= shown) amount.hide();
    if (transfer == 0) amount.focusedFirst();
    amounts.add(amount);
  }
  window.run(amounts, Buttons{closeButton("Cerrar")});
}

}  // namespace cuvela
