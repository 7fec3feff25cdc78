#include "shared/places.h"

#include "dorvane/reference.h"

namespace cuvela {

bool readLocality(int order, int postalCode) {
  Ciudad.clear();
  CIU.ORDEN = order;
  CIU.CODPOSTAL = postalCode;
  return static_cast<bool>(Ciudad.get(CIU.KeyOrdenCodPostal));
}

bool readProvince(int code) {
  Provincias.clear();
  PRO.CodProvincia = code;
  return static_cast<bool>(Provincias.get(PRO.KeyCodProvincia));
}

}  // namespace cuvela
