#pragma once

#include "billing/sheet.h"

namespace cuvela::billing {

/// The checks of "Aceptar" for the coverage's billing type and then for every one. Unlike other forms it runs all of
/// them, shows every message and leaves the focus on the last failure that names a control the user can see. A few
/// steps tidy the record as they go. False when any refused.
[[nodiscard]] bool ValidarFacturacionEspecial(const Sheet& sheet);

/// The count of ambulance transfers whose first amounts are not all given; 0 when they are, or the count is not a whole
/// number from 1 to 15.
int ControlarMontosAmbulancia();

/// Whether each voucher is complete or empty, lets the user drop an incomplete one, and matches the sessions of the
/// vouchers with those of the record and the patient. False when it refused.
[[nodiscard]] bool ValidarBonos();

}  // namespace cuvela::billing
