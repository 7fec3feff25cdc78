/*
 * Defines each order buffer, then the file constructed with it, in that order.
 */
#include "dorvane/orders.h"

namespace cuvela {

PacientesAgudosRecord PAG;
DataFile PacientesAgudos{"PacientesAgudos", "PAG", PAG};

PractIndicadasOPRecord PRA;
DataFile PractIndicadasOP{"PractIndicadasOP", "PRA", PRA};

PAMIOPSRecord PAM9;
DataFile PAMIOPS{"PAMIOPS", "PAM9", PAM9};

}  // namespace cuvela
