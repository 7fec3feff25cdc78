/*
 * Pictures the movement form for several reasons of discharge, and once more for a patient who is
 * already discharged.
 */
#include "app/demo/records.h"
#include "gallery.h"

namespace cuvela::test {

TEST_F(Gallery, Movements) {
  user.open([] { EGRESOS(demo::completePatient, 1); });
  user.press("Agregar").type("Motivo de la baja:", "15");
  picture("updateegresos-coverage");
  user.leave();

  const std::pair<const char*, const char*> reasons[] = {
      {"updateegresos-transplant", "7"},
      {"updateegresos-modality", "9"},
      {"updateegresos-transfer", "14"},
      {"updateegresos-correction", "16"},
  };
  for (const auto& [name, reason] : reasons) {
    // The reason is typed without pressing Agregar, so this patient's list has to open the form by
    // itself.
    user.open([] { EGRESOS(demo::peritonealPatient, 1); }).type("Motivo de la baja:", reason);
    picture(name);
    user.leave();
  }
  user.open([] { EGRESOS(demo::dischargedPatient, 2); }).press("Agregar");
  picture("updateegresos-readmission");
}

}  // namespace cuvela::test
