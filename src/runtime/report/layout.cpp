/*
 * Lays out reports in millimetres. A Band collects texts, lines, boxes and pictures at heights
 * counted from its own top and grows to hold them; Paper sets the bands one below another and
 * starts a page when the next does not fit. Text is measured through press(), so lines break and
 * shrink by the fonts that print. In the end finish hands over the pages.
 */
#include "runtime/report/layout.h"

#include <algorithm>
#include <utility>

#include "runtime/report/press.h"
#include "runtime/values/strings.h"

namespace cuvela {
namespace {

constexpr double boxSide = 3.6;
constexpr double smallPoints = 6;
constexpr double narrowest = 0.6;
constexpr double smallestPoints = 3;

std::string_view firstCharacters(std::string_view text, int count) { return left(text, count); }

/// The longest start of `word` that fits `width`, of one character at least.
int charactersThatFit(std::string_view word, double width, const Font& font) {
  // One character even if it is too wide: wrapLines cuts off this many in each turn, and with none
  // it would never end.
  int fit = 1;
  for (int count = 2; count <= length(word); ++count) {
    if (press().widthOf(firstCharacters(word, count), font) > width) break;
    fit = count;
  }
  return fit;
}

/// A box or circle beside a caption: no taller than the caption's line, so that rows of them keep apart.
double markSide(const Font& font) { return std::min(boxSide, press().lineHeight(font) + 0.2); }

}  // namespace

// A font of 10 points goes down to 6 by quarters, then its stretch goes from 1 to about 0.6, then
// its points to 3. A text still too wide at those limits comes back in that smallest font.
Font fitted(std::string_view text, double width, const Font& font) {
  // Smaller first, then narrower, then smaller still: whatever it takes for the whole text to print.
  Font result = font;
  const auto tooWide = [&] { return press().widthOf(text, result) > width; };
  while (result.points > smallPoints && tooWide()) result.points -= 0.25;
  while (result.stretch > narrowest && tooWide()) result.stretch -= 0.05;
  while (result.points > smallestPoints && tooWide()) result.points -= 0.25;
  return result;
}

std::vector<std::string> wrapLines(std::string_view text, double width, const Font& font) {
  std::vector<std::string> lines;
  // The splits below know only the line feed and the blank.
  const std::string plain = replaceAll(replaceAll(text, "\r\n", "\n"), "\t", "    ");
  for (std::string_view paragraph : split(plain, '\n')) {
    std::string line;
    for (std::string_view word : split(paragraph, ' ')) {
      std::string tried = line.empty() ? std::string{word} : line + " " + std::string{word};
      if (press().widthOf(tried, font) <= width) {
        line = std::move(tried);
        continue;
      }
      if (!line.empty()) lines.push_back(std::exchange(line, {}));
      // A word wider than a whole line is cut: 25 equal letters where 10 fit give two lines of 10,
      // and the last 5 begin a line that the next word may join.
      while (press().widthOf(word, font) > width) {
        const int fit = charactersThatFit(word, width, font);
        lines.emplace_back(firstCharacters(word, fit));
        word = dropLeft(word, fit);
      }
      line = word;
    }
    // Added even when empty, so that a blank line between paragraphs is kept; those at the end are
    // dropped below.
    lines.push_back(std::string{clip(line)});
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

void Band::add(PrintedItem item, double bottom) {
  items_.push_back(std::move(item));
  // The lowest bottom counts, so items may be added in any order.
  height_ = std::max(height_, bottom);
}

Band& Band::text(double x, double y, double width, std::string_view text, const Font& font, Align align) {
  const std::string_view shown = clip(text);
  const Font font_ = fitted(shown, width, font);
  // The height of the font asked for, not of the shrunken one, so that rows keep an even height.
  const double height = press().lineHeight(font);
  if (!shown.empty()) add(PrintedText{{x, y, width, height}, std::string{shown}, font_, align}, y + height);
  return *this;
}

Band& Band::field(double x, double y, double width, std::string_view caption, std::string_view value,
                  const Font& font) {
  const Font bold = font.asBold();
  // The caption gets at most 60% of the width: in a field of 50, a caption of 20 takes 21.5 and
  // leaves 28.5, while one of 40 is shrunk into 30.
  const double captionWidth = std::min(press().widthOf(clip(caption), bold) + 1.5, width * 0.6);
  text(x, y, captionWidth, caption, bold);
  return this->text(x + captionWidth, y, width - captionWidth, value, font);
}

// Returns the height used, not the position below it; a text without lines uses 0.
double Band::paragraph(double x, double y, double width, std::string_view text, const Font& font) {
  const double line = press().lineHeight(font);
  double top = y;
  for (const std::string& each : wrapLines(text, width, font)) {
    this->text(x, top, width, each, font);
    top += line;
  }
  return top - y;
}

Band& Band::rule(double x1, double y1, double x2, double y2, double thickness) {
  add(PrintedLine{x1, y1, x2, y2, thickness}, std::max(y1, y2));
  return *this;
}

Band& Band::box(const Area& area, double thickness, double shade) {
  add(PrintedBox{area, thickness, shade}, area.bottom());
  return *this;
}

Band& Band::checkBox(const Area& area, bool marked) {
  box(area);
  if (marked) {
    // A point is 0.3528 millimetres, so a box 3.6 high gets an X of 3.6 / 0.3528 × 0.8 = 8.16
    // points.
    const Font mark{.points = std::clamp(area.height / 0.3528 * 0.8, 5.0, 12.0), .bold = true};
    const double height = press().lineHeight(mark);
    // The box's bottom is given, not the letter's, whose line may be taller and would stretch the
    // band.
    add(PrintedText{{area.x, area.y + (area.height - height) / 2, area.width, height}, "X", mark, Align::Centre},
        area.bottom());
  }
  return *this;
}

// Returns where the caption ends across the page, so that the next choice can follow on the same
// line.
double Band::captionAfterMark(double x, double y, std::string_view caption, const Font& font) {
  const double at = x + markSide(font) + 1.2;
  const double width = press().widthOf(caption, font);
  text(at, y, width + 0.5, caption, font);
  return at + width + 0.5;
}

double Band::choice(double x, double y, std::string_view caption, bool marked, const Font& font) {
  const double line = press().lineHeight(font), side = markSide(font);
  // Centres the box on the line of the caption: a side of 3.6 in a line of 4.5 starts 0.45 lower.
  checkBox({x, y + (line - side) / 2, side, side}, marked);
  return captionAfterMark(x, y, caption, font);
}

double Band::radio(double x, double y, std::string_view caption, bool marked, const Font& font) {
  const double line = press().lineHeight(font);
  const double radius = markSide(font) / 2;
  circle(x + radius, y + line / 2, radius);
  // Chosen as on the screen: a dot in the ring, never the "X" of a ticked box.
  if (marked) circle(x + radius, y + line / 2, radius * 0.55, true);
  return captionAfterMark(x, y, caption, font);
}

Band& Band::circle(double x, double y, double radius, bool filled) {
  add(PrintedCircle{x, y, radius, filled}, y + radius);
  return *this;
}

Band& Band::picture(const Area& area, std::string_view file) {
  if (!clip(file).empty()) add(PrintedPicture{area, std::string{clip(file)}}, area.bottom());
  return *this;
}

Band& Band::title(const Area& area, std::string_view text, const Font& font) {
  // Drawn before the text, which the shade would otherwise cover.
  box(area, 0.3, 0.12);
  const double height = press().lineHeight(font);
  return this->text(area.x + 1.5, area.y + (area.height - height) / 2, area.width - 3, text, font);
}

Paper::Paper(Header header, Margins margins) : header_{std::move(header)}, margins_{margins} {}

void Paper::startPage() {
  pages_.emplace_back();
  pageEnded_ = false;
  y_ = margins_.top;
  if (header_) place(header_(pageCount()));
  // The header went through place and was counted. Set back to 0, so that on a page just started a
  // band too tall for it stays there instead of leaving a page with only a header.
  bandsOnPage_ = 0;
}

void Paper::place(const Band& band) {
  Page& page = pages_.back();
  // Each item is copied before it is moved, so the band keeps its own positions: an item at 5
  // placed at 40 lands at 45.
  for (PrintedItem item : band.items()) {
    std::visit(
        [&](auto& each) {
          using Item = std::decay_t<decltype(each)>;
          if constexpr (std::is_same_v<Item, PrintedLine>) {
            each.y1 += y_;
            each.y2 += y_;
          } else if constexpr (std::is_same_v<Item, PrintedCircle>) {
            each.y += y_;
          } else {
            each.area.y += y_;
          }
        },
        item);
    page.items.push_back(std::move(item));
  }
  y_ += band.height();
  ++bandsOnPage_;
}

void Paper::add(const Band& band) {
  // With nothing on the page yet a new one would give no more room, so the band stays.
  if (pageEnded_ || (band.height() > room() && bandsOnPage_ > 0)) startPage();
  // A band taller than a whole page prints what fits; the bands of a report are made smaller than that.
  place(band);
}

void Paper::flow(std::string_view text, double x, double width, const Font& font) {
  const double line = press().lineHeight(font);
  for (const std::string& each : wrapLines(text, width, font)) {
    if (pageEnded_ || (line > room() && bandsOnPage_ > 0)) startPage();
    // Starts with the height of a line, because text adds nothing for a blank one. A band for each
    // line lets the text break between pages at any of them.
    Band band{line};
    band.text(x, 0, width, each, font);
    place(band);
  }
}

void Paper::space(double height) {
  // A gap after the end of a page is dropped, not carried to the top of the next.
  if (pageEnded_) return;
  y_ = std::min(y_ + height, Document::height - margins_.bottom);
}

Document Paper::finish(std::string title) { return {std::move(title), std::exchange(pages_, {})}; }

// Works on a copy of the pages, so the report can go on being laid out.
Document Paper::pagesSoFar(std::string title) const {
  Document document{std::move(title), pages_};
  document.pages.resize(completePages());
  return document;
}

}  // namespace cuvela
