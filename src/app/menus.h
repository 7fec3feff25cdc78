/*
 * Declares the function that builds the main window's menu tree.
 */
#pragma once

#include <vector>

#include "runtime/ui/screen.h"

namespace cuvela {

std::vector<MenuItem> mainMenus(Handler quit);

}  // namespace cuvela
