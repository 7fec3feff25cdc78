/*
 * Starts the program on data folders in different states and checks when it makes a database
 * there, when it refuses, and what the restore tool may overwrite. Some cases run in this process
 * through the fixture's user; others hand folderOpener or starter to a Station, hear what it says
 * and then take its exit status. A refusal is a message and status 1, while a start that goes on
 * is silent and ends with 0. The folder has to be prepared before the station is made, because its
 * content decides the outcome.
 */
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QProcess>
#include <cstring>

#include "app/main_program.h"
#include "app/settings_file.h"
#include "app/starter_data.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "support/fixture.h"
#include "support/gui.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

namespace fs = std::filesystem;

using namespace std::chrono_literals;
using testing::AllOf;
using testing::UnorderedElementsAre;

using FirstRun = Fixture;

// start() is called with the starter data stored and the current centre set to 0, the state in
// which it asks for a centre. Accepting the form has to reach both the running program, in
// GLO.Cuenta, and the settings file, which is read through an IniFile of its own so that a code
// kept only in memory fails the test.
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

// The matcher ignores order but fails on a table too many as well as on one missing, so a data
// file added or dropped needs its name changed here too. Tables whose names start with sqlite_
// belong to SQLite itself and are filtered out. A subfolder is used because the fixture's own
// folder already holds a database.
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

/// Opens the data folder as the program does when it starts.
const Station::Part folderOpener{
    "folder opener", [](const auto&) { Station::sayEveryMessage([] { openDataFolder(GLO.PathArchivos); }); }};

// A database that holds nothing, as a mistyped restore leaves, is as good as missing.
TEST_F(FirstRun, AFolderThatWasUsedGetsNoNewDatabase) {
  const fs::path database = folder / "cuvela.db";
  // A name that ends in a slash is made as a folder, the others as empty files. The second member
  // tells what stands in the database's place while the station starts.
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
      // Making a table and dropping it again leaves a real SQLite file with a header but no table,
      // unlike the zero bytes of the "empty" case.
      sql("CREATE TABLE t (x); DROP TABLE t");
    }
    // Holds no value when the file is missing, so the comparison after the start covers both
    // "still missing" and "same bytes".
    const std::optional<std::string> before = readFile(database);
    const fs::path left = folder / trace;
    // has_filename() is false for a path that ends in a slash, such as "Mails/". create_directory
    // returns true only when it makes the folder, so the assertion also fails if an earlier case
    // left it behind.
    ASSERT_TRUE(left.has_filename() ? writeFile(left, "") : fs::create_directory(left));
    Station station{folderOpener};
    EXPECT_THAT(station.hear(), HasSubstr("Falta la base de datos cuvela.db en la carpeta de datos")) << trace << kind;
    EXPECT_EQ(station.finish(), 1);
    // Compared inside EXPECT_TRUE, so that a failure prints the case and not the bytes of a
    // database.
    EXPECT_TRUE(readFile(database) == before) << trace << kind;
    // The trace goes before the next case, which must be refused for its own trace alone; "Exp1/"
    // also comes twice and could not be made again.
    fs::remove(left);
  }
}

// What a station that is setting a new folder up shows another that opens it meanwhile: a database of ours that has
// its mark and no table yet, and the journal of its first write.
TEST_F(FirstRun, AFolderThatAnotherStationIsSettingUpIsJoined) {
  const fs::path database = folder / "cuvela.db";
  // The mark is read from the fixture's database before that is removed, so the test needs no copy
  // of its value. Setting it on the missing file below makes a new database with a header and no
  // tables.
  const std::vector<std::string> stamp = rowsOf(database, "PRAGMA application_id");
  fs::remove(database);
  sql("PRAGMA application_id = " + stamp.front());
  // += lengthens the file name to "cuvela.db-journal", where / would have named a child of it. The
  // same journal counts as a trace of use when the database is missing; here it lies beside a
  // marked one and must not stop the start.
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
  // These names come close to the traces of use without being them: "Mails" and "Exp1" lack the
  // slash and so become files, "Expedientes/" only begins like an export folder, and the journal
  // belongs to another database. They lie in the folder together for a single start.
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

/// Starts as the program does, on the data folder that the settings file in the first argument names.
const Station::Part starter{"start with settings", [](const Station::Arguments& arguments) {
                              // The settings must be loaded first, since dataFolderSetting() is
                              // asked right after and has to give the folder that this file names.
                              loadSettings(toPath(arguments.at(0)));
                              Station::sayEveryMessage([] { openDataFolder(dataFolderSetting()); });
                            }};

// On a morning when the share is not mounted its mount point is an empty folder, which must not pass for a new one.
TEST_F(FirstRun, AFolderThatThisStationWorkedInGetsNoNewDatabase) {
  const fs::path settingsFile = folder / "estación.ini";
  const fs::path shared = folder / "compartida";
  // Writes settings that name the folder, makes it and lets a first station start there. A failed
  // ASSERT inside leaves only this lambda, and the test goes on. The single row in Mutuales shows
  // that the start stored its starter data and did not just make tables.
  const auto startOn = [&](const fs::path& data) {
    ASSERT_TRUE(writeFile(settingsFile, concat("[Sistema]\nCarpetaDatos=", toText(data), "\n")));
    fs::create_directory(data);
    Station first{starter, {toText(settingsFile)}};
    EXPECT_EQ(first.hear(), "");
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(rowsOf(data / "cuvela.db", "SELECT count(*) FROM Mutuales"), std::vector<std::string>{"1"});
  };
  // The loop below does not write the settings file again, so the stations there begin with it as
  // this first start left it.
  startOn(shared);

  for (const char* left : {"", "notas.txt", "cuvela.db"}) {
    fs::remove_all(shared);
    fs::create_directory(shared);
    // An empty name stands for a folder with nothing in it; writing is skipped, as shared / ""
    // would name the folder itself.
    ASSERT_TRUE(!*left || writeFile(shared / left, ""));
    Station station{starter, {toText(settingsFile)}};
    EXPECT_THAT(station.hear(), HasSubstr(concat("Falta la base de datos cuvela.db en la carpeta de datos ",
                                                 toText(shared), ", que ya fue usada.")))
        << "left: " << left;
    EXPECT_EQ(station.finish(), 1);
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(shared / "cuvela.db", missing);
    // Only "cuvela.db" begins with c: that file was put there with zero bytes and must still have
    // them, so "0" is expected. For "" and "notas.txt" file_size reports an error, which gives
    // "missing": the refused start made no database.
    EXPECT_EQ(missing ? "missing" : concat(size), *left == 'c' ? "0" : "missing") << "left: " << left;
  }

  // A folder that the clerk names anew on purpose is a first start.
  startOn(folder / "nueva");
}

// Opening a named pipe waits for good for something to be written into it, so each kind is told before any open.
TEST_F(FirstRun, ADatabaseThatIsNoFileIsRefusedAtOnce) {
  const fs::path database = folder / "cuvela.db";
  const auto socketAt = [](const fs::path& file) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // The braces above zero the whole address and at most one byte less than its size is copied,
    // so the path stays terminated. It has to fit: on Linux sun_path holds 108 bytes, which leaves
    // 107 for the path.
    std::strncpy(address.sun_path, file.c_str(), sizeof address.sun_path - 1);
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind makes the socket's file, which stays after the handle is closed.
    const bool made = ::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(handle);
    return made;
  };
  // The kind serves both to label a failure and as the end of the expected message, so it must
  // match the program's wording exactly.
  const struct {
    const char* kind;
    std::function<bool(const fs::path&)> make;
  } kinds[] = {
      {"una carpeta", [](const fs::path& file) { return fs::create_directory(file); }},
      {"una tubería con nombre", [](const fs::path& file) { return ::mkfifo(file.c_str(), 0660) == 0; }},
      {"un socket", socketAt},
      {"un dispositivo",
       [](const fs::path& file) { return ::mknod(file.c_str(), S_IFCHR | 0660, makedev(1, 3)) == 0; }},
  };
  for (const bool used : {false, true}) {
    for (const auto& [kind, make] : kinds) {
      if (kind == std::string_view{"un dispositivo"} && ::geteuid() != 0) continue;  // only root makes one
      const std::string trace = concat(kind, used ? " in a used folder" : " in a new folder");
      // remove_all, because the previous kind may have been a folder. Mails is removed as well and
      // made again only for the used folder, since it is what marks one.
      fs::remove_all(database);
      fs::remove_all(folder / "Mails");
      if (used) fs::create_directory(folder / "Mails");
      ASSERT_TRUE(make(database)) << trace;
      // Reads the type without opening the file or following a link; comparing it after the start
      // shows that nothing of another type took its place.
      const fs::file_type type = fs::symlink_status(database).type();
      Station station{folderOpener};
      EXPECT_THAT(station.hear(20s), HasSubstr(concat("En la carpeta de datos ", toText(folder),
                                                      ", cuvela.db no es un archivo sino ", kind)))
          << trace;
      EXPECT_EQ(station.finish(20s), 1) << trace;
      EXPECT_EQ(fs::symlink_status(database).type(), type) << trace;
    }
  }
  // Skipped only at the end, after the kinds that need no root were checked; a failure among them
  // still counts as one.
  if (::geteuid() != 0) GTEST_SKIP() << "a device is made only by root, and this test is not run as root";
}

/// Runs the README's restore in the data folder; its exit status, and what it says when it refuses.
std::pair<int, std::string> restore(const fs::path& folder, const std::string& backup) {
  QProcess process;
  // Backups are given by bare name, so the tool has to run in the data folder. The arguments are
  // passed as a list without a shell, and a name such as "-dañado.db" reaches the tool as it
  // stands.
  process.setWorkingDirectory(QString::fromStdString(toText(folder)));
  process.start(CUVELA_TOOLS "/restore", {QString::fromStdString(backup)});
  process.waitForFinished();
  return {process.exitCode(), process.readAllStandardError().toStdString()};
}

TEST_F(FirstRun, ARestoreOverwritesTheDatabaseOnlyWithASoundBackupOfOurs) {
  const fs::path database = folder / "cuvela.db";
  givenPatient();
  // The backup is taken between the two patients: it holds one and the database two, so a count of
  // 1 later tells that the restore took place.
  ASSERT_TRUE(fs::copy_file(database, folder / "respaldo.db"));
  givenPatient({}, {coverage::Pami, 1002, "", 1});

  std::string damaged = *readFile(database);
  // Overwrites 3000 bytes in the middle and keeps the header, so the file still looks like a
  // database of ours and has to be found damaged by its content.
  damaged.replace(damaged.size() / 2, 3000, 3000, '\xff');
  ASSERT_TRUE(writeFile(folder / "dañado.db", damaged) && writeFile(folder / "vacio.db", ""));
  ASSERT_EQ(QProcess::execute("sqlite3",
                              {QString::fromStdString(toText(folder / "ajena.db")), "CREATE TABLE clientes (nombre)"}),
            0);
  // What the program refuses to open: error 47.
  ASSERT_TRUE(fs::copy_file(folder / "respaldo.db", folder / "nueva.db"));
  // One above the version of the current database, whatever that is, so the case holds when the
  // version goes up.
  const int version = std::stoi(rowsOf(database, "PRAGMA user_version").at(0));
  ASSERT_EQ(QProcess::execute("sqlite3", {QString::fromStdString(toText(folder / "nueva.db")),
                                          QString::fromStdString(concat("PRAGMA user_version = ", version + 1))}),
            0);
  ASSERT_TRUE(fs::copy_file(folder / "dañado.db", folder / "-dañado.db"));
  const std::optional<std::string> before = readFile(database);
  for (const auto& [backup, said] : {std::pair{"respaldo-2026-12-92.db", "there is no backup file"},
                                     {"dañado.db", "damaged"},
                                     {"-dañado.db", "damaged"},
                                     {"ajena.db", "not a database of cuvela"},
                                     {"vacio.db", "not a database of cuvela"},
                                     {"nueva.db", "of a newer version of cuvela"}}) {
    const auto [status, refusal] = restore(folder, backup);
    EXPECT_EQ(status, 1) << backup;
    // A name that starts with a dash could be taken for an option by the tool or by a command it
    // runs; the complaint must be about the backup itself.
    EXPECT_THAT(refusal, AllOf(HasSubstr(said), Not(HasSubstr("option")))) << backup;
    EXPECT_TRUE(readFile(database) == before) << backup;
  }
  // SQLite can create a database when asked to open a name that does not exist, so a mistyped
  // backup must not appear as a file.
  EXPECT_FALSE(fs::exists(folder / "respaldo-2026-12-92.db"));

  // Even over an empty database, as a careless restore leaves.
  ASSERT_TRUE(writeFile(database, ""));
  EXPECT_EQ(restore(folder, "respaldo.db"), std::pair(0, std::string{}));
  EXPECT_EQ(count(Pacientes), 1);

  // Emptied first, so that the count of 1 can come only from the second restore.
  sql("DELETE FROM Pacientes");
  ASSERT_TRUE(fs::copy_file(folder / "respaldo.db", folder / "-respaldo.db"));
  EXPECT_EQ(restore(folder, "-respaldo.db"), std::pair(0, std::string{}));
  EXPECT_EQ(count(Pacientes), 1);
}

// Owner, group and mode in one text, such as "4101:4242 660", so that a single comparison shows
// which of them differs.
std::string ownershipOf(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return "missing";
  return concat(status.st_uid, ":", status.st_gid, " ", permissionsOf(file));
}

// Restored by root, the database stays writable by the stations of every user.
TEST_F(FirstRun, ARestoredDatabaseKeepsWhoMayUseIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file to others, and this test is not run as root";
  const fs::path database = folder / "cuvela.db";
  ASSERT_TRUE(fs::copy_file(database, folder / "respaldo.db"));
  // Under a mask of 022 a new file asked for with 666 gets 644, which the group cannot write. The
  // 660 expected below must therefore be set by the restore.
  const FileMask usual{022};
  ASSERT_EQ(::chown(database.c_str(), 4101, 4242), 0);
  fs::permissions(database, fs::perms{0660});
  EXPECT_EQ(restore(folder, "respaldo.db").first, 0);
  EXPECT_EQ(ownershipOf(database), "4101:4242 660");

  // With none to replace, as after deleting a damaged one, it is the data folder's.
  fs::remove(database);
  // Other numbers than before, so the result shows whether the owner came from the folder or from
  // the old file. The folder's 770 becomes 660 on the database: the same readers and writers,
  // without the execute bits.
  ASSERT_EQ(::chown(folder.c_str(), 4102, 4243), 0);
  fs::permissions(folder, fs::perms{0770});
  EXPECT_EQ(restore(folder, "respaldo.db").first, 0);
  EXPECT_EQ(ownershipOf(database), "4102:4243 660");
}

}  // namespace
}  // namespace cuvela::test
