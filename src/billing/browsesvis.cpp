#include <string>

#include "cuvela/cuvela.h"
#include "dorvane/billing.h"
#include "dorvane/patients.h"
#include "runtime/values/strings.h"
#include "shared/browse.h"
#include "shared/patient_key.h"

namespace cuvela {

void BROWSESVIS(const PatientKey& patient) {
  WINPERIODOSVI();
  if (!GLO.periodoSVI) return;
  // Only the letter's first character keys the month's codes.
  const PatientKey key{patient.coverage, patient.affiliate, std::string{left(patient.letter, 1)}, patient.centre};
  Browse* list = nullptr;
  Browse browse{SVITRADITUM,
                {.caption = "Vista",
                 .form = UPSVISTRADITUM,
                 .filter = [key] { return belongsTo(SVI.patient, key) && is(SVI.Periodo, GLO.periodoSVI.value()); },
                 .files = {Pacientes},
                 // Before every call of the form, so that a new record never goes without its patient.
                 .patient = key,
                 .opensForm = true,
                 // Seen only behind the form, it closes as soon as the form is done with.
                 .afterForm = [&list](Request, bool) { list->close(); }},
                {column("Codigo Mutual", SVI.CodigoMutual, "n_5"), column("Nro Afiliado", SVI.NroAfiliado, "n_14"),
                 column("Letra", SVI.Letra, "s3"), column("Codigo Centro", SVI.CodCentro, "n_5B"),
                 column("Periodo", SVI.Periodo, "d14b")}};
  list = &browse;
  browse.run();
}

}  // namespace cuvela
