#pragma once

#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace cuvela {

/// Stops the program when one of its own rules is broken. On in every build: going on could damage records.
inline void require(bool holds, const char* rule, std::source_location at = std::source_location::current()) {
  if (holds) return;
  std::fprintf(stderr, "%s:%u: broken rule: %s\n", at.file_name(), static_cast<unsigned>(at.line()), rule);
  std::abort();
}

}  // namespace cuvela
