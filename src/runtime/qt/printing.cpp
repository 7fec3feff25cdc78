/*
 * Measures text for the report layout and paints finished pages, on a printer, in a PDF file or on
 * the painter of a widget. Drawing is in hundredths of a millimetre, and whoever calls paintPage
 * scales the painter to its device first. Measuring and painting build their fonts with the same
 * qtFont, so that what was laid out to fit also fits when drawn. A print goes to the path in
 * printFile when there is one, and through the print dialog otherwise; both ways end in
 * paintDocument.
 */
#include "runtime/qt/printing.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>
#include <map>

#include "runtime/qt/desktop.h"
#include "runtime/qt/text.h"
#include "runtime/report/faces.h"
#include "runtime/system/paths.h"
#include "runtime/ui/message.h"
#include "runtime/values/value.h"

namespace cuvela::qt {
namespace {

constexpr double unitsPerMillimetre = 100;
constexpr double millimetresPerPoint = 25.4 / 72;

std::optional<std::filesystem::path> printFile;

/// Looked up once for each face a report names.
QString familyOf(const std::string& family) {
  // Kept until the program ends, so a font installed meanwhile is not noticed for a name already
  // looked up.
  static std::map<std::string, QString> chosen;
  if (const auto found = chosen.find(family); found != chosen.end()) return found->second;
  // A family that two foundries make is listed once for each, as "URW Bookman [urw]".
  QStringList families = QFontDatabase::families();
  for (QString& name : families) name = name.section(" [", 0, 0);
  const auto installed = [&](std::string_view face) { return families.contains(toQt(face), Qt::CaseInsensitive); };
  return chosen[family] = toQt(closestFace(family, installed));
}

QFont qtFont(const Font& font) {
  QFont result{familyOf(font.family)};
  // In pixels, not points, because the painter is already scaled and one pixel is one unit here:
  // 10 points give 10 × 0.3528 × 100 = 353. Qt takes no pixel size below 1.
  result.setPixelSize(
      std::max(1, static_cast<int>(std::lround(font.points * millimetresPerPoint * unitsPerMillimetre))));
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  // Qt wants a percentage: a stretch of 0.6 becomes 60.
  result.setStretch(static_cast<int>(std::lround(font.stretch * 100)));
  // Hinting would fit the glyphs to one device's pixels, and widths measured here would differ
  // from those printed.
  result.setHintingPreference(QFont::PreferNoHinting);
  result.setKerning(false);
  return result;
}

QRectF toUnits(const Area& area) {
  return {area.x * unitsPerMillimetre, area.y * unitsPerMillimetre, area.width * unitsPerMillimetre,
          area.height * unitsPerMillimetre};
}

Qt::Alignment alignmentOf(Align align) {
  switch (align) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
  }
  return Qt::AlignLeft;
}

QPen penOf(double thickness) {
  QPen pen{Qt::black, thickness * unitsPerMillimetre};
  // Lines end exactly at their coordinates, and the corners of boxes stay square.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void paint(QPainter& painter, const PrintedText& text) {
  painter.setFont(qtFont(text.font));
  painter.setPen(Qt::black);
  // Centred in height because Band::text gives the area the line height of the font asked for,
  // while the text may have been shrunk.
  painter.drawText(toUnits(text.area),
                   static_cast<int>(alignmentOf(text.align) | Qt::AlignVCenter) | Qt::TextSingleLine, toQt(text.text));
}

void paint(QPainter& painter, const PrintedLine& line) {
  painter.setPen(penOf(line.thickness));
  painter.drawLine(QPointF{line.x1, line.y1} * unitsPerMillimetre, QPointF{line.x2, line.y2} * unitsPerMillimetre);
}

void paint(QPainter& painter, const PrintedBox& box) {
  painter.setPen(penOf(box.thickness));
  // A shade runs from 0 to 1, which is black: the 0.12 of a title gives 255 × 0.88 = 224, a light
  // grey. At 0 there is no brush at all, and what lies beneath stays visible.
  const int grey = static_cast<int>(255 * (1 - box.shade));
  painter.setBrush(box.shade > 0 ? QBrush{QColor{grey, grey, grey}} : QBrush{Qt::NoBrush});
  painter.drawRect(toUnits(box.area));
  // The painter goes on to the next item, so the brush is put back each time.
  painter.setBrush(Qt::NoBrush);
}

void paint(QPainter& painter, const PrintedCircle& circle) {
  painter.setPen(penOf(0.2));
  painter.setBrush(circle.filled ? QBrush{Qt::black} : QBrush{Qt::NoBrush});
  const double radius = circle.radius * unitsPerMillimetre;
  painter.drawEllipse(QPointF{circle.x, circle.y} * unitsPerMillimetre, radius, radius);
  painter.setBrush(Qt::NoBrush);
}

void paint(QPainter& painter, const PrintedPicture& picture) {
  QImageReader reader{toQt(picture.file)};
  reader.setAutoTransform(true);
  // Goes by what the file holds, not by its extension.
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  // A picture that cannot be read leaves its place blank, and the rest of the page still prints.
  if (image.isNull()) return;
  const QRectF area = toUnits(picture.area);
  QSizeF size = image.size();
  size.scale(area.size(), Qt::KeepAspectRatio);
  // Keeps its proportions, centred across and at the top: 400 × 200 pixels in an area of 60 × 60
  // millimetres are drawn 60 × 30.
  painter.drawImage(QRectF{area.topLeft() + QPointF{(area.width() - size.width()) / 2, 0}, size}, image);
}

/// Prints every page once for each copy; false when the device refused to start or to take a page.
bool paintDocument(QPagedPaintDevice& device, const Document& document, int copies) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  bool first = true;
  for (int copy = 0; copy < copies; ++copy) {
    for (const Page& page : document.pages) {
      // begin has already opened the first page, so 2 copies of 3 pages ask for 5 new ones. The
      // copies come out one whole document after another.
      if (!first && !device.newPage()) return false;
      first = false;
      // Without the restore below, the scale of each page would multiply that of the one before.
      painter.save();
      painter.scale(scaleOf(device), scaleOf(device));
      paintPage(painter, page);
      painter.restore();
    }
  }
  return painter.end();
}

/// The print job's name, which the print dialog offers for a file with ".pdf" after it.
std::string jobName(const Document& document) {
  return fileNameOf(document.name.empty() ? document.title : document.name);
}

class PagePress : public Press {
 public:
  double widthOf(std::string_view text, const Font& font) const override {
    return QFontMetricsF{qtFont(font)}.horizontalAdvance(toQt(text)) / unitsPerMillimetre;
  }

  double lineHeight(const Font& font) const override {
    return QFontMetricsF{qtFont(font)}.lineSpacing() / unitsPerMillimetre;
  }

  PrintOutcome print(const Document& document, int copies) override {
    if (printFile) {
      std::error_code error;
      // With the error code, a path that does not exist yet gives false instead of throwing, and
      // is taken as the file to write.
      const std::filesystem::path file = std::filesystem::is_directory(*printFile, error)
                                             ? *printFile / toPath(jobName(document) + ".pdf")
                                             : *printFile;
      return writePdf(document, file, copies) ? PrintOutcome::Printed : PrintOutcome::Failed;
    }
    QPrinter printer{QPrinter::HighResolution};
    // Puts the origin at the corner of the paper and not of the printable area, as the positions
    // of the page count from there.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize{QPageSize::A4});
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(toQt(jobName(document)));
    printer.setCopyCount(copies);
    Desktop* desktop = currentDesktop();
    QPrintDialog dialog{&printer, desktop};
    dialog.setWindowTitle("Imprimir");
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if ((desktop ? desktop->exec(dialog) : dialog.exec()) != QDialog::Accepted) return PrintOutcome::Cancelled;
    // A driver that cannot make copies itself gets every page once for each.
    const int repeats = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    if (!paintDocument(printer, document, repeats)) return PrintOutcome::Failed;
    // A file chosen in the dialog is easily lost; say where it went.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
      notice(concat("El reporte se guardó en el archivo:|", toText(toPath(printer.outputFileName().toStdString()))),
             "Imprimir", Sign::Information);
    }
    return PrintOutcome::Printed;
  }

  bool writePdf(const Document& document, const std::filesystem::path& file) override {
    return writePdf(document, file, 1);
  }

 private:
  static bool writePdf(const Document& document, const std::filesystem::path& file, int copies) {
    QPdfWriter writer{toQt(toText(file))};
    writer.setPageSize(QPageSize{QPageSize::A4});
    // As with the printer's full page: the margins are already in the positions of the items.
    writer.setPageMargins(QMarginsF{0, 0, 0, 0});
    writer.setResolution(600);
    writer.setTitle(toQt(document.title));
    writer.setCreator("cuvela");
    return paintDocument(writer, document, copies);
  }
};

}  // namespace

// At 600 dots an inch this is 600 / 25.4 / 100 = 0.236.
double scaleOf(const QPaintDevice& device) { return device.logicalDpiX() / 25.4 / unitsPerMillimetre; }

void paintPage(QPainter& painter, const Page& page) {
  for (const PrintedItem& item : page.items) {
    // The item's type picks the overload of paint, so a new type needs one of its own to compile.
    // Later items cover earlier ones.
    std::visit([&](const auto& each) { paint(painter, each); }, item);
  }
}

Press& pagePress() {
  static PagePress press;
  return press;
}

void printInto(std::optional<std::filesystem::path> file) { printFile = std::move(file); }

}  // namespace cuvela::qt
