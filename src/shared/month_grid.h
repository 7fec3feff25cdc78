#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "runtime/ui/control.h"
#include "runtime/values/date.h"

namespace cuvela {

/// In English, as all the calendars' texts are.
std::string_view monthName(int month);

/// The days of one month under their weekdays, Sunday first.
class MonthGrid {
 public:
  struct Heading {
    std::array<const char*, 7> names;
    Colour weekend = Colour::Default;
    Colour weekday = Colour::Default;
  };

  MonthGrid(const Heading& heading, const std::function<void(int day)>& onPress);
  MonthGrid(const MonthGrid&) = delete;
  MonthGrid& operator=(const MonthGrid&) = delete;

  /// Shows the month that `date` is in. Nothing is marked when it is too short for `markedDay`.
  void show(Date date, int markedDay);

  const Control& control() const { return grid_; }
  /// Those from the 1st to the 31st.
  const Controls& days() const { return days_; }

 private:
  Colour weekend_;
  Byte marked_;
  Grid grid_;
  Controls blanks_;
  Controls days_;
};

}  // namespace cuvela
