#include <fstream>

#include "dorvane/clinical.h"
#include "dorvane/export.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "runtime/system/programs.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* generate = "Generar archivo de Exportación";

void write(const fs::path& file, const std::string& text) { std::ofstream{file} << text; }

class AssociationExport : public Fixture {
 protected:
  AssociationExport() {
    givenPatient({{PAC.NOMBRE, "CON RELEVAMIENTO"}}, {coverage::Pami, 11, "", 1});
    given(PacRelevamientos, of(PAC2.patient, {coverage::Pami, 11, "", 1}) + Values{{PAC2.Habitaciones, 3}});
    givenPatient({{PAC.NOMBRE, "SIN RELEVAMIENTO"}}, {coverage::Pami, 12, "B", 1});
    givenPatient({{PAC.NOMBRE, "DE OTRO CENTRO"}}, {coverage::Pami, 13, "", 2});
    given(PacRelevamientos, of(PAC2.patient, {coverage::Pami, 13, "", 2}));
    givenPatient({{PAC.NOMBRE, "DE OTRA COBERTURA"}}, {coverage::Apross, 14, "", 1});
    fs::create_directory(folder / "Exp1");
    fs::create_directory(folder / "Mails");
    write(folder / "Exp1" / "de antes.txt", "x");
    write(folder / "no tocar.txt", "x");
  }

  /// Unpacks the archive with a tool of its own and lists what each file holds.
  std::vector<std::string> unpacked(const fs::path& archive) {
    const fs::path into = folder / "desempaquetado";
    fs::remove_all(into);
    EXPECT_EQ(runProgram("/usr/bin/unzip", {"-q", toText(archive), "-d", toText(into)}, folder), 0);
    std::vector<std::string> contents = rowsOf(into / "TEMPAC.TPS", "SELECT NOMBRE FROM TEMPacientes ORDER BY NOMBRE");
    for (const std::string& row : rowsOf(into / "TEMPRL.TPS", "SELECT NroAfiliado, Habitaciones FROM TEMPReleva")) {
      contents.push_back("relevamiento " + row);
    }
    return contents;
  }

  static std::vector<std::string> filesIn(const fs::path& place) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{place}) names.push_back(toText(entry.path().filename()));
    std::ranges::sort(names);
    return names;
  }

  const fs::path mailed = folder / "Mails" / "271.RAR";
};

TEST_F(AssociationExport, PacksTheCentresPatientsAndTheirSurveysAfreshForMailing) {
  write(mailed, "un archivo viejo");
  user.open(WINEXPORESPECIAL).expectWindow("  Exportación de Archivos").press(generate);
  user.expectMessage("Determine el medio de exportación");
  EXPECT_FALSE(user.sees(toText(mailed)));
  user.choose("Medio de Exportación:", "Archivo");
  EXPECT_TRUE(user.sees(toText(mailed)));
  for (int run = 0; run < 2; ++run) {
    // The button says what was done, and makes it all again.
    user.press(run == 0 ? generate : "Archivo Generado")
        .expectMessage("SE HA GENERADO UN ARCHIVO |DE EXPORTACION QUE DEBERA REMITIR A |Vorix ......");
    EXPECT_THAT(unpacked(mailed), ElementsAre("CON RELEVAMIENTO", "SIN RELEVAMIENTO", "relevamiento 11|3"));
  }
  EXPECT_THAT(filesIn(folder / "Exp1"), ElementsAre("TEMPAC.TPS", "TEMPRL.TPS"));
  EXPECT_TRUE(fs::exists(folder / "no tocar.txt"));
  user.press("Iniciar Outlook").expectMessage("Ingrese la dirección de Outlook...").press("Salir").expectWindow("");
}

TEST_F(AssociationExport, WithoutItsFoldersRemovesNothingAndSaysSo) {
  fs::remove(folder / "Mails");
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage("Error al generar archivo de Exportación ...").expectWindow("");
  EXPECT_THAT(filesIn(folder / "Exp1"), ElementsAre("de antes.txt"));
  EXPECT_TRUE(fs::exists(folder / "no tocar.txt"));

  fs::create_directory(folder / "Mails");
  fs::remove_all(folder / "Exp1");
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage("Error al generar archivo de Exportación ...").expectWindow("");
  EXPECT_TRUE(fs::exists(folder / "no tocar.txt"));
}

TEST_F(AssociationExport, AFailedCopyIsRolledBackAndMakesNoArchive) {
  user.open(WINEXPORESPECIAL).press("Salir");  // the export files exist from now on
  for (DataFile* file : {&TEMPacientes, &TEMPReleva}) {
    failAt(Operation::Write, 1, file);
    user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
    user.expectMessage(file == &TEMPacientes ? "Error al borrar temporal de Pacientes ..."
                                             : "Error al borrar temporal de Relevamientos ...")
        .expectMessage("Error de Transacción - ")
        .expectWindow("");
  }
  failAt(Operation::Write, 2, &TEMPReleva);
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage("Error al Cargar Temporal Relevamientos ...")
      .expectMessage("Error de Transacción - ")
      .expectWindow("");
  EXPECT_FALSE(fs::exists(mailed));
  EXPECT_THAT(filesIn(folder / "Exp1"), ElementsAre("de antes.txt"));
}

TEST_F(AssociationExport, TheDisketteKeepsAllButAnEarlierArchive) {
  const fs::path drive = folder / "unidad A";
  fs::create_directory(drive);
  settings().set("Exportación", "UnidadA", toText(drive));
  write(drive / "otro.txt", "x");
  write(drive / "271.RAR", "viejo");
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Diskete").press(generate);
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
  EXPECT_THAT(unpacked(drive / "271.RAR"), ElementsAre("CON RELEVAMIENTO", "SIN RELEVAMIENTO", "relevamiento 11|3"));
  EXPECT_THAT(filesIn(drive), ElementsAre("271.RAR", "otro.txt"));
  user.leave();
}

TEST_F(AssociationExport, AnOutsideArchiverWorksInTheExportFolderAndItsFailureIsReported) {
  const fs::path archiver = folder / "mi \"compresor\".sh";
  write(archiver, "#!/bin/sh\n[ \"$1\" = a ] && [ -f TEMPAC.TPS ] && cp TEMPAC.TPS \"$2\"\n");
  fs::permissions(archiver, fs::perms::owner_all);
  settings().set("Exportación", "Compresor", toText(archiver));
  user.open(WINEXPORESPECIAL).choose("Medio de Exportación:", "Archivo").press(generate);
  user.expectMessage("SE HA GENERADO UN ARCHIVO");
  EXPECT_THAT(rowsOf(mailed, "SELECT count(*) FROM TEMPacientes"), ElementsAre("2"));

  write(archiver, "#!/bin/sh\nexit 1\n");
  user.press("Archivo Generado").expectMessage("Error al generar archivo de Exportación ...").expectWindow("");
  EXPECT_FALSE(fs::exists(mailed));
}

}  // namespace
}  // namespace cuvela::test
