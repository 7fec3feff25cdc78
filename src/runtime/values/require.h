#pragma once

#include <cstdio>
#include <cstdlib>

namespace cuvela {

/// Stops the program when one of its own rules is broken. On in every build: going on could damage records.
/// The place comes from builtins because clang 14, which builds the fuzzer, has no std::source_location.
inline void require(bool holds, const char* rule, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "%s:%d: broken rule: %s\n", file, line, rule);
  std::abort();
}

}  // namespace cuvela
