/*
 * Lays out the association's heading from the top down: name, rule, title, date and page number,
 * rule. A left-aligned title shares its line with the date and page; with another alignment it
 * takes the full width and they move to a line below.
 */
#include "reports/association_heading.h"

#include <string>

#include "reports/form_bands.h"
#include "runtime/values/strings.h"

namespace cuvela {

Band associationHeading(std::string_view title, Date printed, int page, Align titleAlign) {
  Band band;
  band.text(formLeft, 0, formWidth, "Vorix",
            {.family = "Bookman Old Style", .points = 14, .bold = true, .italic = true});
  band.rule(formLeft, 7.5, formRight, 7.5, 0.4);
  const double titleWidth = titleAlign == Align::Left ? 120 : formWidth;
  band.text(formLeft, 9, titleWidth, title, {.points = 10, .bold = true, .underline = true}, titleAlign);
  const double line = titleAlign == Align::Left ? 9.3 : 15;
  band.field(formLeft + (titleAlign == Align::Left ? 127 : 0), line, 36, "Impreso:", dateText(printed.number()));
  band.field(formLeft + 160, line, 26, "Pag.Nro:", padLeft(std::to_string(page), 2, '0'));
  // The closing rule follows the line of the date: 9.3 puts it at 15 and the reserved height at
  // 18, while 15 gives 20.7 and 23.7.
  const double rule = line + 5.7;
  band.rule(formLeft, rule, formRight, rule, 0.4);
  band.reserve(rule + 3);
  return band;
}

}  // namespace cuvela
