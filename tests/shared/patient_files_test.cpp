/*
 * Pins the table of files that name a patient: which files have a row, and in what order and with
 * what text each procedure walks them. The first test derives the expected files from the declared
 * records, so a new file shows up by itself; the second compares the walks with lists written out
 * here.
 */
#include "shared/patient_files.h"

#include "dorvane/files.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

using testing::UnorderedElementsAreArray;

// The member pointer chooses the procedure: walk takes it to give that procedure's rows in order,
// and here it reaches the same step's text. A step without text gives the label alone, as
// "PacLab".
std::vector<std::string> walked(Step PatientFile::*step) {
  std::vector<std::string> files;
  for (const PatientFile* row : walk(step)) {
    files.push_back((row->*step).text == nullptr ? row->file.label()
                                                 : concat(row->file.label(), ": ", (row->*step).text));
  }
  return files;
}

// A new file that names a patient must say what a deletion and a new key do with it, or why they leave it.
TEST(PatientFiles, EveryFileThatNamesAnAffiliateHasARow) {
  std::vector<std::string> naming;
  for (const DataFile* file : allDataFiles()) {
    const Record& record = file->record();
    // The affiliate's number is looked for under these three spellings; a file that used a fourth
    // would escape this test.
    const bool names = record.find("NroAfiliado") || record.find("AFILIADO") || record.find("NROAFILIADO");
    if (names && file != &Pacientes) naming.push_back(file->label());
  }
  std::vector<std::string> rows;
  for (const PatientFile& row : patientFiles()) {
    // Comparing the two null checks is an exclusive or: a row has either a link or a reason for
    // being left out, not both and not neither.
    EXPECT_TRUE((row.link != nullptr) != (row.leftOut != nullptr)) << row.file.label();
    rows.push_back(row.file.label());
  }
  // Order is free, but a file with two rows fails as surely as one with none.
  EXPECT_THAT(rows, UnorderedElementsAreArray(naming));
}

// The one place where each procedure's files and messages are written out: the tests of the deletion and of the
// discharge's copies take theirs from the walks.
TEST(PatientFiles, EachProcedureWalksThemInItsOwnOrder) {
  // Where two spaces follow a label, one comes from walked and the other begins the message
  // itself; the last message has none of its own.
  EXPECT_THAT(walked(&PatientFile::deleted),
              ElementsAre("CPDMov:  Error cuando se intentaba borrar Continuidad de Práctica Dialítica...",
                          "PacModul:  Error cuando se intentaba borrar Modulo Especial...",
                          "OPTMov:  Error cuando se intentaba borrar OPT...",
                          "Egresos:  Error cuando se intentaba borrar EGRESOS...",
                          "PacLab:  Error cuando se intentaba borrar LABORATORIO...",
                          "InfAmb:  Error cuando se intentaba borrar Informe Ambiental...",
                          "Ecografia:  Error cuando se intentaba borrar Ecografía...",
                          "HClinicas:  Error cuando se intentaba borrar Historia Clinica...",
                          "InfSico:  Error cuando se intentaba borrar Informe Psicológico...",
                          "PacRelevamientos: Error al Borrar Relevamientos.."));
  EXPECT_THAT(walked(&PatientFile::kept),
              ElementsAre("HClinicasC: Complementos de la Historia Clínica", "FacCueAsoc: Facturación (FacCueAsoc)",
                          "FacCueConf: Facturación (FacCueConf)"));
  EXPECT_THAT(walked(&PatientFile::copied), ElementsAre("HClinicas: Error al agregar Nueva Historia Clínica...",
                                                        "InfAmb: Error al agregar Nuevo Informe Ambiental...",
                                                        "InfSico: Error al agregar Nuevo Informe Psicológico...",
                                                        "PacLab: Error al agregar Nuevo Informe de Laboratorio...",
                                                        "PacRelevamientos: Error al agregar Nuevo Relevamiento...",
                                                        "Ecografia: Error al agregar Ecografía...",
                                                        "PacModul: Error al agregar NUEVO MODULO DEL PACIENTE..."));
  // The same seven files as the copies, in another order and without texts.
  EXPECT_THAT(walked(&PatientFile::counted),
              ElementsAre("PacLab", "PacRelevamientos", "InfAmb", "InfSico", "Ecografia", "HClinicas", "PacModul"));
}

}  // namespace
}  // namespace cuvela::test
