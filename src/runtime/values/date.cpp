/*
 * Converts between day numbers and calendar dates by way of std::chrono, and works out ages from
 * them.
 */
#include "runtime/values/date.h"

#include <algorithm>
#include <chrono>

namespace cuvela {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days dayZero = chrono::year{1800} / 12 / 28;

chrono::year_month_day civil(Date date) { return dayZero + chrono::days{date.number()}; }

}  // namespace

Date::Date(int day, int month, int year) {
  // Only the month rolls over here; the day is then added as a plain count, so day 0 of month 3 in
  // 2024 is 29 February.
  const chrono::sys_days first = (chrono::year{year} / 1 + chrono::months{month - 1}) / 1;
  number_ = static_cast<std::int32_t>((first - dayZero).count()) + day - 1;
}

std::optional<Date> Date::exact(int day, int month, int year) {
  if (year < 1801 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const Date date{day, month, year};
  // The constructor rolls 31 April over to 1 May, whose day is 1 and not 31, so that date is
  // turned down.
  return date.day() == day ? std::optional{date} : std::nullopt;
}

int Date::day() const { return *this ? static_cast<int>(unsigned{civil(*this).day()}) : 0; }
int Date::month() const { return *this ? static_cast<int>(unsigned{civil(*this).month()}) : 0; }
int Date::year() const { return *this ? int{civil(*this).year()} : 0; }

Date Date::firstOfMonth() const { return *this ? Date{1, month(), year()} : Date{}; }
Date Date::lastOfMonth() const { return *this ? Date{0, month() + 1, year()} : Date{}; }

Age age(Date birth, Date on) {
  // A month counts once its day is reached: 31 January to 1 March 2024 makes 1 month, so the age
  // is given as 30 days.
  const int months = (on.year() - birth.year()) * 12 + on.month() - birth.month() - (on.day() < birth.day() ? 1 : 0);
  if (months >= 24) return {months / 12, Age::Unit::Years};
  if (months >= 2) return {months, Age::Unit::Months};
  return {std::max(0, on - birth), Age::Unit::Days};
}

}  // namespace cuvela
