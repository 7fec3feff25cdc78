/*
 * Runs transact on work that succeeds, fails, refuses or is never begun, and checks the outcome,
 * the messages and that a province is stored only after a commit.
 */
#include "shared/transact.h"

#include "support/fixture.h"

namespace cuvela::test {
namespace {

using Transact = Fixture;

Status addProvince(int code) {
  Provincias.clear();
  PRO.CodProvincia = code;
  return Provincias.add();
}

TEST_F(Transact, StoresAllOrNothingAndReportsOnlyWhatTheWorkDidNotRefuse) {
  const struct {
    const char* name;
    std::function<WorkStatus()> work;
    std::optional<Operation> failing;
    Transacted::Outcome outcome;
    Error error;
    std::vector<std::string> said;
  } cases[] = {
      {"committed", [] { return addProvince(1); }, {}, Transacted::Committed, Error::None, {}},
      {"a failed step",
       [] {
         // This province is written before the failing one and must vanish with it.
         RETURN_IF_ERROR(addProvince(1));
         return reported(addProvince(2), "Error al agregar Provincia ");
       },
       Operation::Write,
       Transacted::Failed,
       Error::Driver,
       {"Error al agregar Provincia 90", "Error de Transacción - "}},
      {"refused, with its own notice",
       []() -> WorkStatus {
         RETURN_IF_ERROR(addProvince(1));
         notice("La provincia ya está cargada");
         return refused(Error::DuplicateKey);
       },
       {},
       Transacted::Refused,
       Error::DuplicateKey,
       {"La provincia ya está cargada"}},
      {"not begun",
       [] { return addProvince(1); },
       Operation::Begin,
       Transacted::Failed,
       Error::Driver,
       {"No se pudo comenzar 90", "Error de Transacción - "}},
  };
  for (const auto& each : cases) {
    // The second write fails, so that there is already one to undo; a begin fails at the first
    // try.
    if (each.failing) failAt(*each.failing, each.failing == Operation::Write ? 2 : 1);
    std::optional<Transacted> done;
    user.open([&] { done = transact(each.work, {.notBegun = "No se pudo comenzar ", .notBegunWithCode = true}); });
    for (const std::string& text : each.said) user.expectMessage(text);
    // No message may be left over: a refusal gets no transaction error on top of its own notice.
    EXPECT_EQ(user.message().text, "") << each.name;
    EXPECT_EQ(done->outcome, each.outcome) << each.name;
    EXPECT_EQ(done->status, each.error) << each.name;
    EXPECT_EQ(count(Provincias), each.outcome == Transacted::Committed ? 1 : 0) << each.name;
    // Neither a fault nor a row may reach the next case, which counts the provinces from zero.
    injectFaults({});
    sql("DELETE FROM Provincias");
  }
}

}  // namespace
}  // namespace cuvela::test
