#pragma once

#include "shared/browse.h"

namespace cuvela {

/// Brings the patients' states in line with their movements, as far as the movements windows have asked for it. Only a
/// patient whose state changes is written, since any write makes another station's open form lose its edits. A failure
/// closes the list.
void rewriteStates(Browse& browse);

}  // namespace cuvela
