/*
 * Checks what opening files through OpenFiles does when the database is in order, damaged, foreign
 * or unwritable. Where the application must end, expectEndWith lets a station run useOffices
 * without leave to repair anything; where it goes on, the test's own user answers. Several tests
 * then look at the stored rows or the file's bytes, which must not have changed.
 */
#include "shared/open_files.h"

#include "app/main_program.h"

#include "runtime/store/transaction.h"
#include "runtime/system/paths.h"
#include "shared/warnings.h"
#include "support/fixture.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

// The files are released again when this returns, since the object lives only for the body.
void useOffices() { const OpenFiles files{SucPami}; }

/// Opens a file, says every warning that it gets, and gives each the answer that does least.
const Station::Part opener{"opener", [](const auto&) { Station::sayEveryMessage(useOffices); }};

class CheckedOpen : public Fixture {
 protected:
  // Compares only the first message heard, by substring, so a caller may give just its tail. The 1
  // is how the station ends once the opening has failed.
  static void expectEndWith(const std::string& warning) {
    Station station{opener};
    EXPECT_THAT(station.hear(), HasSubstr(warning));
    EXPECT_EQ(station.finish(), 1);
  }
};

TEST_F(CheckedOpen, CreatesWhatIsMissingAndCountsItsUsers) {
  sql("DROP TABLE SucPami");
  const OpenFiles outer{SucPami};
  useOffices();
  // The inner opening has given its own use back, and outer still holds one.
  EXPECT_EQ(SucPami.Used, 1);
  EXPECT_EQ(count(SucPami), 0);
}

// A database made before an index was declared gets it without a word, as the program starts.
TEST_F(CheckedOpen, AddsTheIndexesThatAnEarlierVersionDidNotHave) {
  given(SucPami, {{SUC.CODIGO, 1}});
  sql(R"(DROP INDEX "SucPami.KeyCodigo"; DROP INDEX "Pacientes.ByType")");
  user.open([] { openDataFolder(GLO.PathArchivos); });
  EXPECT_EQ(stored(R"(SELECT count(*) FROM sqlite_master WHERE name IN ('SucPami.KeyCodigo', 'Pacientes.ByType'))"),
            "2");
  // The row given above has code 1 too, so the refusal shows that the restored index enforces
  // uniqueness and is not there by name alone.
  SUC.CODIGO = 1;
  EXPECT_EQ(SucPami.add(), Error::DuplicateKey);
}

TEST_F(CheckedOpen, RebuildsADamagedKeyOnlyWhenAllowed) {
  given(SucPami, {{SUC.CODIGO, 1}});
  // Not the index that its name declares.
  sql(R"(DROP INDEX "SucPami.KeyCodigo"; CREATE INDEX "SucPami.KeyCodigo" ON SucPami (DESCRIPCION))");
  // The station declines, so the damaged index is still there for the next step to rebuild.
  expectEndWith("clave inválida. ¿Desea reconstruir la clave?");

  user.open(useOffices).expectMessage("clave inválida", Answer::Yes);
  SUC.CODIGO = 1;
  SUC.DESCRIPCION = "OTRA";
  EXPECT_EQ(SucPami.add(), Error::DuplicateKey);

  // A unique key that its rows no longer keep is damaged too, and they stay as they are.
  sql(R"(DROP INDEX "SucPami.KeyCodigo"; INSERT INTO SucPami (CODIGO, DESCRIPCION) VALUES (1, 'OTRA'))");
  expectEndWith("clave inválida. ¿Desea reconstruir la clave?");
  EXPECT_EQ(count(SucPami), 2);
}

TEST_F(CheckedOpen, EndsTheApplicationOnDataThatItCannotUse) {
  given(SucPami, {{SUC.CODIGO, 1}});
  sql("ALTER TABLE SucPami ADD COLUMN extra");
  expectEndWith("Error: (Archivo de datos inválido (47)) accediendo");
  EXPECT_EQ(count(SucPami), 1);

  const std::string junk(5000, 'x');
  ASSERT_TRUE(writeFile(folder / "cuvela.db", junk));
  expectEndWith("(47)) accediendo");
  EXPECT_EQ(readFile(folder / "cuvela.db"), junk);

  GLO.PathArchivos = folder / "no existe";
  expectEndWith("No se puede acceder a la carpeta de datos (14)) creando");
}

TEST_F(CheckedOpen, RefusesADatabaseThatIsNotOursAndLeavesItAsItWas) {
  const std::filesystem::path database = folder / "cuvela.db";
  const std::optional<std::string> ours = readFile(database);
  const struct {
    bool onOurs;
    const char* made;
    const char* warning;
  } cases[] = {
      {false, "CREATE TABLE clientes (nombre)",
       "Error: (El archivo no es una base de datos de cuvela (47)) accediendo"},
      {true, "PRAGMA application_id = 0; PRAGMA user_version = 0; CREATE TABLE clientes (nombre)",
       "no es una base de datos de cuvela"},
      {true, "PRAGMA application_id = 1234", "no es una base de datos de cuvela"},
      {true, "PRAGMA user_version = 99", "(La base de datos es de una versión más nueva de cuvela (47)) accediendo"},
  };
  for (const auto& [onOurs, made, warning] : cases) {
    // Each case starts from the saved bytes, or from no file at all, and then the SQL below makes
    // a new database.
    ASSERT_TRUE(onOurs ? writeFile(database, *ours) : std::filesystem::remove(database));
    sql(made);
    // Read after the case's SQL, so that the comparison sees only what the refused opening did.
    const std::optional<std::string> before = readFile(database);
    expectEndWith(warning);
    // Compared as a bool so that a failure prints the SQL and not two whole files.
    EXPECT_TRUE(readFile(database) == before) << made;
  }
}

TEST_F(CheckedOpen, EndsTheApplicationOnDataThatItMayNotWrite) {
  namespace fs = std::filesystem;
  given(SucPami, {{SUC.CODIGO, 1}});
  const struct ReadOnly {
    explicit ReadOnly(fs::path folder) : folder{std::move(folder)} {
      // The parameter hides the member and has been moved from, so the body must go through
      // this->folder.
      fs::permissions(this->folder / "cuvela.db", fs::perms::owner_read);
      fs::permissions(this->folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // Runs also when the test skips or fails; otherwise the folder's files could not be removed
    // afterwards.
    ~ReadOnly() {
      fs::permissions(folder, fs::perms::owner_all);
      fs::permissions(folder / "cuvela.db", fs::perms::owner_read | fs::perms::owner_write);
    }
    fs::path folder;
  } readOnly{folder};
  // Root, for one, is not bound by permission bits, and the refusal could not be seen.
  if (writeFile(folder / "prueba", "x")) GTEST_SKIP() << "this user may write where nobody else may";

  expectEndWith("no puede ser abierto.  Error: No hay permiso para escribir en la carpeta de datos (8).");
  EXPECT_EQ(count(SucPami), 1);
}

TEST_F(CheckedOpen, AKeptErrorIsShownOnceAndNoticesWaitForTheTransaction) {
  user.open([] {
    const Transaction transaction{std::chrono::seconds{1}};
    notice("primero");
    (void)SucPami.add();
    (void)SucPami.add();
    // Keeps the duplicate key error (40) of the second add before exists replaces it with 33.
    KEEPERROR();
    (void)SucPami.exists({});
    // Uses up the kept 40, so the next warning falls back to the last error, 33.
    SHOWWARNING(Warning::BeginFailed, "Update  ");
    SHOWWARNING(Warning::InsertFailed);
  });
  EXPECT_EQ(Transaction::current(), nullptr);
  EXPECT_EQ(user.message().buttons.at(0).caption, "OK");
  user.expectMessage("primero");
  EXPECT_EQ(user.message().buttons.at(0).caption, "&Aceptar");
  user.expectMessage("Error: (Clave duplicada (40)) mientras se iniciaba la transacción en update.  Update transación");
  user.expectMessage("Error: Registro no disponible (33).");
}

}  // namespace
}  // namespace cuvela::test
