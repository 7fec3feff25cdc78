/*
 * Defines three billing records, each ahead of the data file constructed with it.
 */
#include "dorvane/billing.h"

namespace cuvela {

PacModulRecord PAC3;
DataFile PacModul{"PacModul", "PAC3", PAC3};

CtrlWebRecord CTR2;
DataFile CtrlWeb{"CtrlWeb", "CTR2", CTR2};

SVITRADITUMRecord SVI;
DataFile SVITRADITUM{"SVITRADITUM", "SVI", SVI};

}  // namespace cuvela
