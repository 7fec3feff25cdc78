/*
 * Sets the program's style, font, palette and toolkit language, and supplies colours, alignments
 * and icons to the other widgets. applyLook does the setting up and needs the QApplication to
 * exist. Icons are line drawings, painted by iconOf when first asked for and then kept. OwnStyle
 * builds on Fusion and adds marks for the default button and the keyboard focus.
 */
#include "runtime/qt/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace cuvela::qt {
namespace {

/// Strokes on a grid of 16 by 16.
struct Drawing {
  Colour colour;
  // Drawn as open lines: a shape closes only if its last point repeats the first, as in the
  // folder.
  std::vector<QPolygonF> strokes;
  // The rectangles that the ellipses fill.
  std::vector<QRectF> circles;
};

QPolygonF through(std::initializer_list<QPointF> points) { return QList<QPointF>{points}; }

// A polygon made from a rectangle repeats its first corner, so drawing it as an open line still
// gives all four sides.
QPolygonF box(qreal left, qreal top, qreal right, qreal bottom) {
  return QPolygonF{QRectF{QPointF{left, top}, QPointF{right, bottom}}};
}

// Grows downwards like all of Qt's coordinates: a tip smaller than the ends points up, as in
// chevron(10.5, 5.5) for Previous.
QPolygonF chevron(qreal ends, qreal tip) { return through({{3.5, ends}, {8, tip}, {12.5, ends}}); }

QPolygonF bar(qreal y, qreal left = 3, qreal right = 13) { return through({{left, y}, {right, y}}); }

Drawing drawingOf(Icon icon) {
  using enum Colour;
  switch (icon) {
    case Icon::None: break;
    case Icon::Accept: return {Green, {through({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}})}};
    case Icon::Cancel: return {Red, {through({{3.5, 3.5}, {12.5, 12.5}}), through({{12.5, 3.5}, {3.5, 12.5}})}};
    case Icon::Add: return {Green, {bar(8), through({{8, 3}, {8, 13}})}};
    case Icon::Change: return {Blue, {through({{2.5, 13.5}, {3.5, 10}, {11, 2.5}, {13.5, 5}, {6, 12.5}, {2.5, 13.5}})}};
    case Icon::Delete: return {Red, {bar(4), bar(2, 6, 10), through({{4, 4}, {5, 14}, {11, 14}, {12, 4}})}};
    case Icon::Select: return {Green, {through({{5, 8}, {7.3, 10.5}, {11, 5.5}})}, {{1.5, 1.5, 13, 13}}};
    case Icon::Exit:
      return {Blue,
              {through({{8, 2}, {2.5, 2}, {2.5, 14}, {8, 14}}), bar(8, 6, 14), through({{11, 5}, {14, 8}, {11, 11}})}};
    case Icon::Search: return {Blue, {through({{10, 10}, {14, 14}})}, {{2, 2, 9, 9}}};
    case Icon::Calendar:
      return {Blue, {box(2, 3.5, 14, 14), bar(7, 2, 14), through({{5, 1.5}, {5, 4}}), through({{11, 1.5}, {11, 4}})}};
    case Icon::Print:
      return {Blue,
              {through({{4.5, 11}, {1.5, 11}, {1.5, 5.5}, {14.5, 5.5}, {14.5, 11}, {11.5, 11}}), box(4.5, 2, 11.5, 5.5),
               box(4.5, 9, 11.5, 14)}};
    case Icon::Help:
      return {Blue, {through({{4.5, 5}, {6, 2.5}, {10, 2.5}, {11.5, 5}, {8, 8.5}, {8, 10}})}, {{7.7, 13, 0.6, 0.6}}};
    case Icon::Photo:
      return {Blue, {through({{2.5, 14}, {4.5, 10}, {11.5, 10}, {13.5, 14}, {2.5, 14}})}, {{5, 2, 6, 6}}};
    case Icon::Folder:
      return {Blue, {through({{1.5, 3}, {6, 3}, {7.5, 5}, {14.5, 5}, {14.5, 13}, {1.5, 13}, {1.5, 3}})}};
    case Icon::Document: return {Blue, {box(3, 1.5, 13, 14.5), bar(5.5, 6, 10), bar(9, 6, 10)}};
    case Icon::Ditto: return {Blue, {box(2, 5, 10, 14), through({{6, 5}, {6, 2}, {14, 2}, {14, 11}, {10, 11}})}};
    case Icon::First: return {Blue, {bar(3.5), chevron(12, 7)}};
    case Icon::PageUp: return {Blue, {chevron(8, 3.5), chevron(13, 8.5)}};
    case Icon::Previous: return {Blue, {chevron(10.5, 5.5)}};
    case Icon::Next: return {Blue, {chevron(5.5, 10.5)}};
    case Icon::PageDown: return {Blue, {chevron(8, 12.5), chevron(3, 7.5)}};
    case Icon::Last: return {Blue, {bar(12.5), chevron(4, 9)}};
  }
  // Icon::None ends here, with nothing to draw.
  return {};
}

// Paints at four times the grid, 64 by 64 pixels, so that icons have detail to spare on dense
// screens. The painter's scale applies to the pen too, and 1.7 becomes 6.8 pixels.
QPixmap draw(const Drawing& drawing, const QColor& colour) {
  constexpr int scale = 4;
  QPixmap pixmap{16 * scale, 16 * scale};
  pixmap.fill(Qt::transparent);
  QPainter painter{&pixmap};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  painter.setPen(QPen{colour, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
  for (const QPolygonF& stroke : drawing.strokes) painter.drawPolyline(stroke);
  for (const QRectF& circle : drawing.circles) painter.drawEllipse(circle);
  return pixmap;
}

/// Fusion, with room for tabs of two lines and some air around a button's caption.
class OwnStyle : public QProxyStyle {
 public:
  OwnStyle() : QProxyStyle{"Fusion"} {}

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option); tab && type == CT_TabBarTab) {
      // Adds one line of height for each break in the caption, such as the one that
      // TabPeer::setCaption puts into long captions.
      size.rheight() += static_cast<int>(tab->text.count('\n')) * tab->fontMetrics.lineSpacing();
    }
    // Ensures 20 pixels beyond the contents: for a caption of 90, a base width of 100 becomes 110,
    // and one of 120 stays.
    if (type == CT_PushButton) size.setWidth(std::max(size.width(), contents.width() + 20));
    return size;
  }

  // Whoever works by keyboard must see at once where the focus is: the style's own mark is too faint.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    // The base's focus frame is left out and markFocus draws in its place. Everything else is
    // painted by the base first, so that the marks lie on top of it.
    if (element != PE_FrameFocusRect) QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelButtonCommand) markDefault(*option, *painter);
    if (element == PE_FrameFocusRect || element == PE_PanelButtonCommand) markFocus(*option, *painter, 1);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    // The larger inset keeps the mark inside the tab's shape.
    if (element == CE_TabBarTabShape) markFocus(*option, *painter, 3);
  }

 private:
  // The button that Enter presses shows it from the start, however the window was opened.
  static void markDefault(const QStyleOption& option, QPainter& painter) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    // The cast gives null for an option that does not describe a button. A disabled default button
    // gets no mark, as Enter cannot press it.
    if (!button || !(button->features & QStyleOptionButton::DefaultButton) || !(option.state & State_Enabled)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen{accent, 1.2});
    painter.setBrush(Qt::NoBrush);
    // The inset is half the pen's width, so the whole outline stays within the button.
    painter.drawRoundedRect(QRectF{option.rect}.adjusted(0.6, 0.6, -0.6, -0.6), 2, 2);
    painter.restore();
  }

  static void markFocus(const QStyleOption& option, QPainter& painter, qreal inset) {
    // Both states are needed: a widget that got the focus by mouse shows no mark until the
    // keyboard is used to move it.
    if (!(option.state & State_HasFocus) || !(option.state & State_KeyboardFocusChange)) return;
    // The painter belongs to the caller, which goes on using it, so its pen, brush and hints are
    // put back afterwards.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen{accent, 1.5});
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF{option.rect}.adjusted(inset, inset, -inset, -inset), 2, 2);
    painter.restore();
  }
};

/// The toolkit's Spanish in the words that the rest of the program uses.
class OwnSpanish : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    QString text = QTranslator::translate(context, source, disambiguation, n);
    // Replaces parts of words as well, which covers plurals: "ficheros" becomes "archivos".
    for (const auto& [theirs, ours] : ownWords) text.replace(theirs, ours);
    return text;
  }

 private:
  // Both spellings are listed because the replacement respects case.
  static constexpr std::pair<const char*, const char*> ownWords[] = {{"fichero", "archivo"}, {"Fichero", "Archivo"}};
};

}  // namespace

void applyLook() {
  QApplication::setStyle(new OwnStyle);
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the application owns the style set above
  QFont font{QStringList{"Arial", "Liberation Sans", "DejaVu Sans"}};
  // A size in pixels does not depend on the screen's dots per inch. The families above are tried
  // in order.
  font.setPixelSize(12);
  QApplication::setFont(font);

  // Our own colours throughout: the red and blue texts need a light background whatever the desktop's theme.
  QPalette palette{QColor{0xEF, 0xF1, 0xF3}};
  // The highlight is pale because CellPainter keeps each cell's own text colour on top of it.
  palette.setColor(QPalette::Highlight, QColor{0xBF, 0xDA, 0xF2});
  palette.setColor(QPalette::HighlightedText, Qt::black);
  palette.setColor(QPalette::AlternateBase, QColor{0xF5, 0xF7, 0xF9});
  palette.setColor(QPalette::Base, Qt::white);
  // A disabled field takes the window's colour and so no longer looks like a place to type.
  palette.setColor(QPalette::Disabled, QPalette::Base, palette.window().color());
  for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor{0x88, 0x8C, 0x90});
  }
  QApplication::setPalette(palette);

  speakSpanish();
}

void speakSpanish() {
  static bool installed = false;
  // Later calls do nothing. The flag is set before loading, so a failed load is not tried again.
  if (std::exchange(installed, true)) return;
  QLocale::setDefault({QLocale::Spanish, QLocale::Argentina});
  // The application is the parent and deletes the translator, whether or not its file could be
  // loaded.
  auto* spanish = new OwnSpanish{QCoreApplication::instance()};
  if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(spanish);
  }
}

// Returns a copy of the cached icon, and copies share a cache key, on which ListPeer::update
// relies to notice changes.
QIcon iconOf(Icon icon) {
  if (icon == Icon::None) return {};
  static std::map<Icon, QIcon> drawn;
  // The map is static and would outlive the application, but pixmaps must be gone before it ends.
  // The routine is registered when the first icon goes in, since the map is not empty after that.
  if (drawn.empty()) qAddPostRoutine([] { drawn.clear(); });
  QIcon& result = drawn[icon];
  if (result.isNull()) {
    const Drawing drawing = drawingOf(icon);
    result.addPixmap(draw(drawing, colourOf(drawing.colour)));
    // The grey version is drawn here so that a disabled icon does not depend on how the style
    // would fade it.
    result.addPixmap(draw(drawing, QColor{0xB4, 0xB8, 0xBC}), QIcon::Disabled);
  }
  return result;
}

QColor colourOf(Colour colour) {
  switch (colour) {
    case Colour::Red: return {0xC0, 0x1C, 0x1C};
    case Colour::Blue: return accent;
    case Colour::Green: return {0x1E, 0x80, 0x3C};
    case Colour::Grey: return {0x5C, 0x62, 0x68};
    case Colour::Maroon: return {0x80, 0x00, 0x00};
    case Colour::Default: break;
  }
  return Qt::black;
}

Qt::Alignment alignmentOf(Align align) {
  // Anything other than Left and Right is centred; vertically the text is centred in every case.
  return (align == Align::Left    ? Qt::AlignLeft
          : align == Align::Right ? Qt::AlignRight
                                  : Qt::AlignHCenter) |
         Qt::AlignVCenter;
}

void applyStyle(QWidget& widget, Style style, Colour colour) {
  // Starts from the application's font and not the widget's, so that going from Banner back to
  // Plain also restores the size.
  QFont font = QApplication::font();
  font.setBold(style != Style::Plain && style != Style::Note);
  if (style == Style::Banner) font.setPixelSize(48);
  if (style == Style::Title) font.setPixelSize(17);
  widget.setFont(font);

  // A style's colour applies only where none was given: a Title with Default turns blue, and a
  // Title with Red stays red.
  if (colour == Colour::Default && (style == Style::Title || style == Style::Data)) colour = Colour::Blue;
  if (colour == Colour::Default && style == Style::Note) colour = Colour::Grey;
  QPalette palette = widget.palette();
  // The Disabled group is left alone, so that disabled widgets keep the grey from applyLook.
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(group, role, colourOf(colour));
    }
  }
  widget.setPalette(palette);
}

// Measures by the digit zero in the widget's present font, so the font has to be set first. If a
// zero is 7 pixels wide, 10 characters take 70.
int widthOf(const QWidget& widget, int characters) { return widget.fontMetrics().horizontalAdvance('0') * characters; }

}  // namespace cuvela::qt
