#include <QProcess>

#include "app/main_program.h"
#include "app/starter_data.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "support/fixture.h"
#include "support/gui.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

namespace fs = std::filesystem;

using testing::UnorderedElementsAre;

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

TEST_F(FirstRun, AnEmptyFolderGetsATableForEveryDataFile) {
  const fs::path empty = folder / "nueva";
  fs::create_directory(empty);
  user.open([&] { openDataFolder(empty); });
  EXPECT_THAT(
      rowsOf(empty / "cuvela.db", "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"),
      UnorderedElementsAre("Auditoria", "Ayuda", "Capacitacion", "CateAfi", "Centros", "CentrosAux", "Ciudad",
                           "CiudadesSintra", "Conductores", "CPDMov", "CtrlWeb", "Departamentos", "Dependencias", "DRI",
                           "Ecografia", "Egresos", "Empresas", "EstadoCivil", "Etiologias", "FacCue", "FacCueAsoc",
                           "FacCueConf", "FactAsoc", "FactCab", "FactConf", "HClinicas", "HClinicasC", "IMPFacCue",
                           "InfAmb", "InfSico", "Modulos", "MotivosAlta", "MotivosEgresos", "MotivosNoIncucai",
                           "MotivosReIngreso", "MutHistoricos", "Mutuales", "Numerador", "OPTMov", "Pacientes",
                           "PacientesAgudos", "PacLab", "PacModul", "PacRelevamientos", "PAMIMotOP", "PAMIOPS",
                           "PAMIPracticas", "Parametros", "PractIndicadasOP", "Profesionales", "Provincias",
                           "RangosLaboratorio", "SucPami", "SVITRADITUM", "TipoDoc", "UGL"));
}

/// Opens the data folder as the program does when it starts, and says every message that it gets.
const Station::Part folderOpener{"folder opener", [](const auto&) {
                                   StoppedClock clock{{1, 1, 2024}};
                                   User user{clock};
                                   user.open([] { openDataFolder(GLO.PathArchivos); });
                                   for (Message message = user.message(); !message.text.empty();
                                        message = user.message()) {
                                     Station::say(message.text);
                                     user.expectMessage("", message.buttons.back().answer);
                                   }
                                 }};

// A database that holds nothing, as a mistyped restore leaves, is as good as missing.
TEST_F(FirstRun, AFolderThatWasUsedGetsNoNewDatabase) {
  const fs::path database = folder / "cuvela.db";
  const struct {
    const char* left;
    const char* database;
  } cases[] = {
      {"Mails/", "missing"},
      {"Exp1/", "missing"},
      {"Pacientes.lock", "missing"},
      {"Exportacion.lock", "missing"},
      {"cuvela.db-journal", "missing"},
      {"Exp1/", "empty"},
      {"Mails/", "without tables"},
  };
  for (const auto& [trace, kind] : cases) {
    fs::remove(database);
    if (kind == std::string{"empty"}) {
      ASSERT_TRUE(writeFile(database, ""));
    } else if (kind == std::string{"without tables"}) {
      sql("CREATE TABLE t (x); DROP TABLE t");
    }
    const std::optional<std::string> before = readFile(database);
    const fs::path left = folder / trace;
    ASSERT_TRUE(left.has_filename() ? writeFile(left, "") : fs::create_directory(left));
    Station station{folderOpener};
    EXPECT_THAT(station.hear(), HasSubstr("Falta la base de datos cuvela.db en la carpeta de datos")) << trace << kind;
    EXPECT_EQ(station.finish(), 1);
    EXPECT_TRUE(readFile(database) == before) << trace << kind;
    fs::remove(left);
  }
}

// What a station that is setting a new folder up shows another that opens it meanwhile: a database of ours that has
// its mark and no table yet, and the journal of its first write.
TEST_F(FirstRun, AFolderThatAnotherStationIsSettingUpIsJoined) {
  const fs::path database = folder / "cuvela.db";
  const std::vector<std::string> stamp = rowsOf(database, "PRAGMA application_id");
  fs::remove(database);
  sql("PRAGMA application_id = " + stamp.front());
  ASSERT_TRUE(writeFile(fs::path{database} += "-journal", ""));
  Station station{folderOpener};
  EXPECT_EQ(station.hear(), "");
  EXPECT_EQ(station.finish(), 0);
  EXPECT_EQ(rowsOf(database, "SELECT count(*) FROM sqlite_master WHERE name = 'Pacientes'"),
            std::vector<std::string>{"1"});
}

// What another program leaves, or a file that bears the name of one of our folders, says nothing of our use.
TEST_F(FirstRun, AFolderWithOnlyOthersThingsGetsANewDatabase) {
  fs::remove(folder / "cuvela.db");
  for (const char* other : {"sincronizacion.lock", "Mails", "Exp1", "Expedientes/", "otra.db-journal"}) {
    const fs::path left = folder / other;
    ASSERT_TRUE(left.has_filename() ? writeFile(left, "") : fs::create_directory(left));
  }
  Station station{folderOpener};
  EXPECT_EQ(station.hear(), "");
  EXPECT_EQ(station.finish(), 0);
  EXPECT_EQ(rowsOf(folder / "cuvela.db", "SELECT count(*) FROM sqlite_master WHERE name = 'Pacientes'"),
            std::vector<std::string>{"1"});
}

/// Runs the README's restore in the data folder; its exit status, and what it says when it refuses.
std::pair<int, std::string> restore(const fs::path& folder, const std::string& backup) {
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(toText(folder)));
  process.start(CUVELA_TOOLS "/restore", {QString::fromStdString(backup)});
  process.waitForFinished();
  return {process.exitCode(), process.readAllStandardError().toStdString()};
}

TEST_F(FirstRun, ARestoreOverwritesTheDatabaseOnlyWithASoundBackupOfOurs) {
  const fs::path database = folder / "cuvela.db";
  givenPatient();
  ASSERT_TRUE(fs::copy_file(database, folder / "respaldo.db"));
  givenPatient({}, {coverage::Pami, 1002, "", 1});

  std::string damaged = *readFile(database);
  damaged.replace(damaged.size() / 2, 3000, 3000, '\xff');
  ASSERT_TRUE(writeFile(folder / "dañado.db", damaged) && writeFile(folder / "vacio.db", ""));
  ASSERT_EQ(QProcess::execute("sqlite3",
                              {QString::fromStdString(toText(folder / "ajena.db")), "CREATE TABLE clientes (nombre)"}),
            0);
  const std::optional<std::string> before = readFile(database);
  for (const auto& [backup, said] : {std::pair{"respaldo-2026-12-92.db", "there is no backup file"},
                                     {"dañado.db", "damaged"},
                                     {"ajena.db", "not a database of cuvela"},
                                     {"vacio.db", "not a database of cuvela"}}) {
    const auto [status, refusal] = restore(folder, backup);
    EXPECT_EQ(status, 1) << backup;
    EXPECT_THAT(refusal, HasSubstr(said));
    EXPECT_TRUE(readFile(database) == before) << backup;
  }
  EXPECT_FALSE(fs::exists(folder / "respaldo-2026-12-92.db"));

  // Even over an empty database, as a careless restore leaves.
  ASSERT_TRUE(writeFile(database, ""));
  EXPECT_EQ(restore(folder, "respaldo.db"), std::pair(0, std::string{}));
  EXPECT_EQ(count(Pacientes), 1);
}

}  // namespace
}  // namespace cuvela::test
