/*
 * Keeps up the localities, which are told apart by postal code and order number together. Once the
 * user has entered a postal code, the first free order is proposed for it.
 */
#include "peltrix/reference_table.h"
#include "peltrix/tables.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

void proposeFreeOrder() {
  CIU.ORDEN = 1;
  // With orders 1 and 2 taken for the postal code, the loop stops at 3. A failed read also ends
  // it, after being reported.
  for (; CIU.ORDEN < UINT8_MAX; CIU.ORDEN += 1) {
    const Read taken = Ciudad.exists(sameAs({CIU.ORDEN, CIU.CODPOSTAL}));
    if (failedAndTold(taken, Ciudad) || taken.missing()) return;
  }
}

Controls orderAndProvince(Form& form) {
  // The order belongs to the record's identity, so it can be edited only while inserting.
  return {
      Line{entry("Orden:", CIU.ORDEN, "n_3b").enable(form.inserting()),
           label("Distingue las localidades de un mismo código postal")},
      tableList("Provincia:", CIU.CodProvincia, tables::provinces()),
  };
}

}  // namespace

void CIUDAD() {
  browseTable({
      .caption = "Localidades",
      .file = Ciudad,
      .code = {CIU.KeyCodPostal, "Código Postal", "n_4b"},
      .name = {CIU.ByName, "Localidad"},
      .moreColumns = {column("Orden", CIU.ORDEN, "n_3"), column("Provincia", PRO.Provincia, "s20")},
      .joins = {{Provincias, PRO.KeyCodProvincia, {CIU.CodProvincia}}},
      .onCode = proposeFreeOrder,
      .moreRows = orderAndProvince,
      .checks = [](Form& form) { return filledIn(form, CIU.ORDEN, "Orden"); },
  });
}

}  // namespace cuvela
