// Real stations, each a process of its own, on one data folder.

#include <map>
#include <random>
#include <thread>

#include "patients/registry_import.h"
#include "runtime/store/transaction.h"
#include "runtime/system/paths.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/safe_write.h"
#include "support/fixture.h"
#include "support/registry_sample.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

// Each patient gets three monthly rows in CPDMov, one in PacLab and one in HClinicas, so
// `childrenEach` comes to 5.
constexpr int monthsOfContinuity = 3;
/// The records that each patient has in the files that follow it.
constexpr int childrenEach = monthsOfContinuity + 2;

// Row ids rather than keys, because the stations give patients new affiliate numbers and still
// find them by row. The walk moves the position of Pacientes.
std::vector<RowId> patientRows() {
  std::vector<RowId> rows;
  (void)Pacientes.forEach({}, [&] { rows.push_back(Pacientes.position().row); });
  return rows;
}

/// What the fixture adds, for the stations as well.
struct Records : Fixture {
  using Fixture::count;
  using Fixture::given;
  using Fixture::givenPatient;
  using Fixture::stored;

  /// A patient and its records in the files that follow a change of its key.
  static void givenPatientWithChildren(const PatientKey& patient) {
    givenPatient({}, patient);
    // One row for the first day of January, February and March 2024, so the rows of one patient
    // differ in their period.
    for (int month = 1; month <= monthsOfContinuity; ++month) {
      given(CPDMov, of(CPD.patient, patient) + Values{{CPD.Periodo, Date{1, month, 2024}}});
    }
    given(PacLab, of(PAC1.patient, patient));
    given(HClinicas, of(HCL.patient, patient));
  }

  /// How many records of those files belong to the patient with that affiliate number.
  static int childrenOf(std::int64_t affiliate) {
    // The affiliate number alone is enough here, since the operations that use this work on a
    // single patient. Rows left under the old number after a change of key are not counted, which
    // is how a half-done change shows.
    const std::string where = concat("NroAfiliado = ", affiliate);
    return count(CPDMov, where) + count(PacLab, where) + count(HClinicas, where);
  }
};

/// Calls `write` on the program's thread as a window would, and answers the message that it may show with Ok. The
/// message's text, or empty.
std::string writeAsAWindow(User& user, const std::function<void()>& write) {
  // The text is copied before the message is answered, since the caller needs it once the message
  // is gone.
  user.open(write);
  std::string text = user.message().text;
  if (!text.empty()) user.expectMessage("");
  return text;
}

/// Raises a patient's prescribed sessions by one, as a station that rereads it after a conflict.
bool bump(RowId row) {
  // The row is read before the transaction starts, so another station can store it in between. If
  // this station read 4 and another has stored 5 since, `put` answers Changed, the loop reads 5
  // and stores 6. Writing 5 again would lose a session. A vanished row or any other error gives
  // false.
  for (;;) {
    if (!Pacientes.reget(row).found()) return false;
    PAC.SESIONES.assign(PAC.SESIONES.value().toInteger() + 1);
    Transaction transaction{2s};
    const Status written = Pacientes.put();
    // Leaving the loop's body ends this transaction uncommitted, so the next round rereads the row
    // outside it.
    if (written == Error::Changed) continue;
    // True only when the commit went through as well, because the stations' tallies of true
    // answers are compared with the stored sum.
    return written && transaction.commit();
  }
}

/// Gives the held patient in the buffer another affiliate number, as the patient form does.
bool changeKey(User& user, std::int64_t affiliate) {
  // The caller must hold the patient already. Rereading it starts the change from what is stored
  // now and not from an older buffer.
  if (!Pacientes.reget(Pacientes.position().row).found()) return false;
  // The old links have to be kept before the number is assigned, or the update could not tell
  // which records belong to the old key.
  const Links before = KEEPLINKS(Pacientes);
  PAC.NroAfiliado.assign(affiliate);
  UpdateResult result = UpdateResult::Failed;
  const std::string message = writeAsAWindow(user, [&] { result = SAFEUPDATE(Pacientes, before, false); });
  // Another station's change, or the database busy past the wait: either way nothing was stored, and the user is told.
  const bool expected = message.find("cambiado por otra estación") != std::string::npos ||
                        message.find("Archivo en uso por otra estación") != std::string::npos;
  // A refusal for one of the two known reasons is an ordinary outcome and gives false. Any other
  // message stops the station with an exception, so it cannot pass for a conflict.
  if (!message.empty() && !expected) {
    throw std::runtime_error{"unexpected message: " + message};
  }
  return result == UpdateResult::Stored;
}

// The list is opened, one consultation is added through its form, and the list is closed again, so
// the next operation starts with no window open. The name lets a test find the record later.
void numberAConsultation(User& user, const std::string& name) {
  user.open(CONSULTASIOSFA).press("Agregar").type("Nombre:", name).type("Nro. de Consultas a facturar:", "1");
  user.choose("Tipo Doc.:", "DNI").press("Aceptar").press("Salir").expectWindow("");
}

// Takes its station number and its count of operations, and ends by saying two totals: the
// sessions it raised and the consultations it numbered. The station number seeds the generator, so
// a station makes the same choices on each run, while the way the stations interleave is left to
// chance.
const Station::Part worker{"busy station", [](const Station::Arguments& arguments) {
                             const int station = std::stoi(arguments.at(0));
                             const int operations = std::stoi(arguments.at(1));
                             GLO.Cuenta = 1;
                             StoppedClock clock{Date{15, 6, 2024}};
                             User user{clock};
                             std::mt19937 random(static_cast<unsigned>(station));
                             // Read once for the whole run. This works because a change of key
                             // leaves the row id as it was.
                             const std::vector<RowId> rows = patientRows();
                             int bumps = 0;
                             int numbers = 0;
                             for (int i = 0; i < operations; ++i) {
                               const RowId row = rows[random() % rows.size()];
                               const unsigned choice = random() % 10;
                               // Of the ten values, 0 to 4 raise the sessions, 5 to 7 change the
                               // key, and 8 and 9 number a consultation.
                               if (choice < 5) {
                                 // A true answer adds one, so only committed raises are counted.
                                 bumps += bump(row);
                               } else if (choice < 8) {
                                 // A patient that another station keeps for longer than the wait
                                 // is skipped. The release below runs in either case.
                                 if (Pacientes.reget(row).found() && Pacientes.hold(200ms)) {
                                   (void)changeKey(user, 1'000'000 * (station + 1) + i);
                                 }
                                 Pacientes.release();
                               } else {
                                 numberAConsultation(user, concat("ESTACION ", station, " ", i));
                                 // Counted without a condition, so the test expects a stored
                                 // record for each consultation that was entered.
                                 ++numbers;
                               }
                             }
                             Station::say(concat(bumps, " ", numbers));
                           }};

// Adds checks of the database as a whole, made from the test's own process once the other stations
// have finished or been killed.
class NothingLost : public Fixture {
 protected:
  /// Records of the patients' files that have no patient.
  static int orphans() {
    int found = 0;
    // The centre's column has another name in CPDMov than in the other two files, so it travels
    // with the file's name. The remaining key columns are named alike in all of them.
    for (const auto& [file, centre] :
         {std::pair{"CPDMov", "CodigoCentro"}, {"PacLab", "CodCentro"}, {"HClinicas", "CodCentro"}}) {
      found += std::stoi(stored(concat("SELECT count(*) FROM ", file,
                                       " c WHERE NOT EXISTS (SELECT 1 FROM Pacientes p "
                                       "WHERE p.CodigoMutual = c.CodigoMutual AND p.NroAfiliado = c.NroAfiliado AND "
                                       "p.Letra = c.Letra AND p.CodigoCentro = c.",
                                       centre, ")")));
    }
    return found;
  }

  /// The database passes its own check, and no patient is held.
  static void expectSound() {
    // SQLite answers this check with the single row "ok" when it finds no damage, and with a
    // description of the problems otherwise.
    EXPECT_EQ(stored("PRAGMA integrity_check"), "ok");
    for (const RowId row : patientRows()) {
      ASSERT_TRUE(Pacientes.reget(row).found());
      // With no time to wait, a hold that outlived its station fails here at once. The row is
      // reread first because the hold is taken on the current record.
      EXPECT_TRUE(Pacientes.hold(0s)) << "a hold was left on patient " << row;
      Pacientes.release();
    }
  }
};

// Eight stations make 250 operations each on four patients, so they keep meeting on the same rows.
// Their own totals are then compared with what is stored: a lost raise, a repeated number or a
// record left behind by a change of key each breaks one of the sums.
TEST_F(NothingLost, EightStationsChangingTheSamePatientsAndNumberingAtOnce) {
  constexpr int patients = 4;
  constexpr int stations = 8;
  constexpr int operationsEach = 2'000 / stations;
  // The coverage and the document type are what the consultation form needs: `numberAConsultation`
  // chooses "DNI" by its text.
  given(Mutuales, {{MUT.CODIGO, coverage::Iosfa}, {MUT.NOMBRE, "IOSFA"}});
  given(TipoDoc, {{TIP1.CODIGO, 4}, {TIP1.DOCUMENTO, "DNI"}});
  for (int affiliate = 1; affiliate <= patients; ++affiliate) {
    Records::givenPatientWithChildren({coverage::Pami, affiliate, "", 1});
  }

  std::vector<std::unique_ptr<Station>> running;
  // All stations are started before the first is heard. Waiting for each one inside this loop
  // would make them work one after another, and nothing would collide.
  for (int station = 0; station < stations; ++station) {
    running.push_back(std::make_unique<Station>(worker, Station::Arguments{concat(station), concat(operationsEach)}));
  }
  int bumps = 0;
  int numbers = 0;
  for (const auto& station : running) {
    const std::string line = station->hear();
    const auto said = split(line, ' ');
    // A station that stopped early has not said its two totals, and the comparisons below would
    // mean nothing without them.
    ASSERT_EQ(said.size(), 2u) << "a station did not finish its work";
    bumps += std::stoi(std::string{said[0]});
    numbers += std::stoi(std::string{said[1]});
    EXPECT_EQ(station->finish(), 0);
  }

  // The patients are added without sessions, so the sum has to equal the raises that the stations
  // counted. An overwritten raise would make it smaller.
  EXPECT_EQ(stored("SELECT sum(SESIONES) FROM Pacientes"), concat(bumps));
  // With 400 consultations the row must read "400|400|1|400": as many different numbers as
  // records, from 1 to 400, hence no gap and no duplicate.
  EXPECT_EQ(stored("SELECT count(*), count(DISTINCT NROREGISTRO), min(NROREGISTRO), max(NROREGISTRO) FROM "
                   "PacientesAgudos WHERE NOMBRE LIKE 'ESTACION %'"),
            concat(numbers, "|", numbers, "|1|", numbers));
  EXPECT_EQ(count(PacientesAgudos), numbers) << "a placeholder was left";
  // Four patients with five records each make 20. The count shows that none was lost or doubled,
  // and the next check that each still has its patient.
  EXPECT_EQ(count(CPDMov) + count(PacLab) + count(HClinicas), patients * childrenEach);
  EXPECT_EQ(orphans(), 0);
  expectSound();
}

// Operations that stations are killed in. Each repeats its operation until it is killed, and is ready once it has
// done it once.

constexpr std::int64_t firstAffiliate = 1001;
// The rekeying station goes back and forth between these two numbers, so a kill may leave either
// of them.
constexpr std::int64_t secondAffiliate = 2002;

// Holds the only patient once and keeps it through all rounds, as `changeKey` requires. Any
// failure ends the part; if that happens before the first change is stored, the test hears no
// "ready" and fails.
const Station::Part rekeyer{"rekeying station", [](const Station::Arguments&) {
                              StoppedClock clock{Date{15, 6, 2024}};
                              User user{clock};
                              if (!Pacientes.first({}).found() || !Pacientes.hold(5s)) return;
                              for (int round = 0;; ++round) {
                                // Decided from the stored number and not from the round, since the
                                // station killed before may have left either one.
                                const bool first = PAC.NroAfiliado.value().toInteger() == firstAffiliate;
                                if (!changeKey(user, first ? secondAffiliate : firstAffiliate)) return;
                                if (round == 0) Station::ready();
                              }
                            }};

// Deletes the patient through its window and adds it again, round after round. It adds the patient
// only if there is none, because a kill before the deletion was committed leaves the patient in
// place.
const Station::Part deleter{"deleting station", [](const Station::Arguments&) {
                              GLO.Cuenta = 1;
                              StoppedClock clock{Date{15, 6, 2024}};
                              User user{clock};
                              for (int round = 0;; ++round) {
                                if (!Pacientes.first({}).found()) {
                                  // The patient and its records are added in one transaction. A
                                  // kill between them would otherwise leave a patient with too few
                                  // records, and the check would take that for a broken deletion.
                                  Transaction transaction{5s};
                                  Records::givenPatientWithChildren({coverage::Pami, firstAffiliate, "", 1});
                                  if (!transaction.commit()) return;
                                }
                                // By the second round one deletion is complete and the patient is
                                // back, so the kills fall on rounds that start with something to
                                // delete.
                                if (round == 1) Station::ready();
                                user.open(PACIENTES).press("Borrar");
                                user.expectMessage("PERDERÁ INFORMACIÓN IMPORTANTE", Answer::Yes).press("Salir");
                              }
                            }};

// Empties the three patient files and imports the same patient again in each round. The export is
// parsed once, as it does not change.
const Station::Part importer{"importing station", [](const Station::Arguments&) {
                               StoppedClock clock{Date{15, 6, 2024}};
                               User user{clock};
                               const auto exported = parseRegistryExport(sampleRegistryExport());
                               const OpenFiles files{Centros, CiudadesSintra,   Mutuales,
                                                     PacLab,  PacRelevamientos, Pacientes};
                               for (int round = 0;; ++round) {
                                 // The files are emptied together. If a kill could fall between
                                 // two of them, their counts would differ and the check would
                                 // blame the import.
                                 Transaction transaction{5s};
                                 for (DataFile* file : {&Pacientes, &PacLab, &PacRelevamientos}) {
                                   (void)file->removeAll({});
                                 }
                                 if (!transaction.commit()) return;
                                 bool imported = false;
                                 const std::string message = writeAsAWindow(user, [&] {
                                   imported = importPatient(*exported, {1, coverage::Pami, sampleCuit});
                                 });
                                 // A refused import or any message ends the station, so "ready"
                                 // stands for an import that went through without a word.
                                 if (!imported || !message.empty()) return;
                                 if (round == 0) Station::ready();
                               }
                             }};

/// A patient with records in the clinical files that a transfer copies, and the two centres.
const PatientKey transferred{coverage::Apross, 1001, "", 1};
// `prepare` puts one record in each, so after a whole transfer each must hold two, the same count
// as Pacientes.
const std::vector<DataFile*> copiedFiles{&HClinicas, &InfAmb, &InfSico, &PacLab, &PacRelevamientos, &Ecografia};

// It transfers the patient once, says "done", and waits.
const Station::Part transferrer{
    "transferring station", [](const Station::Arguments&) {
      GLO.Cuenta = 1;
      StoppedClock clock{Date{15, 6, 2024}};
      User user{clock};
      user.open([] { EGRESOS(transferred, int(PatientState::Active)); });
      user.type("Motivo de la baja:", "14").type("Código Nuevo Centro:", "2");
      user.press("Aceptar").expectMessage("SON CORRECTOS", Answer::Yes);
      user.expectMessage("PERTENECIENTE", Answer::Yes).expectMessage("REVISE los registros");
      // Said before the last question and not after a finished round as in the other parts, since
      // the transfer runs only once. The kills fall on what follows the answer.
      Station::ready();
      user.expectMessage("NO FACTURARÁ", Answer::Yes);
      Station::say("done");
      // Keeps the process alive after "done", so that the test still has a station to kill.
      Station::listen();
    }};

// One operation to be killed in, with its preparation and its check. The part is kept by
// reference, so it has to outlive the table below; the parts are constants of this file defined
// before it.
struct Interrupted {
  const char* name;
  const Station::Part& part;
  /// Adds what the operation works on.
  std::function<void()> prepare;
  /// Checks that the operation is whole or absent.
  std::function<void()> check;
  /// Each kill starts from what `prepare` left, rather than from what the last one did.
  bool fromTheStart = false;
};

// Without this, googletest would describe the parameter by its raw bytes.
void PrintTo(const Interrupted& interrupted, std::ostream* out) { *out << interrupted.name; }

// The functions here are not members of a fixture, so they reach its helpers through Records,
// which makes them public.
const Interrupted interruptions[] = {
    {"KeyChange", rekeyer,
     [] {
       Records::givenPatientWithChildren({coverage::Pami, firstAffiliate, "", 1});
     },
     [] {
       // With no patient, or more than one, `stored` gives a text such as "(0 rows)". The
       // assertion then stops the check before the text is turned into a number.
       const std::string affiliate = Records::stored("SELECT NroAfiliado FROM Pacientes");
       ASSERT_THAT(affiliate, testing::AnyOf(concat(firstAffiliate), concat(secondAffiliate)));
       EXPECT_EQ(Records::childrenOf(std::stoll(affiliate)), childrenEach);
     }},
    {"PatientDeletion", deleter, [] {},
     [] {
       // Nothing is prepared, since the station adds the patient itself. A whole deletion leaves 0
       // patients and 0 records, an absent one 1 patient and 5 records.
       const int patients = Records::count(Pacientes);
       ASSERT_LE(patients, 1);
       EXPECT_EQ(Records::childrenOf(firstAffiliate), patients * childrenEach);
     }},
    {"Import", importer,
     [] {
       Records::given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO UNO"}});
       Records::given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}});
     },
     [] {
       // Either nothing was imported and all three counts are 0, or the patient is there with one
       // record in each of the other two files.
       const int patients = Records::count(Pacientes);
       ASSERT_LE(patients, 1);
       EXPECT_EQ(Records::count(PacLab), patients);
       EXPECT_EQ(Records::count(PacRelevamientos), patients);
     }},
    {"TransferDischarge", transferrer,
     [] {
       Records::given(Mutuales, {{MUT.CODIGO, 52}, {MUT.NOMBRE, "APROSS"}});
       // This reason and centre 2 below are what the transferring station types into the discharge
       // form.
       Records::given(MotivosEgresos, {{MOT.CODIGO, 14}, {MOT.DESCRIPCION, "TRASLADO"}});
       Records::given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO UNO"}});
       Records::given(Centros, {{CEN.CodigoCentro, 2}, {CEN.NOMBREEST, "CENTRO DOS"}});
       Records::givenPatient({{PAC.CUIL, "27111111117"}, {PAC.SESIONES, 13}}, transferred);
       Records::given(HClinicas, of(HCL.patient, transferred));
       Records::given(InfAmb, of(AMB.patient, transferred));
       Records::given(InfSico, of(INF.patient, transferred));
       Records::given(PacLab, of(PAC1.patient, transferred));
       Records::given(PacRelevamientos, of(PAC2.patient, transferred));
       Records::given(Ecografia, of(ECO.patient, transferred));
     },
     [] {
       // The transfer adds a second patient record, so this count tells which outcome to expect.
       // With 2, the record at centre 1 has state 2, there is one discharge and each clinical file
       // has two records. With 1, the state is still 1, there is no discharge and each file has
       // one.
       const int records = Records::count(Pacientes);
       ASSERT_THAT(records, testing::AnyOf(1, 2));
       const bool done = records == 2;
       EXPECT_EQ(Records::stored("SELECT Estado FROM Pacientes WHERE CodigoCentro = 1"), done ? "2" : "1");
       EXPECT_EQ(Records::count(Egresos), done ? 1 : 0);
       for (const DataFile* file : copiedFiles) EXPECT_EQ(Records::count(*file), records) << file->label();
     },
     true},
};

// Only the parameter interface is added, because the test class itself already comes in through
// NothingLost.
class KilledStation : public NothingLost, public testing::WithParamInterface<Interrupted> {};

// Kills aimed at the commits, so that one falls in every gap between two: each lets from none to three commits through,
// more than one round of any of these operations makes. Half of them fall while the station waits before a commit,
// half a moment after it has begun.
TEST_P(KilledStation, LeavesEachOperationWholeOrAbsent) {
  constexpr int kills = 50;
  constexpr int commitCounts = 4;  // let through before a kill: none to three
  GetParam().prepare();
  const std::filesystem::path database = folder / "cuvela.db";
  const std::filesystem::path start = folder / "start.db";
  // Taken after `prepare`, so it holds the records that the operation starts from.
  std::filesystem::copy_file(database, start);
  std::mt19937 random{7};
  // An assertion that fails inside `check` returns from that function only, so the loop itself has
  // to look for failures. It stops at the first one and leaves the database as that kill left it.
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    if (GetParam().fromTheStart) {
      // This process lets go of the database before the file is overwritten, and takes it up again
      // afterwards. The transfer needs the fresh copy because a patient already transferred cannot
      // stand for one who has not been.
      mainDatabase().use({});
      std::filesystem::copy_file(start, database, std::filesystem::copy_options::overwrite_existing);
      useDataFolder(folder);
    }
    Station station{GetParam().part};
    // Each kill is followed by a new process on the same folder, so this also shows that nothing a
    // killed station left behind keeps the next from working.
    ASSERT_EQ(station.hear(), "ready") << "after " << kill << " kills";
    const std::string next = station.passCommits(kill % commitCounts);
    // "done" comes from the transfer when it has fewer commits left than were to be let through.
    // The kill then falls on a finished operation, which must be whole.
    ASSERT_THAT(next, testing::AnyOf("commit", "done")) << "after " << kill << " kills";
    // Kill 2 lets two commits through and falls while the third waits. Kill 5 lets one through (5
    // % 4), and as 5 / 4 is odd, the next commit starts and the kill comes up to 20 milliseconds
    // later.
    if (next == "commit" && kill / commitCounts % 2 == 1) {
      station.goOn();
      std::this_thread::sleep_for(std::chrono::microseconds{random() % 20'000});
    }
    station.kill();
    GetParam().check();
    expectSound();
  }
}

// The name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(NothingLost, KilledStation, testing::ValuesIn(interruptions),
                         [](const auto& info) { return std::string{info.param.name}; });

// What another station may sit on, and the window or message that it then has on its screen.
struct Seat {
  std::function<void(User&)> open;
  std::string shown;
};

// Only the seat's name is sent to the other process, which looks it up in its own copy of this
// map. A function could not be passed between processes.
const std::map<std::string, Seat> seats{
    {"patient list", {[](User& user) { user.open(PACIENTES); }, "ALTAS / BAJAS Y MODIFICACIONES DE PACIENTES"}},
    {"patient form", {[](User& user) { user.open(PACIENTES).press("Cambiar"); }, "Modificando Datos del Paciente"}},
    {"question before a deletion",
     {[](User& user) { user.open(PACIENTES).press("Borrar"); }, "Realmente desea eliminar el Registro"}},
    {"numbered form", {[](User& user) { user.open(CONSULTASIOSFA).press("Agregar"); }, "Agregando Registro"}},
    {"message after an import",
     {[](User& user) {
        user.open(WINDATOSINICIALES).type("Cobertura:", "27");
        user.type("Path Archivo Sintra:", toText(GLO.PathArchivos / "DRI.txt")).type("CUIT del Paciente:", sampleCuit);
        user.press("Continuar ...");
      },
      "Ha sido registrado con éxito"}},
};

const Station::Part sitter{"waiting station", [](const Station::Arguments& arguments) {
                             GLO.Cuenta = 1;
                             StoppedClock clock{Date{15, 6, 2024}};
                             User user{clock};
                             seats.at(arguments.at(0)).open(user);
                             // A message lies over its window, so its text comes first and the
                             // window's title is said only when there is none.
                             Station::say(user.message().text.empty() ? user.window() : user.message().text);
                             Station::listen();
                             user.leave();
                           }};

TEST_F(NothingLost, AStationSittingOnAWindowOrMessageBlocksNoSave) {
  given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO UNO"}});
  given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}});
  given(Mutuales, {{MUT.CODIGO, coverage::Iosfa}, {MUT.NOMBRE, "IOSFA"}});
  given(TipoDoc, {{TIP1.CODIGO, 4}, {TIP1.DOCUMENTO, "DNI"}});
  given(CiudadesSintra, {{CIU3.Codigo, 9001}, {CIU3.Localidad, "VILLA IMAGINARIA"}});
  // The seat that ends on the import's message reads this export from the data folder.
  ASSERT_TRUE(writeFile(folder / "DRI.txt", sampleRegistryExport()));
  givenPatient({{PAC.NOMBRE, "ANA"}}, {coverage::Pami, 1, "", 1});
  givenPatient({{PAC.NOMBRE, "BETO"}}, {coverage::Pami, 2, "", 1});
  const std::vector<RowId> rows = patientRows();

  // The map goes through its names in alphabetical order, so the import comes first and its
  // patient stays for the later seats. `rows` was read before that and holds just the two patients
  // given here.
  for (const auto& [seat, sitting] : seats) {
    SCOPED_TRACE(seat);
    Station other{sitter, {seat}};
    ASSERT_THAT(other.hear(), HasSubstr(sitting.shown));
    // Both patients are changed and a consultation is numbered while the other station sits, so
    // whichever record it has on its screen, a save of the same kind must go through.
    EXPECT_TRUE(bump(rows[1]));
    numberAConsultation(user, "MIA");
    EXPECT_TRUE(bump(rows[0]));
    other.tell("leave");
    EXPECT_EQ(other.finish(), 0);
  }
  expectSound();
}

// It opens a new laboratory report of the patient, and saves it when told.
const Station::Part reporting{"reporting station", [](const Station::Arguments&) {
                                GLO.Cuenta = 1;
                                StoppedClock clock{Date{15, 6, 2024}};
                                User user{clock};
                                user.open([] {
                                  (void)Pacientes.get(belongsTo(PAC.patient, aPatient));
                                  LABORATORIO(aPatient);
                                });
                                // Tells the test that the form is open under the old key. Only
                                // then may the key be changed.
                                Station::say(user.window());
                                Station::listen();
                                user.press("Aceptar");
                                std::string messages;
                                // Each message is answered in turn until none is left, and the
                                // texts are joined so that the test can search them in one line.
                                for (std::string text; !(text = user.message().text).empty();) {
                                  messages += text + " / ";
                                  user.expectMessage(text);
                                }
                                Station::say(messages);
                                user.leave();
                              }};

// The report was opened for a key that no longer exists when it is saved. The save has to be
// refused with a message, since a stored report would belong to no patient.
TEST_F(NothingLost, ARecordIsNotSavedUnderAPatientKeyThatAnotherStationHasChanged) {
  givenPatient();
  Station other{reporting};
  ASSERT_EQ(other.hear(), "Agregando Registro");
  ASSERT_TRUE(Pacientes.get(belongsTo(PAC.patient, aPatient)).found());
  const Links before = KEEPLINKS(Pacientes);
  PAC.NroAfiliado = 2002;
  UpdateResult result = UpdateResult::Failed;
  user.open([&] { result = SAFEUPDATE(Pacientes, before, true); });
  ASSERT_EQ(result, UpdateResult::Stored);

  other.tell("save");
  EXPECT_THAT(other.hear(), HasSubstr("Un error se ha experimentado durante la actualización  del registro."));
  EXPECT_EQ(other.finish(), 0);
  EXPECT_EQ(count(PacLab), 0);
}

}  // namespace
}  // namespace cuvela::test
