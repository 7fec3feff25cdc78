/*
 * Lists the past billing values of the coverages, each row with the dates between which its values
 * applied, in the order of MTV.KeyMutVigDesde. It is for upkeep, with selection switched off and
 * UPMUTUALESHIST as the form for its records.
 */
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "shared/browse.h"

namespace cuvela {

void MUTHISTORICOS() {
  Browse browse{MutHistoricos,
                {.caption = "Coberturas - Valores Históricos de Facturación",
                 .form = UPMUTUALESHIST,
                 .orders = {{MTV.KeyMutVigDesde, Locator::FirstCharacter}},
                 .selects = false},
                {
                    column("Codigo Mutual", MTV.CODIGO, "n_5"),
                    column("Nombre", MTV.NOMBRE, "s100").width(24),
                    column("Desde", MTV.FECHAVIGDESDE, "d17").under("Vigencia"),
                    column("Hasta", MTV.FECHAVIGHASTA, "d17").under("Vigencia"),
                    column("Sesion HD", MTV.VALORSESIONH, "n15.2b"),
                    column("Cápita", MTV.IMPORTECAPITA, "n15.2b"),
                    column("DPCA", MTV.VALORSESIOND, "n15.2b"),
                    column("DPA", MTV.IMPORTEDPA, "n15.2b"),
                    column("de Cateter", MTV.COLOCACATETER, "n15.2b").under("Colocación"),
                    column("de Cateter", MTV.EXTRECATETER, "n15.2b").under("Extracción"),
                    column("Valor Km", MTV.KMVALOR, "n-10.2").under("Traslados"),
                }};
  // Hidden: the menu, the keys, a double click and the toolbar add, change and delete.
  browse.insertButton.caption("&Insert").hide();
  browse.changeButton.caption("&Change").hide();
  browse.deleteButton.caption("&Delete").hide();
  // The layout is given by hand so that the exit button stands alone, with a stretch on either
  // side. The three hidden buttons are still placed in the line, after the second stretch.
  browse.runLayout(browse.list, Line{stretch(), browse.exitButton, stretch(), browse.insertButton, browse.changeButton,
                                     browse.deleteButton});
}

}  // namespace cuvela
