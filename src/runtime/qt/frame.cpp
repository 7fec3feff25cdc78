#include "runtime/qt/frame.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSizeGrip>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "runtime/qt/desktop.h"
#include "runtime/qt/list_peer.h"
#include "runtime/qt/look.h"
#include "runtime/qt/text.h"
#include "runtime/ui/window.h"

namespace cuvela::qt {
namespace {

using Type = Event::Type;

/// Asks for all the room that its contents want, and scrolls only when it does not get it.
class BodyArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override { return widget()->sizeHint(); }
  QSize minimumSizeHint() const override { return {60, 20}; }

 private:
  // Keys that no control wanted belong to the window.
  void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::event(event);
  }
};

}  // namespace

Frame::Frame(Window& window, Desktop& desktop)
    : QFrame{&desktop.desk(), Qt::SubWindow}, window_{window}, desktop_{desktop} {
  hide();
  setFrameStyle(int{QFrame::Box} | QFrame::Plain);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  setFocusPolicy(Qt::NoFocus);

  auto* layout = new QVBoxLayout{this};
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addWidget(makeTitleBar());
  scrollArea_ = new BodyArea{this};
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setWidgetResizable(true);
  scrollArea_->setWidget(makePane(window.body(), {10, 8, 10, 8}));
  layout->addWidget(scrollArea_, 1);
  if (window.footer()) layout->addWidget(makePane(window.footer(), {10, 0, 10, 8}));
  if (roots_.front()->growth() & Qt::Vertical) (new QSizeGrip{this})->setFixedSize(10, 10);

  // Tab follows the window order.
  QWidget* previous = nullptr;
  for (const Control& control : window.controls()) {
    QWidget* widget = peerOf(control.state()).widget();
    if (control.state().kind == ControlKind::List) widget = &static_cast<ListPeer&>(peerOf(control.state())).table();
    if (control.state().mouseOnly) widget->setFocusPolicy(Qt::NoFocus);
    if (!widget || widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
  for (const std::string& key : window.keys()) {
    connect(new QShortcut{QKeySequence{toQt(key)}, this}, &QShortcut::activated, [this, key] {
      window_.send({Type::Key, nullptr, key});
    });
  }
  installEventFilter(this);
  for (QWidget* widget : findChildren<QWidget*>()) widget->installEventFilter(this);
  desktop_.push(*this);
}

Frame::~Frame() {
  hide();
  // The widgets go first: their signals are connected to the peers.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
  desktop_.pop();
}

QWidget* Frame::makeTitleBar() {
  titleBar_ = new QWidget{this};
  QPalette colours = titleBar_->palette();
  colours.setColor(QPalette::Window, accent);
  colours.setColor(QPalette::Disabled, QPalette::Window, QColor{0x9A, 0xA6, 0xB1});
  colours.setColor(QPalette::WindowText, Qt::white);
  colours.setColor(QPalette::ButtonText, Qt::white);
  colours.setColor(QPalette::Button, accent);
  titleBar_->setPalette(colours);
  titleBar_->setAutoFillBackground(true);

  title_ = new QLabel{titleBar_};
  title_->setTextFormat(Qt::PlainText);
  QFont bold = font();
  bold.setBold(true);
  titleBar_->setFont(bold);
  auto* closeBox = new QToolButton{titleBar_};
  closeBox->setText("×");
  closeBox->setToolTip("Cerrar");
  closeBox->setAutoRaise(true);
  closeBox->setFocusPolicy(Qt::NoFocus);
  closeBox->setFixedSize(22, 20);
  connect(closeBox, &QToolButton::clicked, [this] { window_.send({Type::Close}); });

  auto* layout = new QHBoxLayout{titleBar_};
  layout->setContentsMargins(8, 1, 2, 1);
  layout->addWidget(title_, 1);
  layout->addWidget(closeBox);
  return titleBar_;
}

QWidget* Frame::makePane(const Control& contents, QMargins margins) {
  auto* pane = new QWidget{this};
  Peer& peer = *roots_.emplace_back(makePeer(contents.state(), pane));
  index(peer);
  auto* layout = new QHBoxLayout{pane};
  layout->setContentsMargins(margins);
  if (QLabel* prompt = peer.takePrompt()) layout->addWidget(prompt);
  layout->addWidget(peer.widget(), 1);
  return pane;
}

void Frame::index(Peer& peer) {
  peers_[&peer.control()] = &peer;
  for (const auto& child : peer.children()) index(*child);
}

void Frame::refresh() {
  title_->setText(captionToQt(window_.caption()));
  for (const auto& root : roots_) root->refresh();
  desktop_.showTools();
}

void Frame::appear(std::optional<Point> place) {
  place_ = place;
  show();
  raise();
  settleLayout();
  placeAnew();
  setFocus();
}

void Frame::settle() {
  settleLayout();
  // Nothing has been painted yet, so what the first refreshes changed may still move it.
  if (!std::exchange(settled_, true) && sizeHint() != placedAt_) placeAnew();
}

void Frame::placeAnew() {
  const int widest = widthOfEverything();
  placedAt_ = sizeHint();
  wanted_ = placedAt_.expandedTo({widest, 0});
  resize(wanted_);
  const QSize spare = parentWidget()->size() - size();
  move(place_ ? QPoint{place_->x, place_->y} : QPoint{spare.width() / 2, spare.height() * 2 / 5});
  fit();
  settleLayout();
}

/// The width that it takes with whatever a condition may show. A window is as wide from the start as what it shows
/// later, so that its buttons stay where they are; rows that appear take only height. What the window itself shows or
/// hides, once it knows its record, it has decided by the time it is placed.
int Frame::widthOfEverything() {
  const QSize wanted = std::exchange(wanted_, {});  // not fitted meanwhile
  for (const auto& root : roots_) root->refresh(true, true, true);
  settleLayout();
  const int width = sizeHint().width();
  for (const auto& root : roots_) root->refresh();
  settleLayout();
  wanted_ = wanted;
  return width;
}

/// A change of size climbs one layout with each round of posted events.
void Frame::settleLayout() {
  for (int depth = 0; depth < 12; ++depth) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void Frame::fit() {
  const QSize room = parentWidget()->size();
  // It grows with its contents but never shrinks, which would move the buttons from under the mouse.
  QSize size = this->size();
  const QSize hint = sizeHint();
  if (hint.width() > wanted_.width()) size.setWidth(std::max(size.width(), hint.width()));
  if (hint.height() > wanted_.height()) size.setHeight(std::max(size.height(), hint.height()));
  wanted_ = wanted_.expandedTo(hint);
  if (hint.height() > room.height()) {
    size.setWidth(std::max(size.width(), hint.width() + scrollArea_->verticalScrollBar()->sizeHint().width()));
  }
  size = size.boundedTo(room);
  setGeometry(
      {{std::clamp(x(), 0, room.width() - size.width()), std::clamp(y(), 0, room.height() - size.height())}, size});
}

void Frame::setCovered(bool covered) {
  if (covered) focusWhenCovered_ = focusWidget();
  setEnabled(!covered);
  if (!covered) focusWhenCovered_ ? focusWhenCovered_->setFocus() : setFocus();
}

void Frame::reveal(const ControlState& control) {
  for (const ControlState* inner = &control; inner->parent; inner = inner->parent) {
    peerOf(*inner->parent).raise(peerOf(*inner));
  }
}

void Frame::focus(const ControlState& control) {
  reveal(control);
  const bool taken = takeFocus(control) || (!control.parent && takeFocus(roots_.back()->control()));
  if (taken && focusWidget() && scrollArea_->isAncestorOf(focusWidget()))
    scrollArea_->ensureWidgetVisible(focusWidget());
}

/// A layout gives it to the first control inside it, in window order, that takes it.
bool Frame::takeFocus(const ControlState& control) {
  if (control.children.empty() || control.kind == ControlKind::Options) return peerOf(control).takeFocus();
  const auto inside = [&control](const ControlState& inner) {
    const ControlState* outer = &inner;
    while (outer && outer != &control) outer = outer->parent;
    return outer != nullptr;
  };
  for (const Control& each : window_.controls()) {
    const ControlState& inner = each.state();
    const bool single = inner.children.empty() ? inner.kind != ControlKind::Radio : inner.kind == ControlKind::Options;
    if (!single || !inner.shown() || !inner.enabled() || !inside(inner)) continue;
    reveal(inner);
    if (peerOf(inner).takeFocus()) return true;
  }
  return false;
}

ControlState* Frame::focused() const {
  const QWidget* focus = focusWidget();
  const auto depth = [](const ControlState* control) {
    int depth = 0;
    for (; control; control = control->parent) ++depth;
    return depth;
  };
  ControlState* innermost = nullptr;
  for (const Control& control : window_.controls()) {
    const QWidget* widget = peerOf(control.state()).widget();
    if (focus && widget && (widget == focus || widget->isAncestorOf(focus)) &&
        depth(&control.state()) >= depth(innermost)) {
      innermost = &control.state();
    }
  }
  return innermost && innermost->kind == ControlKind::Radio ? innermost->parent : innermost;
}

std::string Frame::selectedText(const ControlState& textBox) const {
  QString text = static_cast<QPlainTextEdit*>(peerOf(textBox).widget())->textCursor().selectedText();
  return text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n').toStdString();
}

int Frame::rowsThatFit(const ControlState& list) const { return static_cast<ListPeer&>(peerOf(list)).rowsThatFit(); }

const MenuItem* Frame::popUp(const std::vector<MenuItem>& items) {
  QMenu menu{this};
  for (const MenuItem& item : items) {
    (item.caption.empty() ? menu.addSeparator() : menu.addAction(captionToQt(item.caption)))->setEnabled(item.enabled);
  }
  const qsizetype chosen = menu.actions().indexOf(menu.exec(QCursor::pos()));
  return chosen < 0 ? nullptr : &items[chosen];
}

bool Frame::event(QEvent* event) {
  const bool handled = QFrame::event(event);
  if (event->type() == QEvent::LayoutRequest && wanted_.isValid()) fit();
  if (auto* grip = event->type() == QEvent::Resize ? findChild<QSizeGrip*>() : nullptr) {
    grip->move(width() - grip->width() - 1, height() - grip->height() - 1);
  }
  return handled;
}

/// The tabs around the focus, or else the first in sight: those of pages, or a row of tabs that chooses, such as a
/// list's orders.
QTabBar* Frame::tabsToTurn() const {
  for (QWidget* inner = focusWidget(); inner && inner != this; inner = inner->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(inner)) return tabs->tabBar();
  }
  const auto tabs = findChildren<QTabBar*>();
  const auto shown = std::ranges::find_if(tabs, [](const QTabBar* each) { return each->isVisible(); });
  return shown == tabs.end() ? nullptr : *shown;
}

/// Ctrl+Tab turns the tabs from any control, not only from inside them, and passes over those that are hidden. A row
/// of tabs that chooses a value chooses it as a click would.
bool Frame::turnTabs(const QKeyEvent& key) {
  const bool turns = key.modifiers() & Qt::ControlModifier && oneOf(key.key(), Qt::Key_Tab, Qt::Key_Backtab);
  QTabBar* tabs = turns ? tabsToTurn() : nullptr;
  if (!tabs || !tabs->isEnabled() || tabs->count() == 0) return false;
  const int step = key.key() == Qt::Key_Backtab || key.modifiers() & Qt::ShiftModifier ? -1 : 1;
  const int count = tabs->count();
  const int current = std::max(tabs->currentIndex(), 0);
  for (int tab = (current + step + count) % count; tab != current; tab = (tab + step + count) % count) {
    if (tabs->isTabVisible(tab) && tabs->isTabEnabled(tab)) {
      tabs->setCurrentIndex(tab);
      break;
    }
  }
  return true;
}

/// The window's own keys and right clicks come before those of its controls.
bool Frame::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::KeyPress && turnTabs(*static_cast<QKeyEvent*>(event))) return true;
  if (event->type() == QEvent::ShortcutOverride) {
    const QKeySequence pressed{static_cast<QKeyEvent*>(event)->keyCombination()};
    return std::ranges::any_of(window_.keys(),
                               [&](const std::string& key) { return QKeySequence{toQt(key)} == pressed; });
  }
  if (event->type() != QEvent::ContextMenu || !window_.takesRightClicks()) return false;
  window_.send({Type::RightClick});
  return true;
}

void Frame::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) window_.send({Type::Close});
  if (oneOf(event->key(), Qt::Key_Return, Qt::Key_Enter)) window_.send({Type::Enter});
}

void Frame::mousePressEvent(QMouseEvent* event) {
  dragFrom_.reset();
  titleBar_->geometry().contains(event->pos()) ? void(dragFrom_ = event->pos()) : window_.send({Type::Click});
}

void Frame::mouseMoveEvent(QMouseEvent* event) {
  if (!dragFrom_) return;
  move(pos() + event->pos() - *dragFrom_);
  fit();
}

}  // namespace cuvela::qt
