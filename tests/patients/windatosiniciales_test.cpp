/*
 * Drives the import window WINDATOSINICIALES as a user would and checks what reaches the tables.
 * The fixture seeds one centre, one coverage and a sample export; the tests fill the window
 * through fillIn or import, then compare messages, stored rows and ResultadoImportacion. An import
 * first puts the chosen file in place as DRIS.txt under GLO.PathArchivos, and several tests
 * interfere with that step. The refusals that close the window are checked against an everything()
 * snapshot, which has to be taken after the seeding and before the import.
 */
#include "runtime/system/paths.h"
#include "support/fixture.h"
#include "support/registry_sample.h"

namespace cuvela::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* path = "Path Archivo Sintra:";
constexpr const char* cuit = "CUIT del Paciente:";
// Starts with a space because it follows the patient's name, which the message pads to 50
// characters. Messages are matched by fragment, so tests may expect this tail alone.
constexpr const char* success = " Ha sido registrado con éxito..";

class RegistryImportTest : public Fixture {
 protected:
  // CentroImportacion is a global and would otherwise carry a centre from one test into the next.
  // The members file and workingCopy have default initialisers, so file is already set when the
  // body writes to it.
  RegistryImportTest() {
    CentroImportacion = 0;
    given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO UNO"}});
    given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}});
    write(file, sampleRegistryExport());
  }

  // ASSERT_TRUE needs a function returning void and cannot stand in a constructor, hence this
  // helper. A failed write is reported but leaves only the helper, so the calling test goes on.
  static void write(const fs::path& to, std::string_view bytes) { ASSERT_TRUE(writeFile(to, bytes)); }

  // Opens the window afresh on each call and stops short of the button, so that a test can arrange
  // something between filling in and continuing.
  User& fillIn(const fs::path& chosen) {
    return user.open(WINDATOSINICIALES).type("Cobertura:", "27").type(path, toText(chosen)).type(cuit, sampleCuit);
  }
  User& import(const fs::path& chosen) { return fillIn(chosen).press("Continuar ..."); }

  // A failure that ends the import has to close the window, report 0 and leave the data exactly as
  // in the snapshot.
  void expectAbandoned(const std::vector<std::string>& before) {
    EXPECT_EQ(user.window(), "");
    EXPECT_EQ(ResultadoImportacion, 0);
    EXPECT_EQ(everything(), before);
  }

  // The key the sample export leads to: coverage 27, this affiliate number, no letter, centre 1.
  const PatientKey imported{coverage::Pami, 15000000000100, "", 1};
  // The accented name also takes the path through its conversions to and from text.
  const fs::path file = folder / toPath("Exportación.txt");
  const fs::path workingCopy = folder / "DRIS.txt";
};

TEST_F(RegistryImportTest, AddsThePatientWithLaboratoryAndSurveyBeforeSayingSo) {
  given(CiudadesSintra, {{CIU3.Codigo, 9001}, {CIU3.Localidad, "VILLA IMAGINARIA"}});
  // The same CUIT in centre 2 must not block an import into centre 1. It is also why the query on
  // Pacientes below filters by centre.
  givenPatient({{PAC.CUIL, sampleCuit}}, {coverage::Pami, 1, "", 2});
  write(workingCopy, "the previous import");

  // The second file chooser is dismissed with an empty path, which has to leave the file chosen
  // the first time in the field.
  fillIn("").pressBeside(path).chooseFile(file).pressBeside(path).chooseFile({});
  EXPECT_EQ(user.text(path), toText(file));
  EXPECT_TRUE(user.sees("CENTRO UNO"));
  user.press("Continuar ...");

  EXPECT_EQ(stored("SELECT CodigoMutual, NroAfiliado, CUIL, Estado, Tipo, Facturar, MotivoAlta, Localidad, Sexo "
                   "FROM Pacientes WHERE CodigoCentro = 1"),
            "27|15000000000100|27000000014|1|1|1|4|VILLA IMAGINARIA|2");
  EXPECT_EQ(stored("SELECT CodigoMutual, NroAfiliado, CodCentro, Peso FROM PacLab"), "27|15000000000100|1|70.5");
  EXPECT_EQ(stored("SELECT NroAfiliado, CodCentro, Ocupantes FROM PacRelevamientos"), "15000000000100|1|5");
  // Counts cannot be negative, so a sum of 0 means that both tables are empty.
  EXPECT_EQ(count(DRIFile) + count(CPDMov), 0);
  user.expectMessage("DRI del Paciente: " + padRight("DE LA MUÑECA FICTICIA MARÍA", 50) + success);
  EXPECT_EQ(user.window(), "");
  EXPECT_EQ(ResultadoImportacion, 1);
  EXPECT_EQ(readFile(workingCopy), sampleRegistryExport());

  // The import above left 1 behind. Cancelling a newly opened window must put it back to 0, or a
  // caller would take the old success for a new one.
  user.open(WINDATOSINICIALES).press("Cancelar");
  EXPECT_EQ(ResultadoImportacion, 0);
}

TEST_F(RegistryImportTest, FillsOnlyTheRecordsInTheFileUnderTheFinalKey) {
  // A laboratory record already waits under the key, without a patient. The import has to reuse
  // it: report 77 and weight 80 stay because the file brings neither, while height goes from 150
  // to 165.
  given(PacLab, of(PAC1.patient, imported) + Values{{PAC1.NroInforme, 77}, {PAC1.Peso, 80}, {PAC1.Talla, 150}});
  // The affiliate number comes on the last line, after the height, so the laboratory value can be
  // filed only once the whole file has been read. No city 9001 is seeded here, which is why
  // Localidad is expected empty.
  write(file, "10;;;19#165\n01**PRUEBA\n02*****9001\n03*;15000000000100");
  import(file).expectMessage(success);
  EXPECT_EQ(stored("SELECT NroInforme, Peso, Talla FROM PacLab"), "77|80.0|165");
  EXPECT_EQ(stored("SELECT NOMBRE, Localidad FROM Pacientes"), "PRUEBA|");
  EXPECT_EQ(count(PacRelevamientos), 0);
}

TEST_F(RegistryImportTest, AsksForWhatIsMissingInOrder) {
  givenPatient({{PAC.CUIL, "20000000028"}});
  // With 9 the window asks for the centre; the tests that leave Cuenta alone import into centre 1
  // without typing one.
  GLO.Cuenta = 9;
  user.open(WINDATOSINICIALES).press("Continuar ...").expectMessage("Especifique Centro del Paciente a Importar...");
  EXPECT_TRUE(user.isOn(CentroImportacion));
  user.type(CentroImportacion, "1").press("Continuar ...").expectMessage("Especifique Cobertura del Paciente...");
  // Ten digits where a CUIT has eleven, so the length is refused before the check digit is looked
  // at.
  user.type("Cobertura:", "27").type(cuit, "2700000001").expectMessage("El Número de C.U.I.T. es Incorrecto.");
  // The check digit should be 4: 2x5 + 7x4 + 1x2 = 40, the remainder by 11 is 7, and 11 - 7 = 4. A
  // refused number does not count as entered, so continuing asks for the CUIT again.
  user.type(cuit, "27-00000001-5").expectMessage("Error Digito Verificador.");
  user.press("Continuar ...").expectMessage("Ingrese CUIT del Paciente...");
  // Typed with dashes, yet it has to match the CUIL stored as bare digits.
  user.type(cuit, "20-00000002-8").press("Continuar ...");
  user.expectMessage("Yá posee un paciente de nombre: PRUEBA ANA con el mismo nro. de CUIT...");
  user.type(cuit, sampleCuit);
  // No path, a folder and a missing file get the same answer, and the cursor goes back to the
  // path.
  for (const fs::path& noFile : {fs::path{}, folder, folder / "otro.txt"}) {
    user.type(path, toText(noFile)).press("Continuar ...").expectMessage("No se ha hallado el archivo especificado...");
    EXPECT_TRUE(user.isOn(path));
  }
}

TEST_F(RegistryImportTest, NeverImportsIntoACentreThatDoesNotExist) {
  GLO.Cuenta = 9;
  // Sets the centre directly, past the window's own field; only centre 1 exists. The outcome alone
  // is checked, not a message.
  CentroImportacion = 8;
  import(file).leave();
  EXPECT_EQ(count(Pacientes), 0);
}

TEST_F(RegistryImportTest, ImportsTheWorkingCopyItself) {
  // The source is now the very file the import would replace. The extra "." in the path makes the
  // two spellings differ, so comparing them as text would miss that they are one file, and
  // deleting the old copy would destroy the export.
  fs::rename(file, workingCopy);
  import(folder / "." / "DRIS.txt").expectMessage(success);
  EXPECT_EQ(readFile(workingCopy), sampleRegistryExport());
}

TEST_F(RegistryImportTest, StaysOpenWhileTheWorkingCopyCannotBeReplaced) {
  // A folder with something in it cannot be deleted like a file, so clearing the old copy fails.
  fs::create_directories(workingCopy / "in the way");
  import(file).expectMessage("Error al eliminar archivo TXT de proceso...");
  // Here there is nothing to delete, but the target folder does not exist, so it is the writing
  // that fails. The window stays open throughout, and the last attempt succeeds without filling it
  // in again.
  GLO.PathArchivos = folder / "gone";
  user.press("Continuar ...").expectMessage("NO SE HA PODIDO ACTUALIZAR EL ARCHIVO TXT");
  GLO.PathArchivos = folder;
  fs::remove_all(workingCopy);
  user.press("Continuar ...").expectMessage(success);
}

TEST_F(RegistryImportTest, AnInvalidFileSavesNothing) {
  const auto before = everything();
  const std::string sample = sampleRegistryExport();
  // The length 6 is needed because the literal contains zero bytes and would otherwise end at the
  // first. In the third case the lines starting with 90 start with 13 instead; lacking a 90 is no
  // fault in itself, since the short file of an earlier test has none.
  for (const std::string& bytes : {std::string{}, std::string{"PK\3\4\0\0", 6}, replaceAll(sample, "\n90", "\n13")}) {
    write(file, bytes);
    import(file).expectMessage("no corresponde a un archivo de exportación de datos Sintra");
    expectAbandoned(before);
  }
}

TEST_F(RegistryImportTest, RefusesAFileTooLargeToBeAnExport) {
  // The padding is 2,097,152 line breaks after a valid export, so size is the one thing to object
  // to.
  write(file, sampleRegistryExport() + std::string(2 << 20, '\n'));
  import(file).expectMessage("El archivo especificado es demasiado grande para ser una exportación de datos Sintra...");
  EXPECT_TRUE(user.isOn(path));
  write(file, sampleRegistryExport());
  user.press("Continuar ...").expectMessage(success);
}

TEST_F(RegistryImportTest, ATakenAffiliateNumberLeavesItsOwnerAlone) {
  // The key is taken by a patient this time, so the import must stop, and the owner's weight of 80
  // must not be overwritten.
  givenPatient({}, imported);
  given(PacLab, of(PAC1.patient, imported) + Values{{PAC1.Peso, 80}});
  const auto before = everything();
  import(file).expectMessage("Error al agregar Nuevo DRI ...| AFI.NRO: 15000000000100|NOMBRE: " +
                             padRight("DE LA MUÑECA FICTICIA MARÍA", 50) + "  40");
  expectAbandoned(before);
}

TEST_F(RegistryImportTest, AnyStepThatFailsIsToldAndSavesNothing) {
  // The nth operation of that kind on that file fails; nullptr stands for operations tied to no
  // table. The write numbers follow the order in which the sample's values are saved, so a change
  // to the sample or to that order shifts them.
  const struct {
    Operation operation;
    int nth;
    const DataFile* file;
    const char* message;
  } failures[] = {
      {Operation::Begin, 1, nullptr, "Error al loguear tabla"},
      {Operation::Read, 1, &PacLab, "Error al agregar Registro Laboratorio...90"},
      {Operation::Write, 2, &PacLab, "Error al actualizar Registro Laboratorio...90"},
      {Operation::Write, 10, &PacLab, "Error al actualizar PESO del paciente...90"},
      {Operation::Write, 11, &PacLab, "Error al actualizar TALLA del paciente...90"},
      {Operation::Write, 1, &PacRelevamientos, "Condiciones Generales del Paciente...90"},
      {Operation::Write, 2, &PacRelevamientos, "Error al actualizar Fecha Relevamientos ...90"},
      {Operation::Read, 1, &CiudadesSintra, "Error al agregar Nuevo DRI"},
      {Operation::Commit, 1, nullptr, "  90"},
  };
  // One snapshot serves every round, because each failure has to leave the data as it found them.
  const auto before = everything();
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.message);
    fillIn(file);
    // Set after the window is filled in, so that what opening and typing read is not counted.
    failAt(failure.operation, failure.nth, failure.file);
    user.press("Continuar ...").expectMessage(failure.message);
    expectAbandoned(before);
  }
}

}  // namespace
}  // namespace cuvela::test
