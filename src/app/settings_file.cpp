#include "app/settings_file.h"

#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"

namespace cuvela {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view defaults =
    R"(; Configuración de esta estación. Las rutas relativas parten de la carpeta de este archivo.

[Sistema]
; Las estaciones que comparten los datos indican aquí la misma carpeta.
CarpetaDatos=datos
; El centro en el que se trabaja. El programa lo mantiene.
Centro=
; La carpeta de datos en la que esta estación trabajó por última vez. El programa la mantiene: si allí falta la base
; de datos (una carpeta compartida que no está montada), no empieza de nuevo.
CarpetaUsada=

[Denegado]
; Lo que esta estación no puede hacer: "todo", o algunas de "agregar, cambiar, borrar".
; 2 pacientes, 3 órdenes de tránsito, 7 centros, 9 facturación especial (solo "todo").
;2=borrar

[Informes]
; Los textos de las ventanas de impresión.
Configuracion=Prevista.ini

[Exportación]
; El programa que arma el archivo para la asociación, con su ruta completa. Vacío: el programa arma un ZIP.
Compresor=
; La carpeta que hace de unidad A:.
UnidadA=A:\
)";

}  // namespace

void loadSettings(const fs::path& file) {
  std::error_code ignored;  // whatever could not be made shows when the data folder is opened
  const fs::path whole = fs::absolute(file, ignored);
  if (!fs::exists(whole, ignored)) {
    fs::create_directories(whole.parent_path() / "datos", ignored);
    (void)writeFile(whole, defaults);
  }
  settings() = IniFile{whole};
}

fs::path dataFolderSetting() { return settings().path("Sistema", "CarpetaDatos", "datos"); }

namespace {

std::string noted(const fs::path& folder) {
  std::error_code ignored;
  const fs::path whole = fs::absolute(folder, ignored).lexically_normal();
  return toText(whole.has_filename() ? whole : whole.parent_path());
}

}  // namespace

bool workedIn(const fs::path& folder) { return settings().get("Sistema", "CarpetaUsada") == noted(folder); }

void noteWorkedIn(const fs::path& folder) {
  if (workedIn(folder)) return;
  settings().set("Sistema", "CarpetaUsada", noted(folder));
  // Unsaved, it only leaves the next start to judge the folder by what it holds, as on a first start.
  (void)settings().save();
}

}  // namespace cuvela
