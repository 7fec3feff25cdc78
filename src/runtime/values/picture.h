#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/values/value.h"

namespace cuvela {

// clang-format off: the table of pictures is laid out by hand.
/// How a value is shown and typed, whatever the type of its field. The letter may be of either case and follow an "@";
/// a final "b" shows zero as nothing.
///
///     s40                 text of up to 40 characters
///     n15.2  n_4  n-9     a number in that many positions; "_" no thousands commas, "-" may be negative,
///     n04                 "0" zero-filled
///     d6  d17             dd/mm/yyyy, the same
///     d14                 mm/yyyy (the first of the month)
///     t1  t4              hh:mm, hh:mm:ss
///     p##-########-#p     digits set into a pattern; "<" is a digit whose leading zero is not shown
// clang-format on
class Picture {
 public:
  /// Shows a value in its plain form and takes any text.
  Picture() = default;
  Picture(std::string_view picture);
  Picture(const char* picture) : Picture{std::string_view{picture}} {}
  Picture(const std::string& picture) : Picture{std::string_view{picture}} {}

  /// Without padding. A number wider than the picture is shown whole.
  std::string format(const Value& value) const;
  /// Nothing when the text does not fit. A blank text, and zero under a "b" picture, give a blank value.
  std::optional<Value> parse(std::string_view text) const;

  /// Characters that a formatted value takes; 0 when the picture sets no limit.
  int width() const { return width_; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isNumber() const { return kind_ == Kind::Number; }

 private:
  enum class Kind { Text, Number, Date, Month, Time, Pattern };

  void readNumberPicture(std::string_view body);
  std::string formatNumber(Decimal number) const;
  std::string formatPattern(std::string digits) const;
  std::optional<Value> parseNumber(std::string_view text) const;
  std::optional<Value> parsePattern(std::string_view text) const;

  Kind kind_ = Kind::Text;
  int width_ = 0;
  int decimals_ = 0;
  bool blankZero_ = false;
  bool grouped_ = true;
  bool signed_ = false;
  bool zeroFilled_ = false;
  std::string pattern_;
};

inline std::string format(const Value& value, const Picture& picture) { return picture.format(value); }

}  // namespace cuvela
