#pragma once

#include <string_view>

#include "runtime/report/layout.h"
#include "runtime/values/date.h"

namespace cuvela {

/// The top of the association's forms: its name, the form's title, the date the report started and the page.
Band associationHeading(std::string_view title, Date printed, int page, Align titleAlign = Align::Left);

}  // namespace cuvela
