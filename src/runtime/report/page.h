#pragma once

#include <string>
#include <variant>
#include <vector>

#include "runtime/ui/look.h"

// A printed page as plain data: what is drawn where, in millimetres from the sheet's top left corner. The preview, the
// printer and PDF all draw the same pages, so what one shows the others print.
namespace cuvela {

struct Font {
  /// Names that are not installed fall back to a close one that is.
  const char* family = "Arial";
  double points = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  /// Width of the letters, 1 being their own: a long text may be narrowed to fit its place.
  double stretch = 1;

  constexpr Font sized(double size) const {
    Font font = *this;
    font.points = size;
    return font;
  }
  constexpr Font asBold(bool on = true) const {
    Font font = *this;
    font.bold = on;
    return font;
  }
};

struct Area {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
};

/// One line of text inside its area, which it never leaves.
struct PrintedText {
  Area area;
  std::string text;
  Font font;
  Align align = Align::Left;
};

/// Millimetres; a line 0.2 mm wide is a hairline.
struct PrintedLine {
  double x1, y1, x2, y2;
  double thickness = 0.2;
};

struct PrintedBox {
  Area area;
  double thickness = 0.2;
  /// Grey tone of the inside, from 0 (none) to 1 (black).
  double shade = 0;
};

struct PrintedCircle {
  double x, y;  ///< the centre
  double radius;
  bool filled = false;
};

/// A picture file scaled to fit its area; nothing when it cannot be read.
struct PrintedPicture {
  Area area;
  std::string file;
};

using PrintedItem = std::variant<PrintedText, PrintedLine, PrintedBox, PrintedCircle, PrintedPicture>;

struct Page {
  std::vector<PrintedItem> items;
};

/// Pages of A4, portrait.
struct Document {
  static constexpr double width = 210;
  static constexpr double height = 297;

  std::string title;
  std::vector<Page> pages;
  /// Of the print job and of the file it may be saved to: the title, and what tells this print from its others.
  std::string name = {};
};

}  // namespace cuvela
