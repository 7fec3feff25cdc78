#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/report/page.h"

// Reports are laid out in bands: strips of the page as wide as the sheet, whose items have their x from the sheet's
// left edge and their y from the band's top. `Paper` stacks bands on pages, each page under its header, and lets a
// memo's lines run on over as many pages as they need. A report is paginated once; the preview, the printer and PDF
// draw the pages it made.
namespace cuvela {

class Band {
 public:
  /// It grows to take whatever is added below that height.
  explicit Band(double height = 0) : height_{height} {}

  double height() const { return height_; }
  /// Leaves room below what it holds, up to `height`.
  Band& reserve(double height) {
    height_ = std::max(height_, height);
    return *this;
  }
  const std::vector<PrintedItem>& items() const { return items_; }

  /// One line whose top is at `y`. A text too wide for `width` is printed smaller, never cut or let out.
  Band& text(double x, double y, double width, std::string_view text, const Font& font = {}, Align align = Align::Left);
  /// A caption in bold, and its value in a plain font beside it, in `width` altogether.
  Band& field(double x, double y, double width, std::string_view caption, std::string_view value,
              const Font& font = {});
  /// The lines of `text` wrapped at `width`; returns the height they take.
  double paragraph(double x, double y, double width, std::string_view text, const Font& font = {});
  Band& rule(double x1, double y1, double x2, double y2, double thickness = 0.2);
  Band& box(const Area& area, double thickness = 0.2, double shade = 0);
  /// An empty box when `marked` is false; with an "X" in it when true.
  Band& checkBox(const Area& area, bool marked);
  /// A box with its caption after it; returns the x after the caption.
  double choice(double x, double y, std::string_view caption, bool marked, const Font& font = {});
  /// A circle with its caption after it, with a dot in it when chosen; returns the x after the caption.
  double radio(double x, double y, std::string_view caption, bool marked, const Font& font = {});
  Band& circle(double x, double y, double radius, bool filled = false);
  Band& picture(const Area& area, std::string_view file);
  /// Text in a box, shaded, as the title of a section of a form.
  Band& title(const Area& area, std::string_view text, const Font& font);

 private:
  void add(PrintedItem item, double bottom);
  /// The caption of a box or a circle at `x`; returns the x after it.
  double captionAfterMark(double x, double y, std::string_view caption, const Font& font);

  double height_;
  std::vector<PrintedItem> items_;
};

/// The page's printable frame, in millimetres from the sheet's edges.
struct Margins {
  double top = 10;
  double bottom = 12;
  double left = 12;
  double right = 12;
};

/// The lines that `text` makes when wrapped at `width`: at its line breaks, between words, and inside a word that is
/// wider than a line.
std::vector<std::string> wrapLines(std::string_view text, double width, const Font& font);

/// A text's font, made smaller until the text fits `width`.
Font fitted(std::string_view text, double width, const Font& font);

class Paper {
 public:
  /// Made for each page as it starts, with its number from 1.
  using Header = std::function<Band(int page)>;

  explicit Paper(Header header = {}, Margins margins = {});

  double left() const { return margins_.left; }
  double right() const { return Document::width - margins_.right; }
  double width() const { return right() - left(); }

  /// Kept whole: it starts a new page when it does not fit on this one.
  void add(const Band& band);
  /// Line by line, running on over pages.
  void flow(std::string_view text, double x, double width, const Font& font = {});
  void space(double height);
  /// The next band starts a new page.
  void breakPage() { pageEnded_ = true; }

  int pageCount() const { return static_cast<int>(pages_.size()); }
  /// Whether a page is complete, as it is once another has started.
  int completePages() const { return pageEnded_ ? pageCount() : std::max(0, pageCount() - 1); }
  Document finish(std::string title);
  /// The pages made so far, as a preview of a report stopped half way shows them.
  Document pagesSoFar(std::string title) const;

 private:
  void startPage();
  void place(const Band& band);
  double room() const { return Document::height - margins_.bottom - y_; }

  Header header_;
  Margins margins_;
  std::vector<Page> pages_;
  double y_ = 0;
  int bandsOnPage_ = 0;
  bool pageEnded_ = true;
};

}  // namespace cuvela
