/*
 * Tests the decimal count against each whole number from 1 to 15, so 2.5 or 16 matches none and no
 * amount is read.
 */
#include "billing/checks.h"
#include "dorvane/billing.h"

namespace cuvela::billing {

int ControlarMontosAmbulancia() {
  const Decimal count = PAC3.SesionesAmbulancia;
  for (int transfers = 1; transfers <= 15; ++transfers) {
    if (count != Decimal{transfers}) continue;
    for (int amount = 0; amount < transfers; ++amount) {
      if (PAC3.MontoAmbulancia[amount] == 0) return transfers;
    }
    return 0;
  }
  return 0;
}

}  // namespace cuvela::billing
