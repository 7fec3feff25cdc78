/*
 * Turns a picture string into a kind, a width and flags once, in the constructor, and then uses
 * them both ways. `format` goes from value to text and falls back to plain text where the picture
 * cannot apply. `parse` goes from typed text to value and answers nothing when the text does not
 * fit. Dates, months and times share one splitter, and numbers are tried under two conventions for
 * the marks.
 */
#include "runtime/values/picture.h"

#include <algorithm>
#include <vector>

#include "runtime/values/clock.h"
#include "runtime/values/require.h"
#include "runtime/values/strings.h"

namespace cuvela {
namespace {

int toInt(std::string_view digits) { return static_cast<int>(Value{digits}.toInteger()); }

std::string twoDigits(int number) { return padLeft(std::to_string(number), 2, '0'); }

bool isDigitPosition(char c) { return c == '#' || c == '<'; }

/// The numbers of "1/2/2024", or of "01022024" read as two digits each with the rest for the last.
std::vector<std::string_view> numbersOf(std::string_view text, std::size_t count) {
  std::vector<std::string_view> numbers;
  // Only the first mark found separates, so "1/2-2024" leaves "2-2024" as one piece and is
  // refused.
  if (const auto mark = text.find_first_of("/-.: "); mark != std::string_view::npos) {
    numbers = split(text, text[mark]);
  } else {
    // With a count of 3, "0102" yields only two numbers: a time takes them as hours and minutes, a
    // date refuses them.
    for (; numbers.size() + 1 < count && text.size() > 2; text.remove_prefix(2)) numbers.push_back(text.substr(0, 2));
    numbers.push_back(text);
  }
  const bool sound = std::ranges::all_of(numbers, [](auto number) { return allDigits(number) && number.size() <= 4; });
  return sound ? numbers : std::vector<std::string_view>{};
}

/// A year of two digits lies between 79 years ago and 20 years ahead.
int fullYear(std::string_view year) {
  if (year.size() != 2) return toInt(year);
  const int latest = today().year() + 20;
  // If this year is 2024, the latest is 2044: "44" stays 2044, while "45" gives 2044 - 1999 % 100
  // = 1945.
  return latest - (latest - toInt(year)) % 100;
}

std::optional<Value> parseDate(std::string_view text) {
  const auto numbers = numbersOf(text, 3);
  if (numbers.size() != 3) return std::nullopt;
  return Date::exact(toInt(numbers[0]), toInt(numbers[1]), fullYear(numbers[2]));
}

std::optional<Value> parseMonth(std::string_view text) {
  const auto numbers = numbersOf(text, 2);
  if (numbers.size() != 2) return std::nullopt;
  return Date::exact(1, toInt(numbers[0]), fullYear(numbers[1]));
}

std::optional<Value> parseTime(std::string_view text) {
  auto numbers = numbersOf(text, 3);
  if (numbers.empty() || numbers.size() > 3) return std::nullopt;
  // Seconds, or minutes and seconds, may be left out; empty texts stand in for them so that the
  // indexing below is valid.
  numbers.resize(3);
  if (toInt(numbers[0]) > 23 || toInt(numbers[1]) > 59 || toInt(numbers[2]) > 59) return std::nullopt;
  return Time{toInt(numbers[0]), toInt(numbers[1]), toInt(numbers[2])};
}

/// Reads a number with a decimal point or a decimal comma. The other mark counts only where it sets off thousands, so
/// "12,5" is never taken for 125.
std::optional<Decimal> parseWithMarks(std::string_view text, char thousands, char point, int decimals) {
  const auto halves = split(text, point);
  const auto groups = split(halves[0], thousands);
  const bool negative = text.starts_with('-');
  if (groups.size() > 1) {
    const auto lead = groups[0].substr(negative ? 1 : 0);
    const auto full = [](std::string_view group) { return group.size() == 3; };
    // A leading zero cannot start a group of thousands, so "0,125" is refused here and left to the
    // decimal comma reading.
    if (lead.empty() || lead.size() > 3 || lead[0] == '0') return std::nullopt;
    if (!std::all_of(groups.begin() + 1, groups.end(), full)) return std::nullopt;
  }
  // Surplus decimals are refused, not rounded away, and so is a second decimal mark.
  if (halves.size() > 2 || (halves.size() == 2 && length(halves[1]) > decimals)) return std::nullopt;
  std::string plain = replaceAll(halves[0], {&thousands, 1}, "");
  if (halves.size() == 2) plain.append(".").append(halves[1]);
  return Decimal::parse(plain);
}

}  // namespace

Picture::Picture(std::string_view picture) {
  if (picture.starts_with('@')) picture.remove_prefix(1);
  if (picture.empty()) return;
  blankZero_ = picture.ends_with('b') || picture.ends_with('B');
  // Leaves out the letter and the final "b", so the cases below see only sizes, flags or the
  // pattern.
  const auto body = picture.substr(1, picture.size() - (blankZero_ ? 2 : 1));

  switch (lower(picture).front()) {
    case 's': width_ = toInt(body); break;
    case 'n':
      kind_ = Kind::Number;
      readNumberPicture(body);
      break;
    case 'd':
      kind_ = toInt(body) == 14 ? Kind::Month : Kind::Date;
      width_ = kind_ == Kind::Month ? 7 : 10;
      break;
    case 't':
      kind_ = Kind::Time;
      width_ = toInt(body) == 4 ? 8 : 5;
      break;
    case 'p':
      kind_ = Kind::Pattern;
      pattern_ = body.substr(0, body.find_last_of("pP"));
      // A pattern without digit positions is dropped; digits then pass in and out unshaped and
      // without a limit.
      if (std::ranges::none_of(pattern_, isDigitPosition)) pattern_.clear();
      width_ = length(pattern_);
      break;
    default: require(false, "a picture starts with s, n, d, t or p");
  }
}

void Picture::readNumberPicture(std::string_view body) {
  // Flags are everything before the first digit from 1 to 9: "04" splits into flag "0" and width
  // 4, "_10.2" into "_", width 10 and 2 decimals.
  const auto flags = body.substr(0, body.find_first_of("123456789"));
  signed_ = flags.find('-') != std::string_view::npos;
  zeroFilled_ = flags.ends_with('0');
  grouped_ = !zeroFilled_ && flags.find('_') == std::string_view::npos;
  const auto sizes = split(body.substr(flags.size()), '.');
  width_ = toInt(sizes[0]);
  decimals_ = sizes.size() > 1 ? toInt(sizes[1]) : 0;
}

std::string Picture::format(const Value& value) const {
  // Text that is no number is shown as stored rather than hidden behind a zero.
  if (kind_ == Kind::Text || !value.numeric()) return value.toText();
  // Must follow the test for numeric values, so that text which is no number is never blanked as
  // zero.
  if (blankZero_ && value.toDecimal() == 0) return {};

  // Date and time are both built from the value's one number; the picture's kind decides which is
  // shown.
  const Date date = value.toDate();
  const Time time{date.number()};
  switch (kind_) {
    case Kind::Number: return formatNumber(value.toDecimal());
    case Kind::Date: return date ? concat(twoDigits(date.day()), "/", twoDigits(date.month()), "/", date.year()) : "";
    case Kind::Month: return date ? concat(twoDigits(date.month()), "/", date.year()) : "";
    case Kind::Time:
      if (!time) return {};
      return concat(twoDigits(time.hour()), ":", twoDigits(time.minute()), ":", twoDigits(time.second()))
          .substr(0, width_);
    default:
      // A text keeps its own digits, leading zeros included; a number is rounded to a whole one.
      return formatPattern(value.as<std::string>() ? std::string{trim(value.toText())} : value.toDecimal().toString(0));
  }
}

std::string Picture::formatNumber(Decimal number) const {
  std::string plain = number.toString(decimals_);
  const int firstDigit = plain.starts_with('-') ? 1 : 0;
  // The zeros go between sign and digits: -7 in four positions is -007.
  if (zeroFilled_) return plain.substr(0, firstDigit) + padLeft(plain.substr(firstDigit), width_ - firstDigit, '0');
  if (!grouped_) return plain;

  std::string text = plain;
  // Works leftwards from the point, so earlier insertions do not shift later ones: 1234567.89 gets
  // commas at 4 and then 1. Stopping above `firstDigit` keeps -123 from becoming -,123.
  for (int at = length(plain) - (decimals_ > 0 ? decimals_ + 1 : 0) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  // The commas give way to the digits where the picture has no room for both.
  return length(text) > width_ && length(plain) <= width_ ? plain : text;
}

std::string Picture::formatPattern(std::string digits) const {
  const int positions = static_cast<int>(std::ranges::count_if(pattern_, isDigitPosition));
  // Digits that do not fit, or a negative number, are shown bare rather than cut.
  if (length(digits) > positions || digits.starts_with('-')) return digits;
  digits = padLeft(digits, positions, '0');

  std::string text;
  std::size_t next = 0;
  // A "<" uses up its digit even when it shows nothing, and shows it once a nonzero digit has been
  // reached. Under "<#/##", 123 is padded to 0123 and gives "1/23".
  for (const char c : pattern_) {
    if (!isDigitPosition(c)) {
      text += c;
    } else if (const char digit = digits[next++]; c == '#' || digits.find_first_not_of('0') < next) {
      text += digit;
    }
  }
  return text;
}

std::optional<Value> Picture::parse(std::string_view text) const {
  if (kind_ == Kind::Text) {
    if (width_ > 0 && length(clip(text)) > width_) return std::nullopt;
    return clip(text);
  }
  text = trim(text);
  if (text.empty()) return "";

  std::optional<Value> value;
  if (kind_ == Kind::Number) value = parseNumber(text);
  if (kind_ == Kind::Date) value = parseDate(text);
  if (kind_ == Kind::Month) value = parseMonth(text);
  if (kind_ == Kind::Time) value = parseTime(text);
  if (kind_ == Kind::Pattern) value = parsePattern(text);
  // Mirrors `format`, which shows such a zero as nothing.
  if (value && blankZero_ && value->toDecimal() == 0) return "";
  return value;
}

std::optional<Value> Picture::parseNumber(std::string_view text) const {
  // The decimal point is tried first, so "1,234" is 1234; "12,5" fails that reading, and the
  // second makes it 12.5.
  auto number = parseWithMarks(text, ',', '.', decimals_);
  if (!number) number = parseWithMarks(text, '.', ',', decimals_);
  // The width is measured with all the picture's decimals but no commas: n5.2 takes 99.99 and
  // refuses 100, which would be "100.00".
  if (!number || (*number < 0 && !signed_) || length(number->toString(decimals_)) > width_) return std::nullopt;
  return *number;
}

// Blanks and the pattern's own punctuation are skipped wherever they stand; other characters are
// refused. Too few digits are accepted, since `formatPattern` pads them. The result is text, so
// leading zeros remain.
std::optional<Value> Picture::parsePattern(std::string_view text) const {
  std::string digits;
  for (const char c : text) {
    if (isDigit(c)) {
      digits += c;
    } else if (c != ' ' && (isDigitPosition(c) || pattern_.find(c) == std::string::npos)) {
      return std::nullopt;
    }
  }
  const bool tooMany = !pattern_.empty() && std::ssize(digits) > std::ranges::count_if(pattern_, isDigitPosition);
  return tooMany ? std::nullopt : std::optional<Value>{digits};
}

}  // namespace cuvela
