#include "support/catalogue.h"
#include "app/demo/records.h"
#include "gallery.h"
#include "support/pdf.h"

namespace cuvela::test {

// Every list, window and report of the catalogue, over the demo's complete patient.

/// NAME.png of each list and window; NAME-form.png of a list's form on its highlighted record, or on a new one; and
/// NAME-list.png of the list beneath a form that its list opened straight away.
TEST_F(Gallery, EveryListAndWindow) {
  for (const Kind kind : {Kind::List, Kind::Window}) {
    for (const Procedure& procedure : proceduresOf(kind)) {
      SCOPED_TRACE(procedure.name);
      const std::string name = lower(procedure.name);
      ASSERT_TRUE(leaveFor(procedure, demo::completePatient));
      user.open(procedure.open);
      picture(name);
      if (kind == Kind::List && user.canUse("Cancelar")) {
        user.press("Cancelar");
        if (user.windows() > 0) picture(name + "-list");
      } else if (kind == Kind::List && (user.canUse(Tool::Change) || user.canUse(Tool::Insert))) {
        user.tool(user.canUse(Tool::Change) ? Tool::Change : Tool::Insert);
        picture(name + "-form");
      }
      user.leave();
    }
  }
}

/// NAME.pdf of each report.
TEST_F(Gallery, EveryReport) {
  TextoSeleccionadoHC =
      "Paciente estable, sin intercurrencias. Tolera bien las sesiones de hemodiálisis, con ganancias "
      "interdialíticas dentro de lo esperado y buena adherencia a la dieta.";
  for (const Procedure& report : proceduresOf(Kind::Report)) {
    SCOPED_TRACE(report.name);
    ASSERT_TRUE(leaveFor(report, demo::completePatient));
    const PdfText text = printFromPreview(user, outputFile(lower(report.name) + ".pdf"), report.open);
    EXPECT_GT(text.pageCount(), 0);
  }
}

}  // namespace cuvela::test
