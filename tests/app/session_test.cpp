#include <QApplication>
#include <QDialog>

#include "dorvane/export.h"
#include "runtime/qt/printing.h"
#include "shared/warnings.h"
#include "support/fixture.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

/// One test with its fixture, as the runner makes them one after another.
struct OneTest : Fixture {
  void TestBody() override {}
  using Fixture::folder;
  using Fixture::user;
};

/// A field of every alias and of the export's buffers, which live beside the files' own.
std::vector<Field*> aliasFields() {
  return {&ALI.CodigoCentro, &ALI10.CATEGORIA, &ALI29.MODULO, &AEg.NroAfiliado,
          &ALI1.CODIGO,      &APA.NOMBRE,      &TPC.NOMBRE,   &TRL.NroAfiliado};
}

Document onePage() { return {.title = "Prueba", .pages = {Page{}}}; }

TEST(Session, NothingThatATestLeavesBehindReachesTheNext) {
  std::filesystem::path redirected;
  {
    // A test that fails half-way leaves what it was doing as it stood.
    OneTest first;
    redirected = first.folder / "informe.pdf";
    qt::printInto(redirected);
    NroAyuda = 7;
    TipoPacienteActual = PatientType::Acute;
    TextoSeleccionadoHC = "SELECCIONADO";
    for (Field* field : aliasFields()) field->assign(7);
    first.user.open([] {
      (void)setLastError(Error::Held, "Pacientes");
      KEEPERROR();
    });
  }

  OneTest next;
  EXPECT_EQ(NroAyuda, 0);
  EXPECT_EQ(TipoPacienteActual.code(), 0);
  EXPECT_EQ(TextoSeleccionadoHC, "");
  for (const Field* field : aliasFields()) EXPECT_TRUE(field->blank()) << field->name();
  next.user.open([] {
    (void)setLastError(Error::DuplicateKey, "Egresos");
    SHOWWARNING(Warning::ReadFailed, "Egresos");
  });
  EXPECT_THAT(next.user.message().text, HasSubstr("Clave duplicada (40)"));
  next.user.expectMessage("");

  // A print goes to the printer again, by way of its dialog.
  next.user.open([] { (void)qt::pagePress().print(onePage(), 1); });
  ASSERT_EQ(next.user.dialog(), "Imprimir");
  onGui([] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
  EXPECT_FALSE(std::filesystem::exists(redirected));
}

}  // namespace
}  // namespace cuvela::test
