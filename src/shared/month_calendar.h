#pragma once

#include "runtime/ui/window.h"
#include "shared/month_grid.h"

namespace cuvela {

/// A calendar that closes with the day pressed. The arrows turn the months and the page keys the years, so the keyboard
/// reaches a day with Tab and picks it with Enter or the space bar.
class MonthCalendar {
 public:
  explicit MonthCalendar(Date start);

  /// Shows the grid with the controls that choose the month and the year. Returns the day picked, or no date when the
  /// calendar is left.
  Date run(const Control& beside, const Control& below = {});
  /// Follows a change of `month` or `year`, bringing both back into range first.
  void refresh();

  Long month;
  Long year;

 private:
  void turn(int months, int years);
  void limitYear();
  void show();
  void focusStartDay();
  void pick(int day);

  const Date start_;
  Date result_;
  MonthGrid grid_;
  Window window_{""};
};

}  // namespace cuvela
