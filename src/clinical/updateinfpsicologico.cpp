/*
 * Runs the shared written report form on InfSico, date first.
 */
#include "clinical/written_report.h"
#include "cuvela/cuvela.h"

namespace cuvela {

void UPDATEINFPSICOLOGICO() { runWrittenReportForm({InfSico, INF, "Informe Psicológico", false}); }

}  // namespace cuvela
