#pragma once

#include "shared/browse.h"

namespace cuvela {

/// Bills a rise of a coverage's tariff for a period already billed: either turns every module's amounts into the
/// difference from those billed, keeping the full ones aside, or puts the full ones back. Ends the list unless it is
/// carried out.
void complementTariffs(Browse& list, Coverage coverage);

}  // namespace cuvela
