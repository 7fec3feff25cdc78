#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ranges>

namespace cuvela {

/// Stops the program when one of its own rules is broken. On in every build: going on could damage records.
/// The place comes from builtins because clang 14, which builds the fuzzer, has no std::source_location.
inline void require(bool holds, const char* rule, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "%s:%d: broken rule: %s\n", file, line, rule);
  std::abort();
}

/// The first element of a table whose projection is `key`, where the table must hold every key it is asked for: a
/// missing one stops the program rather than read past the end.
template <std::ranges::forward_range Table, class Key, class Projection = std::identity>
std::ranges::range_reference_t<Table> mustFind(Table& table, const Key& key, Projection projection = {},
                                               const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  const auto found = std::ranges::find(table, key, projection);
  require(found != std::ranges::end(table), "the table holds every key that is looked up in it", file, line);
  return *found;
}

}  // namespace cuvela
