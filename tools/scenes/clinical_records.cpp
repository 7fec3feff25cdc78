#include "app/demo/records.h"
#include "gallery.h"
#include "shared/patient_key.h"

namespace cuvela::test {
namespace {

const PatientKey& patient = demo::completePatient;

/// As the patient list leaves the patient whose records it opens.
void openFor(const PatientKey& chosen, void (*records)(const PatientKey&)) {
  (void)Pacientes.get(belongsTo(PAC.patient, chosen));
  records(chosen);
}

}  // namespace

TEST_F(Gallery, ClinicalRecords) {
  const std::pair<const char*, void (*)(const PatientKey&)> windows[] = {
      {"updatelaboratorio", LABORATORIO},
      {"updaterelevamientos", RELEVAMIENTO},
      {"updatehc", WINHC},
      {"updateinfpsicologico", INFORMEPSICOLOGICO},
      {"updateinfambiental", INFORMEAMBIENTAL},
      {"updateecorenal", BROWSEECORENAL},
  };
  for (const auto& [name, records] : windows) {
    user.open([records] { openFor(patient, records); });
    picture(name);
    user.press("Cancelar");
    picture(concat(name, "-list"));
    user.leave();
  }

  user.open([] { openFor(demo::peritonealPatient, LABORATORIO); });
  picture("updatelaboratorio-new");
  // A value too wide for its field, as a nurse sees it refused.
  user.type("Hematocrito:", "1234,5");
  picture("updatelaboratorio-refused");
  user.leave();
}

TEST_F(Gallery, ContinuityRecords) {
  user.open([] { openFor(patient, BROWSECPD); });
  picture("browsecpd");
  user.press("Cambiar");
  picture("formcpd");
  user.leave();
}

}  // namespace cuvela::test
