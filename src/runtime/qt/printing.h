#pragma once

#include <QPainter>
#include <filesystem>
#include <optional>

#include "runtime/report/press.h"

namespace cuvela::qt {

/// Draws a page on a painter whose unit is a hundredth of a millimetre.
void paintPage(QPainter& painter, const Page& page);
/// Pixels of `device` to a hundredth of a millimetre.
double scaleOf(const QPaintDevice& device);

/// Measures with the fonts that print, and prints through the system's print dialog.
Press& pagePress();

/// Makes prints go to this PDF file, without the print dialog, until it is given nothing; given a folder, to the file
/// there that the dialog would suggest. For tests and the gallery.
void printInto(std::optional<std::filesystem::path> file);

}  // namespace cuvela::qt
