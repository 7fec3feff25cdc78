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

}  // namespace cuvela
