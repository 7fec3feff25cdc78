#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/report/page.h"

// What the reports need of the toolkit that measures and prints their pages.
namespace cuvela {

enum class PrintOutcome { Printed, Cancelled, Failed };

class Press {
 public:
  virtual ~Press() = default;

  /// In millimetres, as the text prints in that font.
  virtual double widthOf(std::string_view text, const Font& font) const = 0;
  /// From one line's top to the next one's.
  virtual double lineHeight(const Font& font) const = 0;

  /// Asks the system's print dialog for a printer, which may be a PDF file, and prints there `copies` times.
  virtual PrintOutcome print(const Document& document, int copies) = 0;
  [[nodiscard]] virtual bool writePdf(const Document& document, const std::filesystem::path& file) = 0;
};

/// Until a toolkit sets one, texts are measured roughly and nothing prints.
Press& press();
void setPress(Press* press);

}  // namespace cuvela
