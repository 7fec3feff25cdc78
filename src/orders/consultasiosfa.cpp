/*
 * Opens the shared register browser on the register of consultations.
 */
#include "cuvela/cuvela.h"
#include "orders/registers.h"

namespace cuvela {

void CONSULTASIOSFA() { browseRegister(consultationsRegister); }

}  // namespace cuvela
