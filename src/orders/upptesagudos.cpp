/*
 * Hands acuteRegister to editRegister(), which does the whole job here.
 */
#include "cuvela/cuvela.h"
#include "orders/registers.h"

namespace cuvela {

void UPPTESAGUDOS() { editRegister(acuteRegister); }

}  // namespace cuvela
