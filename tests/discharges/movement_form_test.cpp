#include "support/fixture.h"

namespace cuvela::test {
namespace {

using enum PatientState;

/// A patient of a coverage without rules of its own, with records in every clinical file.
const PatientKey ana{52, 1001, "", 1};

class MovementForm : public Fixture {
 protected:
  MovementForm() {
    for (const auto& [code, name] : {std::pair{27, "PAMI"}, {52, "APROSS"}, {99, "OTRA"}, {5002, "CON LETRAS"}}) {
      given(Mutuales, {{MUT.CODIGO, code}, {MUT.NOMBRE, name}});
    }
    for (const int code : {3, 7, 9, 10, 13, 14, 15, 16, 19, 22, 30}) {
      given(MotivosEgresos, {{MOT.CODIGO, code}, {MOT.DESCRIPCION, concat("MOTIVO ", code)}});
    }
    given(MotivosReIngreso, {{MOT2.CODIGO, 23}, {MOT2.DESCRIPCION, "A DPA"}});
    given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO UNO"}});
    given(Centros, {{CEN.CodigoCentro, 2}, {CEN.NOMBREEST, "CENTRO DOS"}});
    givenPatient({{PAC.CUIL, "27111111117"}, {PAC.SESIONES, 13}}, ana);
    for (const auto& [file, link] : clinicalFiles()) given(*file, of(*link, ana));
  }

  static std::vector<std::pair<DataFile*, const PatientLink*>> clinicalFiles() {
    return {{&HClinicas, &HCL.patient},         {&InfAmb, &AMB.patient},
            {&InfSico, &INF.patient},           {&PacLab, &PAC1.patient},
            {&PacRelevamientos, &PAC2.patient}, {&Ecografia, &ECO.patient},
            {&PacModul, &PAC3.patient}};
  }

  /// The movements list of the patient, which opens the form at once when there is no movement yet.
  User& movements(const PatientKey& patient = ana, PatientState state = Active) {
    return user.open([=] { EGRESOS(patient, int(state)); });
  }

  /// Confirms a new discharge that is not billed in its period, and waits for the lists to close.
  User& confirmDischarge() {
    user.press("Aceptar").expectMessage("SON CORRECTOS LOS DATOS", Answer::Yes);
    return user.expectMessage("NO FACTURARÁ", Answer::Yes);
  }

  static std::string patient(const std::string& columns, const std::string& where = "NroAfiliado = 1001") {
    return stored(concat("SELECT ", columns, " FROM Pacientes WHERE ", where));
  }
};

TEST_F(MovementForm, ADeathDischargesThePatientUnderTheSameKeyAndKeepsTheCuil) {
  movements().expectWindow("ALTAS Y BAJAS");
  EXPECT_TRUE(user.sees("EGRESO") && user.sees("PRUEBA ANA"));
  EXPECT_EQ(user.text("Cantidad de sesiones a facturar:"), "13");
  EXPECT_FALSE(user.sees("Fecha última Diálisis (COMO PACIENTE AMBULATORIO):"));
  user.type("Motivo de la baja:", "3");
  EXPECT_FALSE(user.canUse("Motivo de la baja:")) << "a plain reason is locked once taken";
  confirmDischarge().expectWindow("");

  EXPECT_EQ(patient("Estado, Facturar, CUIL, SESIONES"), "2|2|27111111117|13");
  EXPECT_EQ(stored("SELECT TipoMovimiento, MotivoEgreso, TipoCambio, TipoDonante, NuevaModalidad FROM Egresos"),
            "1|3|5|3|5");
  EXPECT_EQ(stored("SELECT CodigoCentro, Nombre, Valor FROM Numerador"), "1|CUITS|2000");
}

TEST_F(MovementForm, EachDischargeOfTheCentreTakesTheNextProvisionalCuil) {
  givenPatient({{PAC.CUIL, "20222222223"}}, {52, 1002, "", 1});
  movements().type("Motivo de la baja:", "13");
  confirmDischarge().expectWindow("");
  movements({52, 1002, "", 1}).type("Motivo de la baja:", "13");
  confirmDischarge().expectWindow("");
  EXPECT_EQ(patient("CUIL", "Estado = 2 ORDER BY NroAfiliado"), "(2 rows)");
  EXPECT_THAT(sql("SELECT CUIL FROM Pacientes ORDER BY NroAfiliado"), ElementsAre("12000", "12001"));
}

TEST_F(MovementForm, AReadmissionPutsThePatientBackAndRemindsOfTheCuil) {
  sql("UPDATE Pacientes SET Estado = 2, Facturar = 2");
  given(Egresos, of(EGR.patient, ana) + Values{{EGR.TipoMovimiento, MovementKind::Discharge},
                                               {EGR.FECHAMOVIMIENTO, Date{1, 6, 2024}},
                                               {EGR.MotivoEgreso, 13}});
  movements(ana, Discharged).press("Agregar").expectWindow("ALTAS Y BAJAS");
  EXPECT_TRUE(user.sees("RE-INGRESO"));
  EXPECT_FALSE(user.sees("Motivo de la baja:"));
  user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("Ingrese el motivo de reingreso del paciente..");
  user.type("Motivo de Reingreso:", "23").press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
  user.expectMessage("CONTROLE EL NRO. DE CUIL...GRACIAS").expectWindow("");
  EXPECT_EQ(patient("Estado, Facturar, TipoDialisis"), "1|1|5");
  EXPECT_EQ(stored("SELECT TipoMovimiento, MotivoReingreso, DescMotivoReingreso FROM Egresos WHERE _id = 2"),
            "2|23|A DPA");
}

TEST_F(MovementForm, RefusesADateNotAfterTheLatestMovementAndOneAfterToday) {
  given(Egresos, of(EGR.patient, ana) + Values{{EGR.TipoMovimiento, MovementKind::Readmission},
                                               {EGR.FECHAMOVIMIENTO, today()},
                                               {EGR.MotivoReingreso, 23}});
  movements().press("Agregar").type("Motivo de la baja:", "13").press("Aceptar");
  user.expectMessage("NO puede ser MENOR O IGUAL a la fecha del último registro");
  clock.date = {16, 6, 2024};
  user.type(EGR.FECHAMOVIMIENTO, "17/06/2024");
  confirmDischarge().expectMessage("La Fecha de baja no puede ser superior a la corriente...");
  EXPECT_TRUE(user.isOn(EGR.FECHAMOVIMIENTO));
  user.press("Cancelar").expectWindow("");
  EXPECT_EQ(count(Egresos), 1);
}

TEST_F(MovementForm, ADeletedOrDeadPatientsMovementIsNeverRemovedNorFollowed) {
  given(Egresos, of(EGR.patient, ana) + Values{{EGR.TipoMovimiento, MovementKind::Discharge},
                                               {EGR.FECHAMOVIMIENTO, Date{1, 6, 2023}},
                                               {EGR.MotivoEgreso, 3}});
  given(Egresos, of(EGR.patient, ana) + Values{{EGR.TipoMovimiento, MovementKind::Readmission},
                                               {EGR.FECHAMOVIMIENTO, Date{1, 6, 2024}},
                                               {EGR.MotivoReingreso, 23}});
  movements().press("Agregar").expectMessage("La Causa de Baja fue por fallecimiento");
  user.highlight("01/06/2023").press("Cambiar").expectMessage("FUE POR MUERTE", Answer::No);
  EXPECT_EQ(user.window(), "Movimientos de Altas y Bajas");

  user.press("Borrar").expectMessage("puede que altere el ESTADO", Answer::Yes);
  user.expectMessage("no tiene permitido hacerlo").expectWindow("");
  EXPECT_EQ(RecalcularEstado, 1);
  EXPECT_EQ(count(Egresos), 2);
}

TEST_F(MovementForm, TheListTellsUnbilledDischargesAndOffersTheExitFormOnlyForItsReasons) {
  given(Egresos, of(EGR.patient, ana) + Values{{EGR.TipoMovimiento, MovementKind::Discharge},
                                               {EGR.FECHAMOVIMIENTO, Date{1, 5, 2024}},
                                               {EGR.MotivoEgreso, 9}});
  given(Egresos, of(EGR.patient, ana) + Values{{EGR.TipoMovimiento, MovementKind::Readmission},
                                               {EGR.FECHAMOVIMIENTO, Date{2, 5, 2024}},
                                               {EGR.MotivoReingreso, 23}});
  given(Egresos, of(EGR.patient, ana) + Values{{EGR.TipoMovimiento, MovementKind::Discharge},
                                               {EGR.FECHAMOVIMIENTO, Date{3, 5, 2024}},
                                               {EGR.MotivoEgreso, 14},
                                               {EGR.DIALISISPERIODO, 1}});
  movements();
  EXPECT_THAT(user.column(3), ElementsAre("Baja", "Reingreso", "Baja"));
  EXPECT_THAT(user.column(4), ElementsAre("MOTIVO 9", "A DPA", "MOTIVO 14"));
  user.highlight("01/05/2024");
  EXPECT_TRUE(user.sees("EL PACIENTE NO FACTURA DURANTE EL PERIODO DE BAJA") && user.sees("Imprimir DEM"));
  user.highlight("02/05/2024");
  EXPECT_FALSE(user.sees("EL PACIENTE NO FACTURA DURANTE EL PERIODO DE BAJA") || user.sees("Imprimir DEM"));
  user.highlight("03/05/2024");
  EXPECT_FALSE(user.sees("EL PACIENTE NO FACTURA DURANTE EL PERIODO DE BAJA") || user.sees("Imprimir DEM"));
  user.press("Salir");
}

}  // namespace
}  // namespace cuvela::test
