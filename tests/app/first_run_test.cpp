#include "app/main_program.h"
#include "app/starter_data.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "support/fixture.h"
#include "support/gui.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

namespace fs = std::filesystem;

using testing::UnorderedElementsAre;

using FirstRun = Fixture;

TEST_F(FirstRun, AnEmptyFolderLeadsToACentreThatBecomesTheCurrentOne) {
  user.open(addStarterData);
  GLO.Cuenta = 0;
  user.open([] { MainProgram{desktop()}.start(); }).expectMessage("SI NO POSEE CÓDIGO DE CENTRO INGRESE 9999");
  user.type("Código:", "9999").type("Nombre:", "MI CENTRO").choose("Asociación a la que pertenece", "Sin especificar");
  user.choose("Depende de :", "Sin especificar").type("Clave Instalación equipamiento informático (PAMI):", "1");
  user.press("Aceptar").expectWindow("");
  EXPECT_EQ(GLO.Cuenta, 9999);
  EXPECT_EQ(IniFile{folder / "cuvela.ini"}.get("Sistema", "Centro"), "9999");
}

TEST_F(FirstRun, AnEmptyFolderGetsATableForEveryDataFile) {
  const fs::path empty = folder / "nueva";
  fs::create_directory(empty);
  user.open([&] { openDataFolder(empty); });
  EXPECT_THAT(
      rowsOf(empty / "cuvela.db", "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"),
      UnorderedElementsAre("Auditoria", "Ayuda", "Capacitacion", "CateAfi", "Centros", "CentrosAux", "Ciudad",
                           "CiudadesSintra", "Conductores", "CPDMov", "CtrlWeb", "Departamentos", "Dependencias", "DRI",
                           "Ecografia", "Egresos", "Empresas", "EstadoCivil", "Etiologias", "FacCue", "FacCueAsoc",
                           "FacCueConf", "FactAsoc", "FactCab", "FactConf", "HClinicas", "HClinicasC", "IMPFacCue",
                           "InfAmb", "InfSico", "Modulos", "MotivosAlta", "MotivosEgresos", "MotivosNoIncucai",
                           "MotivosReIngreso", "MutHistoricos", "Mutuales", "Numerador", "OPTMov", "Pacientes",
                           "PacientesAgudos", "PacLab", "PacModul", "PacRelevamientos", "PAMIMotOP", "PAMIOPS",
                           "PAMIPracticas", "Parametros", "PractIndicadasOP", "Profesionales", "Provincias",
                           "RangosLaboratorio", "SucPami", "SVITRADITUM", "TipoDoc", "UGL"));
}

/// Opens the data folder as the program does when it starts, and says every message that it gets.
const Station::Part folderOpener{"folder opener", [](const auto&) {
                                   StoppedClock clock{{1, 1, 2024}};
                                   User user{clock};
                                   user.open([] { openDataFolder(GLO.PathArchivos); });
                                   for (Message message = user.message(); !message.text.empty();
                                        message = user.message()) {
                                     Station::say(message.text);
                                     user.expectMessage("", message.buttons.back().answer);
                                   }
                                 }};

TEST_F(FirstRun, AFolderThatWasUsedGetsNoNewDatabase) {
  const fs::path database = folder / "cuvela.db";
  fs::remove(database);
  for (const char* trace : {"Mails/", "Exp1/", "Pacientes.lock", "cuvela.db-journal"}) {
    const fs::path left = folder / trace;
    ASSERT_TRUE(left.has_filename() ? writeFile(left, "") : fs::create_directory(left));
    Station station{folderOpener};
    EXPECT_THAT(station.hear(), HasSubstr("Falta la base de datos cuvela.db en la carpeta de datos")) << trace;
    EXPECT_EQ(station.finish(), 1);
    EXPECT_FALSE(fs::exists(database)) << trace;
    fs::remove(left);
  }
}

}  // namespace
}  // namespace cuvela::test
