#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cuvela {

/// An exact decimal number. Sums and products lose nothing; a quotient keeps twelve decimals; rounding is half away
/// from zero. A result too large to represent becomes a number that no field holds.
class Decimal {
 public:
  constexpr Decimal() = default;
  constexpr Decimal(std::integral auto whole) : units_{whole} {}

  /// Reads an optional sign, digits and an optional decimal point, and nothing else.
  static std::optional<Decimal> parse(std::string_view text);
  /// The shortest decimal that reads back as `real`.
  static Decimal fromReal(double real);

  Decimal rounded(int decimals) const;
  Decimal truncated() const;
  /// Digits before the point; none for a fraction.
  int wholeDigits() const;
  /// Decimals up to the last one that is not zero.
  int decimals() const { return scale_; }

  std::int64_t toInteger() const;
  double toReal() const;
  std::string toString() const { return toString(scale_); }
  std::string toString(int decimals) const;

  friend Decimal operator+(const Decimal& a, const Decimal& b) { return a.plus(b); }
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a.plus(-b); }
  friend Decimal operator-(const Decimal& a) { return {-a.units_, a.scale_}; }
  friend Decimal operator*(const Decimal& a, const Decimal& b) { return a.times(b); }
  /// Zero when `b` is zero.
  friend Decimal operator/(const Decimal& a, const Decimal& b) { return a.over(b); }
  friend bool operator==(const Decimal&, const Decimal&) = default;
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return (a - b).units_ <=> 0; }

  __extension__ using Units = __int128;

 private:
  Decimal(Units units, int scale);
  Decimal plus(const Decimal& other) const;
  Decimal times(const Decimal& other) const;
  Decimal over(const Decimal& divisor) const;

  Units units_ = 0;
  int scale_ = 0;
};

/// An exact constant: `1.105_dec`.
Decimal operator""_dec(const char* digits);

}  // namespace cuvela
