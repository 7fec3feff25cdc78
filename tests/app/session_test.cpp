#include <QApplication>
#include <QDialog>
#include <thread>

#include "dorvane/export.h"
#include "runtime/qt/printing.h"
#include "runtime/store/transaction.h"
#include "shared/warnings.h"
#include "support/fixture.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

/// One test with its fixture, as the runner makes them one after another.
struct OneTest : Fixture {
  void TestBody() override {}
  using Fixture::folder;
  using Fixture::user;
};

/// Every field of every buffer, by its name in the code: the files', their aliases' and the export's, as declared.
std::vector<std::pair<std::string, Field*>> bufferFields() {
  std::vector<std::pair<std::string, Field*>> fields;
  for (DataFile* file : everyDataFile()) {
    for (Field* field : file->record().fields()) fields.emplace_back(concat(file->prefix(), ":", field->name()), field);
  }
  return fields;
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
    for (const auto& [name, field] : bufferFields()) field->assign(7);
    first.user.open([] {
      (void)setLastError(Error::Held, "Pacientes");
      KEEPERROR();
    });
    // Waited in vain for another station, which makes the gesture's later statements give up at once.
    const DatabaseLock anotherStation;
    ASSERT_EQ(Transaction{50ms}.status(), Error::Locked);
  }

  OneTest next;
  EXPECT_EQ(NroAyuda, 0);
  EXPECT_EQ(TipoPacienteActual.code(), 0);
  EXPECT_EQ(TextoSeleccionadoHC, "");
  for (const auto& [name, field] : bufferFields()) EXPECT_TRUE(field->blank()) << name;
  {
    // A read waits for another station's commit again.
    auto committing = std::make_unique<DatabaseLock>(DatabaseLock::Stage::Committing);
    const std::jthread commits{[&] {
      std::this_thread::sleep_for(100ms);
      committing.reset();
    }};
    EXPECT_FALSE(Mutuales.first({}).failed()) << lastError().description();
  }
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
