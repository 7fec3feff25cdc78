/*
 * Checks the text that SHOWWARNING makes from a warning, its extra text and the error kept by
 * KEEPERROR. Each case sets an error, keeps it, and compares the whole message shown.
 */
#include "shared/warnings.h"

#include "support/fixture.h"

namespace cuvela::test {
namespace {

using WarningTest = Fixture;

TEST_F(WarningTest, ComposesTheKeptErrorIntoTheText) {
  // The last case expects 150 of these 200 characters, so a long driver text is cut.
  const std::string longText(200, 'x');
  const struct {
    ErrorState error;
    Warning warning;
    // Blanks at its end are dropped: "Pacientes   " is shown as "Pacientes."
    const char* text1;
    std::string shown;
  } cases[] = {
      {{Error::InvalidFile},
       Warning::DeleteFailed,
       "Pacientes   ",
       "Un error (Archivo de datos inválido (47)) ha sido experimientado mientras se intentaba borrar el registro para "
       "el archivo Pacientes."},
      {{Error::Driver, "", "", 19, "D  "},
       Warning::InsertFailed,
       "",
       "Un error se ha experimentado durante la actualización  del registro.  Error: D (19)."},
      {{Error::Changed},
       Warning::UpdateFailed,
       "Record Changed by Another Station",
       "Este registro ha sido cambiado por otra estación."},
      {{Error::None}, Warning::UpdateFailed, "Pacientes", "Este registro ha sido cambiado por otra estación."},
      {{Error::DuplicateKey},
       Warning::UpdateFailed,
       "Pacientes",
       "Un error (Clave duplicada (40)) ha sido experimientado mientras se trataba de actualizar el registro.  "
       "Probable Causa: "
       "Pacientes."},
      {{Error::Driver, "", "", 1, longText},
       Warning::ReadFailed,
       "Egresos",
       concat("Error: (", std::string(150, 'x'),
              ") mientras se intentaba acceder al registro del archivo Egresos.  "
              "Volviendo a la ventana previa.")},
  };
  for (const auto& each : cases) {
    user.open([&] {
      (void)setLastError(each.error);
      // The last error is cleared next, so the text can come only from what is kept here.
      KEEPERROR();
      (void)setLastError({});
      SHOWWARNING(each.warning, each.text1);
    });
    EXPECT_EQ(user.message().text, each.shown);
    user.expectMessage("");
  }
}

}  // namespace
}  // namespace cuvela::test
