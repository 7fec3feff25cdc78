#include "app/demo/records.h"
#include "gallery.h"
#include "support/pdf.h"

namespace cuvela::test {

TEST_F(Gallery, Movements) {
  user.open([] { EGRESOS(demo::completePatient, 1); });
  picture("egresos");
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
    user.open([] { EGRESOS(demo::peritonealPatient, 1); }).type("Motivo de la baja:", reason);
    picture(name);
    user.leave();
  }
  user.open([] { EGRESOS(demo::dischargedPatient, 2); }).press("Agregar");
  picture("updateegresos-readmission");
}

TEST_F(Gallery, DischargeNotices) {
  const std::pair<const char*, Handler> windows[] = {
      {"winayuda", WINAYUDA},
      {"winayudacober", WINAYUDACOBER},
      {"winayudasesion", WINAYUDASESION},
      {"win9_10", WIN9_10},
  };
  for (const auto& [name, window] : windows) {
    user.open(window);
    picture(name);
    user.leave();
  }
}

TEST_F(Gallery, TransitOrders) {
  user.open(BROWSEOPT);
  picture("browseopt");
  user.press("Cambiar");
  picture("updateopt");
  user.leave();

  const PdfText text = printFromPreview(user, outputFile("optransito.pdf"), [] { OPTRANSITO(1); });
  EXPECT_EQ(text.pageCount(), 1);
}

}  // namespace cuvela::test
