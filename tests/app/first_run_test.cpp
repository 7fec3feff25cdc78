#include "app/main_program.h"
#include "app/starter_data.h"
#include "runtime/system/ini_file.h"
#include "support/fixture.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

using FirstRun = Fixture;

TEST_F(FirstRun, AnEmptyFolderLeadsToACentreThatBecomesTheCurrentOne) {
  user.open(addStarterData);
  GLO.Cuenta = 0;
  user.open([] { MainProgram{desktop()}.start(); }).expectMessage("SI NO POSEE CÓDIGO DE CENTRO INGRESE 9999");
  user.type("Código:", "9999").type("Nombre:", "MI CENTRO").choose("Asociación a la que pertenece", "Sin especificar");
  user.choose("Depende de :", "Sin especificar").type("Clave Instalación equipamiento informático (PAMI):", "1");
  user.press("Aceptar").expectWindow("");
  EXPECT_EQ(GLO.Cuenta, 9999);
  EXPECT_EQ(IniFile{folder / "cuvela.ini"}.get("Sistema", "Centro"), "9999");
}

}  // namespace
}  // namespace cuvela::test
