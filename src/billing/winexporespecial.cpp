#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "cuvela/cuvela.h"
#include "dorvane/clinical.h"
#include "dorvane/export.h"
#include "dorvane/patients.h"
#include "runtime/system/archive.h"
#include "runtime/system/file_lock.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "runtime/system/programs.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/transact.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

namespace fs = std::filesystem;

constexpr int exportedCoverage = coverage::Pami;
constexpr const char* defaultMailClient = "C:\\Archivos de programa\\Outlook Express\\msimn.exe";
constexpr const char* failedExport = "Error al generar archivo de Exportación ...";
/// How long the export waits for another station's export to end; its transactions wait as every other does.
constexpr std::chrono::seconds patience{1};

enum Destination { None = 0, Diskette = 1, MailsFolder = 2 };

/// How an export ended: with its archive, without it, in a step that has told the user already, before it began (since
/// another station was exporting, or the lock file cannot be used), or once its lock was gone.
enum class Outcome { Made, NotMade, StepFailed, Busy, Unusable, LockLost };

/// Why the export cannot write into a folder, in words for the person who keeps the stations ("no existe"); empty when
/// it can. Only trying tells a write-protected drive or a share without rights, so it makes a folder there and removes
/// it again.
std::string whyUnwritable(const fs::path& folder) {
  std::error_code failed;
  const fs::file_status found = fs::status(folder, failed);
  if (found.type() == fs::file_type::not_found) return "no existe";
  if (!failed && !fs::is_directory(found)) return "no es una carpeta";
  const fs::path trial = folder / concat(".cuvela-", std::random_device{}());
  if (!failed && fs::create_directory(trial, failed)) fs::remove(trial, failed);
  if (!failed) return {};
  if (failed == std::errc::permission_denied || failed == std::errc::operation_not_permitted) {
    return "no hay permiso para escribir en ella";
  }
  if (failed == std::errc::read_only_file_system) return "el disco es de solo lectura";
  if (failed == std::errc::no_space_on_device) return "el disco está lleno";
  return concat("error del sistema ", failed.value());
}

/// A read that could not tell whether the record is there ends the export as a failed write does, told as a read.
WorkStatus readFailure(Status status, const DataFile& file) {
  SHOWWARNING(Warning::ReadFailed, file.label());
  return refused(status);
}

class Export {
 public:
  Export() {
    std::error_code unknown;
    if (fs::exists(toPath(defaultMailClient), unknown)) mailClient_ = defaultMailClient;
  }

  void run() {
    // The export is keyed first; the mail client's path and its button after "Salir".
    const Control exit = closeButton("   Salir");
    const Control mailClient =
        Line{entry("Path Outlook: ", mailClient_, "s100").width(50),
             button("", Icon::Folder, [this] { chooseMailClient(); }).tip("Seleccionar el programa de correo")}
            .after(exit);
    window_.run(
        Rows{
            options("Medio de Exportación:", destination_, {{" Diskete", Diskette}, {" Archivo", MailsFolder}})
                .focusedFirst(),
            label("Se creará un  archivo de exportación en la siguiente dirección:").keepsRoom().shownWhen([this] {
              return toMails();
            }),
            label([] { return toText(mailsFolder() / archiveName()); }).keepsRoom().shownWhen([this] {
              return toMails();
            }),
            mailClient,
        },
        Buttons{generate_, button("Iniciar Outlook", [this] { startMailClient(); }).after(mailClient), exit});
  }

 private:
  bool toMails() const { return destination_ == MailsFolder; }
  static fs::path dataFolder() { return GLO.PathArchivos; }
  static fs::path exportFolder() { return dataFolder() / concat("Exp", GLO.Cuenta); }
  static fs::path mailsFolder() { return dataFolder() / "Mails"; }
  static fs::path disketteFolder() { return settings().path("Exportación", "UnidadA", "A:\\"); }
  static std::string archiveName() { return concat(exportedCoverage, GLO.Cuenta, ".RAR"); }
  static fs::path lockFile() { return dataFolder() / exportLockName; }
  /// What the files that the export makes take their permission bits from.
  static const fs::path& database() { return Pacientes.database().file(); }

  void generate() {
    if (destination_ == None) {
      notice("Determine el medio de exportación");
      return window_.focus(window_[destination_]);
    }
    const std::string caption = generate_.caption();
    generate_.caption("Generando Archivo");
    const Outcome outcome = makeArchive();
    if (outcome == Outcome::Busy) {
      generate_.caption(caption);
      return notice("Otra estación está generando un archivo de exportación. Intente nuevamente cuando termine.");
    }
    if (outcome == Outcome::LockLost) {
      generate_.caption(caption);
      return notice(concat("Se borró o reemplazó el archivo ", toText(lockFile()),
                           " mientras se generaba la exportación.|Otra estación pudo usar los mismos archivos de "
                           "trabajo: para no enviar datos ajenos, no se generó el archivo. Genérelo nuevamente."));
    }
    if (outcome == Outcome::StepFailed) return window_.close();
    generate_.caption("Archivo Generado");
    if (outcome == Outcome::NotMade || outcome == Outcome::Unusable) {
      notice(failedExport + unusable_);
      return window_.close();
    }
    if (toMails())
      alert(concat(
                "SE HA GENERADO UN ARCHIVO |DE EXPORTACION QUE DEBERA REMITIR A |Vorix ......|SU UBICACION FISICA ES: ",
                toText(mailsFolder())),
            "ATENCION !!");
  }

  /// From emptying the working copies to packing them. Every station of the data folder has the same working copies, so
  /// one station at a time; the lock ends with the process at the latest.
  Outcome makeArchive() {
    lock_.emplace(lockFile(), 0, database(), patience);
    lost_ = false;
    unusable_.clear();
    const Outcome outcome = makeArchiveAlone();
    lock_.reset();
    return outcome;
  }

  Outcome makeArchiveAlone() {
    if (lock_->state() == FileLock::State::Taken) return Outcome::Busy;
    if (lock_->state() == FileLock::State::Failed) {
      cannotUse("el archivo", lockFile(), lock_->failure());
      return Outcome::Unusable;
    }
    const bool filled = emptyExportFiles() && fillExportFiles();
    const bool made = filled && alone() && emptyExportFolder() &&
                      (destination_ == Diskette ? GenerarArchivoDiskete() : GenerarArchivoMails());
    if (lost_) return Outcome::LockLost;
    if (!filled) return Outcome::StepFailed;
    return made ? Outcome::Made : Outcome::NotMade;
  }

  /// Whether this station still has the working copies to itself. Once its lock was removed, another station may
  /// have taken a new one, so from then on this one writes nothing and ships nothing.
  bool alone() {
    lost_ = lost_ || !lock_->held();
    return !lost_;
  }

  /// A transaction on an export file, whose failure to begin is told with its code. The lock is looked at once the
  /// transaction holds the file: a station that has lost it cannot write between another's steps.
  bool transactOn(DataFile& file, const std::function<WorkStatus()>& work, const std::string& notBegun) {
    const auto whileAlone = [&] { return alone() ? work() : refused(Error::Held); };
    return transact(whileAlone, {.notBegun = notBegun, .notBegunWithCode = true}, file.database()).committed();
  }

  bool emptyExportFiles() {
    for (auto [file, failure] : {std::pair{&TEMPacientes, "Error al borrar temporal de Pacientes ..."},
                                 std::pair{&TEMPReleva, "Error al borrar temporal de Relevamientos ..."}}) {
      const auto empty = [file = file, failure = failure] { return reported(file->removeAll({}), failure); };
      if (!transactOn(*file, empty, "Error al Loguear Tablas....")) return false;
    }
    return true;
  }

  /// The current centre's patients of the coverage, and the surveys of those who have one, both as the database stood
  /// at one moment: a patient whom another station moves or adds meanwhile is in both files or in neither. Each file is
  /// a database of its own, so that the patients stored first go again when the surveys fail.
  bool fillExportFiles() {
    bool patientsStored = false;
    const auto bothPasses = [&] {
      patientsStored = fill(TEMPacientes, copyPatient);
      // The pass that failed has told why.
      return patientsStored && fill(TEMPReleva, CopiarRelevamiento) ? WorkStatus{} : refused(Error::Driver);
    };
    const FailureTexts texts{.notBegun = "Error al Loguear tablas varias ...", .notBegunWithCode = true};
    if (transact(bothPasses, texts, Pacientes.database(), Access::Read).committed()) return true;
    if (patientsStored) (void)emptyExportFiles();
    return false;
  }

  /// One pass over the exported patients, in a transaction on the export file.
  bool fill(DataFile& file, WorkStatus (*copy)()) {
    return transactOn(
        file,
        [&] {
          const Filter exported = is(PAC.CodigoMutual, exportedCoverage) && is(PAC.CodigoCentro, GLO.Cuenta);
          WorkStatus copied;
          const Status walked = Pacientes.forEach({.where = exported}, [&] {
            copied = copy();
            return copied.status;
          });
          if (!copied.ok()) return copied;
          return walked.failed() ? readFailure(walked, Pacientes) : WorkStatus{};
        },
        "Error al Loguear tablas varias ...");
  }

  static WorkStatus copyPatient() {
    TPC.copyFrom(PAC);
    return reported(TEMPacientes.add(), "Error al Cargar Temporal Pacientes ...");
  }

  static WorkStatus CopiarRelevamiento() {
    const PatientKey patient{PAC.CodigoMutual, PAC.NroAfiliado.toInteger(), PAC.Letra.text(), GLO.Cuenta};
    PacRelevamientos.clear();
    setKey(PAC2.patient, patient);
    const Read survey = PacRelevamientos.get(PAC2.KeyMutualAfiliado);
    if (survey.missing()) return {};
    if (survey.failed()) return readFailure(survey, PacRelevamientos);
    TEMPReleva.clear();
    setKey(TRL.patient, patient);
    const Read copied = TEMPReleva.get(TRL.KeyMutualAfiliado);
    if (copied.found()) return {};
    if (copied.failed()) return readFailure(copied, TEMPReleva);
    TRL.copyFrom(PAC2);
    return reported(TEMPReleva.add(), "Error al Cargar Temporal Relevamientos ...");
  }

  /// Removes the files and links that stand in the export folder (a link, never what it leads to), and nothing at all
  /// unless the folders of the export are there. An export folder that is itself a link is refused: its files are
  /// elsewhere.
  bool emptyExportFolder() {
    std::error_code failed;
    const fs::file_status folder = fs::symlink_status(exportFolder(), failed);
    if (fs::is_symlink(folder)) {
      notice(concat("La carpeta de exportación ", toText(exportFolder()),
                    " es un enlace a otra carpeta; para no borrar archivos ajenos, la exportación no la usa. "
                    "Reemplácela por una carpeta común."));
      return false;
    }
    if (!writable(exportFolder()) || (toMails() && !writable(mailsFolder()))) return false;
    for (fs::directory_iterator entry{exportFolder(), failed}; !failed && entry != fs::directory_iterator{};
         entry.increment(failed)) {
      const fs::file_type type = entry->symlink_status(failed).type();
      if (type == fs::file_type::regular || type == fs::file_type::symlink) fs::remove(entry->path(), failed);
    }
    return !failed;
  }

  /// Into the export folder, just emptied: a name that is there again is not written through.
  static bool copyWorkingFiles() {
    std::error_code failed;
    for (const char* name : {"TEMPAC.TPS", "TEMPRL.TPS"}) {
      if (!fs::copy_file(dataFolder() / name, exportFolder() / name, fs::copy_options::none, failed)) return false;
      permitLike(exportFolder() / name, database());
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
    if (answer != Answer::Yes || !alone()) return false;
    notice("Inserte un diskete (sin información) en la unidad A ");
    return pack(disketteFolder(), "A");
  }

  bool GenerarArchivoMails() { return pack(mailsFolder(), "a"); }

  /// A fresh archive of the export folder in `destination`, by the outside archiver when the settings name one.
  bool pack(const fs::path& destination, const std::string& command) {
    const fs::path archive = destination / archiveName();
    std::error_code failed;
    if (!writable(destination) || !alone()) return false;
    // An earlier archive would hide a failed run, and the archiver would add to it.
    fs::remove(archive, failed);
    // Still alone after copying: no other station can have written the working copies meanwhile.
    if (failed || !copyWorkingFiles() || !alone()) return false;
    const std::string archiver = settings().get("Exportación", "Compresor");
    bool packed = false;
    if (archiver.empty()) {
      packed = packZip(archive, {exportFolder() / "TEMPAC.TPS", exportFolder() / "TEMPRL.TPS"});
    } else {
      const std::optional<int> status = runProgram(toPath(archiver), {command, toText(archive)}, exportFolder());
      packed = status == 0;
    }
    // Still alone once it has packed, which may take long: otherwise another station may have emptied the export folder
    // or written the working copies meanwhile.
    if (packed && alone() && fs::is_regular_file(archive, failed) && fs::file_size(archive, failed) > 0 && !failed) {
      permitLike(archive, database());
      return true;
    }
    // What a failed archiver left, or one whose lock went meanwhile, must not be mailed by mistake.
    fs::remove(archive, failed);
    return false;
  }

  void cannotUse(const char* what, const fs::path& path, const std::string& reason) {
    unusable_ = concat("|No se puede usar ", what, " ", toText(path), ": ", reason, ".");
  }

  /// Whether the export may write into the folder; otherwise it keeps why, for the message.
  bool writable(const fs::path& folder) {
    const std::string reason = whyUnwritable(folder);
    if (!reason.empty()) cannotUse("la carpeta", folder, reason);
    return reason.empty();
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

  std::optional<FileLock> lock_;
  bool lost_ = false;
  /// Which file or folder kept the export from being made, and why, as the second line of its message.
  std::string unusable_;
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
