#pragma once

#include "dorvane/orders.h"
#include "shared/form.h"

namespace cuvela {

enum class DateSequence { InOrder, Repeated, OutOfOrder };

/// Any date that repeats an earlier one counts, whatever follows it. A date after an empty slot is never out of order.
DateSequence sequenceOf(const Repeated<DateField, 30>& dates);

/// The checks of "Aceptar" on the order in `PRA`, against PAMI's order and the patient's dialysis type. False stops
/// the save; the form stays as the user left it.
bool checkOrder(Form& form);

}  // namespace cuvela
