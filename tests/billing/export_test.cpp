/*
 * Drives the export window WINEXPORESPECIAL as a user would and checks what it leaves on disk: the
 * two working tables in the data folder, their copies in the centre's export folder and the
 * archive, which is unpacked again and compared. The fixture seeds patients of two centres and two
 * coverages, so one expected list per centre shows whether the right records were picked. Failures
 * are provoked by missing or linked folders, by scripts that stand in for the archiver and by
 * faults injected into database operations. A second station, run as a Station part, talks to the
 * test line by line or through marker files, and both contend for the lock file Exportacion.lock
 * in the data folder.
 */
#include <fstream>
#include <thread>

#include "dorvane/clinical.h"
#include "dorvane/export.h"
#include "runtime/store/transaction.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "runtime/system/programs.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "support/fixture.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The button's caption until an archive has been made. After a success it reads "Archivo
// Generado", so a second run in the same window has to press that text; after a refusal that
// leaves the window open, this one still applies.
constexpr const char* generate = "Generar archivo de Exportación";

// The stream is a temporary, so the file is flushed and closed when the statement ends and the
// next line can rely on its content. An existing file is truncated. The folder must exist already,
// since a stream does not create it.
void write(const fs::path& file, const std::string& text) { std::ofstream{file} << text; }

/// Unpacks the archive with a tool of its own and lists what each file holds.
std::vector<std::string> unpack(const fs::path& archive, const fs::path& into) {
  // Leftovers of an earlier unpacking would be taken for content of this archive, and unzip would
  // stop to ask before overwriting them.
  fs::remove_all(into);
  // The archive is read as a zip file although its name ends in .RAR. EXPECT records a failure and
  // goes on, so a bad archive also shows up in the queries below.
  EXPECT_EQ(runProgram("/usr/bin/unzip", {"-q", toText(archive), "-d", toText(into)}, into.parent_path()), 0);
  // Sorted by name, so the comparison does not depend on the order in which the export copied the
  // patients.
  std::vector<std::string> contents = rowsOf(into / "TEMPAC.TPS", "SELECT NOMBRE FROM TEMPacientes ORDER BY NOMBRE");
  // Surveys follow the patients in the same list, marked by a prefix and with their columns joined
  // by a bar: number 11 with 3 in Habitaciones becomes "relevamiento 11|3".
  for (const std::string& row : rowsOf(into / "TEMPRL.TPS", "SELECT NroAfiliado, Habitaciones FROM TEMPReleva")) {
    contents.push_back("relevamiento " + row);
  }
  return contents;
}

// Patients by name first, then surveys, as unpack lists them. Number 12 has no survey, hence two
// patients and one survey; number 14 is absent because its coverage is not exported.
const std::vector<std::string> centreOne{"CON RELEVAMIENTO", "SIN RELEVAMIENTO", "relevamiento 11|3"};
// The survey of number 13 is stored without a value for Habitaciones, which is expected back as 0.
const std::vector<std::string> centreTwo{"DE OTRO CENTRO", "relevamiento 13|0"};

// Gives the tests the same records, folders and leftovers to start from. Just Exp1, the export
// folder of centre 1, is made here; a test that lets centre 2 export has to create Exp2 itself.
class AssociationExport : public Fixture {
 protected:
  // Four patients cover the cases of the selection: 11 has a survey, 12 has none, 13 belongs to
  // centre 2 and 14 to another coverage. The last part of each key is the centre.
  AssociationExport() {
    givenPatient({{PAC.NOMBRE, "CON RELEVAMIENTO"}}, {coverage::Pami, 11, "", 1});
    given(PacRelevamientos, of(PAC2.patient, {coverage::Pami, 11, "", 1}) + Values{{PAC2.Habitaciones, 3}});
    givenPatient({{PAC.NOMBRE, "SIN RELEVAMIENTO"}}, {coverage::Pami, 12, "B", 1});
    givenPatient({{PAC.NOMBRE, "DE OTRO CENTRO"}}, {coverage::Pami, 13, "", 2});
    given(PacRelevamientos, of(PAC2.patient, {coverage::Pami, 13, "", 2}));
    givenPatient({{PAC.NOMBRE, "DE OTRA COBERTURA"}}, {coverage::Apross, 14, "", 1});
    fs::create_directory(folder / "Exp1");
    fs::create_directory(folder / "Mails");
    // This file tells how far a run got: it disappears once the export folder is emptied, so its
    // survival proves that the run stopped before that step.
    write(folder / "Exp1" / "de antes.txt", "x");
    // Lies in the data folder itself, one level above what the export may empty, so it has to
    // survive whatever happens.
    write(folder / "no tocar.txt", "x");
  }

  // Uses one folder for all calls, which works because unpack removes it first; a test may
  // therefore unpack several archives in turn.
  std::vector<std::string> unpacked(const fs::path& archive) { return unpack(archive, folder / "desempaquetado"); }

  // A directory is iterated in no particular order, so the names are sorted to be compared with
  // ElementsAre. Digits sort before letters, which puts "271.RAR" ahead of "otro.txt". Subfolders
  // are listed by name but not entered.
  static std::vector<std::string> filesIn(const fs::path& place) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{place}) names.push_back(toText(entry.path().filename()));
    std::ranges::sort(names);
    return names;
  }

  /// How many patients and surveys the working copies hold.
  std::vector<std::string> exported() const {
    // Patients come first, then surveys, both as text: after a copy that was undone the result is
    // "0", "0".
    return {stored(folder / "TEMPAC.TPS", "TEMPacientes"), stored(folder / "TEMPRL.TPS", "TEMPReleva")};
  }
  static std::string stored(const fs::path& file, const std::string& table) {
    return join(rowsOf(file, "SELECT count(*) FROM " + table), ",");
  }

  /// Names an outside archiver: a script that does this.
  void useArchiver(const std::string& script) const {
    // The tests' scripts rely on how the export calls the archiver: in the export folder, with "a"
    // as first argument and the path of the archive as second.
    write(archiver, "#!/bin/sh\n" + script);
    // A freshly written file is not executable, and the script could not be started without this.
    fs::permissions(archiver, fs::perms::owner_all);
    // Calling this again replaces the earlier archiver, also for a window that is already open.
    settings().set("Exportación", "Compresor", toText(archiver));
  }

  // The name is 27 followed by the centre's number, so centre 1 makes 271.RAR and centre 2 makes
  // 272.RAR.
  const fs::path mailed = folder / "Mails" / "271.RAR";
  // With a space and quotes in its name, the script can be started only if the path survives the
  // settings file and is passed on as one piece.
  const fs::path archiver = folder / "mi \"compresor\".sh";
};

TEST_F(AssociationExport, PacksTheCentresPatientsAndTheirSurveysAfreshForMailing) {
  // This text is no archive and unzip would reject it, so a successful unpacking proves that the
  // file was replaced.
  write(mailed, "un archivo viejo");
  // Without a medium chosen the export refuses and the window stays open; the destination is shown
  // once the medium is known.
  user.open(WINEXPORESPECIAL).expectWindow("  Exportación de Archivos").press(generate);
  user.expectMessage("Determine el medio de exportación");
  EXPECT_FALSE(user.sees(toText(mailed)));
  user.choose("Medio de Exportación:", "Archivo");
  EXPECT_TRUE(user.sees(toText(mailed)));
  // The second round shows that the working copies are refilled and not added to: otherwise the
  // patients would be listed twice.
  for (int run = 0; run < 2; ++run) {
    // The button says what was done, and makes it all again.
    user.press(run == 0 ? generate : "Archivo Generado")
        .expectMessage("SE HA GENERADO UN ARCHIVO |DE EXPORTACION QUE DEBERA REMITIR A |Vorix ......");
    EXPECT_EQ(unpacked(mailed), centreOne);
  }
  // The file left from before is gone, while the two copies stay in the export folder after they
  // have been packed.
  EXPECT_THAT(filesIn(folder / "Exp1"), ElementsAre("TEMPAC.TPS", "TEMPRL.TPS"));
  EXPECT_TRUE(fs::exists(folder / "no tocar.txt"));
  user.press("Iniciar Outlook").expectMessage("Ingrese la dirección de Outlook...").press("Salir").expectWindow("");
}

// Both folders have to be checked before either is changed: with Mails missing, the leftover in
// Exp1 must still be there afterwards.
TEST_F(AssociationExport, WithoutItsFoldersRemovesNothingAndSaysSo) {
  fs::remove(folder / "Mails");
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage(concat("Error al generar archivo de Exportación ...|No se puede usar la carpeta ",
                            toText(folder / "Mails"), ": no existe."))
      .expectWindow("");
  EXPECT_THAT(filesIn(folder / "Exp1"), ElementsAre("de antes.txt"));
  EXPECT_TRUE(fs::exists(folder / "no tocar.txt"));

  // Mails is put back so that the missing Exp1 is the sole reason for the second failure. The
  // error closed the window, so it has to be opened again.
  fs::create_directory(folder / "Mails");
  fs::remove_all(folder / "Exp1");
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage(concat("Error al generar archivo de Exportación ...|No se puede usar la carpeta ",
                            toText(folder / "Exp1"), ": no existe."))
      .expectWindow("");
  EXPECT_TRUE(fs::exists(folder / "no tocar.txt"));
}

TEST_F(AssociationExport, AFailedCopyIsRolledBackAndMakesNoArchive) {
  user.open(WINEXPORESPECIAL).press("Salir");  // the export files exist from now on
  for (DataFile* file : {&TEMPacientes, &TEMPReleva}) {
    // Fails the first write to that table, which is the step that empties it, as the expected
    // message shows. The pass for the surveys gets beyond the patients' table before it fails.
    failAt(Operation::Write, 1, file);
    user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
    user.expectMessage(file == &TEMPacientes ? "Error al borrar temporal de Pacientes ..."
                                             : "Error al borrar temporal de Relevamientos ...")
        .expectMessage("Error de Transacción - ")
        .expectWindow("");
  }
  // For the surveys, write 1 empties the table and write 2 loads the first row, so this fails in
  // the middle of the copy.
  failAt(Operation::Write, 2, &TEMPReleva);
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage("Error al Cargar Temporal Relevamientos ...")
      .expectMessage("Error de Transacción - ")
      .expectWindow("");
  EXPECT_FALSE(fs::exists(mailed));
  // The leftover is still there: the export folder is emptied only after the working copies have
  // been filled.
  EXPECT_THAT(filesIn(folder / "Exp1"), ElementsAre("de antes.txt"));
  // Neither table may keep rows, including patients that were loaded before the surveys failed.
  EXPECT_THAT(exported(), ElementsAre("0", "0"));
}

TEST_F(AssociationExport, AReadThatFailsEndsTheExportRatherThanDroppingAPatientOrSurvey) {
  // These are the two tables read from. A failed read must not pass for the end of the records,
  // which would give an archive that looks complete but lacks some.
  for (const DataFile* file : {&Pacientes, &PacRelevamientos}) {
    SCOPED_TRACE(file->label());
    user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo");
    // Set after the window is open, so that the first read counted belongs to the export and not
    // to the opening.
    failAt(Operation::Read, 1, file);
    user.press(generate)
        .expectMessage("mientras se intentaba acceder al registro del archivo " + file->label())
        .expectWindow("");
    // Confirms that the injected failure was reached, so that the checks below speak of a run that
    // really met it.
    EXPECT_TRUE(faultHappened());
    EXPECT_FALSE(fs::exists(mailed));
    EXPECT_THAT(exported(), ElementsAre("0", "0"));
  }
}

TEST_F(AssociationExport, TheDisketteKeepsAllButAnEarlierArchive) {
  // A plain folder plays the part of the drive, by way of the setting UnidadA.
  const fs::path drive = folder / "unidad A";
  fs::create_directory(drive);
  settings().set("Exportación", "UnidadA", toText(drive));
  write(drive / "otro.txt", "x");
  // The earlier archive of the same name is what a confirmed export replaces; the other file on
  // the drive has to stay.
  write(drive / "271.RAR", "viejo");
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Diskete").press(generate);
  // Answering No ends the export as an error and closes the window, which is why it is opened anew
  // for the second attempt.
  user.expectMessage("A continuación se generará en la unidad A", Answer::No)
      .expectMessage("Error al generar archivo de Exportación ...")
      .expectWindow("");
  // The diskette is untouched; the export folder was emptied before the question.
  EXPECT_EQ(readFile(drive / "271.RAR"), "viejo");
  EXPECT_THAT(filesIn(folder / "Exp1"), IsEmpty());

  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Diskete").press(generate);
  user.expectMessage("A continuación se generará en la unidad A", Answer::Yes)
      .expectMessage("Inserte un diskete (sin información) en la unidad A ")
      .expectWindow("  Exportación de Archivos");
  EXPECT_EQ(unpacked(drive / "271.RAR"), centreOne);
  EXPECT_THAT(filesIn(drive), ElementsAre("271.RAR", "otro.txt"));
  user.leave();
}

TEST_F(AssociationExport, AnOutsideArchiverWorksInTheExportFolderAndItsFailureIsReported) {
  // The chain succeeds only if the first argument is "a" and the working folder holds TEMPAC.TPS.
  // It then copies that table to the destination instead of packing it, so the result can be
  // queried as a database.
  useArchiver("[ \"$1\" = a ] && [ -f TEMPAC.TPS ] && cp TEMPAC.TPS \"$2\"\n");
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage("SE HA GENERADO UN ARCHIVO");
  // The two patients of centre 1 under the exported coverage, 11 and 12.
  EXPECT_THAT(rowsOf(mailed, "SELECT count(*) FROM TEMPacientes"), ElementsAre("2"));

  // What it wrote before it failed must not be mailed by mistake.
  useArchiver("cp TEMPAC.TPS \"$2\"\nexit 1\n");
  // The window is still open after the first success, so the button carries its second caption.
  // The script now leaves a file at the destination and ends with code 1; that file has to be
  // removed by the export.
  user.press("Archivo Generado").expectMessage("Error al generar archivo de Exportación ...").expectWindow("");
  EXPECT_FALSE(fs::exists(mailed));
}

TEST_F(AssociationExport, ALockRemovedWhileTheArchiverRunsShipsNothing) {
  // A slow archiver, meanwhile the lock file is taken for one left behind.
  useArchiver("rm ../Exportacion.lock\ncp TEMPAC.TPS \"$2\"\n");
  // The script runs in Exp1, so the lock lies one level up. It deletes the lock and then finishes
  // its work with success, so the loss has to be noticed after the archiver returns.
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage("Se borró o reemplazó el archivo " + toText(folder / "Exportacion.lock"))
      .expectWindow("  Exportación de Archivos");
  // The archiver did write this file, so its absence means that the export took it away again.
  EXPECT_FALSE(fs::exists(mailed));
  user.leave();
}

/// A folder with the immutable flag, which keeps even root from writing into it, until its end.
struct GuardedFolder {
  // Setting the flag needs privileges and a file system that knows it. Where chattr fails, guarded
  // stays false and the folder is an ordinary one; the caller has to look at guarded before it
  // expects a refusal.
  explicit GuardedFolder(fs::path place) : path{std::move(place)} {
    fs::create_directory(path);
    guarded = runProgram("/usr/bin/chattr", {"+i", toText(path)}, path.parent_path()) == 0;
  }
  // The flag also keeps the folder from being deleted, so it has to go before the data folder can
  // be cleared. It is lifted only if it was set, and a destructor has nobody to report a failure
  // to, hence the discarded result.
  ~GuardedFolder() {
    if (guarded) (void)runProgram("/usr/bin/chattr", {"-i", toText(path)}, path.parent_path());
  }
  fs::path path;
  bool guarded = false;
};

TEST_F(AssociationExport, ADriveAThatCannotBeUsedIsNamedWithTheReason) {
  const fs::path file = folder / "un archivo";
  write(file, "x");
  const GuardedFolder guarded{folder / "protegida"};
  // Pairs of the setting's value and the reason expected. The order matters: the default has to
  // come first and the guarded folder last.
  const std::vector<std::pair<std::string, std::string>> drives{
      // The default, on a station without that drive, beside the settings.
      {"", toText(folder / "A:\\") + ": no existe."},
      {toText(file), toText(file) + ": no es una carpeta."},
      {toText(guarded.path), toText(guarded.path) + ": no hay permiso para escribir en ella."},
  };
  for (const auto& [drive, failure] : drives) {
    // GTEST_SKIP leaves the whole test at once, so this case can be skipped without losing the
    // others only because it is the last.
    if (drive == toText(guarded.path) && !guarded.guarded) {
      GTEST_SKIP() << "the system lets no folder be kept from root with chattr +i";
    }
    // An empty value leaves the setting alone. That gives the default in the first pass only,
    // since a value set by one pass stays for the next.
    if (!drive.empty()) settings().set("Exportación", "UnidadA", drive);
    user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Diskete").press(generate);
    user.expectMessage("A continuación se generará en la unidad A", Answer::Yes)
        .expectMessage("Inserte un diskete")
        .expectMessage("Error al generar archivo de Exportación ...|No se puede usar la carpeta " + failure)
        .expectWindow("");
  }
  EXPECT_THAT(filesIn(guarded.path), IsEmpty());
}

TEST_F(AssociationExport, NeverEmptiesAFolderThatALinkLeadsTo) {
  // Exp1 is made a link to this folder. Emptying Exp1 through the link would delete the letter in
  // it.
  const fs::path elsewhere = folder / "documentos";
  fs::create_directory(elsewhere);
  write(elsewhere / "carta.txt", "mía");
  fs::remove_all(folder / "Exp1");
  fs::create_directory_symlink(elsewhere, folder / "Exp1");
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage("es un enlace a otra carpeta")
      .expectMessage("Error al generar archivo de Exportación ...")
      .expectWindow("");
  EXPECT_THAT(filesIn(elsewhere), ElementsAre("carta.txt"));
  EXPECT_FALSE(fs::exists(mailed));

  // Links inside the folder go, and what they lead to stays as it was.
  fs::remove(folder / "Exp1");
  // Removing a link takes away the link and not the folder behind it, so a real folder can now
  // have the name.
  fs::create_directory(folder / "Exp1");
  // It bears the name of a working copy: writing to it without removing it first would overwrite
  // the letter.
  fs::create_symlink(elsewhere / "carta.txt", folder / "Exp1" / "TEMPAC.TPS");
  // Here a recursive removal that followed links would empty the folder it leads to.
  fs::create_directory_symlink(elsewhere, folder / "Exp1" / "carpeta");
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage("SE HA GENERADO UN ARCHIVO");
  EXPECT_EQ(unpacked(mailed), centreOne);
  EXPECT_EQ(readFile(elsewhere / "carta.txt"), "mía");
  EXPECT_THAT(filesIn(folder / "Exp1"), ElementsAre("TEMPAC.TPS", "TEMPRL.TPS"));
  user.leave();
}

TEST_F(AssociationExport, ALockFileThatCannotBeUsedIsNamedWithTheReason) {
  const fs::path lock = folder / "Exportacion.lock";
  // Each entry pairs a way of spoiling the lock's name with the reason expected. The functions are
  // called in the loop below, one at a time, because both use the same path. The link points into
  // a folder that does not exist.
  const std::vector<std::pair<std::function<void()>, std::string>> unusable{
      {[&] { fs::create_directory(lock); }, "es una carpeta"},
      {[&] { fs::create_symlink(folder / "no existe" / "Exportacion.lock", lock); }, "es un enlace"},
  };
  for (const auto& [make, reason] : unusable) {
    make();
    user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
    user.expectMessage(concat("Error al generar archivo de Exportación ...|No se puede usar el archivo ", toText(lock),
                              ": ", reason))
        .expectWindow("");
    EXPECT_FALSE(fs::exists(mailed));
    // The lock is checked before the export folder is emptied, so the leftover is still there.
    EXPECT_THAT(filesIn(folder / "Exp1"), ElementsAre("de antes.txt"));
    // Works for the empty folder as for the link, and frees the name for the next pass.
    fs::remove(lock);
  }
}

TEST_F(AssociationExport, ItsFilesAndHoldsAreAsWritableAsTheDatabase) {
  const FileMask usual;
  // The database is opened to everyone, and the files made afterwards are expected to have the
  // same permissions, whichever user makes them first.
  fs::permissions(folder / "cuvela.db", fs::perms{0666});
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage("SE HA GENERADO UN ARCHIVO");
  user.leave();
  {
    // Holding a patient record brings in Pacientes.lock, which is among the files checked below.
    // The hold is tried without waiting, as nobody else has the record, and released before the
    // files are closed.
    const OpenFiles files{Pacientes};
    ASSERT_TRUE(Pacientes.first({}).found() && Pacientes.hold(0s));
    Pacientes.release();
  }
  for (const char* made : {"Exportacion.lock", "Pacientes.lock", "TEMPAC.TPS", "TEMPRL.TPS", "TEMPAC.TPS-journal",
                           "Exp1/TEMPAC.TPS", "Exp1/TEMPRL.TPS", "Mails/271.RAR"}) {
    // The octal form of the mode given to the database above; the name is added so that a failure
    // tells which file it was.
    EXPECT_EQ(permissionsOf(folder / made), "666") << made;
  }
}

/// Sits on the diskette question of its own export, from another centre, until told to answer it; after "si" it says
/// every message that follows. It ends with "fin".
const Station::Part asking{"station asked for a diskette", [](const Station::Arguments&) {
                             // Exports as centre 2, so its folder is Exp2 and its archive 272.RAR;
                             // what it has in common with the test is the working copies and the
                             // lock.
                             GLO.Cuenta = 2;
                             settings().set("Exportación", "UnidadA", toText(GLO.PathArchivos / "unidad A"));
                             StoppedClock clock{Date{15, 6, 2024}};
                             User user{clock};
                             user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Diskete").press(generate);
                             // Once the test has heard this, the export is under way and holds its
                             // lock until the question is answered.
                             Station::say(user.message().text);
                             // Any other word leaves the question unanswered and goes straight to
                             // the end.
                             if (Station::listen() == "si") {
                               user.expectMessage("", Answer::Yes);
                               for (const std::string& text : user.answerEveryMessage()) Station::say(text);
                             }
                             // Marks that no further message came, so that the test can check that
                             // nothing was said in between.
                             Station::say("fin");
                             user.leave();
                           }};

TEST_F(AssociationExport, WhileAnotherStationExportsItSaysSoAndTouchesNothing) {
  // Without it the other station would stop at the missing folder and not reach its question.
  fs::create_directory(folder / "Exp2");
  Station other{asking};
  ASSERT_THAT(other.hear(), HasSubstr("A continuación se generará en la unidad A"));
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  // The refusal leaves the window open with its first caption, so the same button can be pressed
  // again below.
  user.expectMessage("Otra estación está generando un archivo de exportación")
      .expectWindow("  Exportación de Archivos");
  EXPECT_FALSE(fs::exists(mailed));
  EXPECT_THAT(filesIn(folder / "Exp1"), ElementsAre("de antes.txt"));

  other.tell("no");
  // Waits for the other station to end, so that its lock is free before the next attempt.
  EXPECT_EQ(other.finish(), 0);
  user.press(generate).expectMessage("SE HA GENERADO UN ARCHIVO");
  EXPECT_EQ(unpacked(mailed), centreOne);
  user.leave();
}

TEST_F(AssociationExport, AStationWhoseLockWasRemovedShipsNothingAndSaysSo) {
  fs::create_directory(folder / "Exp2");
  fs::create_directory(folder / "unidad A");
  // The first pass replaces the lock, because this station exports meanwhile; the second leaves it
  // missing. Both have to be noticed.
  for (const bool anotherExports : {true, false}) {
    SCOPED_TRACE(anotherExports);
    Station other{asking};
    ASSERT_THAT(other.hear(), HasSubstr("A continuación se generará en la unidad A"));
    // Taken for one left behind, while the other station thinks.
    fs::remove(folder / "Exportacion.lock");
    if (anotherExports) {
      user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
      user.expectMessage("SE HA GENERADO UN ARCHIVO");
      user.leave();
    }
    other.tell("si");
    // This is the first thing said after the answer, with "fin" straight after it: the loss is
    // noticed before the user is asked to insert a diskette.
    EXPECT_THAT(other.hear(), HasSubstr("Se borró o reemplazó el archivo " + toText(folder / "Exportacion.lock")));
    EXPECT_EQ(other.hear(), "fin");
    EXPECT_EQ(other.finish(), 0);
    EXPECT_FALSE(fs::exists(folder / "unidad A" / "272.RAR"));
    EXPECT_THAT(filesIn(folder / "Exp2"), IsEmpty());
  }
  // Made in the first pass, while the other station was still waiting; neither of its attempts has
  // damaged it.
  EXPECT_EQ(unpacked(mailed), centreOne);
}

TEST_F(AssociationExport, OnceItsLockIsGoneItWritesNothingMoreIntoTheWorkingCopies) {
  const fs::path lock = folder / "Exportacion.lock";
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo");
  int begun = 0;
  // Serves as a hook rather than a fault: returning an empty Status lets the operation go on, and
  // the third Begin is the moment wanted.
  injectFaults([&](Operation operation, std::string_view) -> Status {
    // Removed, and taken by another station, as the patients are about to be copied.
    if (operation == Operation::Begin && ++begun == 3) {
      fs::remove(lock);
      // A file of the same name exists again, so looking for the name is not enough: the export
      // has to see that it is no longer the file it locked.
      write(lock, "");
    }
    return {};
  });
  user.press(generate).expectMessage("Se borró o reemplazó el archivo").expectWindow("  Exportación de Archivos");
  // The hook refers to local variables, so it has to be taken out before they go.
  injectFaults({});
  EXPECT_THAT(exported(), ElementsAre("0", "0"));
  EXPECT_FALSE(fs::exists(mailed));
  user.leave();
}

/// Exports its centre's patients over and over, and checks each archive that it is told was made. It says what went
/// wrong, one line each, then how many archives it made and how many times another station was exporting.
const Station::Part exporter{"exporting station", [](const Station::Arguments& arguments) {
                               GLO.Cuenta = std::stoi(arguments.at(0));
                               const int rounds = std::stoi(arguments.at(1));
                               const std::vector<std::string>& own = GLO.Cuenta == 1 ? centreOne : centreTwo;
                               // The same naming as for mailed: centre 2 looks for 272.RAR.
                               const fs::path archive = GLO.PathArchivos / "Mails" / concat("27", GLO.Cuenta, ".RAR");
                               StoppedClock clock{Date{15, 6, 2024}};
                               User user{clock};
                               int made = 0;
                               int refused = 0;
                               for (int round = 0; round < rounds; ++round) {
                                 user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
                                 // Read before it is answered, because the text decides what comes
                                 // next.
                                 const std::string said = user.message().text;
                                 if (said.starts_with("SE HA GENERADO UN ARCHIVO")) {
                                   user.expectMessage("");
                                   // A folder of its own per centre, visto1 or visto2, because
                                   // unpack deletes its folder first and the stations would
                                   // otherwise remove each other's files.
                                   const auto inside = unpack(archive, GLO.PathArchivos / concat("visto", GLO.Cuenta));
                                   if (inside == own) {
                                     // Counts just the archives whose content is right. One that
                                     // holds the other centre's patients is reported as a line of
                                     // its own and fails the test.
                                     ++made;
                                   } else {
                                     Station::say("archivo con: " + join(inside, ", "));
                                   }
                                 } else if (said.starts_with("Otra estación está generando")) {
                                   // Being refused is a proper outcome here, so it is counted and
                                   // not reported.
                                   ++refused;
                                 } else {
                                   Station::say("mensaje: " + said);
                                 }
                                 user.leave();
                               }
                               // Closes the report: 28 archives and 2 refusals would give "hechos
                               // 28 2".
                               Station::say(concat("hechos ", made, " ", refused));
                             }};

TEST_F(AssociationExport, TwoStationsExportingAtOnceEachShipTheirOwnCentreOrAreToldToWait) {
  constexpr int rounds = 30;
  fs::create_directory(folder / "Exp2");
  std::vector<std::unique_ptr<Station>> stations;
  for (const char* centre : {"1", "2"}) {
    // Both stations are started before either is listened to, so that their exports overlap.
    stations.push_back(std::make_unique<Station>(exporter, Station::Arguments{centre, concat(rounds)}));
  }
  for (const auto& station : stations) {
    std::vector<std::string> faults;
    std::string line = station->hear();
    // Lines before "hechos " are complaints. An empty line ends the loop as well and is caught by
    // the check on the number of words.
    for (; !line.empty() && !line.starts_with("hechos "); line = station->hear()) faults.push_back(line);
    EXPECT_THAT(faults, IsEmpty());
    const auto counts = split(line, ' ');
    ASSERT_EQ(counts.size(), 3u) << "a station did not finish";
    // A station that was refused in every round would have no complaints either, so at least one
    // archive is required. The number of refusals depends on timing and is not checked.
    EXPECT_GT(std::stoi(std::string{counts[1]}), 0) << "no archive was made";
    EXPECT_EQ(station->finish(), 0);
  }
}

/// What the fixture adds, for the stations as well.
struct Records : Fixture {
  using Fixture::given;
  using Fixture::givenPatient;
};

/// Waits at most `limit` for `done`.
void waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  // Uses the steady clock, which a change of the system time does not move. Running out of time is
  // not reported; callers have to look for themselves, or count on it.
  const auto giveUpAt = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < giveUpAt) std::this_thread::sleep_for(5ms);
}

/// Once the file "mover" is in the data folder, moves the patient with a survey to another coverage and adds one with a
/// survey, in one transaction; it makes "confirmando" as it commits and "movido" once it has, and says how it ended.
const Station::Part mover{
    "station moving a patient", [](const Station::Arguments&) {
      const fs::path folder = GLO.PathArchivos;
      const OpenFiles files{PacRelevamientos, Pacientes};
      Station::say("listo");
      // A file is the signal because the test is then inside its own export and gives it from
      // within a hook.
      waitUntil([&] { return fs::exists(folder / "mover"); }, 60s);
      // Injects nothing: it just leaves the marker "confirmando" when the transaction is about to
      // commit.
      injectFaults([&](Operation operation, std::string_view) {
        if (operation == Operation::Commit) write(folder / "confirmando", "");
        return Status{};
      });
      // Moving number 11 takes a patient and a survey out of the export, and number 15 brings in
      // both. Read halfway, the archive could show a patient without the survey, or a survey
      // without its patient.
      const PatientKey moved{coverage::Pami, 11, "", 1};
      const PatientKey added{coverage::Pami, 15, "", 1};
      Transaction transaction{5s};
      (void)Pacientes.updateAll(belongsTo(PAC.patient, moved), {{PAC.CodigoMutual, coverage::Apross}});
      (void)PacRelevamientos.updateAll(belongsTo(PAC2.patient, moved), {{PAC2.CodigoMutual, coverage::Apross}});
      Records::givenPatient({{PAC.NOMBRE, "NUEVO CON RELEVAMIENTO"}}, added);
      Records::given(PacRelevamientos, of(PAC2.patient, added) + Values{{PAC2.Habitaciones, 2}});
      const Status committed = transaction.commit();
      // Written whether or not the commit succeeded; the outcome is in the line said next.
      write(folder / "movido", "");
      Station::say(committed ? "hecho" : "falló: " + lastError().description());
    }};

TEST_F(AssociationExport, ThePatientsAndTheirSurveysAreThoseOfOneMoment) {
  Station other{mover};
  ASSERT_EQ(other.hear(), "listo");
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo");
  int commits = 0;
  injectFaults([&](Operation operation, std::string_view) {
    // Between the pass over the patients and that over their surveys, the other station saves, or tries to.
    if (operation == Operation::Commit && ++commits == 3) {
      // Lets the other station start, then waits until it is about to commit.
      write(folder / "mover", "");
      waitUntil([&] { return fs::exists(folder / "confirmando"); }, 60s);
      // If the export did not hold the save back, it would finish within this second and the
      // surveys would be read from changed data. As it does, the second runs out and the export
      // goes on.
      waitUntil([&] { return fs::exists(folder / "movido"); }, 1s);
    }
    return Status{};
  });
  user.press(generate).expectMessage("SE HA GENERADO UN ARCHIVO");
  injectFaults({});
  EXPECT_EQ(unpacked(mailed), centreOne);
  // Its save waited for the export, and the next export has it.
  EXPECT_EQ(other.hear(), "hecho");
  user.press("Archivo Generado").expectMessage("SE HA GENERADO UN ARCHIVO");
  // Number 11 has left with its survey, 12 is unchanged and 15 has come with 2 in Habitaciones.
  EXPECT_THAT(unpacked(mailed), ElementsAre("NUEVO CON RELEVAMIENTO", "SIN RELEVAMIENTO", "relevamiento 15|2"));
  user.leave();
}

}  // namespace
}  // namespace cuvela::test
