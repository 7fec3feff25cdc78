/*
 * Keeps up the laboratory's reference ranges, adding a minimum and a maximum to the shared form
 * and refusing a range that runs backwards.
 */
#include "dorvane/reference.h"
#include "peltrix/peltrix.h"
#include "peltrix/reference_table.h"

namespace cuvela {
namespace {

Controls limits(Form&) { return {entry("Mínimo:", RAN.Minimo, "n_8.2"), entry("Máximo:", RAN.Maximo, "n_10.2")}; }

bool checkLimits(Form& form) {
  // Equal limits are accepted: 5 to 5 passes, 5 to 4.99 is refused.
  return RAN.Minimo <= RAN.Maximo || form.refuse(RAN.Maximo, "El máximo no puede ser menor que el mínimo.");
}

}  // namespace

void ABMRANGOSLAB() {
  browseTable({
      .caption = "Rangos de Laboratorio",
      .file = RangosLaboratorio,
      .code = RAN.KeyCodigo,
      .name = {RAN.ByName, "Análisis"},
      .opensByCode = true,
      .moreColumns = {column("Mínimo", RAN.Minimo, "n_8.2"), column("Máximo", RAN.Maximo, "n_10.2")},
      .moreRows = limits,
      .checks = checkLimits,
  });
}

}  // namespace cuvela
