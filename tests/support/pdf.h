#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/ui/control.h"

namespace cuvela::test {

class User;
struct Target;

/// A word of a PDF page where it prints, in millimetres from the sheet's top left corner.
struct PdfWord {
  std::string text;
  double x = 0;
  double y = 0;
  double right = 0;
  double bottom = 0;
};

/// The text of a PDF file as `pdftotext` reads it back.
struct PdfText {
  std::vector<std::vector<PdfWord>> pages;
  /// The pictures of all pages.
  int images = 0;
  /// The names of the fonts the file prints in, as "URWBookman-DemiItalic".
  std::vector<std::string> fonts;

  int pageCount() const { return static_cast<int>(pages.size()); }
  /// The words of a page, one blank between them, in reading order.
  std::string text(int page) const;
  std::string all() const;
  /// The first word of the page from which `words` follow one another; throws when there is none.
  const PdfWord& find(int page, const std::string& words) const;
  bool has(int page, const std::string& words) const;
  /// Where `words` follow one another on the page, at each place.
  std::vector<const PdfWord*> findAll(int page, const std::string& words) const;
  /// The words of the line on which `words` first appear.
  std::string line(int page, const std::string& words) const;
  /// Every word of the page lies inside the sheet's printable frame.
  bool insideMargins(int page, double margin = 5) const { return outsideMargins(page, margin).empty(); }
  /// The words that do not.
  std::string outsideMargins(int page, double margin = 5) const;
};

PdfText readPdf(const std::filesystem::path& file);

/// A page of a PDF file drawn in grey, to tell where ink falls.
class PdfPicture {
 public:
  PdfPicture(const std::filesystem::path& file, int page);
  /// The share of dark dots in the area, in millimetres from the sheet's top left corner: 0 is blank, 1 all ink.
  double ink(double x, double y, double width, double height) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> dots_;
};

/// Sends prints to a PDF file without the print dialog while it lasts, however its scope ends.
class PrintingInto {
 public:
  explicit PrintingInto(const std::filesystem::path& pdf);
  ~PrintingInto();
  PrintingInto(const PrintingInto&) = delete;
  PrintingInto& operator=(const PrintingInto&) = delete;
};

/// Runs a report that previews first, saying Yes when it asks whether to, prints it from the preview into a PDF file
/// and reads that back.
PdfText printFromPreview(User& user, const std::filesystem::path& pdf, Handler report);
/// The same for a report that a button of the window on top runs.
PdfText printFromPreview(User& user, const std::filesystem::path& pdf, const Target& button);
/// Prints a report as `printFromPreview` does into an empty folder, under the name that the print dialog would
/// suggest for its file; returns that name.
std::string printUnderSuggestedName(User& user, const std::filesystem::path& folder, Handler report);

}  // namespace cuvela::test
