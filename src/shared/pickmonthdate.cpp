/*
 * Builds the month and year buttons around a MonthCalendar and returns the day picked in it. Each
 * button changes the calendar's field and then calls refresh(), which limits the year and redraws
 * the grid. The buttons hold a reference to the calendar, so they must not be used after it is
 * gone.
 */
#include "shared/calendars.h"
#include "shared/month_calendar.h"

namespace cuvela {
namespace {

constexpr int buttonWidth = 5;

Control monthButtons(MonthCalendar& calendar) {
  const auto monthButton = [&](int month) {
    const auto choose = [&calendar, month] {
      calendar.month = month;
      calendar.refresh();
    };
    return button(std::string{monthName(month).substr(0, 3)}, choose).width(buttonWidth);
  };
  Rows rows;
  for (int month = 1; month <= 12; month += 2) rows.add(Line{monthButton(month), monthButton(month + 1)});
  return rows;
}

Control yearButtons(MonthCalendar& calendar) {
  // Returns a function and not a text, so that the captions can follow the year: at 2024 the
  // buttons read 2022, 2023, 2025 and 2026.
  const auto yearAt = [&](int offset) { return [&calendar, offset] { return concat(calendar.year + offset); }; };
  const auto yearButton = [&](int offset) {
    const auto choose = [&calendar, offset] {
      calendar.year += offset;
      calendar.refresh();
    };
    return button("", choose).captionFrom(yearAt(offset)).width(buttonWidth);
  };
  const auto centred = [](const Control& text) { return text.colour(Colour::Maroon).align(Align::Centre); };
  return Columns{
      stretch(),
      Sidebar{yearButton(-2), yearButton(-1)},
      Rows{centred(heading("Year")), centred(label(yearAt(0)).style(Style::Title))},
      Sidebar{yearButton(1), yearButton(2)},
      stretch(),
  };
}

}  // namespace

Date PICKMONTHDATE(Date StartDate) {
  MonthCalendar calendar{StartDate};
  return calendar.run(Rows{heading("Month").colour(Colour::Maroon), monthButtons(calendar)},
                      Rows{separator(), yearButtons(calendar)});
}

}  // namespace cuvela
