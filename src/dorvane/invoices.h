#pragma once

#include "dorvane/centres.h"
#include "dorvane/patient_link.h"
#include "runtime/store/data_file.h"

namespace cuvela {

/// A patient's line in the monthly billing. The main program writes these files; the library only keeps their links.
struct FacCueRecord : Record {
  Short CodigoCentro{this, "CodigoCentro"};
  Coded<Coverage> CodigoMutual{this, "CodigoMutual"};
  Numeric<15> NroAfiliado{this, "NroAfiliado"};
  Text<3> Letra{this, "Letra"};

  PatientLink patient{CodigoMutual, NroAfiliado, Letra, CodigoCentro};

  Key KeyMutualAfiliado{this, "KeyMutualAfiliado", {CodigoMutual, NroAfiliado, Letra, CodigoCentro}};
};
extern FacCueRecord FAC1;
extern DataFile FacCue;
extern FacCueRecord FAC11;
extern DataFile FacCueAsoc;

/// A billing line that is linked to its centre as well as to its patient.
struct FacCueConfRecord : FacCueRecord {
  Key KeyCodigoCentro{this, "KeyCodigoCentro", {CodigoCentro}};
};
extern FacCueConfRecord FCCU;
extern DataFile FacCueConf;

// The billing files that are linked only to their centre.
extern CentreChildRecord FAC2;
extern DataFile FactAsoc;
extern CentreChildRecord FAC;
extern DataFile FactCab;
extern CentreChildRecord FCC;
extern DataFile FactConf;
extern CentreChildRecord FCCU1;
extern DataFile IMPFacCue;

}  // namespace cuvela
