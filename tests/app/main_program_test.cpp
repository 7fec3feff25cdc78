#include "app/main_program.h"

#include <stdexcept>

#include "runtime/store/transaction.h"
#include "runtime/ui/window.h"
#include "shared/open_files.h"
#include "support/fixture.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

using MainProgramTest = Fixture;

TEST_F(MainProgramTest, AProcedureThatThrowsIsUndoneAndReportedAndTheProgramGoesOn) {
  user.open([] {
    runProcedure([] {
      const OpenFiles files{SucPami};
      Window window{"Sucursales"};
      window.run(button("Guardar", [] {
        const Transaction transaction{1s};
        SUC.CODIGO = 1;
        (void)SucPami.add();
        throw std::out_of_range{"map::at"};
      }));
    });
  });
  user.press("Guardar");
  EXPECT_EQ(count(SucPami), 0);
  user.expectMessage("La operación falló por un error inesperado y se canceló.").expectWindow("");

  user.open([] { runProcedure([] { Window{"Otra"}.run(closeButton("Cerrar")); }); });
  user.expectWindow("Otra").press("Cerrar").expectWindow("");
}

TEST_F(MainProgramTest, MakesTheExportFoldersAsWritableAsTheDatabase) {
  given(Centros, {{CEN.CodigoCentro, 1}});
  const FileMask usual;
  std::filesystem::permissions(folder / "cuvela.db", std::filesystem::perms{0666});
  user.open([] { MainProgram{desktop()}.start(); });
  user.leave();
  EXPECT_EQ(permissionsOf(folder / "Exp1"), "777");
  EXPECT_EQ(permissionsOf(folder / "Mails"), "777");
}

}  // namespace
}  // namespace cuvela::test
