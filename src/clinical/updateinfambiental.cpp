/*
 * Runs the shared written report form on InfAmb, signer first.
 */
#include "clinical/written_report.h"
#include "cuvela/cuvela.h"

namespace cuvela {

void UPDATEINFAMBIENTAL() { runWrittenReportForm({InfAmb, AMB, "Informe Ambiental", true}); }

}  // namespace cuvela
