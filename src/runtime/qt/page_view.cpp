#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "runtime/qt/peer.h"
#include "runtime/qt/printing.h"
#include "runtime/report/page.h"

namespace cuvela::qt {
namespace {

constexpr int edge = 12;

/// One page at its zoom, on a grey desk.
class PageSheet : public QWidget {
 public:
  PageSheet(ControlState& control, QWidget* parent) : QWidget{parent}, control_{control} {}

  double pixelsPerMillimetre() const { return logicalDpiX() / 25.4 * control_.zoom() / 100.0; }

  QSize wanted() const {
    const double scale = pixelsPerMillimetre();
    return {static_cast<int>(Document::width * scale) + 2 * edge,
            static_cast<int>(Document::height * scale) + 2 * edge};
  }

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter{this};
    painter.fillRect(rect(), QColor{0x8A, 0x93, 0x9B});
    const double scale = pixelsPerMillimetre();
    const QRectF sheet{double(edge), double(edge), Document::width * scale, Document::height * scale};
    painter.fillRect(sheet.translated(3, 3), QColor{0x55, 0x5B, 0x61});
    painter.fillRect(sheet, Qt::white);
    const Page* page = control_.page();
    if (!page) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(sheet.topLeft());
    painter.scale(scale / 100, scale / 100);
    paintPage(painter, *page);
  }

  ControlState& control_;
};

class PageViewPeer : public Peer {
 public:
  PageViewPeer(ControlState& control, QWidget* parent) : Peer{control}, area_{new QScrollArea{parent}} {
    setWidget(area_);
    sheet_ = new PageSheet{control, area_};
    area_->setWidget(sheet_);
    area_->setAlignment(Qt::AlignHCenter);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setMinimumSize(840, 520);
  }

  Qt::Orientations growth() const override { return Qt::Horizontal | Qt::Vertical; }
  bool tall() const override { return true; }

 private:
  void update() override {
    const QSize size = sheet_->wanted();
    const Page* page = control().page();
    if (size != sheet_->size()) sheet_->resize(size);
    if (page != shown_) area_->verticalScrollBar()->setValue(0);
    shown_ = page;
    sheet_->update();
  }

  QScrollArea* area_;
  PageSheet* sheet_ = nullptr;
  const Page* shown_ = nullptr;
};

}  // namespace

std::unique_ptr<Peer> makePageViewPeer(ControlState& control, QWidget* parent) {
  return std::make_unique<PageViewPeer>(control, parent);
}

}  // namespace cuvela::qt
