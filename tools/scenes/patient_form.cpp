/*
 * Pictures the patient form, one window in its adult and child variants, and WINNROAFI.
 */
#include "gallery.h"

namespace cuvela::test {

TEST_F(Gallery, PatientForm) {
  // The form changes the record held in PAC, so one is read first.
  ASSERT_TRUE(Pacientes.first({}).found());
  open(Request::Change, UPDATEPACIENTES);
  picture("updatepacientes");
  user.leave();

  for (const bool adult : {true, false}) {
    user.open([adult] { WINCAPACIDAD(adult); });
    picture(adult ? "wincapacidad-adult" : "wincapacidad-child");
    user.leave();
  }
  user.open([] { WINNROAFI("1234", coverage::Pami); });
  picture("winnroafi");
}

}  // namespace cuvela::test
