#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/written_report.h"

namespace cuvela {

void REPINFPSICO(const PatientKey& patient, bool preview) {
  // The environmental report's page with larger titles, and "Centro" over the centre's name.
  constexpr BlockLook look{.title = {.points = 14, .bold = true, .underline = true},
                           .centreName = {.points = 14, .bold = true},
                           .centre = BlockLook::Centre::TitleAbove,
                           .boldProfessionalName = false};
  printWrittenReport("Informe Psicológico", InfSico, INF, patient, preview, look);
}

}  // namespace cuvela
