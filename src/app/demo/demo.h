#pragma once

namespace cuvela {

/// Adds to the starter data of a new folder plainly fictitious records that reach every window, and makes the first of
/// its centres the current one.
void fillWithDemoData();

}  // namespace cuvela
