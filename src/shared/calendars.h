#pragma once

#include <string_view>

#include "runtime/values/date.h"

// Pop-up calendars. Without a start date they open on today. They leave the request codes alone, so a form may call
// them at any moment.
namespace cuvela {

/// Moves a marked day. Returns it, or no date when cancelled.
Date PICKDATE(std::string_view Title = {}, Date StartDate = {});
/// Chooses the month and the year with buttons. Returns the day picked, or the date it opened on when it is left.
Date PICKMONTHDATE(Date StartDate = {});
/// The same, with spin boxes for the month and the year.
Date PICKMONTHDATE2(Date StartDate = {});

}  // namespace cuvela
