/*
 * Defines each record buffer before its file; AliasEgresos is built on Egresos with a separate
 * buffer.
 */
#include "dorvane/discharges.h"

namespace cuvela {

EgresosRecord EGR;
DataFile Egresos{"Egresos", "EGR", EGR};
EgresosRecord AEg;
DataFile AliasEgresos{Egresos, "AEg", AEg};

NumeradorRecord NUM;
DataFile Numerador{"Numerador", "NUM", NUM};

OPTMovRecord OPT;
DataFile OPTMov{"OPTMov", "OPT", OPT};

}  // namespace cuvela
