#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace cuvela {

/// A day number: 4 is 1 January 1801, and 0 is no date.
class Date {
 public:
  constexpr Date() = default;
  constexpr explicit Date(std::int32_t number) : number_{number} {}
  /// Rolls over: month 13 is January of the next year, day 0 the last day of the month before.
  Date(int day, int month, int year);
  /// Nothing unless that day exists, between the years 1801 and 9999.
  static std::optional<Date> exact(int day, int month, int year);

  constexpr std::int32_t number() const { return number_; }
  constexpr explicit operator bool() const { return number_ != 0; }

  // Each is 0 when there is no date.
  int day() const;
  int month() const;
  int year() const;
  /// 0 is Sunday.
  int weekday() const { return number_ % 7; }

  Date firstOfMonth() const;
  Date lastOfMonth() const;

  friend constexpr Date operator+(Date date, int days) { return Date{date.number_ + days}; }
  friend constexpr Date operator-(Date date, int days) { return Date{date.number_ - days}; }
  friend constexpr int operator-(Date later, Date earlier) { return later.number_ - earlier.number_; }
  // clang-tidy 14 reads the defaulted comparison as a null pointer constant.
  friend constexpr auto operator<=>(const Date&, const Date&) = default;  // NOLINT(modernize-use-nullptr)

 private:
  std::int32_t number_ = 0;
};

/// A time of day: hundredths of a second since midnight plus one, so that 0 is no time.
class Time {
 public:
  constexpr Time() = default;
  constexpr explicit Time(std::int32_t number) : number_{number} {}
  constexpr Time(int hour, int minute, int second = 0) : number_{((hour * 60 + minute) * 60 + second) * 100 + 1} {}

  constexpr std::int32_t number() const { return number_; }
  constexpr explicit operator bool() const { return number_ != 0; }

  constexpr int hour() const { return seconds() / 3600; }
  constexpr int minute() const { return seconds() / 60 % 60; }
  constexpr int second() const { return seconds() % 60; }

  friend constexpr auto operator<=>(const Time&, const Time&) = default;

 private:
  constexpr int seconds() const { return number_ > 0 ? (number_ - 1) / 100 : 0; }

  std::int32_t number_ = 0;
};

struct Age {
  enum class Unit { Days, Months, Years };

  int count = 0;
  Unit unit = Unit::Days;

  int years() const { return unit == Unit::Years ? count : 0; }
  bool operator==(const Age&) const = default;
};

/// Completed days under two months, completed months under two years, completed years from then on.
Age age(Date birth, Date on);

}  // namespace cuvela
