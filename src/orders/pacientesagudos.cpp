/*
 * Opens the list of the acute register through the browser both registers share.
 */
#include "cuvela/cuvela.h"
#include "orders/registers.h"

namespace cuvela {

void PACIENTESAGUDOS() { browseRegister(acuteRegister); }

}  // namespace cuvela
