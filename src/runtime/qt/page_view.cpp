/*
 * Shows a report page on screen: a sheet widget paints it on a grey desk, and the scroll area
 * around it sizes the sheet to the zoom and the view. A refresh of the peer and a resize of the
 * area both lead to fitSheet, which asks the sheet for the size it wants. Sheet and peer read the
 * zoom and the page afresh from the same control state. The items of the page are drawn by
 * paintPage, which printing uses too.
 */
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "runtime/qt/peer.h"
#include "runtime/qt/printing.h"
#include "runtime/report/page.h"

namespace cuvela::qt {
namespace {

constexpr int edge = 12;

/// One page at its zoom, on a grey desk that fills the view.
class PageSheet : public QWidget {
 public:
  PageSheet(ControlState& control, QScrollArea& area) : QWidget{&area}, control_{control}, area_{area} {}

  /// A zoom of 0 shows the whole page.
  double pixelsPerMillimetre() const {
    // The zoom is a percentage of true size: at 96 dots an inch, 100 gives 96 / 25.4 = 3.78 pixels
    // to a millimetre, and 50 gives 1.89.
    if (control_.zoom() > 0) return logicalDpiX() / 25.4 * control_.zoom() / 100.0;
    // Measured as if there were no scroll bars, so that the scale does not change when they come
    // and go. The 3 is the shadow's offset in paintEvent.
    const QSize room = area_.maximumViewportSize() - QSize{2 * edge + 3, 2 * edge + 3};
    return std::max(0.1, std::min(room.width() / Document::width, room.height() / Document::height));
  }

  QSizeF pageSize() const { return QSizeF{Document::width, Document::height} * pixelsPerMillimetre(); }

  QSize wanted() const {
    const QSize page = pageSize().toSize() + QSize{2 * edge + 3, 2 * edge + 3};
    // A page smaller than the view leaves no scroll bars, and the desk around it fills the rest.
    const QSize view =
        page.width() <= area_.maximumViewportSize().width() && page.height() <= area_.maximumViewportSize().height()
            ? area_.maximumViewportSize()
            : area_.viewport()->size();
    return page.expandedTo(view);
  }

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter{this};
    painter.fillRect(rect(), QColor{0x8A, 0x93, 0x9B});
    const QSizeF size = pageSize();
    // Centred, but at least the edge from the top left: a page 600 wide on a sheet 800 wide starts
    // at 100.
    const QPointF corner{std::max<double>(edge, (width() - size.width()) / 2),
                         std::max<double>(edge, (height() - size.height()) / 2)};
    const QRectF sheet{corner, size};
    painter.fillRect(sheet.translated(3, 3), QColor{0x55, 0x5B, 0x61});
    painter.fillRect(sheet, Qt::white);
    const Page* page = control_.page();
    if (!page) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(sheet.topLeft());
    const double scale = pixelsPerMillimetre();
    // After the translation, so that the corner stays in pixels; paintPage then draws in
    // hundredths of a millimetre.
    painter.scale(scale / 100, scale / 100);
    paintPage(painter, *page);
  }

  ControlState& control_;
  QScrollArea& area_;
};

/// Sizes its sheet again whenever its own size changes.
class PageArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  PageSheet* sheet = nullptr;

  void fitSheet() {
    if (const QSize size = sheet->wanted(); size != sheet->size()) sheet->resize(size);
  }

 private:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    fitSheet();
  }
};

class PageViewPeer : public Peer {
 public:
  PageViewPeer(ControlState& control, QWidget* parent) : Peer{control}, area_{new PageArea{parent}} {
    setWidget(area_);
    // Set before the area can be resized on screen, because fitSheet uses the pointer unchecked.
    area_->sheet = new PageSheet{control, *area_};
    area_->setWidget(area_->sheet);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setMinimumSize(840, 520);
  }

  Qt::Orientations growth() const override { return Qt::Horizontal | Qt::Vertical; }
  bool tall() const override { return true; }

 private:
  void update() override {
    const Page* page = control().page();
    area_->fitSheet();
    // Only another page goes back to the top; a new zoom of the same page keeps its place.
    if (page != shown_) area_->verticalScrollBar()->setValue(0);
    shown_ = page;
    area_->sheet->update();
  }

  PageArea* area_;
  const Page* shown_ = nullptr;
};

}  // namespace

std::unique_ptr<Peer> makePageViewPeer(ControlState& control, QWidget* parent) {
  return std::make_unique<PageViewPeer>(control, parent);
}

}  // namespace cuvela::qt
