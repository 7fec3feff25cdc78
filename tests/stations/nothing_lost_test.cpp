// Real stations, each a process of its own, on one data folder.

#include <random>

#include "runtime/store/transaction.h"
#include "shared/patient_key.h"
#include "shared/safe_write.h"
#include "support/fixture.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool slowBuild = true;
#else
constexpr bool slowBuild = false;
#endif

constexpr int patients = 4;
constexpr int monthsOfContinuity = 3;

std::vector<RowId> patientRows() {
  std::vector<RowId> rows;
  (void)Pacientes.forEach({}, [&] { rows.push_back(Pacientes.position().row); });
  return rows;
}

/// Calls `write` on the program's thread as a window would, and answers the message that it may show with Ok. The
/// message's text, or empty.
std::string writeAsAWindow(User& user, const std::function<void()>& write) {
  user.open(write);
  std::string text = user.message().text;
  if (!text.empty()) user.expectMessage("");
  return text;
}

/// Raises a patient's prescribed sessions by one, as a station that rereads it after a conflict.
bool bump(RowId row) {
  for (;;) {
    if (!Pacientes.reget(row)) return false;
    PAC.SESIONES.assign(PAC.SESIONES.value().toInteger() + 1);
    Transaction transaction{2s};
    const Status written = Pacientes.put();
    if (written == Error::Changed) continue;
    return written && transaction.commit();
  }
}

/// Gives a patient another affiliate number while holding it, as the patient form does.
bool changeKey(User& user, RowId row, std::int64_t affiliate) {
  if (!Pacientes.reget(row) || !Pacientes.hold(200ms)) return false;
  if (!Pacientes.reget(row)) return false;
  const Links before = KEEPLINKS(Pacientes);
  PAC.NroAfiliado.assign(affiliate);
  UpdateResult result = UpdateResult::Failed;
  const std::string message = writeAsAWindow(user, [&] { result = SAFEUPDATE(Pacientes, before, false); });
  Pacientes.release();
  if (!message.empty() && message.find("cambiado por otra estación") == std::string::npos) {
    throw std::runtime_error{"unexpected message: " + message};
  }
  return result == UpdateResult::Stored;
}

void numberAConsultation(User& user, const std::string& name) {
  user.open(CONSULTASIOSFA).press("Agregar").type("Nombre:", name).type("Nro. de Consultas a facturar:", "1");
  user.press("Aceptar").press("Salir").expectWindow("");
}

const Station::Part worker{"worker", [](const Station::Arguments& arguments) {
                             const int station = std::stoi(arguments.at(0));
                             const int operations = std::stoi(arguments.at(1));
                             GLO.Cuenta = 1;
                             StoppedClock clock{Date{15, 6, 2024}};
                             User user{clock};
                             std::mt19937 random(static_cast<unsigned>(station));
                             const std::vector<RowId> rows = patientRows();
                             int bumps = 0;
                             int numbers = 0;
                             for (int i = 0; i < operations; ++i) {
                               const RowId row = rows[random() % rows.size()];
                               const unsigned choice = random() % 10;
                               if (choice < 5) {
                                 bumps += bump(row);
                               } else if (choice < 8) {
                                 (void)changeKey(user, row, 1'000'000 * (station + 1) + i);
                               } else {
                                 numberAConsultation(user, concat("ESTACION ", station, " ", i));
                                 ++numbers;
                               }
                             }
                             Station::say(concat(bumps, " ", numbers));
                           }};

class NothingLost : public Fixture {
 protected:
  NothingLost() {
    given(Mutuales, {{MUT.CODIGO, coverage::Iosfa}, {MUT.NOMBRE, "IOSFA"}});
    for (int affiliate = 1; affiliate <= patients; ++affiliate) {
      const PatientKey patient{coverage::Pami, affiliate, "", 1};
      givenPatient({}, patient);
      givenChildren(patient);
    }
  }

  /// Adds a patient's records in the files that follow a change of its key.
  static void givenChildren(const PatientKey& patient) {
    for (int month = 1; month <= monthsOfContinuity; ++month) {
      given(CPDMov, of(CPD.patient, patient) + Values{{CPD.Periodo, Date{1, month, 2024}}});
    }
    given(PacLab, of(PAC1.patient, patient));
    given(HClinicas, of(HCL.patient, patient));
  }

  /// Records of the patients' files that have no patient.
  static int orphans() {
    int found = 0;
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

  static void expectSound() {
    EXPECT_EQ(stored("PRAGMA integrity_check"), "ok");
    for (const RowId row : patientRows()) {
      ASSERT_TRUE(Pacientes.reget(row));
      EXPECT_TRUE(Pacientes.hold(0s)) << "a hold was left on patient " << row;
      Pacientes.release();
    }
  }
};

TEST_F(NothingLost, EightStationsChangingTheSamePatientsAndNumberingAtOnce) {
  constexpr int stations = 8;
  constexpr int operationsEach = (slowBuild ? 1'000 : 2'000) / stations;
  std::vector<std::unique_ptr<Station>> running;
  for (int station = 0; station < stations; ++station) {
    running.push_back(std::make_unique<Station>(worker, Station::Arguments{concat(station), concat(operationsEach)}));
  }
  int bumps = 0;
  int numbers = 0;
  for (const auto& station : running) {
    const auto said = split(station->hear(), ' ');
    ASSERT_EQ(said.size(), 2u) << "a station did not finish its work";
    bumps += std::stoi(std::string{said[0]});
    numbers += std::stoi(std::string{said[1]});
    EXPECT_EQ(station->finish(), 0);
  }

  EXPECT_EQ(stored("SELECT sum(SESIONES) FROM Pacientes"), concat(bumps));
  EXPECT_EQ(stored("SELECT count(*), count(DISTINCT NROREGISTRO), min(NROREGISTRO), max(NROREGISTRO) FROM "
                   "PacientesAgudos WHERE NOMBRE LIKE 'ESTACION %'"),
            concat(numbers, "|", numbers, "|1|", numbers));
  EXPECT_EQ(count(PacientesAgudos), numbers) << "a placeholder was left";
  EXPECT_EQ(count(CPDMov) + count(PacLab) + count(HClinicas), patients * (monthsOfContinuity + 2));
  EXPECT_EQ(orphans(), 0);
  expectSound();
}

}  // namespace
}  // namespace cuvela::test
