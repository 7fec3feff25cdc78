/*
 * Exercises the patient list and what is reached from it: filters, buttons, the address form, the
 * checks before printing, the recalculation of states and the deletion of a patient with its
 * records, and also a small period prompt. Fixtures seed the tables, the simulated user works the
 * windows, and results are read from the screen, by SQL or from globals. Failures are injected
 * with failAt, and snapshots from everything() show that a failed operation left the database as
 * it was. Flags such as RecalcularEstado outlive a window, so the tests that set them also reset
 * them.
 */
#include <chrono>

#include "patients/patient_checks.h"
#include "patients/patient_columns.h"
#include "patients/patient_list.h"
#include "patients/patient_states.h"
#include "patients/print_checks.h"
#include "runtime/system/ini_file.h"
#include "shared/open_files.h"
#include "shared/patient_files.h"
#include "shared/relations.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

using enum PatientState;

// The tests find buttons by their captions, so rewording one in the window means changing it here
// too.
constexpr const char* addressButton =
    "Modificar Dirección / Sesiones Prescriptas / Estado del Paciente (Factura / No factura)";
constexpr const char* validationButton = "SVI - CÓDIGOS VALIDACIÓN PTES. APROSS / APROSS COSSPRA";

class PatientList : public Fixture {
 protected:
  // The file order is DORA, BETO, CATA, ABEL, which the unsorted lists must keep. BETO is acute
  // and not billed, and CATA is discharged, so that the state, billing and type filters give
  // different results.
  PatientList() {
    given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}});
    given(Mutuales, {{MUT.CODIGO, coverage::Apross}, {MUT.NOMBRE, "APROSS"}});
    givenPatient({{PAC.NOMBRE, "DORA"}, {PAC.CUIL, "27111111117"}, {PAC.OTROTEXTO1, "rota.jpg"}},
                 {coverage::Pami, 1, "", 1});
    givenPatient({{PAC.NOMBRE, "BETO"}, {PAC.Tipo, PatientType::Acute}, {PAC.Facturar, 2}},
                 {coverage::Apross, 2, "", 1});
    givenPatient({{PAC.NOMBRE, "CATA"}, {PAC.CUIL, "27333333339"}, {PAC.Estado, Discharged}},
                 {coverage::Pami, 3, "", 1});
    // Type 9, dialysis 3 and coverage 99 have no description, and 99 has no row in Mutuales: the
    // patient must be listed all the same.
    givenPatient({{PAC.NOMBRE, "ABEL"}, {PAC.Tipo, 9}, {PAC.TipoDialisis, 3}}, {Coverage{99}, 4, "", 1});
    // Shares coverage and affiliate number with CATA but belongs to centre 2, so it must never
    // appear, not even when searching for affiliate 3.
    givenPatient({{PAC.NOMBRE, "DE OTRO CENTRO"}}, {coverage::Pami, 3, "", 2});
  }

  // One string holds both who is listed and in what order.
  std::string names() const { return join(user.column(1), " "); }
};

TEST_F(PatientList, ShowsTheCentresActivePatientsEvenWithoutTheirCoverage) {
  given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO UNO"}});
  sql("UPDATE Pacientes SET SESIONES = 13, Letra = 'B', DIALISISCUNO = " + concat(Date{1, 2, 2020}.number()));
  user.open(PACIENTES);
  EXPECT_EQ(names(), "DORA BETO ABEL");
  EXPECT_THAT(user.highlighted(), ElementsAre("", "DORA", "13", "27-11111111-7", "01/02/2020", "B", "1", "Activo",
                                              "Crónico (amb/Int.)", "HEMODIALISIS", "27", "1", "rota.jpg"));
  EXPECT_TRUE(user.sees("1 - CENTRO UNO") && user.sees("PAMI"));

  // An unknown patient type shows blank, an unknown dialysis type shows DESCONOCIDO, and the
  // coverage name of the previous patient must not linger.
  const auto unknownCodes = user.highlight("ABEL").highlighted();
  EXPECT_EQ(unknownCodes.at(8), "");
  EXPECT_EQ(unknownCodes.at(9), "DESCONOCIDO");
  EXPECT_FALSE(user.sees("PAMI"));

  user.press("Orden Alfabético");
  EXPECT_EQ(names(), "ABEL BETO DORA");
  // CATA is hidden as discharged, so no listed name starts with C and the highlight goes to the
  // next one, DORA.
  EXPECT_EQ(user.highlight("ABEL").keys("c").highlighted().at(1), "DORA");
}

TEST_F(PatientList, Filters) {
  user.open(PACIENTES);
  for (const auto& [states, shown] : {std::pair{"De Baja", "CATA"},
                                      {"Activos (Marcados para facturar)", "DORA ABEL"},
                                      {"Todos", "DORA BETO CATA ABEL"}}) {
    user.choose("Estado:", states);
    EXPECT_EQ(names(), shown);
  }
  user.type("Cobertura:", "27");
  EXPECT_EQ(names(), "DORA CATA");
  user.press("Orden Alfabético");
  EXPECT_EQ(names(), "CATA DORA");
  // The only acute patient, BETO, has another coverage, so the two filters together leave nothing;
  // clearing the coverage brings him back.
  user.press("Orden Registro").choose("Tipo Paciente:", "Agudo");
  EXPECT_EQ(names(), "");
  user.type("Cobertura:", "");
  EXPECT_EQ(names(), "BETO");

  for (const auto& [prompt, number] : {std::pair{"Nro Afiliado:", "3"}, {"CUIT:", "27333333339"}}) {
    // Removes the filters of the round before, so that both searches start from the full list.
    user.press("Ver Todos");
    EXPECT_EQ(names(), "DORA BETO CATA ABEL");
    user.choose("Estado:", "Activos").type(prompt, number);
    EXPECT_EQ(names(), "CATA");
    EXPECT_EQ(user.text("Estado:"), "Todos");
  }
}

TEST_F(PatientList, OffersOnlyTheButtonsThatServeThePatient) {
  user.open(PACIENTES);
  EXPECT_FALSE(user.canUse(validationButton));
  EXPECT_TRUE(user.press("Foto del Paciente").sees("DORA"));
  // The validation button goes with BETO's APROSS coverage, and the photo button with DORA's
  // picture file, which BETO lacks.
  user.click().highlight("BETO");
  EXPECT_TRUE(user.canUse(validationButton));
  EXPECT_FALSE(user.canUse("Foto del Paciente"));

  // No patient has affiliate 77, so the list is empty: what acts on a highlighted patient is
  // disabled, while adding and importing need none.
  user.type("Nro Afiliado:", "77");
  for (const char* button : {"Cambiar", "Borrar", "Imprimir", "C. P. D.", "Datos Diálisis", addressButton}) {
    EXPECT_FALSE(user.canUse(button)) << button;
  }
  EXPECT_FALSE(user.sees("Egresos Reingresos"));
  EXPECT_TRUE(user.canUse("Agregar") && user.canUse("Importar DRI Sintra"));
}

TEST_F(PatientList, AnswersCompletedOnlyAfterSelecting) {
  // Saving the address form completes an operation of its own; leaving the list afterwards with
  // Esc must still tell the caller that nothing was selected.
  open(Request::Select, PACIENTES).press(addressButton).press("Aceptar").key("Esc").expectWindow("");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);

  open(Request::Select, PACIENTES).doubleClick("BETO").expectWindow("");
  EXPECT_EQ(GlobalResponse, Response::Completed);
  // The caller finds the chosen patient in the PAC buffer.
  EXPECT_EQ(PAC.NroAfiliado, 2);
  EXPECT_EQ(PAC.CodigoCentro, 1);
}

TEST_F(PatientList, ChangesAddressAndSessionsAndFollowsARenamedPatient) {
  // The phone is not on the list of things changed below; the final query shows that saving the
  // form kept it.
  sql("UPDATE Pacientes SET Telefono = '555'");
  user.open(PACIENTES).press("Orden Alfabético").highlight("BETO").press(addressButton);
  // The button's caption is the present state and pressing it flips it, so BETO, stored with
  // Facturar 2, ends with 1.
  user.type("Nombre:", "AARON").type("Direccion:", "CALLE 1").type(PAC.SESIONES, "14").press("EL PACIENTE NO FACTURA");
  EXPECT_TRUE(user.sees("EL PACIENTE FACTURA"));
  // 14 sessions exceed the monthly standard and 13 do not. Answering No keeps the form open with
  // nothing written.
  user.press("Aceptar").expectMessage("sesiones: 14 ... superior al standard mensual||ESTÁ UD.", Answer::No);
  EXPECT_EQ(count(Pacientes, "NOMBRE = 'AARON'"), 0);

  user.type(PAC.SESIONES, "13").choose(PAC.Tipo, "En Tránsito").press("Aceptar");
  // The new name moves the record from second to first place in the alphabet, and the highlight
  // has to move with it.
  EXPECT_EQ(user.highlighted().at(1), "AARON");
  EXPECT_EQ(stored("SELECT Direccion, SESIONES, Facturar, Tipo, Telefono FROM Pacientes WHERE NOMBRE = 'AARON'"),
            "CALLE 1|13|1|2|555");
}

class PatientListAtScale : public Fixture {
 protected:
  using Milliseconds = std::chrono::duration<double, std::milli>;
  using Gesture = std::pair<const char*, Handler>;

  PatientListAtScale() {
    for (const int code : {27, 28, 29}) given(Mutuales, {{MUT.CODIGO, code}});
  }

  /// Patients of the current centre up to `total`, of three coverages, one in ten discharged, one in five acute, so
  /// that every page of the gestures below is full already at a thousand.
  static void givenPatientsUpTo(int total) {
    // Numbering continues from the rows present, so a second call only adds the difference. The
    // total must exceed the current count, because the starting row is inserted unconditionally.
    // Patient 550, for example, gets coverage 27 + 550 % 3 = 28 and CUIL 20000000550, and is
    // active, acute and billed, which suits the searches below.
    sql(concat("WITH RECURSIVE n(i) AS (SELECT ", count(Pacientes) + 1, " UNION ALL SELECT i + 1 FROM n WHERE i < ",
               total,
               ") INSERT INTO Pacientes (CodigoMutual, NroAfiliado, CodigoCentro, NOMBRE, NOMBRE_sort, CUIL, Estado, "
               "Tipo, Facturar) SELECT 27 + i % 3, i, 1, printf('PACIENTE %06d', i), printf('PACIENTE %06d', i), "
               "printf('20%09d', i), 1 + (i % 10 = 5), 1 + 2 * (i % 5 = 0), 1 - i % 2 FROM n"));
  }

  /// What each gesture takes at its quickest over three rounds, so that a busy machine does not count.
  std::vector<Milliseconds> timings(const std::vector<Gesture>& gestures) {
    std::vector<Milliseconds> quickest(gestures.size(), Milliseconds::max());
    // The rounds go outside and the gestures inside because the gestures depend on one another:
    // the window must be opened first and closed last, so the whole sequence is repeated, not a
    // single gesture.
    for (int round = 0; round < 3; ++round) {
      for (std::size_t i = 0; i < gestures.size(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        gestures[i].second();
        // The clock's own duration type differs from Milliseconds, so the template argument is
        // needed to convert it before comparing.
        quickest[i] = std::min<Milliseconds>(quickest[i], std::chrono::steady_clock::now() - start);
      }
    }
    return quickest;
  }
};

TEST_F(PatientListAtScale, CostsTheSameAtAHundredThousandPatientsAsAtAThousand) {
  const std::vector<Gesture> gestures{
      {"opening", [&] { user.open(PACIENTES); }},
      {"discharged", [&] { user.choose("Estado:", "De Baja"); }},
      {"billed", [&] { user.choose("Estado:", "Activos (Marcados para facturar)"); }},
      {"acute", [&] { user.choose("Tipo Paciente:", "Agudo"); }},
      {"coverage", [&] { user.type("Cobertura:", "28"); }},
      {"by name", [&] { user.press("Orden Alfabético"); }},
      {"locating", [&] { user.highlight("PACIENTE 000100").keys("PACIENTE 0004"); }},
      {"last page", [&] { user.tool(Tool::Last); }},
      {"affiliate", [&] { user.type("Nro Afiliado:", "550"); }},
      {"CUIT", [&] { user.type("CUIT:", "20000000550"); }},
      {"all", [&] { user.press("Ver Todos"); }},
      {"last of all", [&] { user.tool(Tool::Last); }},
      {"file order", [&] { user.press("Orden Registro"); }},
      {"closing", [&] { user.leave(); }},
      {"repeated CUIL",
       [&] {
         // No window has opened the file here, so the gesture does it and releases it on leaving
         // the scope. The seeded CUILs start with 20, so this one is not found and the check
         // passes.
         const OpenFiles open{AliasPacientes};
         PAC.CUIL = "27000000001";
         EXPECT_TRUE(checkCuilIsNew());
       }},
  };
  givenPatientsUpTo(1'000);
  const std::vector<Milliseconds> few = timings(gestures);
  givenPatientsUpTo(100'000);
  const std::vector<Milliseconds> many = timings(gestures);
  // A read that walked the patients of the centre would take some tens of milliseconds more.
  for (std::size_t i = 0; i < gestures.size(); ++i) {
    // The factor covers slow gestures and the constant absorbs the noise of quick ones: 2 ms with
    // a thousand patients allows up to 31 ms with a hundred thousand.
    EXPECT_LT(many[i], 3 * few[i] + Milliseconds{25}) << gestures[i].first << ": " << few[i].count() << " ms";
  }
}

class PatientPrintChecks : public Fixture {
 protected:
  bool ready = false;

  User& check() {
    // readyToPrint works on the record in the buffer, so the first patient is read beforehand. It
    // runs inside a window call because it may show messages, and the result is kept in the
    // fixture for the test to read.
    return user.open([this] { ready = Pacientes.first({}).found() && readyToPrint(); });
  }
};

TEST_F(PatientPrintChecks, AskForEachThingInTurn) {
  // These two values make the later steps necessary: with another dialysis type and no ultrasound
  // due, three of the documents are not asked for.
  givenPatient({{PAC.TipoDialisis, DialysisType::Dpca}, {PAC.EcografiaRenal, answer::Yes}});
  // The same patient number in centre 2: the first step must still miss the clinical history.
  given(HClinicas, of(HCL.patient, {coverage::Pami, 1001, "", 2}));
  // Each pair holds the message expected while something is missing and the action that supplies
  // it. That the next round shows another message proves that the earlier demand was met and that
  // the order holds.
  const std::pair<const char*, Handler> steps[] = {
      {"HISTORIA CLÍNICA", [] { given(HClinicas, of(HCL.patient)); }},
      {"Ecografía Renal", [] { given(Ecografia, of(ECO.patient)); }},
      {"Relevamiento", [] { given(PacRelevamientos, of(PAC2.patient)); }},
      {"Psicológico", [] { given(InfSico, of(INF.patient)); }},
      {"Ambiental", [] { given(InfAmb, of(AMB.patient)); }},
      {"LABORATORIO",
       [] {
         given(PacLab, of(PAC1.patient) + Values{{PAC1.NroInforme, 5}});
       }},
      {"LABORATORIO", [] { sql("UPDATE PacLab SET CodBioquimico = 7"); }},
      {"FECHA DEL ESTUDIO",
       [] {
         // Leaves out only SerologiaVDRL, so the date is accepted and the next round complains
         // about the results.
         sql("UPDATE Pacientes SET FechaSerologia = 80000, SerologiaHBsAg = 1, SerologiaAnticore = 2, "
             "SerologiaAntiHBsAg = 3, SerologiaHVC = 2, SerologiaHIV = 2, SerologiaChagas = 2, SerologiaCMV = 2, "
             "SerologiaToxoplasmosis = 2");
       }},
      {"RESULTADOS DEL ESTUDIO", [] { sql("UPDATE Pacientes SET SerologiaVDRL = 2"); }},
  };
  for (const auto& [message, supply] : steps) {
    user.open(PACIENTES).press("Imprimir").expectMessage(message).press("Salir");
    supply();
  }
  check();
  EXPECT_TRUE(ready);

  // With these values the psychological and environmental reports and the ultrasound can be absent
  // and the check stays silent.
  sql("DELETE FROM InfSico; DELETE FROM InfAmb; DELETE FROM Ecografia;"
      "UPDATE Pacientes SET TipoDialisis = 2, EcografiaRenal = 2");
  EXPECT_EQ(check().message().text, "");

  // A read that fails is not the same as a missing record: it is reported as a file error, and
  // ready, true until now, must become false.
  failAt(Operation::Read, 1, &HClinicas);
  check().expectMessage("acceder al registro del archivo HClinicas");
  EXPECT_FALSE(ready);
}

TEST_F(PatientPrintChecks, SpareAllButPamisActiveChronicPatients) {
  // None of these patients has any of the documents. A single trait, whether coverage, discharge
  // or an acute type, is enough to lift the demands.
  for (const Values& exempt :
       {Values{{PAC.CodigoMutual, 52}}, Values{{PAC.Estado, Discharged}}, Values{{PAC.Tipo, PatientType::Acute}},
        Values{{PAC.Tipo, PatientType::AcuteInHospital}}}) {
    // The check takes the first patient in the file, so the one from the round before has to go.
    sql("DELETE FROM Pacientes");
    givenPatient(exempt);
    check();
    EXPECT_TRUE(ready) << exempt.front().field.name();
  }
}

class PatientStates : public Fixture {
 protected:
  PatientStates() {
    using enum MovementKind;
    givenMovements({coverage::Pami, 1, "", 1}, Discharged, {});
    // The movements are inserted newest first, so taking the last row instead of the latest date
    // would give the wrong state.
    givenMovements({coverage::Pami, 2, "", 1}, Discharged, {{4, Readmission}, {3, Discharge}});
    // The same affiliate in another centre with the opposite outcome: movements must be matched by
    // the whole key.
    givenMovements({coverage::Pami, 2, "", 2}, Active, {{1, Discharge}});
    givenMovements({coverage::Pami, 3, "", 1}, Active, {{3, Discharge}, {4, Readmission}});
    givenMovements({coverage::Pami, 4, "", 1}, Discharged, {});
    // A movement whose patient does not exist; the recalculation has to pass over it.
    given(Egresos, of(EGR.patient, {coverage::Pami, 5, "", 1}) + Values{{EGR.TipoMovimiento, Discharge}});
  }
  // The flags are globals and would otherwise carry over into the next test.
  ~PatientStates() override { RecalcularEstado = EstadoModificado = 0; }

  static void givenMovements(const PatientKey& patient, PatientState state,
                             const std::vector<std::pair<int, MovementKind>>& byMonth) {
    givenPatient({{PAC.Estado, state}}, patient);
    for (const auto& [month, kind] : byMonth) {
      given(Egresos,
            of(EGR.patient, patient) + Values{{EGR.FECHAMOVIMIENTO, Date{1, month, 2024}}, {EGR.TipoMovimiento, kind}});
    }
  }

  /// A list whose button stands for the return from the movements windows, which have left these flags.
  User& openList(int recalculate, int alreadyRewritten) {
    // Set before the window opens, since the button's action reads them when it is pressed.
    RecalcularEstado = recalculate;
    EstadoModificado = alreadyRewritten;
    return user.open([] {
      const PatientFilter all{.states = StatesShown::All};
      Browse browse{Pacientes, patientListOptions(all), patientColumns()};
      browse.run({button("Volver", [&] { rewriteStates(browse); })});
    });
  }

  /// Of each patient: the state, and how often the record has been written.
  static std::string states() { return join(sql("SELECT Estado, _version FROM Pacientes ORDER BY _id"), " "); }
};

TEST_F(PatientStates, FollowTheLatestMovementAndAreWrittenOnlyWhenTheyChange) {
  openList(1, 1).press("Volver");
  // Each pair is state and number of writes. Only the second and third patients change, to 1 and
  // 2, and are written once; the rest stay at version 0. The third belongs to centre 2, so the
  // recalculation reaches beyond the patients listed.
  EXPECT_EQ(states(), "2|0 1|1 2|1 1|0 2|0");
  EXPECT_EQ(EstadoModificado, 0);
  EXPECT_THAT(user.column(7), ElementsAre("De Baja", "Activo", "Activo", "De Baja"));
}

TEST_F(PatientStates, TheHighlightedPatientBecomesActiveOnlyWithoutMovements) {
  // The first press activates patient 1, who has no movements, and the second finds nothing to
  // change, so one write is counted. The next patient does have movements and stays discharged,
  // although the latest is a readmission: this path does not recalculate.
  openList(0, 0).press("Volver").press("Volver").key("Down").press("Volver");
  EXPECT_EQ(states(), "1|1 2|0 1|0 1|0 2|0");
}

TEST_F(PatientStates, AFailedReadOrWriteStoresNothingAndClosesTheList) {
  const auto before = everything();
  for (const auto& [operation, file] : {std::pair{Operation::Read, &Egresos}, {Operation::Write, &Pacientes}}) {
    for (const int recalculate : {1, 0}) {
      openList(recalculate, 0);
      // Armed after the list is open, so that its own reads do not count. The full recalculation
      // fails on its second operation, when the first has already been done and must be undone;
      // the path for a single patient fails on its first.
      failAt(operation, recalculate ? 2 : 1, file);
      user.press("Volver").expectMessage("Error de Transacción - ").expectWindow("");
      EXPECT_EQ(everything(), before);
    }
  }
}

class PatientDeletion : public Fixture {
 protected:
  static void givenPatientWithRecords(const PatientKey& patient) {
    givenPatient({}, patient);
    // Goes through the declared relations, so a file newly related to Pacientes gets a record here
    // without changes to the test.
    for (const Relation* relation : relationsOf(Pacientes)) {
      // Records in these two files stay behind and make the deletion ask a further question, which
      // has a test of its own.
      if (&relation->child == &FacCueAsoc || &relation->child == &FacCueConf) continue;
      const FieldList& link = relation->childLinks;
      // Relies on the first four links of a relation being coverage, affiliate, letter and centre,
      // in that order.
      Values record{{*link[0], patient.coverage},
                    {*link[1], patient.affiliate},
                    {*link[2], patient.letter},
                    {*link[3], patient.centre}};
      // Movement numbers must differ between patients, so the next one is taken from the count.
      if (&relation->child == &OPTMov) record.push_back({OPT.NroMov, count(OPTMov) + 1});
      given(relation->child, record);
    }
  }

  User& deleteFirst() { return user.press("Borrar").expectMessage("PERDERÁ INFORMACIÓN IMPORTANTE", Answer::Yes); }
};

TEST_F(PatientDeletion, TakesThePatientsRecordsAndNobodyElses) {
  // Neighbours with the same affiliate number, one differing in letter and the other in centre.
  givenPatientWithRecords({coverage::Pami, 1001, "A", 1});
  givenPatientWithRecords({coverage::Pami, 1001, "", 2});
  // Taken before the third patient exists, so it is exactly what the deletion must leave.
  const auto others = everything();
  givenPatientWithRecords(aPatient);
  // A second record in the same file: the deletion must not stop at the first.
  given(Egresos, of(EGR.patient) + Values{{EGR.FECHAMOVIMIENTO, Date{1, 3, 2024}}});

  user.open(PACIENTES).key("Down");
  deleteFirst();
  EXPECT_THAT(user.column(5), ElementsAre("A"));
  // FacCue keeps its record of the deleted patient, hence three. It is removed by hand so that
  // everything else can be compared with the snapshot.
  EXPECT_EQ(count(FacCue), 3);
  sql("DELETE FROM FacCue WHERE _id = 3");
  EXPECT_EQ(everything(), others);
}

TEST_F(PatientDeletion, NeedsTheRightAndConsentAndWarnsOfRecordsThatStay) {
  givenPatient();
  given(HClinicasC, of(HCL3.patient));
  given(FacCueConf, of(FCCU.patient));
  user.open(PACIENTES).press("Borrar").expectMessage("PERDERÁ", Answer::No);
  deleteFirst().expectMessage("Historia Clínica|  - Facturación (FacCueConf)||", Answer::No);
  // If the search for records that would stay cannot be completed, the deletion stops rather than
  // going ahead unwarned.
  failAt(Operation::Read, 1, &FacCueAsoc);
  deleteFirst().expectMessage("acceder al registro del archivo FacCueAsoc");
  settings().set("Denegado", "2", "borrar");
  // The right is checked before the question of consent, which does not appear this time.
  user.press("Borrar").expectMessage("No posee permisos");
  EXPECT_EQ(count(Pacientes), 1);

  settings().set("Denegado", "2", "");
  deleteFirst().expectMessage("quedarán sin su Paciente", Answer::Yes);
  EXPECT_EQ(count(Pacientes), 0);
  // Consent lets both records outlive their patient.
  EXPECT_EQ(count(HClinicasC) + count(FacCueConf), 2);
}

TEST_F(PatientDeletion, IsAllOrNothing) {
  givenPatientWithRecords(aPatient);
  const auto before = everything();
  // One record in each file: the nth write is the deletion's nth step, and the patient's own record goes last.
  std::vector<std::string> steps;
  // The messages come from the same table that drives the deletion, in the order of its steps. A
  // second record in one of the files would add a write and shift the numbers.
  for (const PatientFile* child : walk(&PatientFile::deleted)) steps.emplace_back(child->deleted.text);
  steps.emplace_back(" Error cuando se intentaba borrar Paciente...");
  int nth = 0;
  for (const std::string& step : steps) {
    // The previous failure closed the list, so it is opened again, before the failure is armed.
    user.open(PACIENTES);
    failAt(Operation::Write, ++nth);
    deleteFirst().expectMessage(concat(step, 90)).expectMessage("Error de Transacción - ").expectWindow("");
    EXPECT_EQ(everything(), before) << step;
  }

  // Held until the end of the test, so the deletion cannot even write its log, its first step. It
  // needs a name: a temporary would release the lock at once.
  const DatabaseLock anotherStation;
  user.open(PACIENTES);
  deleteFirst().expectMessage(" Error al loguear Tablas...").expectMessage("Error de Transacción - ").expectWindow("");
}

TEST_F(PatientDeletion, ThroughTheFormIsRefusedWhileThePatientHasRecords) {
  givenPatient();
  given(Egresos, of(EGR.patient));
  // The form's own delete tool does not take the related records along as "Borrar" does: a single
  // Egresos record is enough to refuse.
  user.open(PACIENTES).tool(Tool::Delete).expectMessage("¿Está seguro", Answer::Ok);
  user.expectMessage("referenciado desde el archivo Egresos").expectMessage("Desea intentar", Answer::No);
  EXPECT_EQ(count(Pacientes), 1);

  sql("DELETE FROM Egresos");
  user.tool(Tool::Delete).expectMessage("¿Está seguro", Answer::Ok);
  // A sum of zero needs both files empty: the patient is gone and CPDMov holds nothing.
  EXPECT_EQ(count(Pacientes) + count(CPDMov), 0);
}

class FirstDialysisPeriod : public Fixture {};

TEST_F(FirstDialysisPeriod, IsKeptOnlyByContinuing) {
  user.open(WINPER1RADIAL).press("CONTINUAR").expectMessage("Ingrese periodo");
  user.type("Periodo:", "03/2024").press("CONTINUAR").expectWindow("");
  // Esc drops the newly typed April and keeps March, which is held as the first day of the month.
  user.open(WINPER1RADIAL).type("Periodo:", "04/2024").key("Esc");
  EXPECT_EQ(Date{PeriodoPrimeraDialisis}, Date(1, 3, 2024));

  EXPECT_EQ(user.open(WINPER1RADIAL).text("Periodo:"), "03/2024");
  // The field is left half typed: "ABORTAR" must work without the period being valid. Unlike Esc,
  // it clears the period already kept.
  user.typeWithoutLeaving("Periodo:", "99").press("ABORTAR").expectWindow("");
  EXPECT_TRUE(PeriodoPrimeraDialisis.blank());
}

}  // namespace
}  // namespace cuvela::test
