/*
 * Lists the dialysis centres for upkeep and printing. GLO.Centro set to 1 by the caller asks for a
 * first centre: firstRun() opens the insert form as soon as the list shows, and afterForm() closes
 * the list after that insert. With another value the list stays open until the user leaves it.
 */
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "shared/browse.h"

namespace cuvela {
namespace {

class CentreList {
 public:
  void run() {
    GLO.Auditor = GLO.PathArchivos / "Auditor.tps";
    browse_.insertButton.caption("&Agregar Nuevo Centro");
    browse_.changeButton.caption("&Cambiar datos del Centro Seleccionado");
    browse_.deleteButton.caption("&Borrar Centro seleccionado");
    browse_.run({browse_.action("Imprimir", Icon::Print, [] { DATOSCENTRO(CEN.CodigoCentro); })});
    // Reset only once the list has closed, because firstRun() and afterForm() still test it while
    // browse_.run() is going.
    GLO.Centro = 0;
  }

 private:
  /// An installation without a centre of its own starts by adding one, and has no more to do here once it is saved.
  void firstRun() {
    if (GLO.Centro == 1) browse_.update(Request::Insert);
  }

  void afterForm(Request request) {
    if (request == Request::Insert && GLO.Centro == 1) browse_.close();
  }

  Browse browse_{Centros,
                 {.caption = "Centros de Diálisis Administrados",
                  .form = UPDATECENTROS,
                  .orders = {{CEN.KeyNombreCentro, Locator::FirstCharacter}},
                  .rights = Right::Centres,
                  .primedKey = &CEN.KeyCodigo,
                  .onShown = [this] { firstRun(); },
                  .afterForm = [this](Request request, bool) { afterForm(request); }},
                 {column("Codigo", CEN.CodigoCentro, "n_5B"), column("Nombre del Centro", CEN.NOMBREEST, "s60")}};
};

}  // namespace

void CENTROS() { CentreList{}.run(); }

}  // namespace cuvela
