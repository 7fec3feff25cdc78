/*
 * Keeps up the PAMIOPS orders, listed by order number, with their centre, authorisation date and
 * practices. On saving, the required fields are tested first and the search for a repeated order
 * comes last, so it doesn't run with the centre missing. Order number, affiliate and centre
 * together make an order unique here.
 */
#include "dorvane/orders.h"
#include "peltrix/reference_table.h"
#include "peltrix/tables.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

Controls authorisation(Form&) {
  return {
      tableList("Centro:", PAM9.CodigoCentro, tables::centres()),
      entry("Fecha de Autorización:", PAM9.FechaAutorizacion, "d6b"),
      entry("Práctica 1:", PAM9.Practica1, "n_6b"),
      entry("Práctica 2:", PAM9.Practica2, "n_6b"),
  };
}

/// A patient's order is checked against the first match, so a second one would never count.
bool checkNotRepeated(Form& form) {
  // The search uses a buffer of its own, so what it finds doesn't overwrite the record being
  // edited in PAM9.
  Alias<PAMIOPSRecord> other{PAMIOPS};
  const Read found = other.file.get(is(other.NroOP, PAM9.NroOP) && is(other.NroAfiliado, PAM9.NroAfiliado) &&
                                    is(other.CodigoCentro, PAM9.CodigoCentro));
  // After a failed read a repeat can't be ruled out, so the save stops.
  if (found.failed()) {
    SHOWWARNING(Warning::ReadFailed, PAMIOPS.label());
    return false;
  }
  // When a saved order is being changed, the search may find that very record; the same row number
  // tells it from a true repeat.
  return found.missing() || other.file.position().row == form.position().row ||
         form.refuse(PAM9.NroOP, "Esa orden ya está cargada para ese afiliado y ese centro.");
}

// Práctica 2 isn't among the required fields and may stay blank.
bool checkOrder(Form& form) {
  return filledIn(form, PAM9.CodigoCentro, "Centro") &&
         filledIn(form, PAM9.FechaAutorizacion, "Fecha de Autorización") &&
         filledIn(form, PAM9.Practica1, "Práctica 1") && checkNotRepeated(form);
}

}  // namespace

void ABMPAMIOPS() {
  browseTable({
      .caption = "Órdenes de Prestación Pami",
      .file = PAMIOPS,
      .code = {PAM9.KeyOP, "Nro. de OP", "n_12b"},
      .name = {PAM9.ByAffiliate, "Nro. de Afiliado", "n_15b"},
      .opensByCode = true,
      .moreColumns = {column("Centro", PAM9.CodigoCentro, "n_5"), column("Autorizada", PAM9.FechaAutorizacion, "d6b"),
                      column("Práctica 1", PAM9.Practica1, "n_6b"), column("Práctica 2", PAM9.Practica2, "n_6b")},
      .addCaption = "&Actualizar Ops",  // the order form's message sends the user to a button of this name
      .recodable = true,
      .prime = [] { PAM9.CodigoCentro = GLO.Cuenta; },
      .moreRows = authorisation,
      .checks = checkOrder,
  });
}

}  // namespace cuvela
