/*
 * Lists the transit orders issued by the current centre, prints the chosen one and starts the
 * update of the patients' status. The list keeps only the orders whose origin is GLO.Cuenta.
 * Printing passes the number of the picked order to OPTRANSITO, and the update is left to
 * ActualizarEstadoPacientes, whose result decides whether the list stays open.
 */
#include "cuvela/cuvela.h"
#include "discharges/transit_batch.h"
#include "dorvane/files.h"
#include "shared/browse.h"

namespace cuvela {
namespace {

class TransitOrderList {
 public:
  void run() {
    browse_.run({
        button("Imprimir", Icon::Print, [this] { print(); }),
        button("Actualización  Estado Pacientes", Icon::Change, [this] { endTransits(); })
            .tip("Controla el registro de pacientes y actualiza su\nestado - Permanente o en Tránsito - "),
    });
  }

 private:
  void print() {
    // With no order chosen the report finds nothing to print, and says so.
    OPTRANSITO(browse_.hasRows() && browse_.pick() ? int{OPT.NroMov} : 0);
  }

  void endTransits() {
    // A false result closes the list; after a true one it stays open.
    if (!ActualizarEstadoPacientes()) browse_.close();
  }

  // The patient's name is not taken from the order: the join finds it in Pacientes by the four
  // fields of the order, which must be given in the sequence that KeyMutualAfi expects.
  Browse browse_{OPTMov,
                 {.caption = "Actualizacion  Estado Pacientes",
                  .form = UPDATEOPT,
                  .orders = {{.order = OPT.KeyFecha,
                              .locator = Locator::FirstCharacter,
                              .through = [] { return &OPT.ByOriginAndDate; }}},
                  .filter = [] { return is(OPT.CentroOrigen, GLO.Cuenta); },
                  .joins = {{Pacientes, PAC.KeyMutualAfi, {OPT.CodigoMutual, OPT.AFILIADO, OPT.Letra, OPT.CodCentro}}},
                  .rights = Right::TransitOrders,
                  .selects = false},
                 {
                     column("Fecha", OPT.FECHA, "d6b"),
                     column("Periodo", OPT.PERIODO, "d14b"),
                     column("Afiliado Nro.", OPT.AFILIADO, "s15").under("Afiliado"),
                     column("Paciente", PAC.NOMBRE, "s50").width(30).under("Afiliado"),
                     column("Centro de Tránsito", OPT.NOMBRE, "s100").width(40),
                 }};
};

}  // namespace

void BROWSEOPT() { TransitOrderList{}.run(); }

}  // namespace cuvela
