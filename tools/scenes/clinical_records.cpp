#include "app/demo/records.h"
#include "gallery.h"
#include "shared/patient_key.h"

namespace cuvela::test {
namespace {

const PatientKey& patient = demo::completePatient;

}  // namespace

TEST_F(Gallery, ClinicalRecords) {
  const std::pair<const char*, Handler> windows[] = {
      {"updatelaboratorio", [] { LABORATORIO(patient); }},
      {"updaterelevamientos", [] { RELEVAMIENTO(patient); }},
      {"updatehc", [] { WINHC(patient); }},
      {"updateinfpsicologico", [] { INFORMEPSICOLOGICO(patient); }},
      {"updateinfambiental", [] { INFORMEAMBIENTAL(patient); }},
      {"updateecorenal", [] { BROWSEECORENAL(patient); }},
  };
  for (const auto& [name, window] : windows) {
    user.open([window] {
      (void)Pacientes.get(belongsTo(PAC.patient, patient));
      window();
    });
    picture(name);
    user.press("Cancelar");
    picture(concat(name, "-list"));
    user.leave();
  }

  user.open([] { LABORATORIO({coverage::Pami, 99000000000200, "", demo::mainCentre}); });
  picture("updatelaboratorio-new");
  user.leave();
}

TEST_F(Gallery, ContinuityRecords) {
  user.open([] { BROWSECPD(patient); });
  picture("browsecpd");
  user.press("Cambiar");
  picture("formcpd");
  user.leave();
}

}  // namespace cuvela::test
