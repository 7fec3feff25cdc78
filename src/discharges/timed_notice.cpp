/*
 * Hangs one closing handler on the timer and both mouse buttons of a local dialog, then runs it.
 */
#include "discharges/timed_notice.h"

#include "shared/dialog.h"

namespace cuvela {

void showTimedNotice(std::string caption, std::chrono::seconds period, const Control& text) {
  Dialog window{std::move(caption)};
  const Handler close = [&window] { window.close(); };
  window.setTimer(period, close);
  window.onClick(close);
  window.onRightClick(close);
  window.run(text);
}

}  // namespace cuvela
