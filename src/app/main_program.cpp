#include "app/main_program.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "app/menus.h"
#include "app/session.h"
#include "app/settings_file.h"
#include "app/starter_data.h"
#include "cuvela/cuvela.h"
#include "dorvane/export.h"
#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "runtime/qt/desktop.h"
#include "runtime/qt/text.h"
#include "runtime/store/transaction.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

namespace fs = std::filesystem;

/// Whether the folder has what only our own use leaves: the export folders, our lock files, the database's journal.
/// Another program's files, or a file that bears the name of one of our folders, say nothing.
bool showsUse(const fs::path& folder, const fs::path& database) {
  const auto isExportFolder = [](const std::string& name) {
    return name.size() > 3 && name.starts_with("Exp") &&
           std::ranges::all_of(name.substr(3), [](char c) { return c >= '0' && c <= '9'; });
  };
  std::vector<fs::path> ownFiles{fs::path{database} += "-journal", folder / exportLockName};
  for (const DataFile* file : allDataFiles()) ownFiles.push_back(file->holdsFile());

  std::error_code unreadable;
  for (fs::directory_iterator entry{folder, unreadable}; !unreadable && entry != fs::directory_iterator{};
       entry.increment(unreadable)) {
    const std::string name = toText(entry->path().filename());
    std::error_code unknown;
    if (entry->is_directory(unknown) ? name == "Mails" || isExportFolder(name)
                                     : entry->is_regular_file(unknown) && std::ranges::count(ownFiles, entry->path())) {
      return true;
    }
  }
  return false;
}

/// Anything else in the database's place is told before it is opened: opening a named pipe would hang the station.
void refuseWhatIsNoFile(const fs::path& folder) {
  const std::string_view kind = mainDatabase().notAFile();
  if (kind.empty()) return;
  alert(concat("En la carpeta de datos ", toText(folder), ", ", toText(mainDatabase().file().filename()),
               " no es un archivo sino ", kind,
               ". Quítelo de allí y restaure la copia de seguridad, o elija otra carpeta en [Sistema] CarpetaDatos. "
               "Pulse Aceptar para finalizar esta aplicación."),
        "La base de datos no es un archivo", spanish(Answer::Ok));
  halt("¡La base de datos no es un archivo!");
}

/// A folder that has been used and lost its database, or holds an empty one, must not quietly start again from nothing:
/// neither one that shows our use nor the one that this station worked in, which may be a share that is not mounted.
void refuseAMissingDatabase(const fs::path& folder) {
  const fs::path& database = mainDatabase().file();
  if (!mainDatabase().holdsNothing() || !(workedIn(folder) || showsUse(folder, database))) return;
  alert(concat("Falta la base de datos ", toText(database.filename()), " en la carpeta de datos ", toText(folder),
               ", que ya fue usada. Restaure allí la copia de seguridad, o elija una carpeta vacía en [Sistema] "
               "CarpetaDatos para empezar de nuevo. Pulse Aceptar para finalizar esta aplicación."),
        "Falta la base de datos", spanish(Answer::Ok));
  halt("¡Falta la base de datos!");
}

/// Whatever a procedure left open when an exception ended it is undone, and the user is told.
void recover(std::string_view what) {
  if (Transaction* transaction = Transaction::current()) transaction->rollBack();
  GlobalRequest = Request::None;
  GlobalResponse = Response::None;
  VCRRequest = Tool::None;
  std::fprintf(stderr, "cuvela: %.*s\n", static_cast<int>(what.size()), what.data());
  alert(
      "La operación falló por un error inesperado y se canceló. Lo que no se había guardado se descartó; puede "
      "seguir trabajando.");
}

}  // namespace

void openDataFolder(const fs::path& given) {
  // A copy: the new session forgets the current data folder, which `given` may be.
  const fs::path folder = given;  // NOLINT(performance-unnecessary-copy-initialization)
  resetSession();
  GLO.PathArchivos = folder;
  useDataFolder(folder);
  refuseWhatIsNoFile(folder);
  refuseAMissingDatabase(folder);
  FileList files;
  for (DataFile* file : allDataFiles()) files.emplace_back(*file);
  const OpenFiles all{files};
  addStarterData();
  noteWorkedIn(folder);
}

void runProcedure(const Handler& procedure) {
  try {
    procedure();
  } catch (const std::exception& failure) {
    recover(failure.what());
  } catch (...) {
    recover("unknown exception");
  }
}

MainProgram::MainProgram(qt::Desktop& desktop, Mode mode) : desktop_{desktop}, mode_{mode} {
  std::vector<MenuItem> menus = mainMenus([this] { desktop_.closeDown(); });
  followEach(menus);
  desktop_.setMenus(menus);
  desktop_.setWindowTitle("cuvela");
}

MainProgram::~MainProgram() { desktop_.setMenus({}); }

void MainProgram::start() {
  GLO.Cuenta.assign(settings().get("Sistema", "Centro"));
  if (Centros.exists({}).missing()) {
    GLO.Centro = 1;
    (void)call(Request::None, CENTROS);
  }
  followCurrentCentre();
}

/// Any procedure may have added, renumbered, renamed or deleted the current centre.
void MainProgram::followEach(std::vector<MenuItem>& items) {
  for (MenuItem& item : items) {
    followEach(item.items);
    if (!item.action) continue;
    item.action = [this, procedure = item.action] {
      runProcedure([&] {
        (void)call(Request::None, procedure);
        followCurrentCentre();
      });
    };
  }
}

namespace {

/// Where the centre's export for the association is made and left for mailing.
void makeExportFolders() {
  for (const std::filesystem::path& folder :
       {GLO.PathArchivos / concat("Exp", GLO.Cuenta), GLO.PathArchivos / "Mails"}) {
    std::error_code ignored;  // the export itself reports a folder that is missing
    // Stations of other users write there too.
    if (std::filesystem::create_directories(folder, ignored)) permitLike(folder, mainDatabase().file());
  }
}

}  // namespace

void MainProgram::followCurrentCentre() {
  const OpenFiles files{Centros};
  Read centre = Centros.get(is(CEN.CodigoCentro, GLO.Cuenta));
  if (centre.missing()) centre = Centros.first({.order = CEN.KeyCodigo});
  if (failedAndTold(centre, Centros)) return;
  if (centre.missing()) Centros.clear();

  GLO.Cuenta = CEN.CodigoCentro;
  if (centre.found()) makeExportFolders();
  std::string title = centre.found() ? concat("cuvela - ", CEN.CodigoCentro, " - ", CEN.NOMBREEST) : "cuvela";
  if (mode_ == Mode::Demonstration) title += " - DEMOSTRACIÓN: datos ficticios, que se borran al cerrar el programa";
  desktop_.setWindowTitle(qt::toQt(title));
  if (settings().get("Sistema", "Centro") == concat(GLO.Cuenta)) return;
  settings().set("Sistema", "Centro", concat(GLO.Cuenta));
  if (!settings().save()) notice("No se pudo guardar el centro actual en el archivo de configuración.");
}

}  // namespace cuvela
