/*
 * Lets the user turn through months and years and returns the day picked. The keys and the
 * caller's controls alter `month` and `year` and then go through refresh(), which brings both into
 * range before the grid is drawn. Picking a day stores the date and closes the window, so closing
 * it by a right click leaves the result empty.
 */
#include "shared/month_calendar.h"

#include <algorithm>

#include "runtime/values/clock.h"

namespace cuvela {
namespace {

constexpr int firstYear = 1801;
constexpr int lastYear = 2099;

struct Turn {
  const char* key;
  int months = 0;
  int years = 0;
};

constexpr Turn turns[] = {{"Up", -1}, {"Left", -1}, {"Down", 1}, {"Right", 1}, {"PgUp", 0, -1}, {"PgDown", 0, 1}};

}  // namespace

MonthCalendar::MonthCalendar(Date start)
    : start_{start ? start : today()},
      grid_{{{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}, Colour::Red, Colour::Blue}, [this](int day) { pick(day); }} {
  // Both fields are declared before `start_`, so an initialiser for them would read it before it
  // had a value.
  month = start_.month();
  year = start_.year();
}

Date MonthCalendar::run(const Control& beside, const Control& below) {
  for (const Turn& each : turns) window_.onKey(each.key, [this, each] { turn(each.months, each.years); });
  window_.onRightClick([this] { window_.close(); });
  window_.onOpen([this] {
    show();
    focusStartDay();
  });
  window_.run(Rows{Columns{grid_.control(), beside}, below});
  return result_;
}

// Carries the month into the year before the year is limited, since the carry itself can leave the
// range: month 13 of 2099 becomes January 2100, which limitYear() turns into January 2099 with a
// notice.
void MonthCalendar::refresh() {
  if (month > 12) {
    month = 1;
    year += 1;
  } else if (month < 1) {
    month = 12;
    year += -1;
  }
  limitYear();
  show();
}

void MonthCalendar::turn(int months, int years) {
  month += months;
  year += years;
  refresh();
  focusStartDay();
}

void MonthCalendar::limitYear() {
  const int wanted = year;
  year = std::clamp(wanted, firstYear, lastYear);
  if (year == wanted) return;
  const char* dates = wanted < firstYear ? "dates before the year 1801" : "dates after the year 2099";
  notice(concat("You cannot use the calendar for", "|", dates), "Date Out Of Range", Sign::Information);
}

void MonthCalendar::show() {
  window_.setCaption(concat(monthName(month), " ", int{year}));
  grid_.show({1, month, year}, start_.day());
}

void MonthCalendar::focusStartDay() {
  // A start day of 31 focuses the 28th in February 2023, at index 27, because the tiles count from
  // 0.
  const int lastDay = Date{1, month, year}.lastOfMonth().day();
  grid_.days().at(std::min(start_.day(), lastDay) - 1).focus();
}

void MonthCalendar::pick(int day) {
  result_ = {day, month, year};
  window_.close();
}

}  // namespace cuvela
