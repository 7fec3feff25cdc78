#include "shared/calendars.h"
#include "shared/month_calendar.h"

namespace cuvela {

Date PICKMONTHDATE2(Date StartDate) {
  MonthCalendar calendar{StartDate};
  // The boxes go past the calendar's range: that is how December turns into January.
  const auto chooser = [&](std::string name, Field& field) {
    return spinBox(std::move(name), field, -999'999, 999'999).style(Style::Data).onEdit([&] { calendar.refresh(); });
  };
  return calendar.run(Sidebar{chooser("Month", calendar.month), chooser("Year", calendar.year)}
                          .style(Style::Heading)
                          .colour(Colour::Maroon));
}

}  // namespace cuvela
