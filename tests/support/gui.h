#pragma once

#include <functional>
#include <optional>

class QColor;
class QWidget;

namespace cuvela::qt {
class Desktop;
}

// Procedures block in their own event loops, so a test is a script on a second thread. The two threads take turns: the
// script runs only while the program is idle, and may then read and write the program's records and variables. The
// widgets belong to the program's thread, so whatever reads or works them goes there through `onGui`.
namespace cuvela::test {

/// On the program's thread only; elsewhere it throws.
qt::Desktop& desktop();

/// Runs `job` on the program's thread, and returns when the program is idle again. Exceptions come back to the caller.
/// A job must not wait for anything itself, such as a dialog of its own: the script could never answer it.
void onGui(const std::function<void()>& job);

template <class Job>
auto fromGui(Job job) {
  std::optional<decltype(job())> result;
  onGui([&] { result = job(); });
  return *std::move(result);
}

/// How much of the widget is drawn in about that colour.
int pixelsIn(QWidget& widget, const QColor& colour);

/// Runs the program on this thread and `script` on another; returns what the script does.
int runScript(int argc, char** argv, const std::function<int()>& script);

}  // namespace cuvela::test
