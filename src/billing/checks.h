#pragma once

#include "billing/sheet.h"

// Two checks of the special billing record that the billing types' rows call by name.

namespace cuvela::billing {

/// The count of ambulance transfers whose first amounts are not all given; 0 when they are, or the count is not a whole
/// number from 1 to 15.
int ControlarMontosAmbulancia();

/// Whether each voucher is complete or empty, lets the user drop an incomplete one, and matches the sessions of the
/// vouchers with those of the record and the patient. False when it refused.
[[nodiscard]] bool ValidarBonos();

}  // namespace cuvela::billing
