/*
 * Defines the clinical records and their data files, each record first because its file is
 * constructed with it. InfSico and InfAmb share a record type but have separate buffers.
 */
#include "dorvane/clinical.h"

namespace cuvela {

PacLabRecord PAC1;
DataFile PacLab{"PacLab", "PAC1", PAC1};

PacRelevamientosRecord PAC2;
DataFile PacRelevamientos{"PacRelevamientos", "PAC2", PAC2};

HClinicasRecord HCL;
DataFile HClinicas{"HClinicas", "HCL", HCL};

HClinicasCRecord HCL3;
DataFile HClinicasC{"HClinicasC", "HCL3", HCL3};

WrittenReportRecord INF;
DataFile InfSico{"InfSico", "INF", INF};
WrittenReportRecord AMB;
DataFile InfAmb{"InfAmb", "AMB", AMB};

EcografiaRecord ECO;
DataFile Ecografia{"Ecografia", "ECO", ECO};

CPDMovRecord CPD;
DataFile CPDMov{"CPDMov", "CPD", CPD};

}  // namespace cuvela
