/*
 * Defines the records of the centre, coverage and tariff tables and the data files bound to them.
 * Each record precedes its file because objects in one source file are constructed in order.
 */
#include "dorvane/centres.h"

namespace cuvela {

CentrosRecord CEN;
DataFile Centros{"Centros", "CEN", CEN};
CentrosRecord ALI;
// Constructed from Centros, so it has to stay below it.
DataFile AliasCentros{Centros, "ALI", ALI};

CentreChildRecord AUD;
DataFile Auditoria{"Auditoria", "AUD", AUD};
CentreChildRecord CEN7;
DataFile CentrosAux{"CentrosAux", "CEN7", CEN7};

CateAfiRecord CAT;
DataFile CateAfi{"CateAfi", "CAT", CAT};
CateAfiRecord ALI10;
DataFile AliasCategorias{CateAfi, "ALI10", ALI10};

MutHistoricosRecord MTV;
DataFile MutHistoricos{"MutHistoricos", "MTV", MTV};

ModulosRecord MOD;
DataFile Modulos{"Modulos", "MOD", MOD};
ModulosRecord ALI29;
DataFile AliasModulos{Modulos, "ALI29", ALI29};

SucPamiRecord SUC;
DataFile SucPami{"SucPami", "SUC", SUC};

PAMIMotOPRecord PAM7;
DataFile PAMIMotOP{"PAMIMotOP", "PAM7", PAM7};

PAMIPracticasRecord PAM8;
DataFile PAMIPracticas{"PAMIPracticas", "PAM8", PAM8};

}  // namespace cuvela
