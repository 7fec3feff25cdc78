/*
 * Makes a button that stores the date the user picks in a field, which must outlive the button,
 * and leaves the field as it was when none is picked.
 */
#include "shared/calendars.h"

#include <utility>

namespace cuvela {

Control calendarButton(DateField& date, Date (*monthCalendar)(Date), std::string tip) {
  return button("", Icon::Calendar,
                [&date, monthCalendar] {
                  if (const Date picked = monthCalendar ? monthCalendar({}) : PICKDATE(); picked) date = picked;
                })
      .tip(std::move(tip));
}

}  // namespace cuvela
