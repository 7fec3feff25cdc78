#pragma once

#include <functional>
#include <optional>

namespace cuvela::qt {
class Desktop;
}

// Procedures block in their own event loops, so a test is a script on a second thread. The two threads take turns: the
// script runs only while the program is idle, and may then read and write whatever it likes.
namespace cuvela::test {

qt::Desktop& desktop();

/// Runs `job` on the program's thread, and returns when the program is idle again. Exceptions come back to the caller.
void onGui(const std::function<void()>& job);

template <class Job>
auto fromGui(Job job) {
  std::optional<decltype(job())> result;
  onGui([&] { result = job(); });
  return *std::move(result);
}

/// Runs the program on this thread and `script` on another; returns what the script does.
int runScript(int argc, char** argv, const std::function<int()>& script);

}  // namespace cuvela::test
