/*
 * Reads PDF files back by running command-line tools and parsing what they write: words with their
 * boxes, pictures, fonts, and a page drawn as grey dots. `readPdf` gathers the text once and puts
 * it in reading order, which the searches for consecutive words rely on. The print helpers work a
 * `User` through the preview while a `PrintingInto` holds the target, and look at the result
 * afterwards. Page parameters count from 0; the tools' arguments and the error messages count from
 * 1.
 */
#include "support/pdf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <regex>
#include <stdexcept>

#include "runtime/qt/printing.h"
#include "runtime/system/paths.h"
#include "runtime/values/strings.h"
#include "support/user.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

// A point is 1/72 inch, so 595 points come to about 209.9 mm.
constexpr double millimetresPerPoint = 25.4 / 72;

// The exit status is not examined: when a tool fails, the caller gets whatever reached standard
// output, perhaps nothing, and has to judge by that.
std::string run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  char buffer[4096];
  while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
  pclose(pipe);
  return output;
}

// Nothing can be escaped inside the shell's single quotes, so each quote closes them, adds an
// escaped one and opens them again: it's becomes 'it'\''s'.
std::string quoted(const std::filesystem::path& file) { return "'" + replaceAll(toText(file), "'", "'\\''") + "'"; }

std::string unescape(std::string text) {
  for (const auto& [from, to] : {std::pair{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}}) {
    text = replaceAll(text, from, to);
  }
  return text;
}

}  // namespace

// When `pdftotext` writes nothing, the result has no pages and nothing is thrown here; `text(0)`
// then throws `std::out_of_range`.
PdfText readPdf(const std::filesystem::path& file) {
  const std::string html = run("pdftotext -bbox " + quoted(file) + " - 2>/dev/null");
  PdfText result;
  // One expression for both tags keeps them in document order, so that each word goes to the page
  // opened last before it.
  static const std::regex tag{
      R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"};
  for (auto match = std::sregex_iterator{html.begin(), html.end(), tag}; match != std::sregex_iterator{}; ++match) {
    if ((*match)[0].str() == "<page ") {
      result.pages.emplace_back();
      continue;
    }
    const auto mm = [&](int group) { return std::stod((*match)[group].str()) * millimetresPerPoint; };
    result.pages.back().push_back({unescape((*match)[5].str()), mm(1), mm(2), mm(3), mm(4)});
  }
  const std::string list = run("pdfimages -list " + quoted(file) + " 2>/dev/null");
  // The table starts with two heading lines, so five lines mean three pictures; `max` turns empty
  // output into 0 instead of -2.
  result.images = std::max(0, static_cast<int>(std::ranges::count(list, '\n')) - 2);
  const std::string fontList = run("pdffonts " + quoted(file) + " 2>/dev/null");
  const std::vector<std::string_view> fonts = split(fontList, '\n');
  // Here too the first two lines are headings. The name ends at the first blank, and an empty line
  // yields none.
  for (std::size_t each = 2; each < fonts.size(); ++each) {
    const std::string_view name = fonts[each].substr(0, fonts[each].find(' '));
    if (!name.empty()) result.fonts.emplace_back(name);
  }
  // Reading order: line by line from the top, and from left to right within a line.
  for (std::vector<PdfWord>& words : result.pages) {
    std::ranges::stable_sort(words, {}, &PdfWord::y);
    for (auto line = words.begin(); line != words.end();) {
      // The distance is taken from the line's topmost word, not from the previous one: with tops
      // at 50.0, 50.9 and 51.3 mm the first two share a line and the third starts another.
      const auto end = std::find_if(line, words.end(), [&](const PdfWord& word) { return word.y - line->y > 1.2; });
      std::stable_sort(line, end, [](const PdfWord& a, const PdfWord& b) { return a.x < b.x; });
      line = end;
    }
  }
  return result;
}

namespace {

constexpr int dotsPerInch = 200;
constexpr double dotsPerMillimetre = dotsPerInch / 25.4;

}  // namespace

PdfPicture::PdfPicture(const std::filesystem::path& file, int page) {
  const std::string number = std::to_string(page + 1);
  // Equal first and last pages give a single map, and without an output name it goes to standard
  // output.
  const std::string pgm =
      run(concat("pdftoppm -gray -r ", dotsPerInch, " -f ", number, " -l ", number, " ", quoted(file), " 2>/dev/null"));
  // A binary grey map: "P5", its width, height and greatest value, one blank, then a byte a dot.
  std::size_t at = 0;
  // Leaves `at` on the first byte after the digits; `stoi` throws when there are none.
  const auto readNumber = [&] {
    while (at < pgm.size() && std::isspace(static_cast<unsigned char>(pgm[at]))) ++at;
    std::size_t end = at;
    while (end < pgm.size() && std::isdigit(static_cast<unsigned char>(pgm[end]))) ++end;
    const int value = std::stoi(pgm.substr(at, end - at));
    at = end;
    return value;
  };
  if (!pgm.starts_with("P5")) throw std::runtime_error(concat("cannot draw page ", number, " of ", toText(file)));
  at = 2;
  width_ = readNumber();
  height_ = readNumber();
  readNumber();
  // Exactly one blank is skipped, since a dot's own byte may have the value of a blank.
  ++at;
  dots_.assign(pgm.begin() + static_cast<std::ptrdiff_t>(at), pgm.end());
  if (dots_.size() < static_cast<std::size_t>(width_) * height_) throw std::runtime_error("a short grey map");
}

// Edges are rounded to whole dots and clamped to the sheet, so only the part of an area on the
// page counts. From x = 10 with width 5, the columns run from 79 up to but not including 118.
double PdfPicture::ink(double x, double y, double width, double height) const {
  const auto dot = [](double millimetres) { return static_cast<int>(std::lround(millimetres * dotsPerMillimetre)); };
  const int left = std::clamp(dot(x), 0, width_), right = std::clamp(dot(x + width), 0, width_);
  const int top = std::clamp(dot(y), 0, height_), bottom = std::clamp(dot(y + height), 0, height_);
  int dark = 0, all = 0;
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column, ++all) {
      // Dots lie row by row from the top, and low values are dark.
      if (dots_[static_cast<std::size_t>(row) * width_ + column] < 128) ++dark;
    }
  }
  // An area too thin for a dot, or wholly off the sheet, has none to divide by and counts as
  // blank.
  return all == 0 ? 0 : static_cast<double>(dark) / all;
}

std::string PdfText::text(int page) const {
  std::vector<std::string> words;
  for (const PdfWord& word : pages.at(page)) words.push_back(word.text);
  return join(words, " ");
}

std::string PdfText::all() const {
  std::vector<std::string> texts;
  for (int page = 0; page < pageCount(); ++page) texts.push_back(text(page));
  return join(texts, "\n");
}

// Words must match whole and in sequence, and matches may overlap: "a a" is found twice in "a a
// a". The pointers lead into `pages`, so they last only while this object lives and its pages stay
// unchanged.
std::vector<const PdfWord*> PdfText::findAll(int page, const std::string& words) const {
  const std::vector<std::string_view> wanted = split(words, ' ');
  const std::vector<PdfWord>& on = pages.at(page);
  std::vector<const PdfWord*> found;
  // Adding on the left avoids an unsigned subtraction that would wrap when the page has fewer
  // words than are wanted.
  for (std::size_t start = 0; start + wanted.size() <= on.size(); ++start) {
    bool all = true;
    for (std::size_t each = 0; each < wanted.size() && all; ++each) all = on[start + each].text == wanted[each];
    if (all) found.push_back(&on[start]);
  }
  return found;
}

// The reference points into this object, so keep the `PdfText` in a variable while using it.
const PdfWord& PdfText::find(int page, const std::string& words) const {
  const auto found = findAll(page, words);
  if (found.empty()) throw std::runtime_error(concat("page ", page + 1, " has no \"", words, "\": ", text(page)));
  return *found.front();
}

std::string PdfText::line(int page, const std::string& words) const {
  const PdfWord& first = find(page, words);
  std::vector<std::string> same;
  for (const PdfWord& word : pages.at(page)) {
    if (std::abs(word.y - first.y) < 1.2) same.push_back(word.text);
  }
  return join(same, " ");
}

// Only `find`'s own error means absent. A page number out of range throws `std::out_of_range`,
// which passes through.
bool PdfText::has(int page, const std::string& words) const {
  try {
    find(page, words);
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

// The sheet is A4 upright, 210 by 297 mm. With a margin of 5, words may reach from 5 to 205 across
// and from 5 to 292 down, limits included.
std::string PdfText::outsideMargins(int page, double margin) const {
  std::vector<std::string> outside;
  for (const PdfWord& word : pages.at(page)) {
    if (word.x < margin || word.right > 210 - margin || word.y < margin || word.bottom > 297 - margin) {
      outside.push_back(concat(word.text, " at ", word.x, ",", word.y));
    }
  }
  return join(outside, "; ");
}

PrintingInto::PrintingInto(const std::filesystem::path& pdf) { qt::printInto(pdf); }

// Clears the target instead of restoring an earlier one, so these objects are not to be nested.
PrintingInto::~PrintingInto() { qt::printInto(std::nullopt); }

namespace {

void printAfter(const std::function<void()>& start, User& user, const std::filesystem::path& pdf) {
  const PrintingInto printing{pdf};
  start();
  if (user.message().text.find("vista previa") != std::string::npos) user.expectMessage("vista previa", Answer::Yes);
  // Waits up to 1000 rounds of 20 ms, but a message ends the wait early, and the check below then
  // throws.
  for (int tick = 0; tick < 1000 && !user.window().starts_with("Vista Previa") && user.message().text.empty(); ++tick) {
    user.wait(20ms);
  }
  if (!user.window().starts_with("Vista Previa")) throw std::runtime_error("no preview but \"" + user.window() + "\"");
  user.press("Imprimir...");
}

}  // namespace

PdfText printFromPreview(User& user, const std::filesystem::path& pdf, Handler report) {
  printAfter([&] { user.open(std::move(report)); }, user, pdf);
  return readPdf(pdf);
}

PdfText printFromPreview(User& user, const std::filesystem::path& pdf, const Target& button) {
  printAfter([&] { user.press(button); }, user, pdf);
  return readPdf(pdf);
}

std::string printUnderSuggestedName(User& user, const std::filesystem::path& folder, Handler report) {
  // Whatever the folder held is deleted, so that the one file found at the end must come from this
  // print.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  printAfter([&] { user.open(std::move(report)); }, user, folder);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator{folder})
    names.push_back(toText(entry.path().filename()));
  if (names.size() != 1) throw std::runtime_error("printed " + join(names, ", "));
  return names.front();
}

}  // namespace cuvela::test
