#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cuvela/cuvela.h"
#include "dorvane/clinical.h"
#include "dorvane/export.h"
#include "dorvane/patients.h"
#include "runtime/store/transaction.h"
#include "runtime/system/archive.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "runtime/system/programs.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

namespace fs = std::filesystem;

constexpr int exportedCoverage = coverage::Pami;
constexpr const char* defaultMailClient = "C:\\Archivos de programa\\Outlook Express\\msimn.exe";
constexpr const char* failedExport = "Error al generar archivo de Exportación ...";

enum Destination { None = 0, Diskette = 1, MailsFolder = 2 };

/// A transaction that tells the user of its failure as every step of the export does.
class Step {
 public:
  Step(Database& database, const std::string& notBegun) : transaction_{std::chrono::seconds{1}, database} {
    if (!transaction_.status()) {
      notice(concat(notBegun, lastError().status.code()));
      report();
    }
  }

  bool ok() const { return !failed_; }

  /// After each operation: an error rolls everything back and ends the export.
  bool check(const Status& status, const std::string& failure) {
    if (failed_ || status) return !failed_;
    notice(concat(failure, status.code()));
    report();
    return false;
  }

  bool commit() {
    if (failed_ || transaction_.commit()) return !failed_;
    report();
    return false;
  }

 private:
  void report() {
    const std::string text = lastError().description();
    transaction_.rollBack();
    beep();
    notice("Error de Transacción - " + padRight(left(text, 32), 32));
    failed_ = true;
  }

  Transaction transaction_;
  bool failed_ = false;
};

class Export {
 public:
  Export() {
    std::error_code unknown;
    if (fs::exists(toPath(defaultMailClient), unknown)) mailClient_ = defaultMailClient;
  }

  void run() {
    window_.run(
        Rows{
            options("Medio de Exportación:", destination_, {{" Diskete", Diskette}, {" Archivo", MailsFolder}})
                .focusedFirst(),
            label("Se creará un  archivo de exportación en la siguiente dirección:").shownWhen([this] {
              return toMails();
            }),
            label([] { return toText(mailsFolder() / archiveName()); }).shownWhen([this] { return toMails(); }),
            Line{entry("Path Outlook: ", mailClient_, "s100").width(50),
                 button("", Icon::Folder, [this] { chooseMailClient(); }).tip("Seleccionar el programa de correo")},
        },
        Buttons{generate_, button("Iniciar Outlook", [this] { startMailClient(); }), closeButton("   Salir")});
  }

 private:
  bool toMails() const { return destination_ == MailsFolder; }
  static fs::path dataFolder() { return GLO.PathArchivos; }
  static fs::path exportFolder() { return dataFolder() / concat("Exp", GLO.Cuenta); }
  static fs::path mailsFolder() { return dataFolder() / "Mails"; }
  static fs::path disketteFolder() { return settings().path("Exportación", "UnidadA", "A:\\"); }
  static std::string archiveName() { return concat(exportedCoverage, GLO.Cuenta, ".RAR"); }

  void generate() {
    if (destination_ == None) {
      notice("Determine el medio de exportación");
      return window_.focus(window_[destination_]);
    }
    generate_.caption("Generando Archivo");
    if (!emptyExportFiles() || !fillExportFiles()) return window_.close();
    const bool made =
        emptyExportFolder() && (destination_ == Diskette ? GenerarArchivoDiskete() : GenerarArchivoMails());
    generate_.caption("Archivo Generado");
    if (!made) {
      notice(failedExport);
      return window_.close();
    }
    if (toMails())
      alert(concat(
                "SE HA GENERADO UN ARCHIVO |DE EXPORTACION QUE DEBERA REMITIR A |Vorix ......|SU UBICACION FISICA ES: ",
                toText(mailsFolder())),
            "ATENCION !!");
  }

  static bool emptyExportFiles() {
    for (auto [file, failure] : {std::pair{&TEMPacientes, "Error al borrar temporal de Pacientes ..."},
                                 std::pair{&TEMPReleva, "Error al borrar temporal de Relevamientos ..."}}) {
      Step step{file->database(), "Error al Loguear Tablas...."};
      if (!step.ok() || !step.check(file->removeAll({}), failure) || !step.commit()) return false;
    }
    return true;
  }

  /// The current centre's patients of the coverage, and the surveys of those who have one.
  static bool fillExportFiles() {
    return fill(TEMPacientes, copyPatient, "Error al Cargar Temporal Pacientes ...") &&
           fill(TEMPReleva, CopiarRelevamiento, "Error al Cargar Temporal Relevamientos ...");
  }

  /// One pass over the exported patients, in a transaction on the export file.
  static bool fill(DataFile& file, Status (*copy)(), const std::string& failure) {
    Step step{file.database(), "Error al Loguear tablas varias ..."};
    if (!step.ok()) return false;
    const Filter exported = is(PAC.CodigoMutual, exportedCoverage) && is(PAC.CodigoCentro, GLO.Cuenta);
    const Status walked = Pacientes.forEach(
        {.where = exported}, [&]() -> Status { return step.check(copy(), failure) ? Status{} : Error::Driver; });
    if (!step.ok()) return false;
    if (walked.failed()) {
      SHOWWARNING(Warning::ReadFailed, Pacientes.label());
      return false;
    }
    return step.commit();
  }

  static Status copyPatient() {
    TPC.copyFrom(PAC);
    return TEMPacientes.add();
  }

  static Status CopiarRelevamiento() {
    const PatientKey patient{PAC.CodigoMutual, PAC.NroAfiliado.toInteger(), PAC.Letra.text(), GLO.Cuenta};
    PacRelevamientos.clear();
    setKey(PAC2.patient, patient);
    if (!PacRelevamientos.get(PAC2.KeyMutualAfiliado).found()) return {};
    TEMPReleva.clear();
    setKey(TRL.patient, patient);
    if (TEMPReleva.get(TRL.KeyMutualAfiliado).found()) return {};
    TRL.copyFrom(PAC2);
    return TEMPReleva.add();
  }

  /// Removes the files of the export folder, and nothing at all unless the folders of the export are there.
  bool emptyExportFolder() const {
    std::error_code failed;
    if (!fs::is_directory(exportFolder(), failed) || (toMails() && !fs::is_directory(mailsFolder(), failed))) {
      return false;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator{exportFolder(), failed}) {
      if (entry.is_regular_file(failed)) fs::remove(entry.path(), failed);
    }
    return true;
  }

  static bool copyWorkingFiles() {
    std::error_code failed;
    for (const char* name : {"TEMPAC.TPS", "TEMPRL.TPS"}) {
      if (!fs::copy_file(dataFolder() / name, exportFolder() / name, fs::copy_options::overwrite_existing, failed)) {
        return false;
      }
    }
    return true;
  }

  bool GenerarArchivoDiskete() {
    const Answer answer = ask({.text = "A continuación se generará en la unidad A un archivo de exportación. Desea "
                                       "Continuar ?",
                               .caption = "ATENCION !!",
                               .sign = Sign::Exclamation,
                               .buttons = {MessageButton{Answer::Yes, "&Si"}, MessageButton{Answer::No}},
                               .preferred = Answer::Yes,
                               .beeps = true});
    if (answer != Answer::Yes) return false;
    notice("Inserte un diskete (sin información) en la unidad A ");
    return pack(disketteFolder(), "A");
  }

  bool GenerarArchivoMails() { return pack(mailsFolder(), "a"); }

  /// A fresh archive of the export folder in `destination`, by the outside archiver when the settings name one.
  static bool pack(const fs::path& destination, const std::string& command) {
    const fs::path archive = destination / archiveName();
    std::error_code failed;
    if (!fs::is_directory(destination, failed)) return false;
    // An earlier archive would hide a failed run, and the archiver would add to it.
    fs::remove(archive, failed);
    if (failed || !copyWorkingFiles()) return false;
    const std::string archiver = settings().get("Exportación", "Compresor");
    bool packed = false;
    if (archiver.empty()) {
      packed = packZip(archive, {exportFolder() / "TEMPAC.TPS", exportFolder() / "TEMPRL.TPS"});
    } else {
      const std::optional<int> status = runProgram(toPath(archiver), {command, toText(archive)}, exportFolder());
      packed = status == 0;
    }
    return packed && fs::is_regular_file(archive, failed) && fs::file_size(archive, failed) > 0 && !failed;
  }

  void chooseMailClient() {
    const std::string current{clip(mailClient_.text())};
    const auto chosen = chooseFile({.title = "Seleccione el archivo msimn.exe",
                                    .kind = "Ejecutables",
                                    .pattern = "*.exe",
                                    .start = current.empty() ? fs::path{"C:\\"} : toPath(current)});
    if (chosen) mailClient_ = toText(*chosen);
  }

  void startMailClient() {
    const std::string program{clip(mailClient_.text())};
    if (program.empty()) {
      return notice("Ingrese la dirección de Outlook..., cuyo ejecutablenormalmente es : msimn.exe");
    }
    if (!startProgram(toPath(program))) notice("No se pudo iniciar " + program);
  }

  Byte destination_;
  Text<100> mailClient_;
  Dialog window_{"  Exportación de Archivos"};
  const Control generate_ = button("Generar archivo de Exportación", Icon::Document, [this] { generate(); });
};

}  // namespace

void WINEXPORESPECIAL() {
  useExportFiles(GLO.PathArchivos);
  const OpenFiles files{PacRelevamientos, Pacientes, TEMPReleva, TEMPacientes};
  Export{}.run();
}

}  // namespace cuvela
