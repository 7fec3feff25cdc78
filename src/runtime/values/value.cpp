/*
 * Converts a Value to the number kinds and to text, by way of toDecimal unless the content already
 * has the kind asked for, and compares values on top of those conversions.
 */
#include "runtime/values/value.h"

#include "runtime/values/strings.h"

namespace cuvela {

bool Value::blank() const {
  const auto* text = as<std::string>();
  return text ? clip(*text).empty() : *this == Value{};
}

bool Value::numeric() const {
  const auto* text = as<std::string>();
  return !text || blank() || Decimal::parse(trim(*text));
}

std::int64_t Value::toInteger() const {
  const auto* whole = as<std::int64_t>();
  return whole ? *whole : toDecimal().toInteger();
}

double Value::toReal() const {
  const auto* real = as<double>();
  return real ? *real : toDecimal().toReal();
}

Decimal Value::toDecimal() const {
  if (const auto* whole = as<std::int64_t>()) return *whole;
  if (const auto* real = as<double>()) return Decimal::fromReal(*real);
  if (const auto* text = as<std::string>()) return Decimal::parse(trim(*text)).value_or(0);
  // The tests above leave Decimal as the only alternative; a new one in the variant needs its own
  // test before this line.
  return *as<Decimal>();
}

std::string Value::toText() const {
  const auto* text = as<std::string>();
  return text ? *text : toDecimal().toString();
}

bool Value::operator==(const Value& other) const {
  if (as<std::string>() && other.as<std::string>()) return clip(*as<std::string>()) == clip(*other.as<std::string>());
  if (content_.index() == other.content_.index()) return content_ == other.content_;
  // Without the numeric tests, a text that is no number would equal 0, because toDecimal reads it
  // as 0.
  return numeric() && other.numeric() && toDecimal() == other.toDecimal();
}

}  // namespace cuvela
