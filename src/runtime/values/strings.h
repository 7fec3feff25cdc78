#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8, and every length here counts characters.
namespace cuvela {

int length(std::string_view text);
std::string_view left(std::string_view text, int characters);
std::string_view dropLeft(std::string_view text, int characters);

/// Without trailing blanks.
std::string_view clip(std::string_view text);
/// Without white space at either end.
std::string_view trim(std::string_view text);

std::string padRight(std::string_view text, int width);
std::string padLeft(std::string_view text, int width, char fill = ' ');

std::string lower(std::string_view text);

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
/// The C0 control characters and DEL: line breaks, tabs and the like, which no single-line value holds.
constexpr bool isControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7F'; }
/// What a single-line value keeps of a text typed or pasted: a tab or a line break parts words as a blank does, and
/// other control characters go.
std::string oneLine(std::string_view text);
/// False for an empty text.
bool allDigits(std::string_view text);
/// Whether the text begins with a number other than zero: a floor or a door written in letters, such as "PB", has none.
bool numberNotZero(std::string_view text);

std::vector<std::string_view> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A text whose byte order is the Spanish alphabetical order: case and accents ignored, Ñ after N.
std::string sortKey(std::string_view name);

std::string fromWindows1252(std::string_view bytes);
/// Strictly: no overlong form, surrogate or number past U+10FFFF.
bool isUtf8(std::string_view bytes);
/// A text file as Windows programs save it: UTF-8, with or without a byte-order mark, or else Windows-1252.
std::string fromWindowsText(std::string_view bytes);

}  // namespace cuvela
