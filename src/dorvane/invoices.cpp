/*
 * Pairs each billing buffer with its file, the buffer first because the file is constructed with
 * it.
 */
#include "dorvane/invoices.h"

namespace cuvela {

FacCueRecord FAC1;
DataFile FacCue{"FacCue", "FAC1", FAC1};
// Same layout as FAC1, but for a separate file, not an alias.
FacCueRecord FAC11;
DataFile FacCueAsoc{"FacCueAsoc", "FAC11", FAC11};

FacCueConfRecord FCCU;
DataFile FacCueConf{"FacCueConf", "FCCU", FCCU};

CentreChildRecord FAC2;
DataFile FactAsoc{"FactAsoc", "FAC2", FAC2};

CentreChildRecord FAC;
DataFile FactCab{"FactCab", "FAC", FAC};

CentreChildRecord FCC;
DataFile FactConf{"FactConf", "FCC", FCC};

CentreChildRecord FCCU1;
DataFile IMPFacCue{"IMPFacCue", "FCCU1", FCCU1};

}  // namespace cuvela
