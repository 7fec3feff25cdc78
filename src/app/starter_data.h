#pragma once

namespace cuvela {

/// Gives a new data folder the codes that the program itself relies on. It does nothing to one that has been used.
void addStarterData();

}  // namespace cuvela
