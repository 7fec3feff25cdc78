/*
 * Each read clears the file's buffer, sets the key fields and then gets the record by that key.
 */
#include "shared/places.h"

#include "dorvane/reference.h"

namespace cuvela {

Read readLocality(int order, int postalCode) {
  Ciudad.clear();
  CIU.ORDEN = order;
  CIU.CODPOSTAL = postalCode;
  return Ciudad.get(CIU.KeyOrdenCodPostal);
}

Read readProvince(int code) {
  Provincias.clear();
  PRO.CodProvincia = code;
  return Provincias.get(PRO.KeyCodProvincia);
}

}  // namespace cuvela
