#pragma once

#include <chrono>

#include "runtime/values/date.h"

namespace cuvela {

Date today();
/// Time since some fixed moment; it never runs backwards. Timers count by it.
std::chrono::milliseconds uptime();

/// While one exists, the functions above answer from it and time passes only when it is told to.
class StoppedClock {
 public:
  explicit StoppedClock(Date date);
  ~StoppedClock();
  StoppedClock(const StoppedClock&) = delete;
  StoppedClock& operator=(const StoppedClock&) = delete;

  static bool inUse();

  Date date;
  std::chrono::milliseconds elapsed{};
};

}  // namespace cuvela
