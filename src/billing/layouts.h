#pragma once

#include "billing/sheet.h"

namespace cuvela::billing {

/// Shows the concept of the module in the field beside its entry on the page; hides it when there is no such module.
void showConcept(Page& page, const Field& module);

}  // namespace cuvela::billing
