#include "app/main_program.h"

#include "app/menus.h"
#include "app/starter_data.h"
#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "runtime/qt/desktop.h"
#include "runtime/qt/text.h"
#include "runtime/system/ini_file.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {

void openDataFolder(const std::filesystem::path& folder) {
  GLO.PathArchivos = folder;
  useDataFolder(folder);
  FileList files;
  for (DataFile* file : allDataFiles()) files.emplace_back(*file);
  const OpenFiles all{files};
  addStarterData();
}

MainProgram::MainProgram(qt::Desktop& desktop) : desktop_{desktop} {
  std::vector<MenuItem> menus = mainMenus([this] { desktop_.closeDown(); });
  followEach(menus);
  desktop_.setMenus(menus);
  desktop_.setWindowTitle("cuvela");
}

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
      (void)call(Request::None, procedure);
      followCurrentCentre();
    };
  }
}

namespace {

/// Where the centre's export for the association is made and left for mailing.
void makeExportFolders() {
  std::error_code ignored;  // the export itself reports a folder that is missing
  std::filesystem::create_directories(GLO.PathArchivos / concat("Exp", GLO.Cuenta), ignored);
  std::filesystem::create_directories(GLO.PathArchivos / "Mails", ignored);
}

}  // namespace

void MainProgram::followCurrentCentre() {
  const OpenFiles files{Centros};
  Read centre = Centros.get(is(CEN.CodigoCentro, GLO.Cuenta));
  if (centre.missing()) centre = Centros.first({.order = CEN.KeyCodigo});
  if (reportIfFailed(centre, Centros)) return;
  if (centre.missing()) Centros.clear();

  GLO.Cuenta = CEN.CodigoCentro;
  if (centre.found()) makeExportFolders();
  desktop_.setWindowTitle(
      qt::toQt(centre.found() ? concat("cuvela - ", CEN.CodigoCentro, " - ", CEN.NOMBREEST) : "cuvela"));
  if (settings().get("Sistema", "Centro") == concat(GLO.Cuenta)) return;
  settings().set("Sistema", "Centro", concat(GLO.Cuenta));
  if (!settings().save()) notice("No se pudo guardar el centro actual en el archivo de configuración.");
}

}  // namespace cuvela
