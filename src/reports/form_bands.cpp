/*
 * Gives the printed forms their common layout steps and text conversions. The layout functions
 * draw at the y they are given; cells returns a height, to be added to y, while sectionTitle
 * returns the new y itself, to be assigned.
 */
#include "reports/form_bands.h"

#include "runtime/report/press.h"
#include "runtime/values/date.h"
#include "runtime/values/strings.h"

namespace cuvela {

double cells(Band& band, double x, double y, const std::vector<LabelledValue>& line, const Font& font) {
  const double end = formRight - 2;
  for (const LabelledValue& cell : line) {
    // The minimum keeps a cell inside the line's end: from x = 14, a first cell of 150 leaves 32
    // mm, up to 196, for a following cell of width 0.
    const double width = cell.width > 0 ? std::min(cell.width, end - x) : end - x;
    if (cell.caption.empty()) {
      band.text(x, y, width - 1, cell.value, font);
    } else {
      band.field(x, y, width - 1, cell.caption, cell.value, font);
    }
    x += width;
  }
  return press().lineHeight(font) + 1;
}

double sectionTitle(Band& band, double y, std::string_view title) {
  const double height = press().lineHeight(formTitle) + 1.6;
  band.title({formLeft, y, formWidth, height}, title, formTitle);
  return y + height;
}

void frame(Band& band, double top, double bottom) { band.box({formLeft, top, formWidth, bottom - top}, 0.3); }

std::string formatted(const Value& value, const Picture& picture) { return picture.format(value); }

std::string cuitText(const TextField& cuit) {
  // A lone "0" counts as no number.
  const std::string_view digits = clip(cuit.text());
  return digits.empty() || digits == "0" ? "" : Picture{"p##-########-#p"}.format(cuit.value());
}

std::string dateText(const Value& date) { return date.toInteger() == 0 ? "" : Picture{"d6"}.format(date); }

}  // namespace cuvela
