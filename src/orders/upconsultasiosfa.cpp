/*
 * Opens the edit form of the consultations register, new or existing record.
 */
#include "cuvela/cuvela.h"
#include "orders/registers.h"

namespace cuvela {

void UPCONSULTASIOSFA() { editRegister(consultationsRegister); }

}  // namespace cuvela
