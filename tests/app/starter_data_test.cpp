/*
 * Checks the data that a new folder starts with: that it is added whole or not at all, only once,
 * and that the demonstration data can be built on top of it. The rule of adding it once is also
 * tried with two stations that open the same empty folder together.
 */
#include "app/starter_data.h"

#include "app/demo/demo.h"
#include "app/demo/records.h"
#include "app/main_program.h"
#include "runtime/system/paths.h"
#include "shared/cuit.h"
#include "support/fixture.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

using StarterData = Fixture;

// Reports ready, then waits to be told to go on, so that the test decides when the folder is
// opened. It says started only after openDataFolder has returned.
const Station::Part starter{"starter", [](const Station::Arguments& arguments) {
                              Station::say("ready");
                              Station::listen();
                              openDataFolder(toPath(arguments.at(0)));
                              Station::say("started");
                            }};

TEST_F(StarterData, IsAddedWholeOrNotAtAllAndOnlyToANewFolder) {
  failAt(Operation::Write, 1, &Mutuales);
  user.open(addStarterData).expectMessage("Error de Transacción");
  EXPECT_THAT(everything(), IsEmpty());

  user.open(addStarterData);
  EXPECT_EQ(count(Provincias, "CodProvincia BETWEEN 1 AND 24"), 24);
  // Two emptied tables do not make the folder new again, so the next call must leave them empty,
  // even with another station holding the database.
  sql("DELETE FROM Mutuales; DELETE FROM Ayuda");
  const auto before = everything();
  const DatabaseLock anotherStationWriting;
  user.open(addStarterData);
  EXPECT_EQ(everything(), before);
}

TEST_F(StarterData, TwoStationsMayStartTogetherOnAnEmptyFolder) {
  const auto empty = folder / "nueva";
  std::filesystem::create_directory(empty);
  Station first{starter, {toText(empty)}};
  Station second{starter, {toText(empty)}};
  // Both stations must be waiting before either is told to go; a single loop over all three steps
  // would run them one after the other.
  for (Station* station : {&first, &second}) ASSERT_EQ(station->hear(), "ready");
  for (Station* station : {&first, &second}) station->tell("go");
  for (Station* station : {&first, &second}) EXPECT_EQ(station->hear(), "started");

  useDataFolder(empty);
  EXPECT_EQ(count(Mutuales), 1);
  EXPECT_EQ(count(MotivosEgresos), 22);
}

TEST_F(StarterData, TheDemoBuildsOnItWithPatientsThatTheirFormAccepts) {
  user.open(addStarterData).open(fillWithDemoData);
  EXPECT_GE(count(Pacientes), 30);
  ASSERT_TRUE(Pacientes.forEach({}, [&] {
    SCOPED_TRACE(PAC.NOMBRE.text());
    // This patient's form answers with a message about the death instead of taking changes, so it
    // is checked for that and left.
    if (PAC.NroAfiliado == demo::deceasedPatient.affiliate) {
      open(Request::Change, UPDATEPACIENTES).expectMessage("dado de baja por fallecimiento");
      return user.leave();
    }
    // Accepting the form unchanged puts the demo record through the form's own checks; a refusal
    // shows the message as the reason.
    open(Request::Change, UPDATEPACIENTES).press("Aceptar");
    EXPECT_EQ(GlobalResponse, Response::Completed) << user.message().text;
    user.leave();
  }));
  for (const std::string& number : sql("SELECT CUIT FROM Centros")) {
    EXPECT_EQ(faultOfCuit(number), CuitFault::None) << number;
  }
}

}  // namespace
}  // namespace cuvela::test
