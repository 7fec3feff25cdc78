// Stations run by different users of the machine, on a data folder set up for them as the README says.

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <array>

#include "app/main_program.h"
#include "runtime/store/transaction.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "support/fixture.h"
#include "support/gui.h"
#include "support/registry_sample.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The clinic's group, and two clerks of it, each with a group of their own. Made on the machine when missing, and
/// left there for the next run.
constexpr const char* clinic = "cuvela-clinica";
constexpr std::array clerks{"cuvela-ana", "cuvela-beto"};

bool clinicMade() {
  QProcess::execute("groupadd", {"--force", clinic});
  for (const char* clerk : clerks) {
    if (!::getpwnam(clerk))
      QProcess::execute("useradd", {"--user-group", "--no-create-home", "--groups", clinic, clerk});
  }
  return ::getgrnam(clinic) && std::ranges::all_of(clerks, [](const char* clerk) { return ::getpwnam(clerk); });
}

/// A clerk's day: the program starts and makes the centre's export folders, then the clerk holds a patient, saves him,
/// imports one from the registry and ships the centre's export. It says how each step ended, and "fin".
const Station::Part clerksDay{"clerk's day", [](const Station::Arguments& arguments) {
                                GLO.Cuenta = 1;
                                settings().set("Sistema", "Centro", "1");
                                StoppedClock clock{Date{15, 6, 2024}};
                                User user{clock};
                                user.open([] { MainProgram{desktop()}.start(); }).leave();
                                const auto said = [](const char* step, Status status) {
                                  Station::say(concat(step, status ? "ok" : lastError().description()));
                                };
                                said("retiene: ", Pacientes.first({}).found() ? Pacientes.hold(0s) : Error::NoRecord);
                                PAC.SESIONES.assign(PAC.SESIONES.value().toInteger() + 1);
                                {
                                  Transaction transaction{2s};
                                  const Status put = Pacientes.put();
                                  said("guarda: ", put && transaction.commit() ? Status{} : Error::Driver);
                                }
                                Pacientes.release();
                                user.open(WINDATOSINICIALES).type("Cobertura:", "27");
                                user.type("Path Archivo Sintra:", toText(GLO.PathArchivos / arguments.at(1)));
                                user.type("CUIT del Paciente:", arguments.at(0)).press("Continuar ...");
                                Station::say("importa: " + join(user.answerEveryMessage(), "|"));
                                user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo");
                                user.press("Generar archivo de Exportación");
                                for (const std::string& text : user.answerEveryMessage()) Station::say(text);
                                user.leave();
                                Station::say("fin");
                              }};

class Clerks : public Fixture {
 protected:
  /// What in the folder lacks the clinic's group, or the bits of the database (a folder's searchable too).
  static std::vector<std::string> notTheClinics(const fs::path& place) {
    const gid_t group = ::getgrnam(clinic)->gr_gid;
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{place}) {
      struct stat made {};
      ::lstat(entry.path().c_str(), &made);
      const mode_t bits = made.st_mode & 07777;
      if (made.st_gid != group || bits != (S_ISDIR(made.st_mode) ? 0770 : 0660)) {
        found.push_back(concat(toText(fs::relative(entry.path(), place)), " group ", made.st_gid, " ",
                               permissionsOf(entry.path())));
      }
    }
    return found;
  }
};

// Each clerk's files are of their own group unless the program gives them the database's.
TEST_F(Clerks, OfTheClinicsGroupUseWhatEachOtherMadeInAFolderOnlyTheGroupMayWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can make the clinic's users and play them; run the tests as root";
  ASSERT_TRUE(clinicMade()) << "could not make the users " << clerks[0] << " and " << clerks[1];
  given(Centros, {{CEN.CodigoCentro, 1}});
  given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}});
  givenPatient();

  const QTemporaryDir temporary{QDir::tempPath() + "/clinica-XXXXXX"};
  const fs::path shared = toPath(temporary.path().toStdString());
  fs::copy_file(folder / "cuvela.db", shared / "cuvela.db");
  // A patient of the registry for each clerk to import.
  std::string another = sampleRegistryExport();
  another.replace(another.find("150000000001/00"), 15, "150000000002/00");
  ASSERT_TRUE(writeFile(shared / "ana.txt", sampleRegistryExport()) && writeFile(shared / "beto.txt", another));
  const gid_t group = ::getgrnam(clinic)->gr_gid;
  for (const auto& [made, bits] : {std::pair{shared, 0770},
                                   {shared / "cuvela.db", 0660},
                                   {shared / "ana.txt", 0660},
                                   {shared / "beto.txt", 0660}}) {
    ASSERT_EQ(::chown(made.c_str(), 0, group), 0);
    ASSERT_EQ(::chmod(made.c_str(), bits), 0);
  }
  GLO.PathArchivos = shared;
  const auto expectADay = [](const char* clerk, const char* cuit, const char* registry) {
    Station station{clerksDay, {cuit, registry}, clerk};
    std::vector<std::string> heard;
    for (std::string line = station.hear(); !line.empty() && line != "fin"; line = station.hear()) {
      heard.push_back(line);
    }
    EXPECT_THAT(heard, ElementsAre("retiene: ok", "guarda: ok", HasSubstr("Ha sido registrado con éxito"),
                                   HasSubstr("SE HA GENERADO UN ARCHIVO")))
        << clerk;
    EXPECT_EQ(station.finish(), 0) << clerk;
  };
  expectADay(clerks[0], sampleCuit, "ana.txt");
  // What a station of the first clerk leaves when it is killed amid writing.
  const passwd* first = ::getpwnam(clerks[0]);
  for (const fs::path& left : {shared / "DRIS.txt.new", shared / "Mails" / "271.RAR.parcial"}) {
    ASSERT_TRUE(writeFile(left, "a medias"));
    ASSERT_EQ(::chown(left.c_str(), first->pw_uid, first->pw_gid), 0);
    ASSERT_EQ(::chmod(left.c_str(), 0644), 0);
  }
  expectADay(clerks[1], "20000000028", "beto.txt");
  EXPECT_THAT(notTheClinics(shared), IsEmpty());
  GLO.PathArchivos = folder;
}

}  // namespace
}  // namespace cuvela::test
