#pragma once

namespace cuvela {

/// Fills a new data folder with plainly fictitious records that reach every window.
void fillWithDemoData();

}  // namespace cuvela
