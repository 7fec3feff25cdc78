/*
 * Keeps a number as a 128-bit count of units and a scale, so 1.25 is 125 units at scale 2.
 * Arithmetic and rounding hand raw units to the private constructor, which caps, rounds and strips
 * them to one form, and equality relies on that form. Overflow saturates at 10^37 instead of
 * wrapping. Conversion to and from double goes through text.
 */
#include "runtime/values/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/values/strings.h"

namespace cuvela {
namespace {

using Units = Decimal::Units;

constexpr int maxScale = 12;
constexpr int maxDigits = 37;

constexpr Units power(int exponent) { return exponent == 0 ? 1 : 10 * power(exponent - 1); }

// Three times this still fits in 128 bits, which `roundedQuotient` needs for its intermediate sum.
constexpr Units limit = power(maxDigits);

Units magnitude(Units units) { return units < 0 ? -units : units; }

Units product(Units a, Units b) {
  if (b != 0 && magnitude(a) > limit / magnitude(b)) return (a < 0) != (b < 0) ? -limit : limit;
  return a * b;
}

Units roundedQuotient(Units dividend, Units divisor) {
  // Doubling both sides adds a half without fractions: 25 over 10 is (50 + 10) / 20 = 3, and -25
  // gives -3.
  const Units quotient = (2 * magnitude(dividend) + magnitude(divisor)) / (2 * magnitude(divisor));
  return (dividend < 0) != (divisor < 0) ? -quotient : quotient;
}

}  // namespace

Decimal::Decimal(Units units, int scale) : units_{std::clamp(units, -limit, limit)}, scale_{scale} {
  // A capped number becomes the whole number 10^37; with its scale kept it would pass for an
  // ordinary value.
  if (magnitude(units_) == limit) scale_ = 0;
  if (scale_ > maxScale) {
    units_ = roundedQuotient(units_, power(scale_ - maxScale));
    scale_ = maxScale;
  }
  // Equality compares units and scale, so 1.50 must end as 15 at scale 1, and zero at scale 0.
  for (; scale_ > 0 && units_ % 10 == 0; --scale_) units_ /= 10;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // Without a point the fraction is empty. A second point stays in the fraction and fails the
  // digit test.
  const auto point = std::min(text.find('.'), text.size());
  const auto fraction = text.substr(std::min(point + 1, text.size()));
  std::string digits = std::string{text.substr(0, point)}.append(fraction);
  if (!allDigits(digits)) return std::nullopt;

  // One decimal beyond the twelve is kept for the constructor to round by; later digits cannot
  // change the result.
  const int scale = std::min(length(fraction), maxScale + 1);
  digits.resize(point + scale);
  Units units = 0;
  for (const char digit : digits) units = product(units, 10) + (digit - '0');
  return Decimal{negative ? -units : units, scale};
}

Decimal Decimal::fromReal(double real) {
  if (std::isnan(real)) return {};
  if (std::abs(real) >= 1e37) return {real < 0 ? -limit : limit, 0};
  std::array<char, 400> text{};
  const char* end = std::to_chars(text.data(), text.data() + text.size(), real, std::chars_format::fixed).ptr;
  return parse({text.data(), end}).value_or(0);
}

Decimal Decimal::rounded(int decimals) const {
  return scale_ <= decimals ? *this : Decimal{roundedQuotient(units_, power(scale_ - decimals)), decimals};
}

Decimal Decimal::truncated() const { return {units_ / power(scale_), 0}; }

int Decimal::wholeDigits() const {
  int digits = 0;
  for (Units whole = units_ / power(scale_); whole != 0; whole /= 10) ++digits;
  return digits;
}

std::int64_t Decimal::toInteger() const {
  constexpr Units largest = std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::clamp(rounded(0).units_, -largest, largest));
}

double Decimal::toReal() const {
  const std::string text = toString();
  double real = 0;
  std::from_chars(text.data(), text.data() + text.size(), real);
  return real;
}

std::string Decimal::toString(int decimals) const {
  const Decimal shown = rounded(decimals);
  // Builds the text backwards: 0.05 at two decimals grows from 5 to 500 to 50.0, then is reversed.
  std::string text(static_cast<std::size_t>(decimals - shown.scale_), '0');
  for (Units rest = magnitude(shown.units_); rest != 0; rest /= 10) text += static_cast<char>('0' + rest % 10);
  text.resize(std::max<std::size_t>(text.size(), decimals + 1), '0');
  if (decimals > 0) text.insert(decimals, ".");
  if (shown.units_ < 0) text += '-';
  std::ranges::reverse(text);
  return text;
}

Decimal Decimal::plus(const Decimal& other) const {
  const int scale = std::max(scale_, other.scale_);
  return {product(units_, power(scale - scale_)) + product(other.units_, power(scale - other.scale_)), scale};
}

Decimal Decimal::times(const Decimal& other) const { return {product(units_, other.units_), scale_ + other.scale_}; }

Decimal Decimal::over(const Decimal& divisor) const {
  if (divisor.units_ == 0) return {};
  // 1.5 / 0.25 becomes 15 * 10^13 / 25 = 6 * 10^12 units at scale 12, stripped to 6. The exponent
  // cannot be negative, as no scale exceeds twelve.
  const Units dividend = product(units_, power(maxScale + divisor.scale_ - scale_));
  // Dividing a capped dividend would give a plausible number, so the cap itself is returned with
  // the quotient's sign.
  if (magnitude(dividend) == limit) return {divisor.units_ < 0 ? -dividend : dividend, 0};
  return {roundedQuotient(dividend, divisor.units_), maxScale};
}

Decimal operator""_dec(const char* digits) { return Decimal::parse(replaceAll(digits, "'", "")).value(); }

}  // namespace cuvela
