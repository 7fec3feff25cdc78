#include "shared/month_grid.h"

namespace cuvela {
namespace {

constexpr int daysInWeek = 7;
constexpr int mostDays = 31;
constexpr int mostWeeks = 6;

bool isWeekend(int weekday) { return oneOf(weekday, 0, 6); }

}  // namespace

std::string_view monthName(int month) {
  static constexpr std::array names{"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
  return names.at(month - 1);
}

// A day keeps its tile from month to month, so a press means the number that the user saw even if the month changes
// before it is served. The blanks push the 1st under its weekday.
MonthGrid::MonthGrid(const Heading& heading, const std::function<void(int day)>& onPress) : weekend_{heading.weekend} {
  grid_.width(daysInWeek).lines(1 + mostWeeks);
  for (int weekday = 0; weekday < daysInWeek; ++weekday) {
    const Colour colour = isWeekend(weekday) ? heading.weekend : heading.weekday;
    grid_.add(label(heading.names[weekday]).style(Style::Heading).colour(colour).align(Align::Centre));
  }
  for (int blank = 1; blank < daysInWeek; ++blank) grid_.add(blanks_.emplace_back(label("")));
  for (int day = 1; day <= mostDays; ++day) {
    grid_.add(days_.emplace_back(tile(marked_, {concat(day), day}).onEdit([onPress, day] { onPress(day); })));
  }
}

void MonthGrid::show(Date date, int markedDay) {
  const Date first = date.firstOfMonth();
  for (int weekday = 0; const Control& blank : blanks_) blank.show(weekday++ < first.weekday());
  for (Date each = first; const Control& day : days_) {
    day.show(each <= date.lastOfMonth()).colour(isWeekend(each.weekday()) ? weekend_ : Colour::Default);
    each = each + 1;
  }
  marked_ = markedDay;
}

}  // namespace cuvela
