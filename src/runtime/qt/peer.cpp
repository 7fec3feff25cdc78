/*
 * Keeps the widgets of a control in step with its state. A refresh goes down the tree of peers,
 * handing each child whether its parent is shown and enabled, and brings back up whether there is
 * anything to see. The caption, tip, icon and colours last drawn are remembered, so that a widget
 * is touched for them only when they change. Events go the other way, through send to the
 * control's window.
 */
#include "runtime/qt/peer.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "runtime/qt/look.h"
#include "runtime/qt/text.h"
#include "runtime/ui/window.h"

namespace cuvela::qt {
namespace {

/// Lies over a widget whose value was refused, so that whoever does not hear the beep sees it.
class RefusalMark : public QWidget {
 public:
  explicit RefusalMark(QWidget& marked) : QWidget{&marked} {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The mark is in no layout, so it watches its parent and follows its size by itself.
    marked.installEventFilter(this);
    setGeometry(marked.rect());
  }

 private:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }

  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter{this};
    const QColor red = colourOf(Colour::Red);
    QColor tint = red;
    tint.setAlpha(48);
    painter.fillRect(rect(), tint);
    painter.setPen(QPen{red, 2});
    // The pen is 2 wide and centred on its line, so the frame goes 1 inwards to stay whole.
    painter.drawRect(QRectF{rect()}.adjusted(1, 1, -1, -1));
  }
};

}  // namespace

// Hands the label out once and gives null afterwards, so that two layouts cannot both place it.
// The peer keeps its own pointer and goes on updating the label.
QLabel* Peer::takePrompt() { return std::exchange(promptTaken_, true) ? nullptr : prompt_; }

Qt::Orientations Peer::growth() const {
  Qt::Orientations directions;
  for (const auto& child : children_) directions |= child->growth();
  return directions;
}

bool Peer::refresh(bool shown, bool enabled, bool everyCondition) {
  shown = shown && (everyCondition ? !control_.hidden : control_.wantsShowing());
  enabled = enabled && control_.wantsEnabling();

  // A layout with nothing in sight takes no room, so that an empty tab or box is not shown.
  using enum ControlKind;
  // A childless control counts as contents by itself unless it is one of these containers, which
  // count only through their children.
  bool hasContents =
      children_.empty() && !oneOf(control_.kind, Rows, Row, Line, Columns, Buttons, Sidebar, Grid, Group, Tabs, Tab);
  for (const auto& child : children_) {
    // Called before the test below: behind its "or", the children after the first visible one
    // would not be refreshed.
    const bool childShown = child->refresh(shown, enabled, everyCondition);
    hasContents = hasContents || (childShown && child->control().kind != ControlKind::Stretch);
  }
  shown = shown && hasContents;

  if (widget_) widget_->setEnabled(enabled);
  if (prompt_) prompt_->setEnabled(enabled);
  // One that keeps its room is measured with what it will show.
  if (shown || control_.keepsRoom) {
    refreshLook();
    update();
  }
  if (control_.keepsRoom) keepRoom();
  setShown(shown);
  return shown;
}

void Peer::keepRoom() {
  for (QWidget* widget : {widget_, static_cast<QWidget*>(prompt_)}) {
    if (!widget || widget->sizePolicy().retainSizeWhenHidden()) continue;
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
  }
}

void Peer::refreshLook() {
  if (!widget_) return;
  // caption_ starts with no value, so the first refresh sets even an empty caption.
  if (std::string caption = control_.currentCaption(); caption != caption_) {
    setCaption(captionToQt(caption));
    caption_ = std::move(caption);
  }
  if (control_.tip != tip_) widget_->setToolTip(toQt(tip_ = control_.tip));
  showRefusal();
  if (control_.icon && control_.icon() != icon_) setIcon(iconOf(icon_ = control_.icon()));
  if (control_.style != style_ || control_.colour != colour_) {
    applyStyle(*widget_, style_ = control_.style, colour_ = control_.colour);
  }
  if (prompt_ && control_.promptColour != promptColour_) {
    promptColour_ = control_.promptColour;
    applyStyle(*prompt_, promptColour_ == Colour::Default ? Style::Plain : Style::Heading, promptColour_);
  }
}

void Peer::showRefusal() {
  // Asks isHidden and not isVisible, which would also be false while only a parent is out of
  // sight.
  if (control_.refused == (refusalMark_ && !refusalMark_->isHidden())) return;
  if (!refusalMark_) refusalMark_ = new RefusalMark{*widget_};
  refusalMark_->setVisible(control_.refused);
  refusalMark_->raise();
}

void Peer::refuseKey() {
  beep();
  control_.refused = true;
  showRefusal();
}

void Peer::setCaption(const QString& caption) {
  if (prompt_) prompt_->setText(caption);
}

void Peer::setShown(bool shown) {
  if (widget_) widget_->setVisible(shown);
  if (prompt_) prompt_->setVisible(shown && !prompt_->text().isEmpty());
}

bool Peer::takeFocus() {
  if (!control_.shown() || !control_.enabled()) return false;
  if (!children_.empty()) return std::ranges::any_of(children_, &Peer::takeFocus);
  // A widget that the Tab key does not reach is passed over, and any_of goes on to the next child.
  if (!widget_ || !widget_->isEnabled() || !(widget_->focusPolicy() & Qt::TabFocus)) return false;
  widget_->setFocus(Qt::TabFocusReason);
  return true;
}

void Peer::addPrompt() {
  // A caption source may give a text later, so it needs a label even while the caption is empty.
  // setWidget must come first, as the label takes its parent and buddy from the widget.
  if (control_.caption.empty() && !control_.captionSource) return;
  prompt_ = new QLabel{widget_->parentWidget()};
  prompt_->setTextFormat(Qt::PlainText);
  prompt_->setBuddy(widget_);
}

Peer& Peer::addChild(const Control& child, QWidget* parent) {
  // The reference outlives later additions: the vector moves its pointers, not the peers.
  return *children_.emplace_back(makePeer(child.state(), parent));
}

void Peer::send(Event::Type type, Value value) const { control_.window->send({type, &control_, std::move(value)}); }

}  // namespace cuvela::qt
