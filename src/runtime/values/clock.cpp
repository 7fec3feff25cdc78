/*
 * Tells the date and the uptime from the system's clocks, or from a StoppedClock, which registers
 * itself for as long as it lives.
 */
#include "runtime/values/clock.h"

#include <ctime>

#include "runtime/values/require.h"

namespace cuvela {
namespace {

const StoppedClock* stopped = nullptr;

std::tm localTime() {
  const std::time_t now = std::time(nullptr);
  // Copied, because localtime hands out storage that it reuses.
  return *std::localtime(&now);
}

}  // namespace

Date today() {
  if (stopped) return stopped->date;
  const std::tm now = localTime();
  // A tm counts months from 0 and years from 1900: month 0 of year 125 is January 2025.
  return {now.tm_mday, now.tm_mon + 1, now.tm_year + 1900};
}

std::chrono::milliseconds uptime() {
  if (stopped) return stopped->elapsed;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

StoppedClock::StoppedClock(Date date) : date{date} {
  require(!stopped, "there is one clock");
  stopped = this;
}

StoppedClock::~StoppedClock() { stopped = nullptr; }

bool StoppedClock::inUse() { return stopped != nullptr; }

}  // namespace cuvela
