#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/report/layout.h"
#include "runtime/values/field.h"
#include "runtime/values/picture.h"

// The pieces that the printed forms are made of: captioned values in aligned cells, titled and framed sections.
namespace cuvela {

/// The printable width of a form, between margins of 12 mm.
constexpr double formLeft = 12;
constexpr double formWidth = 186;
constexpr double formRight = formLeft + formWidth;

inline constexpr Font formFont{.family = "Arial", .points = 9};
inline constexpr Font formSmall{.family = "Arial", .points = 7.5};
inline constexpr Font formTitle{.family = "Arial", .points = 10, .bold = true};

/// A caption in bold and its value, taking `width` millimetres of a line; 0 takes what is left of it.
struct LabelledValue {
  std::string_view caption;
  std::string value;
  double width = 0;
};

/// Places the cells side by side from `x`; returns the height of the line.
double cells(Band& band, double x, double y, const std::vector<LabelledValue>& line, const Font& font = formFont);
inline double cells(Band& band, double y, const std::vector<LabelledValue>& line, const Font& font = formFont) {
  return cells(band, formLeft + 2, y, line, font);
}

/// A shaded bar with the section's title across the form; returns the y under it.
double sectionTitle(Band& band, double y, std::string_view title);
/// A frame around a section's contents, from `top` to `bottom`.
void frame(Band& band, double top, double bottom);

/// A value through its picture, blank for an empty one.
std::string formatted(const Value& value, const Picture& picture);
/// A CUIT with its dashes; blank when there is none.
std::string cuitText(const TextField& cuit);
/// A date as day/month/four-digit year, blank when there is none.
std::string dateText(const Value& date);

}  // namespace cuvela
