#pragma once

#include <string>
#include <string_view>

#include "runtime/ui/control.h"
#include "runtime/values/date.h"
#include "runtime/values/field.h"

// Pop-up calendars. Without a start date they open on today. They leave the request codes alone, so a form may call
// them at any moment.
namespace cuvela {

/// Moves a marked day. Returns it, or no date when cancelled.
Date PICKDATE(std::string_view Title = {}, Date StartDate = {});
/// Chooses the month and the year with buttons. Returns the day picked, or no date when it is left.
Date PICKMONTHDATE(Date StartDate = {});
/// The same, with spin boxes for the month and the year.
Date PICKMONTHDATE2(Date StartDate = {});

/// The button beside a date entry, which puts the day picked into `date`: from the day calendar, or from the month
/// calendar given. A calendar left without a day leaves the date as it was.
Control calendarButton(DateField& date, Date (*monthCalendar)(Date) = nullptr, std::string tip = "Calendario");

}  // namespace cuvela
