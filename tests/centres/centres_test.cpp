/*
 * Drives the centre list, the centre form and the companies list as a user would, and checks the
 * messages, the window left on top, the stored rows and the shared globals. The fixture's
 * constructor stores the conductor, the dependency and the towns that a centre refers to. A test
 * then stores a centre or types a new one, and change() reads it back into the record buffer
 * before opening the form on it. An empty window name means that every window has closed.
 * GLO.Centro set to 1 makes the list start as on a first run, while GLO.Cuenta holds the centre in
 * use.
 */
#include "runtime/system/ini_file.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

// Appears as soon as the form opens to add a centre, so a test that gets there expects it before
// typing.
constexpr const char* nineNineNineNine = "SI NO POSEE CÓDIGO DE CENTRO INGRESE 9999";
constexpr const char* malargue =
    "El Centro percibe porcentaje adicional (20% +) sobre la facturación de la cobertura OSEP - por hallarse en la "
    "zona: MALARGUE";

class Centres : public Fixture {
 protected:
  Centres() {
    given(Conductores, {{CON.CODIGO, 1}, {CON.DESCRIPCION, "ASOCIACIÓN"}});
    given(Dependencias, {{DEP.CODIGO, 1}, {DEP.DEPENDENCIA, "PRIVADA"}});
    // Two towns share postal code 5000, so only the code together with its order names one of
    // them.
    for (const auto& [order, name] : {std::pair{1, "VILLA UNO"}, {2, "VILLA DOS"}}) {
      given(Ciudad, {{CIU.CODPOSTAL, 5000}, {CIU.ORDEN, order}, {CIU.LOCALIDAD, name}});
    }
    given(Ciudad, {{CIU.CODPOSTAL, 2000}, {CIU.ORDEN, 3}, {CIU.LOCALIDAD, "PUERTO"}});
  }

  // `values` come last so that a test can replace a default, such as the code. The two keys
  // differ, 1 and 2, because the form refuses to save a centre whose keys are equal.
  static void givenCentre(const Values& values = {}) {
    given(Centros, Values{{CEN.CodigoCentro, 1},
                          {CEN.NOMBREEST, "CENTRO UNO"},
                          {CEN.Conductor, 1},
                          {CEN.Dependencia, 1},
                          {CEN.ClavePAMI, "1"},
                          {CEN.ClavePNC, 2}} +
                       values);
  }

  /// What a new centre needs, typed on the open form.
  User& fillIn(int code) {
    return user.type("Código:", concat(code))
        .type("Nombre:", "CENTRO NUEVO")
        .choose("Asociación a la que pertenece", "ASOCIACIÓN")
        .type("Clave Instalación equipamiento informático (PAMI):", "11")
        .choose("Depende de :", "PRIVADA");
  }

  // Reads the first centre afresh on each call, so the form opens on what the last save or SQL
  // statement stored and not on an older buffer.
  User& change() {
    EXPECT_TRUE(Centros.first({}).found());
    return open(Request::Change, UPDATECENTROS);
  }
};

TEST_F(Centres, TheFirstRunSavesACentreAndCloses) {
  GLO.Centro = 1;
  user.open(CENTROS).expectMessage(nineNineNineNine).expectWindow("Agregando Nuevo Centro");
  // Until a conductor is chosen, and the two keys differ, nothing is saved.
  user.type("Código:", "9999").press("Aceptar").expectMessage("Claves de mantenimiento");
  // With the keys now different, the missing conductor is what stops the save, and the focus goes
  // to it.
  user.type("Clave Instalación equipamiento informático (PAMI):", "11").press("Aceptar");
  EXPECT_TRUE(user.isOn("Asociación a la que pertenece"));
  fillIn(9999).press("Aceptar").expectWindow("");
  EXPECT_EQ(stored("SELECT CodigoCentro, NOMBREEST, Conductor, OrdenCodPostal FROM Centros"), "9999|CENTRO NUEVO|1|1");
  EXPECT_EQ(GLO.Centro, 0);
}

TEST_F(Centres, AFirstRunGivenUpOrRefusedLeavesAnOrdinaryList) {
  GLO.Centro = 1;
  user.open(CENTROS)
      .expectMessage(nineNineNineNine)
      .press("Cancelar")
      .expectWindow("Centros de Diálisis Administrados");
  EXPECT_EQ(GLO.Centro, 0);
  // The flag is 0 by now, so saving from the button returns to the list, where the first run would
  // have closed it too.
  user.press("Agregar Nuevo Centro").expectMessage(nineNineNineNine);
  fillIn(7).press("Aceptar").expectWindow("Centros de Diálisis Administrados");
  user.press("Salir");

  // Closing the form otherwise than by "Cancelar" still counts as the first run done.
  GLO.Centro = 1;
  user.open(CENTROS).expectMessage(nineNineNineNine).key("Esc").expectWindow("");
  EXPECT_EQ(GLO.Centro, 0);

  // With adding denied the form does not open, yet the flag must still be cleared and the list
  // must stay usable.
  settings().set("Denegado", "7", "agregar");
  GLO.Centro = 1;
  user.open(CENTROS).expectMessage("No posee permisos").expectWindow("Centros de Diálisis Administrados");
  user.press("Salir");
  EXPECT_EQ(GLO.Centro, 0);
}

TEST_F(Centres, ASecondProvisionalCodeIsRefused) {
  givenCentre({{CEN.CodigoCentro, 9999}});
  // Empties the record buffer only. The stored 9999 remains, and the refusal below depends on it.
  Centros.clear();
  open(Request::Insert, UPDATECENTROS).expectMessage(nineNineNineNine);
  fillIn(9999).press("Aceptar").expectMessage("duplicación para la clave: CEN:KeyCodigo");
  EXPECT_TRUE(user.isOn("Código:"));
}

TEST_F(Centres, ANewCodeReachesEveryChildInOneTransaction) {
  givenCentre();
  // One row for each kind of child, all of them in centre 1, so that the new code has something to
  // reach in every table queried below.
  givenPatient();
  given(PacLab, of(PAC1.patient));
  given(CPDMov, of(CPD.patient));
  given(Auditoria, {{AUD.CodigoCentro, 1}});
  given(OPTMov, of(OPT.patient) + Values{{OPT.NroMov, 1}, {OPT.CentroOrigen, 1}});

  // Answering No saves nothing but leaves the typed 5 in the form, ready for the next attempt.
  change().type("Código:", "5").press("Aceptar").expectMessage("Se ha MODIFICADO el código de Centro", Answer::No);
  EXPECT_EQ(user.text("Código:"), "5");
  const auto before = everything();
  // The third write fails, so two have already gone through; comparing the whole database with the
  // snapshot proves that they were rolled back.
  failAt(Operation::Write, 3);
  user.press("Aceptar").expectMessage("REALMENTE DESEA CONTINUAR", Answer::Yes).expectMessage("Probable Causa");
  user.expectMessage("¿Desea intentar guardar el registro?", Answer::Cancel);
  EXPECT_EQ(everything(), before);
  // The centre in use must follow the stored code: it stays 1 after the rollback and becomes 5
  // only when the change is saved.
  EXPECT_EQ(GLO.Cuenta, 1);

  user.press("Aceptar").expectMessage("REALMENTE DESEA CONTINUAR", Answer::Yes).expectWindow("");
  EXPECT_EQ(stored("SELECT Centros.CodigoCentro, Pacientes.CodigoCentro, PacLab.CodCentro, CPDMov.CodigoCentro, "
                   "Auditoria.CodigoCentro, OPTMov.CentroOrigen FROM Centros, Pacientes, PacLab, CPDMov, Auditoria, "
                   "OPTMov"),
            "5|5|5|5|5|5");
  // The main program goes on in the same centre.
  EXPECT_EQ(GLO.Cuenta, 5);
}

// The check digit comes from the weights 5432765432. For 3099000001 the sum is 15 + 27 + 18 + 2 =
// 62, the remainder by 11 is 7, and 11 - 7 gives 4, so a final 5 is refused. For 2000000001 the
// sum is 12 and the remainder 1, which asks for 10, and no single digit can satisfy that.
TEST_F(Centres, ARejectedCuitBecomesZero) {
  givenCentre();
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"3099000001", "El Número de C.U.I.T. es Incorrecto."},
      {"30990000015", "Error Digito Verificador.|El Numero de C.U.I.T. es Incorrecto."},
      // A remainder of 1 asks for a check digit of 10.
      {"20000000010", "Error Digito Verificador."},
  };
  for (const auto& c : cases) {
    change().type("Nro Cuit:", c.typed).expectMessage(c.message).expectMessage("CUIT INCORRECTO");
    EXPECT_TRUE(user.isOn("Nro Cuit:")) << c.typed;
    // The refusal has already set the number to zero, so a second Aceptar goes through and stores
    // 0.
    user.press("Aceptar").expectWindow("");
    EXPECT_EQ(stored("SELECT CUIT FROM Centros"), "0") << c.typed;
  }
  // The hyphens may be typed but are not stored.
  change().type("Nro Cuit:", "30-99000001-4").press("Aceptar").expectWindow("");
  EXPECT_EQ(stored("SELECT CUIT FROM Centros"), "30990000014");
}

TEST_F(Centres, KeepsTheLocalityChosenForItsPostalCode) {
  // Order 2 is not the first town of 5000, so a save that looked the town up by code alone would
  // show here as order 1.
  givenCentre({{CEN.CodPostal, 5000}, {CEN.OrdenCodPostal, 2}});
  change();
  EXPECT_TRUE(user.sees("VILLA DOS"));
  user.type("Nombre:", "OTRO NOMBRE").press("Aceptar").expectWindow("");
  EXPECT_EQ(stored("SELECT CodPostal, OrdenCodPostal FROM Centros"), "5000|2");

  // A postal code typed anew, or a pair that names no locality, takes the first locality of the code.
  change().type("Ciudad:", "2000");
  EXPECT_TRUE(user.sees("PUERTO"));
  user.press("Aceptar").expectWindow("");
  // No town of 5000 has order 7, so a save with nothing typed must fall back to order 1.
  sql("UPDATE Centros SET CodPostal = 5000, OrdenCodPostal = 7");
  change().press("Aceptar").expectWindow("");
  EXPECT_EQ(stored("SELECT CodPostal, OrdenCodPostal FROM Centros"), "5000|1");
}

TEST_F(Centres, TheBathsFollowHaemodialysisAndMalargueTheConductor) {
  given(Conductores, {{CON.CODIGO, 2}, {CON.DESCRIPCION, "MENDOZA"}});
  // The acetate bath is stored as ticked while haemodialysis is not, so the box starts disabled
  // and shows its stored tick once haemodialysis is pressed.
  givenCentre({{CEN.BanioAcetato, 1}});
  change();
  EXPECT_FALSE(user.canUse(" Baño de Acetato") || user.sees(malargue));
  user.press(" Hemo");
  EXPECT_TRUE(user.canUse(" Baño de Acetato") && user.ticked(" Baño de Acetato"));
  // Choosing the conductor does not bring up the notice by itself; it shows when the form is next
  // opened on the saved centre.
  user.choose("Asociación a la que pertenece", "MENDOZA");
  EXPECT_FALSE(user.sees(malargue));
  user.press("Aceptar").expectWindow("");
  EXPECT_TRUE(change().sees(malargue));
  user.leave();
}

TEST_F(Centres, LeavingAListWithoutAChoice) {
  given(Provincias, {{PRO.CodProvincia, 5}, {PRO.Provincia, "CÓRDOBA"}});
  given(Empresas, {{EMP.CODIGO, 3}, {EMP.EMPRESA, "ALFA"}});
  givenCentre({{CEN.DirectorProvincia, 5},
               {CEN.Director2Provincia, 5},
               {CEN.Director3Provincia, 5},
               {CEN.TipoCentro, 1},
               {CEN.Empresa, 3}});
  change();
  // An independent centre keeps its company from before, and shows whose it is.
  EXPECT_TRUE(user.sees("ALFA"));
  EXPECT_FALSE(user.sees(CEN.Empresa));
  // Only the second director's province is cleared; none shows its name.
  EXPECT_TRUE(user.sees("CÓRDOBA"));
  for (const Field* province : {&CEN.DirectorProvincia, &CEN.Director2Provincia, &CEN.Director3Provincia}) {
    user.pressBeside(*province).expectWindow("Provincias").press("Salir");
  }
  EXPECT_FALSE(user.sees("CÓRDOBA"));
  user.press("Aceptar").expectWindow("");
  // Province 2 becomes 0 while 1 and 3 keep their 5, although their names have gone from the form.
  // Company 3 survives although its field is hidden.
  EXPECT_EQ(stored("SELECT DirectorProvincia, Director2Provincia, Director3Provincia, Empresa FROM Centros"),
            "5|0|5|3");
}

TEST_F(Centres, SelectsOnlyWhenCalledToSelect) {
  givenCentre();
  user.open(CENTROS);
  EXPECT_FALSE(user.sees("Seleccionar"));
  // The tilde marks a disabled entry: the menu keeps the choice in view while the button is
  // hidden.
  EXPECT_THAT(user.popUpMenu(), Contains("~&Seleccionar"));
  user.leave();
  GLO.Cuenta = 0;
  CEN.CodigoCentro = 1;
  open(Request::Select, CENTROS).press("Seleccionar");
  EXPECT_EQ(GlobalResponse, Response::Completed);
  // The caller gets the chosen centre through the shared record buffer, so its name must be there
  // too.
  EXPECT_EQ(CEN.NOMBREEST, "CENTRO UNO");
}

TEST_F(Centres, TheCompaniesListFindsByName) {
  for (const auto& [code, name] : {std::pair{1, "ALFA"}, {2, "SANTA ROSA"}, {3, "SALUD"}, {4, "SANO"}}) {
    given(Empresas, {{EMP.CODIGO, code}, {EMP.EMPRESA, name}});
  }
  // The list opens on the company whose code is already in the buffer.
  EMP.CODIGO = 4;
  open(Request::Select, EMPRESAS);
  EXPECT_THAT(user.highlighted(), Contains("SANO"));
  // By name the order is ALFA, SALUD, SANO, SANTA ROSA. SAN stops at SANO, the first name that
  // begins so, and SANT moves on to SANTA ROSA, whose code is 2.
  user.type("Empresa:", "SAN");
  EXPECT_THAT(user.highlighted(), Contains("SANO"));
  user.type("Empresa:", "SANT").press("Seleccionar");
  EXPECT_EQ(EMP.CODIGO, 2);
}

}  // namespace
}  // namespace cuvela::test
