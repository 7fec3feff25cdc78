#pragma once

#include "shared/browse.h"

namespace cuvela {

/// Asks, and then deletes the list's highlighted patient with the clinical records, movements, transit orders and
/// special billing: all or nothing. A failed deletion closes the list.
void deleteHighlightedPatient(Browse& browse);

}  // namespace cuvela
