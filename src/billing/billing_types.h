#pragma once

#include "billing/sheet.h"
#include "dorvane/codes.h"

// What the special billing form does by the coverage's billing type and by the coverage itself.

namespace cuvela::billing {

/// The tab of the billing type's own controls; the first tab for one without a layout.
Page& pageOf(Sheet& sheet, BillingType type);
const Page& pageOf(const Sheet& sheet, BillingType type);

/// Shows the tab of the coverage's billing type with the controls that its group of coverages uses, under their
/// captions, and primes the fields that the group sets. It runs once, when the form opens.
void applyLayout(Sheet& sheet, bool inserting);

/// Makes the controls that follow a change of another do so while the form is open.
void followChanges(Sheet& sheet);

/// The checks of "Aceptar" for the coverage's billing type and then for every one. Unlike other forms it runs all of
/// them, shows every message and leaves the focus on the last failure that names a control the user can see. A few
/// steps tidy the record as they go. False when any refused.
[[nodiscard]] bool ValidarFacturacionEspecial(const Sheet& sheet);

/// What the coverage does, whatever its billing type, to a new record before the layout, and before and after a
/// record passes its checks and is stored.
void primeNewRecord(int coverage);
void beforeSaving();
void afterSaving();

}  // namespace cuvela::billing
