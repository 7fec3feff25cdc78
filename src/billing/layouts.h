#pragma once

#include "billing/sheet.h"

namespace cuvela::billing {

/// Shows the tab of the coverage's billing type with the controls that its group of coverages uses, under their
/// captions, and primes the fields that the group sets. It runs once, when the form opens.
void applyLayout(Sheet& sheet, bool inserting);

/// Shows the concept of the module in the field beside its entry on the page; hides it when there is no such module.
void showConcept(Page& page, const Field& module);

}  // namespace cuvela::billing
