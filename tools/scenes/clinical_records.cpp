#include "app/demo/records.h"
#include "gallery.h"
#include "shared/patient_key.h"

namespace cuvela::test {
namespace {

/// As the patient list leaves the patient whose records it opens.
void openFor(const PatientKey& chosen, void (*records)(const PatientKey&)) {
  (void)Pacientes.get(belongsTo(PAC.patient, chosen));
  records(chosen);
}

}  // namespace

TEST_F(Gallery, NewLaboratoryReport) {
  user.open([] { openFor(demo::peritonealPatient, LABORATORIO); });
  picture("updatelaboratorio-new");
  // A value too wide for its field, as a nurse sees it refused.
  user.type("Hematocrito:", "1234,5");
  picture("updatelaboratorio-refused");
  user.leave();
}

}  // namespace cuvela::test
