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

/// Runs a report that previews first, saying Yes when it asks whether to, prints it from the preview into a PDF file
/// and reads that back.
PdfText printFromPreview(User& user, const std::filesystem::path& pdf, Handler report);
/// The same for a report that a button of the window on top runs.
PdfText printFromPreview(User& user, const std::filesystem::path& pdf, const Target& button);

}  // namespace cuvela::test
