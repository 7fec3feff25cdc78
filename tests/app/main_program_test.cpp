/*
 * Runs the program's own entry points through a simulated user and checks what is left on screen,
 * in the database and on disk. One test throws out of a button's handler inside runProcedure and
 * expects the record undone, a message shown and a later procedure to work. The others start
 * MainProgram on the desktop, after seeding the Centros record, and look at the folders it makes
 * and at its window title.
 */
#include "app/main_program.h"

#include <stdexcept>

#include "runtime/qt/desktop.h"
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
        // The record is added inside this transaction before the throw, so a count of 0 below can
        // only come from an undo.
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
  // Lives until the test ends, so it covers the start of the program that makes the folders.
  const FileMask usual;
  std::filesystem::permissions(folder / "cuvela.db", std::filesystem::perms{0666});
  user.open([] { MainProgram{desktop()}.start(); });
  user.leave();
  // The database has 666, so the folders get the same read and write bits plus execute, which a
  // directory needs to be entered: 777.
  EXPECT_EQ(permissionsOf(folder / "Exp1"), "777");
  EXPECT_EQ(permissionsOf(folder / "Mails"), "777");
}

TEST_F(MainProgramTest, TheDemonstrationsTitleSaysItsDataAreFictitiousAndGoWithTheProgram) {
  given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO DEMO"}});
  for (const auto& [mode, title] :
       {std::pair{MainProgram::Mode::Clinic, "cuvela - 1 - CENTRO DEMO"},
        {MainProgram::Mode::Demonstration,
         "cuvela - 1 - CENTRO DEMO - DEMOSTRACIÓN: datos ficticios, que se borran al cerrar el programa"}}) {
    std::string shown;
    // The init-capture copies the mode out of the structured binding, which lambdas could not
    // capture before C++20.
    user.open([&, mode = mode] {
      MainProgram program{desktop(), mode};
      program.start();
      shown = desktop().windowTitle().toStdString();
    });
    user.leave();
    EXPECT_EQ(shown, title);
  }
}

}  // namespace
}  // namespace cuvela::test
