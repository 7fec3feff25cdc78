#pragma once

#include <string>
#include <type_traits>
#include <variant>

#include "runtime/values/date.h"
#include "runtime/values/decimal.h"

namespace cuvela {

class Field;

/// The content of a field of any type, for code that serves all of them. Dates, times and codes are their numbers.
class Value {
 public:
  Value() = default;
  Value(std::integral auto whole) : content_{static_cast<std::int64_t>(whole)} {}
  template <class Code>
  requires std::is_enum_v<Code> Value(Code code) : content_{static_cast<std::int64_t>(code)} {}
  Value(double real) : content_{real} {}
  Value(Decimal decimal) : content_{decimal} {}
  Value(Date date) : Value{date.number()} {}
  Value(Time time) : Value{time.number()} {}
  Value(std::string text) : content_{std::move(text)} {}
  Value(std::string_view text) : Value{std::string{text}} {}
  Value(const char* text) : Value{std::string{text}} {}
  Value(char) = delete;  // would read as a number
  template <std::derived_from<Field> AnyField>
  Value(const AnyField& field) : Value{field.value()} {}

  template <class Content>
  const Content* as() const {
    return std::get_if<Content>(&content_);
  }

  /// Zero, or a text of blanks.
  bool blank() const;
  /// False only for a text that is neither blank nor a number. The conversions below read such a text as 0.
  bool numeric() const;

  std::int64_t toInteger() const;
  double toReal() const;
  Decimal toDecimal() const;
  Date toDate() const { return Date{static_cast<std::int32_t>(toInteger())}; }
  /// Numbers in plain digits, never with an exponent.
  std::string toText() const;

  /// Two texts compare without their trailing blanks; anything else compares as numbers.
  bool operator==(const Value& other) const;

 private:
  std::variant<std::int64_t, double, Decimal, std::string> content_;
};

/// The parts one after the other, numbers and fields in plain form: `concat("(", MUT.CODIGO, ")")`.
template <class... Parts>
std::string concat(const Parts&... parts) {
  std::string text;
  ((text += Value(parts).toText()), ...);
  return text;
}

}  // namespace cuvela
