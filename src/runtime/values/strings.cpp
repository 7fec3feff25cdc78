/*
 * Measures, cuts, pads, splits and converts UTF-8 text held in byte strings. Characters are
 * counted by skipping continuation bytes, and length, left and the padding rest on that test.
 * lower and sortKey change only ASCII and U+00C0 to U+00FF, through mapLatin, which decodes, and
 * append, which encodes. Functions that return views point into the caller's text, which must
 * outlive the result.
 */
#include "runtime/values/strings.h"

#include <algorithm>
#include <cstdlib>

namespace cuvela {
namespace {

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Writes one to three bytes, so the character must be below U+10000. For example ñ, 0xF1, becomes
// 0xC0 | 3 and 0x80 | 0x31, the bytes C3 B1.
void append(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }
  if (character < 0x800) {
    text += static_cast<char>(0xC0 | character >> 6);
  } else {
    text += static_cast<char>(0xE0 | character >> 12);
    text += static_cast<char>(0x80 | (character >> 6 & 0x3F));
  }
  text += static_cast<char>(0x80 | (character & 0x3F));
}

/// Rewrites the ASCII characters and the accented Latin letters of a text, and copies the rest.
template <class Rewrite>
std::string mapLatin(std::string_view text, Rewrite rewrite) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      rewrite(result, char32_t{byte});
    } else if (byte == 0xC3 && i + 1 < text.size() && continuesCharacter(text[i + 1])) {
      // Lead byte C3 covers U+00C0 to U+00FF: C3 91 gives 0xC0 | 0x11 = 0xD1, which is Ñ. The
      // increment consumes the second byte.
      rewrite(result, static_cast<char32_t>(0xC0 | (text[++i] & 0x3F)));
    } else {
      result += text[i];
    }
  }
  return result;
}

constexpr char32_t caseDistance = U'a' - U'A';

// × and ÷ sit among the letters, 0x20 apart; leaving out × here also keeps capital from changing
// ÷.
bool isCapital(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }
char32_t capital(char32_t c) { return isCapital(c - caseDistance) ? c - caseDistance : c; }

std::string padding(std::string_view text, int width, char fill) {
  return std::string(static_cast<std::size_t>(std::max(0, width - length(text))), fill);
}

}  // namespace

int length(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !continuesCharacter(byte); }));
}

std::string_view left(std::string_view text, int characters) {
  if (characters >= std::ssize(text)) return text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The count goes down only at the first byte of a character, so the cut never splits one: for
    // "Ñandú" and 1 it falls at byte 2, before the a.
    if (!continuesCharacter(text[i]) && characters-- <= 0) return text.substr(0, i);
  }
  return text;
}

std::string_view dropLeft(std::string_view text, int characters) { return text.substr(left(text, characters).size()); }

// On a text of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
// view.
std::string_view clip(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::string_view trim(std::string_view text) {
  constexpr std::string_view space = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
  return text.substr(0, text.find_last_not_of(space) + 1);
}

std::string padRight(std::string_view text, int width) { return std::string{text} + padding(text, width, ' '); }

std::string padLeft(std::string_view text, int width, char fill) { return padding(text, width, fill).append(text); }

std::string lower(std::string_view text) {
  return mapLatin(text, [](std::string& out, char32_t c) { append(out, isCapital(c) ? c + caseDistance : c); });
}

std::string oneLine(std::string_view text) {
  constexpr std::string_view lineSeparator = "\u2028";
  constexpr std::string_view paragraphSeparator = "\u2029";
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\r\n") || rest.starts_with(lineSeparator) || rest.starts_with(paragraphSeparator)) {
      // Skips all but the last byte of the break, and the loop's own step skips that one, so
      // "\r\n" gives one blank, not two.
      at += rest[0] == '\r' ? 1 : lineSeparator.size() - 1;
      line += ' ';
    } else if (text[at] == '\t' || text[at] == '\n' || text[at] == '\r') {
      line += ' ';
    } else if (!isControl(text[at])) {
      line += text[at];
    }
  }
  return line;
}

bool allDigits(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isDigit); }

bool numberNotZero(std::string_view text) { return std::atoi(std::string{clip(text)}.c_str()) != 0; }

// Gives one part more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string result;
  for (const std::string& part : parts) {
    if (&part != &parts.front()) result += separator;
    result += part;
  }
  return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 for ever. The text moves past each match, so a replacement
  // that contains `from` is not searched again.
  for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

// For example "Núñez" gives "NUN~EZ", which sorts after "NUNZ" because ~ follows Z in ASCII.
std::string sortKey(std::string_view name) {
  constexpr std::string_view unaccented = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTS";  // À to ß
  return mapLatin(clip(name), [&](std::string& out, char32_t c) {
    c = capital(c);
    append(out, c >= U'À' && c <= U'ß' ? static_cast<char32_t>(unaccented[c - U'À']) : c);
    if (c == U'Ñ') out += '~';  // after every letter that can follow an N
  });
}

std::string fromWindows1252(std::string_view bytes) {
  // Covers 0x80 to 0x9F, with ? where the code page has no character; other bytes equal their
  // Unicode number. 0x80 becomes €, U+20AC, which needs the three-byte form of append.
  constexpr std::u32string_view from0x80 = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
  std::string text;
  for (const unsigned char byte : bytes) append(text, byte >= 0x80 && byte < 0xA0 ? from0x80[byte - 0x80] : byte);
  return text;
}

bool isUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The lead byte gives the length; the range of the byte after it rules out the forms that are not allowed.
    std::size_t size = 1;
    // E0 80 would begin a number that fits in fewer bytes, ED A0 would begin a surrogate, and F4
    // 90 would pass U+10FFFF.
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      size = 3;
      if (lead == 0xE0) lowest = 0xA0;
      if (lead == 0xED) highest = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      size = 4;
      if (lead == 0xF0) lowest = 0x90;
      if (lead == 0xF4) highest = 0x8F;
    } else if (lead >= 0x80) {
      return false;
    }
    if (bytes.size() < size) return false;
    for (std::size_t i = 1; i < size; ++i) {
      const auto next = static_cast<unsigned char>(bytes[i]);
      if (next < (i == 1 ? lowest : 0x80) || next > (i == 1 ? highest : 0xBF)) return false;
    }
    bytes.remove_prefix(size);
  }
  return true;
}

std::string fromWindowsText(std::string_view bytes) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(byteOrderMark)) bytes.remove_prefix(byteOrderMark.size());
  // Windows-1252 has to be the fallback, as nearly any bytes can be read as that; an accented
  // letter before a plain one, such as F1 61, fails the UTF-8 test.
  return isUtf8(bytes) ? std::string{bytes} : fromWindows1252(bytes);
}

}  // namespace cuvela
