/*
 * Shows a month in which one day is always selected and returns that day, or no date when
 * cancelled. The keys, the side buttons and the first press on a day all end in select(), which
 * redraws the grid and focuses OK. A second press on the same day, or OK, closes the window with
 * the selection as it stands.
 */
#include "runtime/ui/window.h"
#include "runtime/values/clock.h"
#include "runtime/values/strings.h"
#include "shared/calendars.h"
#include "shared/month_grid.h"

namespace cuvela {
namespace {

struct Move {
  const char* key;
  int days = 0;
  int months = 0;
};

constexpr Move moves[] = {
    {"Left", -1},          {"Right", 1},           {"Up", -7}, {"Down", 7}, {"PgUp", 0, -1}, {"PgDown", 0, 1},
    {"Ctrl+PgUp", 0, -12}, {"Ctrl+PgDown", 0, 12},
};

class DayCalendar {
 public:
  DayCalendar(std::string_view caption, Date opening) : window_{std::string{caption}} {
    for (const Move& move : moves) window_.onKey(move.key, [this, move] { moveBy(move.days, move.months); });
    window_.onKey("Home", [this, opening] { select(opening); });
    window_.onKey("Esc", [this] { cancel(); });
    // A click that reaches the window forgets the first press, so the next press on that day only
    // marks it again.
    window_.onClick([this] { lastPressed_ = {}; });
    for (const Control& day : grid_.days()) day.mouseOnly();
    selected_ = opening;
  }

  Date run() {
    window_.onOpen([this] { select(selected_); });
    window_.run(Rows{
        label([this] { return longDate(); }).style(Style::Title),
        Columns{
            grid_.control(),
            Sidebar{
                Line{monthButton(Icon::Previous, "Previous month", -1), monthButton(Icon::Next, "Next month", 1)},
                button("&Today", Icon::Calendar, [this] { select(today()); }),
                stretch(),
                button("&Cancel", Icon::Cancel, [this] { cancel(); }),
                ok_,
            },
        },
    });
    // The selection holds a date even after a cancel, so the flag alone tells the two endings
    // apart.
    return cancelled_ ? Date{} : selected_;
  }

 private:
  Control monthButton(Icon icon, std::string tip, int months) {
    return button("", icon, [this, months] { moveBy(0, months); }).tip(std::move(tip)).width(4).mouseOnly();
  }

  std::string longDate() const {
    return concat(monthName(selected_.month()), " ", selected_.day(), ", ", selected_.year());
  }

  void select(Date date) {
    selected_ = date;
    // Moving by key or button between two presses makes the next press count as a first one.
    lastPressed_ = {};
    grid_.show(date, date.day());
    ok_.focus();  // so that Enter chooses the day, whichever button moved it
  }

  void moveBy(int days, int months) {
    // The sums may leave the month or the year: a day after 31 January asks for day 32, and
    // Ctrl+PgUp in March for month -9. The selection moves only if Date::exact accepts the
    // resulting date, and otherwise stays.
    const Date date{selected_.day() + days, selected_.month() + months, selected_.year()};
    if (Date::exact(date.day(), date.month(), date.year())) select(date);
  }

  /// The first press on a day marks it, and the second chooses it.
  void press(int day) {
    const Date date{day, selected_.month(), selected_.year()};
    if (date == lastPressed_) return window_.close();
    select(date);
    // Set after select(), which clears it.
    lastPressed_ = date;
  }

  void cancel() {
    cancelled_ = true;
    window_.close();
  }

  Date selected_;
  Date lastPressed_;
  bool cancelled_ = false;
  MonthGrid grid_{{{"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"}, Colour::Maroon}, [this](int day) { press(day); }};
  Window window_;
  // Kept as a member because select() has to focus the same button that run() lays out.
  Control ok_ = button("&OK", Icon::Accept, [this] { window_.close(); }).asDefault();
};

}  // namespace

Date PICKDATE(std::string_view Title, Date StartDate) {
  return DayCalendar{clip(Title).empty() ? "Calendar" : clip(Title), StartDate ? StartDate : today()}.run();
}

}  // namespace cuvela
