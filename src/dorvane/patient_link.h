#pragma once

#include "dorvane/codes.h"
#include "runtime/store/data_file.h"

namespace cuvela {

/// A record's four fields that name a patient, whatever that record calls them.
struct PatientLink {
  Coded<Coverage>& coverage;
  Numeric<15>& affiliate;
  Text<3>& letter;
  Short& centre;
};

/// The beginning that most per-patient records share.
struct PatientChildRecord : Record {
  Coded<Coverage> CodigoMutual{this, "CodigoMutual"};
  Numeric<15> NroAfiliado{this, "NroAfiliado"};
  Text<3> Letra{this, "Letra"};
  Short CodCentro{this, "CodCentro"};

  PatientLink patient{CodigoMutual, NroAfiliado, Letra, CodCentro};
};

}  // namespace cuvela
