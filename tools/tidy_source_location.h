// clang 14 cannot build the standard library's std::source_location, which clang-tidy then reports on every file that
// uses it. This stands in for it, for clang-tidy alone.
#pragma once
#define _GLIBCXX_SRCLOC 1

namespace std {
struct source_location {
  static constexpr source_location current() noexcept { return {}; }
  constexpr unsigned line() const noexcept { return 0; }
  constexpr unsigned column() const noexcept { return 0; }
  constexpr const char* file_name() const noexcept { return ""; }
  constexpr const char* function_name() const noexcept { return ""; }
};
}  // namespace std
