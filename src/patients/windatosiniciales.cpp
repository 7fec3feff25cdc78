/*
 * Adds a new patient from the registry's text export. The user gives centre, coverage, file and
 * CUIT; `proceed` checks them, reads the file once, refreshes the working copy, then parses the
 * bytes and hands them to `importPatient`. The outcome is left in the global
 * `ResultadoImportacion`, which is 1 only after a patient has been added. The centre is kept in a
 * global as well, and so outlasts the window.
 */
#include "cuvela/cuvela.h"
#include "patients/registry_import.h"
#include "peltrix/tables.h"
#include "runtime/system/paths.h"
#include "shared/cuit.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

namespace fs = std::filesystem;

/// One patient's export takes about a kilobyte.
constexpr std::uintmax_t largestExport = 1 << 20;

/// The working copy of the latest export.
fs::path DRISINTRA() { return GLO.PathArchivos / "DRIS.txt"; }

bool replaceWorkingCopy(const fs::path& chosen, std::string_view bytes) {
  std::error_code error;
  // The user may have chosen the working copy itself, and removing it would delete the very file
  // being imported. If the two cannot be compared, for instance because there is no working copy
  // yet, this is false and the copying goes ahead.
  if (fs::equivalent(chosen, DRISINTRA(), error)) return true;
  fs::remove(DRISINTRA(), error);
  // A working copy that was not there is no error to `remove`, so this catches only one that could
  // not be deleted.
  if (error) {
    notice("Error al eliminar archivo TXT de proceso...");
    return false;
  }
  if (writeFile(DRISINTRA(), bytes)) {
    permitLike(DRISINTRA(), Pacientes.database().file());
    return true;
  }
  notice("NO SE HA PODIDO ACTUALIZAR EL ARCHIVO TXT PARA PROCESAR LA INFORMACIÓN ...");
  return false;
}

void showHelp() {
  NroAyuda = 22;
  AYUDA();
}

class ImportWindow : Dialog {
 public:
  ImportWindow() : Dialog{"Confirmación Datos"} {}

  void show() {
    // Reset before anything can return, so that a cancelled or failed import does not show the
    // success of an earlier one.
    ResultadoImportacion = 0;
    const Read centre = Centros.exists(is(CEN.CodigoCentro, GLO.Cuenta));
    if (failedAndTold(centre, Centros)) return;
    centreNamed_ = centre.found();
    // When the account is not a known centre, the number from the previous import stays in the
    // field, but its name is hidden until the user enters one.
    if (centreNamed_) CentroImportacion = GLO.Cuenta;

    run(
        Rows{
            heading("SOLO NUEVAS ALTAS"),
            label("ESTE PROCESO INGRESARÁ LA MAYORÍA DE LOS DATOS REQUERIDOS PARA EL DRI."),
            separator(),
            centreLookUp(),
            LookUp{"Cobertura:",
                   coverage_,
                   "n4b",
                   tables::coverages(),
                   {.cancelled = CancelledList::KeepsCode, .nameWidth = 40}},
            Line{entry("Path Archivo Sintra:", path_, "s200").width(48),
                 button("", Icon::Folder, [this] { choosePath(); }).tip("Seleccione un archivo")},
            entry("CUIT del Paciente:", cuit_, cuitPicture).onAccept([this] { acceptCuit(); }),
            separator(),
            label("UNA VEZ FINALIZADA LA IMPORTACIÓN DEBERÁ  COMPLETAR LOS DATOS FALTANTES.  MUCHAS GRACIAS"),
        },
        Line{
            button("Ayuda", Icon::Help, showHelp),
            stretch(),
            button("Continuar ...", Icon::Accept, [this] { proceed(); }),
            closeButton("Cancelar", Icon::Cancel),
        });
  }

 private:
  Control centreLookUp() {
    const LookUpOptions options{.nameWidth = 40, .onChange = [this] { centreNamed_ = true; }};
    LookUp centre{"El Paciente se registrará en el Centro:", CentroImportacion, "n4b", tables::centres(), options};
    centre.code.tip("Se utiliza en la importación de Datos desde el Sintra");
    centre.name.shownWhen([this] { return centreNamed_; });
    return centre;
  }

  void choosePath() {
    const auto chosen = chooseFile({"Seleccione un archivo", "All Files", "*.txt", toPath(path_)});
    if (chosen) path_ = toText(*chosen);
  }

  void acceptCuit() {
    // A wrong CUIT is cleared, so `filledIn` later refuses it as blank.
    if (!checkCuit(*this, cuit_, {.length = "El Número de C.U.I.T. es Incorrecto."})) cuit_.clear();
  }

  void proceed() {
    // The accept-all pass asks again for a code that was left unknown.
    if (!filledIn() || !acceptAll() || !patientIsNew() || !fileExists() || !smallEnough()) return;

    // These bytes are what is imported: by now another station may have put its own patient in the working copy.
    const std::optional<std::string> bytes = readFile(toPath(path_), largestExport);
    // If the copy cannot be replaced, the window stays open for another try. If the file could not
    // be read, the old copy is left alone and the missing bytes lead to the notice below.
    if (bytes && !replaceWorkingCopy(toPath(path_), *bytes)) return;

    const auto exported = bytes ? parseRegistryExport(*bytes) : nullptr;
    if (!exported) {
      notice(
          "Aparentemente el archivo seleccionado no corresponde a un archivo de exportación de datos Sintra .... EL "
          "PROCESO ABORTARÁ");
    } else if (importPatient(*exported, {CentroImportacion, coverage_, cuit_})) {
      ResultadoImportacion = 1;
      notice(concat("DRI del Paciente: ", padRight(PAC.NOMBRE, 50), " Ha sido registrado con éxito.."));
    }
    // Closes after a failure too: an unusable file has been reported above, and `importPatient`
    // tells of its own failures.
    close();
  }

  bool filledIn() {
    if (CentroImportacion.blank()) return refuse(CentroImportacion, "Especifique Centro del Paciente a Importar...");
    if (coverage_.blank()) return refuse(coverage_, "Especifique Cobertura del Paciente...");
    return !cuit_.blank() || refuse(cuit_, "Ingrese CUIT del Paciente...");
  }

  // The same CUIT is accepted under another coverage or centre, as all three must match. A failed
  // read also stops the import, since it cannot show that the patient is new.
  bool patientIsNew() {
    Value name;
    const Read found = Pacientes.peek(
        PAC.NOMBRE, is(PAC.CodigoMutual, coverage_) && is(PAC.CUIL, cuit_) && is(PAC.CodigoCentro, CentroImportacion),
        name);
    if (found.found()) notice(concat("Yá posee un paciente de nombre: ", name, " con el mismo nro. de CUIT..."));
    if (found.failed()) SHOWWARNING(Warning::ReadFailed, Pacientes.label());
    return found.missing();
  }

  bool fileExists() {
    std::error_code error;
    return fs::is_regular_file(toPath(path_), error) || refuse(path_, "No se ha hallado el archivo especificado...");
  }

  bool smallEnough() {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(toPath(path_), error);
    // A size that cannot be read passes here and is left to `readFile`, which gets the same limit.
    // `error` is tested first because `size` is then the largest possible value. A file of exactly
    // 1,048,576 bytes is accepted.
    return error || size <= largestExport ||
           refuse(path_, "El archivo especificado es demasiado grande para ser una exportación de datos Sintra...");
  }

  Short coverage_;
  Text<200> path_;
  Text<20> cuit_;
  bool centreNamed_ = false;  // not the one left from the previous import, until the user has entered it
};

}  // namespace

void WINDATOSINICIALES() {
  // Opened before the window and kept until it closes, because `importPatient` needs these files
  // open.
  const OpenFiles files{Centros, CiudadesSintra, Mutuales, PacLab, PacRelevamientos, Pacientes};
  ImportWindow{}.show();
}

}  // namespace cuvela
