#pragma once

#include <chrono>
#include <string>

#include "runtime/ui/control.h"

namespace cuvela {

/// A window of text alone, which closes by itself after `period`, or at once on a click anywhere on it.
void showTimedNotice(std::string caption, std::chrono::seconds period, const Control& text);

}  // namespace cuvela
