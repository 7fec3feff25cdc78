/*
 * Makes the Qt widget for each kind of control and keeps the two in step. In one direction
 * `update` shows the control's field in the widget. In the other, what the user types is kept in
 * `typed`, and choices, presses and leaving an entry are sent as events. While `typed` holds
 * something, the editors leave their text alone, so that a refresh cannot overwrite it. Changes
 * made by `update` must not look like the user's, so it either blocks the widget's signals or
 * relies on signals that Qt sends only for user actions.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QValidator>
#include <algorithm>

#include "runtime/qt/list_peer.h"
#include "runtime/qt/look.h"
#include "runtime/qt/peer.h"
#include "runtime/qt/text.h"
#include "runtime/ui/window.h"

namespace cuvela::qt {
namespace {

using Type = Event::Type;

constexpr int widestEntry = 64;

// Gives -1 when no choice has the value, which a combo box shows as nothing chosen. Of two choices
// with the same value the first one counts.
int indexOf(const std::vector<Choice>& choices, const Value& value) {
  const auto found = std::ranges::find(choices, value, &Choice::value);
  return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

/// A peer with one widget of a known type.
template <class Widget>
class PeerOf : public Peer {
 public:
  PeerOf(ControlState& control, QWidget* parent) : Peer{control}, w{*new Widget{parent}} { setWidget(&w); }

 protected:
  Widget& w;
};

/// An editor that tells when the user moves on to another control.
template <class Editor>
class Leavable : public Editor {
 public:
  using Editor::Editor;
  // Called without a check for empty, so each peer sets it in its constructor.
  Handler onLeave;

  void showReadOnly(bool readOnly) {
    // This runs at every update, and the palette need only change when the state does.
    if (readOnly == this->isReadOnly()) return;
    this->setReadOnly(readOnly);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Base, readOnly ? palette.window() : QApplication::palette().base());
    this->setPalette(palette);
  }

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    Editor::focusOutEvent(event);
    // Going to another window, a popup such as the context menu, or the menu bar does not count as
    // leaving: the user comes back to the same entry, which should not be checked yet.
    if (!oneOf(event->reason(), Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason)) onLeave();
  }
};

/// Keeps an entry to one line however the text comes in, typed, pasted or dropped, so that it shows what it will store.
class OneLine : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& cursor) const override {
    // The cursor is worked out from the uncleaned text, so this must come before `input` is
    // replaced. If cleaning shortens the part to its left from 5 characters to 4, the cursor goes
    // to 4.
    cursor = static_cast<int>(toQt(oneLine(input.left(cursor).toStdString())).size());
    input = toQt(oneLine(input.toStdString()));
    // Text is cleaned, never refused; the limit on its length is the line edit's own.
    return Acceptable;
  }
};

class EntryPeer : public PeerOf<Leavable<QLineEdit>> {
 public:
  EntryPeer(ControlState& control, QWidget* parent) : PeerOf{control, parent} {
    addPrompt();
    w.setValidator(new OneLine{&w});
    w.onLeave = [this] { send(Type::Left); };
    // Qt sends textEdited only for the user's edits, so the setText in `update` does not count as
    // typing.
    QObject::connect(&w, &QLineEdit::textEdited,
                     [&control](const QString& text) { control.typed = text.toStdString(); });
    QObject::connect(&w, &QLineEdit::inputRejected, [this] { refuseKey(); });
  }

 private:
  void update() override {
    const ControlState& entry = control();
    w.showReadOnly(!entry.editable());
    const Qt::Alignment alignment = alignmentOf(entry.picture.isNumber() ? Align::Right : entry.align);
    if (w.alignment() != alignment) w.setAlignment(alignment);
    // Without a picture the field's width counts, but at least 8 characters. An explicit width
    // wins over both; otherwise 64 is the most. A field 100 wide is shown 64 wide, and one 3 wide
    // gets 8.
    const int natural = entry.picture.width() > 0 ? entry.picture.width() : std::max(entry.field->type().width, 8);
    const int characters = entry.width > 0 ? entry.width : std::min(natural, widestEntry);
    // Capitals are wider than digits; a character's room more keeps a full picture off the edge.
    w.setFixedWidth(widthOf(w, characters) * (entry.picture.isText() ? 115 : 100) / 100 + widthOf(w, 1) + 14);
    // The user's text is not stored yet, and showing the field now would lose it.
    if (entry.typed) return;

    const QString text = toQt(entry.picture.format(*entry.field));
    // setMaxLength cuts the text that is already there, so the limit gives way to a longer stored
    // value: with a limit of 10 and 12 characters stored it is 12. An entry without a limit takes
    // 100.
    const int limit = entry.limit() > 0 ? std::max(entry.limit(), static_cast<int>(text.size())) : 100;
    if (w.maxLength() != limit) w.setMaxLength(limit);
    // A stored value may hold what the entry does not show, such as a tab.
    if (w.text() == toQt(oneLine(text.toStdString()))) return;
    w.setText(text);
    // In the focused entry the new text is selected, so that the next key replaces it. Elsewhere
    // the cursor goes to the start, so that a long text shows its beginning.
    w.hasFocus() ? w.selectAll() : w.home(false);
  }
};

/// Stops typing and pasting at the limit.
class LimitedText : public Leavable<QPlainTextEdit> {
 public:
  using Leavable::Leavable;
  int limit = 0;
  QSize size;
  Handler onRefused;

  QSize sizeHint() const override { return size; }
  // The same as the hint, so that a layout does not squeeze the box below its lines.
  QSize minimumSizeHint() const override { return size; }

 private:
  // How many characters may still come in. Qt counts the final paragraph mark, hence the 1 taken
  // off, and a selection is replaced, so its length is free again. With a limit of 10, 8
  // characters and 3 of them selected, the room is 10 - 8 + 3 = 5. It is negative when the stored
  // text is longer than the limit.
  int room() const {
    const QTextCursor cursor = textCursor();
    return limit - (document()->characterCount() - 1) + (cursor.selectionEnd() - cursor.selectionStart());
  }

  void keyPressEvent(QKeyEvent* event) override {
    // Only keys that put in a character are measured, Enter among them. Arrows, Backspace and
    // shortcuts carry no printable text and pass even when the box is full.
    const bool inserts = !event->text().isEmpty() && (event->text()[0].isPrint() || event->text()[0] == '\r');
    inserts&& room() < event->text().size() ? onRefused() : Leavable::keyPressEvent(event);
  }

  // Composed characters, such as those of an input method, arrive here and not as key presses, so
  // they need the same check.
  void inputMethodEvent(QInputMethodEvent* event) override {
    room() < event->commitString().size() ? onRefused() : Leavable::inputMethodEvent(event);
  }

  void insertFromMimeData(const QMimeData* source) override {
    // A Windows line end becomes one character before the text is measured against the room.
    const QString text = source->text().replace("\r\n", "\n").remove(QChar::Null);
    if (text.size() > room()) onRefused();
    // What fits goes in and the rest is dropped: with room for 4, "abcdef" gives "abcd". The room
    // is kept from going below 0, because `left` returns the whole string for a negative length.
    insertPlainText(text.left(std::max(0, room())));
  }
};

class TextBoxPeer : public PeerOf<LimitedText> {
 public:
  TextBoxPeer(ControlState& control, QWidget* parent) : PeerOf{control, parent} {
    addPrompt();
    w.setTabChangesFocus(true);
    w.limit = control.limit();
    w.size = {widthOf(w, control.width) + 30, w.fontMetrics().lineSpacing() * control.lines + 12};
    w.onLeave = [this] { send(Type::Left); };
    w.onRefused = [this] { refuseKey(); };
    QObject::connect(&w, &QPlainTextEdit::textChanged, [this] {
      // toPlainText would turn non-breaking spaces into plain ones.
      QString text = w.document()->toRawText();
      text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
      // Remembering the text as shown matters once it has been stored: the field then equals
      // `shown_`, and `update` leaves the box and its cursor as they are.
      this->control().typed = shown_ = text.toStdString();
    });
  }

  Qt::Orientations growth() const override { return Qt::Horizontal | Qt::Vertical; }
  bool tall() const override { return true; }

 private:
  void update() override {
    w.showReadOnly(!control().editable());
    // The cast is unchecked, so a text box must be bound to a TextField.
    const auto& field = static_cast<const TextField&>(*control().field);
    if (control().typed || field == shown_) return;
    // Unlike textEdited on a line edit, textChanged is also sent for setPlainText, and would mark
    // the stored text as typed.
    const QSignalBlocker notTheUsers{w};
    w.setPlainText(toQt(shown_ = field.text()));
  }

  // The text last put in the box or typed there, in the field's own encoding.
  std::string shown_;
};

/// Anything whose caption and icon are on the widget itself.
template <class Button>
class CaptionedPeer : public PeerOf<Button> {
 public:
  using PeerOf<Button>::PeerOf;

 private:
  void setCaption(const QString& caption) override { this->w.setText(caption); }
  void setIcon(const QIcon& icon) override { this->w.setIcon(icon); }
};

class CheckPeer : public CaptionedPeer<QCheckBox> {
 public:
  CheckPeer(ControlState& control, QWidget* parent) : CaptionedPeer{control, parent} {
    // The first choice is the value of a ticked box and the second that of a cleared one. Qt sends
    // `clicked` only for the user, so setChecked in `update` sends nothing back.
    QObject::connect(&w, &QCheckBox::clicked,
                     [this](bool ticked) { send(Type::Chosen, this->control().choices[ticked ? 0 : 1].value); });
  }

 private:
  void update() override {
    w.setChecked(control().field->value() == control().choices[0].value);
    // A check box has no read-only state, so it is disabled instead.
    if (!control().editable()) w.setEnabled(false);
  }
};

/// In a group with nothing chosen, an arrow chooses the button it comes to, as it does once there is a choice.
class RadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 private:
  void keyPressEvent(QKeyEvent* event) override {
    const auto group = parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    // Worked out before the base class handles the key, which may move the focus and check a
    // button.
    const bool chooses = oneOf(event->key(), Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right) &&
                         std::ranges::none_of(group, &QRadioButton::isChecked);
    QRadioButton::keyPressEvent(event);
    auto* reached = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    // A real click, so that the choice is sent just as with the mouse.
    if (chooses && group.contains(reached)) reached->click();
  }
};

class RadioPeer : public CaptionedPeer<RadioButton> {
 public:
  RadioPeer(ControlState& control, QWidget* parent) : CaptionedPeer{control, parent} {
    QObject::connect(&w, &QRadioButton::clicked, [&control] {
      // The group holds the field, not the button, so the event goes out in the name of the parent
      // control.
      control.window->send({Type::Chosen, control.parent, control.choices[0].value});
    });
  }

 private:
  void update() override {
    const bool chosen = control().parent->field->value() == control().choices[0].value;
    // In a group that cannot be edited the chosen button stays enabled, so that the choice remains
    // easy to read.
    if (!chosen && !control().editable()) w.setEnabled(false);
    if (chosen != w.isChecked()) {
      w.setAutoExclusive(chosen);  // an exclusive button refuses to be the last one cleared
      w.setChecked(chosen);
      w.setAutoExclusive(true);
    }
  }
};

class OptionsPeer : public PeerOf<QWidget> {
 public:
  OptionsPeer(ControlState& control, QWidget* parent) : PeerOf{control, parent} {
    addPrompt();
    auto* layout = new QBoxLayout{control.vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, &w};
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(control.vertical ? 1 : 10);
    for (const Control& radio : control.children) layout->addWidget(addChild(radio, &w).widget());
    layout->addStretch();
  }

  bool tall() const override { return control().vertical; }

  // The focus goes to the chosen button. When there is none, or it cannot take the focus, the
  // usual search of Peer decides.
  bool takeFocus() override {
    const auto chosen = [](const auto& radio) { return static_cast<QRadioButton*>(radio->widget())->isChecked(); };
    const auto radio = std::ranges::find_if(children(), chosen);
    return (radio != children().end() && (*radio)->takeFocus()) || Peer::takeFocus();
  }

 private:
  /// Tab stops once in the group, at its choice or else at its first button; the arrows move within.
  void update() override {
    QRadioButton* stop = nullptr;
    for (const auto& child : children()) {
      auto* radio = static_cast<QRadioButton*>(child->widget());
      // Enabled is asked relative to the group, and hidden rather than visible, so the answer does
      // not depend on whether the window around it is disabled or not yet shown.
      if (child->control().mouseOnly || !radio->isEnabledTo(&w) || radio->isHidden()) continue;
      // The first usable button is held until a chosen one turns up. With the third of three
      // chosen, the stop is first the first button, then the third, and the search ends.
      if (radio->isChecked() || !stop) stop = radio;
      if (stop && stop->isChecked()) break;
    }
    for (const auto& child : children()) {
      if (!child->control().mouseOnly)
        child->widget()->setFocusPolicy(  // NOLINT(clang-analyzer-core.CallAndMessage): every peer has its widget
            child->widget() == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
  }
};

class TabBarPeer : public PeerOf<QTabBar> {
 public:
  TabBarPeer(ControlState& control, QWidget* parent) : PeerOf{control, parent} {
    w.setExpanding(false);
    w.setUsesScrollButtons(false);
    w.setDrawBase(false);
    for (const Choice& choice : control.choices) w.addTab(captionToQt(choice.caption));
    // Connected after the tabs are added, because the first tab becomes current as it is added and
    // would be sent as a choice of the user.
    QObject::connect(&w, &QTabBar::currentChanged,
                     [this](int tab) { send(Type::Chosen, this->control().choices[tab].value); });
  }

 private:
  void update() override {
    // currentChanged is sent for changes by the program too, so without this showing the field
    // would send a choice.
    const QSignalBlocker notTheUsers{w};
    w.setCurrentIndex(indexOf(control().choices, *control().field));
  }
};

class DropList : public QComboBox {
 public:
  // The open list takes the keys itself, so they have to be caught on its view and not on the
  // combo box.
  explicit DropList(QWidget* parent) : QComboBox{parent} { view()->installEventFilter(this); }

 private:
  // With nothing chosen the open list still has a current row, the first, that it does not mark: so the first Down
  // goes to the first row, not past it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool down = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down;
    if (watched != view() || !down || view()->selectionModel()->hasSelection() || count() == 0) {
      return QComboBox::eventFilter(watched, event);
    }
    // This moves only the current row of the open list; nothing is chosen until the user confirms
    // it.
    view()->setCurrentIndex(model()->index(0, modelColumn(), rootModelIndex()));
    return true;
  }
};

class DropListPeer : public PeerOf<DropList> {
 public:
  DropListPeer(ControlState& control, QWidget* parent) : PeerOf{control, parent} {
    addPrompt();
    // Leaves out focus by the mouse wheel, which a combo box accepts by default, so scrolling over
    // the list does not take the focus from another entry.
    w.setFocusPolicy(Qt::StrongFocus);
    w.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (control.width > 0) w.setFixedWidth(widthOf(w, control.width) + 34);
    // Sent only when the user picks a row, so filling the list and setting its index need no
    // blocking.
    QObject::connect(&w, &QComboBox::activated,
                     [this](int row) { send(Type::Chosen, this->control().choices[row].value); });
  }

 private:
  void update() override {
    QStringList rows;
    for (const Choice& choice : control().choices) rows << captionToQt(choice.caption);
    // The list is filled again only when its captions differ. Clearing it loses the current row,
    // so the index is set afterwards in either case.
    if (rows != rows_) {
      w.clear();
      w.addItems(rows_ = rows);
    }
    w.setCurrentIndex(indexOf(control().choices, *control().field));
    if (!control().editable()) w.setEnabled(false);
  }

  QStringList rows_;
};

class SpinBox : public Leavable<QSpinBox> {
 public:
  using Leavable::Leavable;
  Handler onStep;

 private:
  // The arrows, the keys and the wheel all come through here. The base class goes first, so that
  // the new number is already in `typed` when `onStep` runs.
  void stepBy(int steps) override {
    Leavable::stepBy(steps);
    onStep();
  }
};

class SpinBoxPeer : public PeerOf<SpinBox> {
 public:
  SpinBoxPeer(ControlState& control, QWidget* parent) : PeerOf{control, parent} {
    addPrompt();
    // For a spin box the first two choices are the lowest and the highest number, not values to
    // pick.
    w.setRange(static_cast<int>(control.choices[0].value.toInteger()),
               static_cast<int>(control.choices[1].value.toInteger()));
    // A step is treated like leaving the box, so the number is taken at once and not only when the
    // focus moves on.
    w.onLeave = w.onStep = [this] { send(Type::Left); };
    QObject::connect(&w, &QSpinBox::valueChanged, [&control](int number) { control.typed = std::to_string(number); });
  }

 private:
  void update() override {
    // setValue sends valueChanged, which would mark the stored number as typed.
    const QSignalBlocker notTheUsers{w};
    const int number = static_cast<int>(control().field->value().toInteger());
    if (!control().typed && w.value() != number) w.setValue(number);
    w.setReadOnly(!control().editable());
  }
};

class TextPeer : public PeerOf<QLabel> {
 public:
  TextPeer(ControlState& control, QWidget* parent) : PeerOf{control, parent} {
    // Otherwise Qt could take text with tags in it for markup.
    w.setTextFormat(Qt::PlainText);
    w.setAlignment(alignmentOf(control.align));
    if (control.kind == ControlKind::Display) addPrompt();
  }

  // Text that is centred or right-aligned without a width of its own needs the spare room to be
  // aligned in. The rest keeps its size.
  Qt::Orientations growth() const override {
    return control().align == Align::Left || control().width > 0 ? Qt::Orientations{} : Qt::Horizontal;
  }

 private:
  // For a display the caption is a prompt beside it. For a label it is the text itself, kept here
  // until `update` puts it on the widget.
  void setCaption(const QString& caption) override {
    control().kind == ControlKind::Display ? Peer::setCaption(caption) : void(text_ = caption);
  }

  // A label wraps at its width; a display, whose text comes from the data, is shortened to it.
  void update() override {
    const int width = widthOf(w, control().width);
    if (width > 0) w.setFixedWidth(width);
    if (control().kind == ControlKind::Label) {
      if (w.text() == text_) return;
      w.setWordWrap(width > 0);
      w.setText(text_);
      // The height of the text when wrapped at the fixed width, so that the layout gives all its
      // lines room.
      if (width > 0) w.setFixedHeight(w.fontMetrics().boundingRect(0, 0, width, 0, Qt::TextWordWrap, text_).height());
      return;
    }
    const QString whole = toQt(control().content());
    w.setText(width > 0 ? w.fontMetrics().elidedText(whole, Qt::ElideRight, width) : whole);
    // The tip shows the whole text only when it was shortened, and never replaces a tip of the
    // control's own. It is escaped because tool tips guess whether their text is markup.
    if (control().tip.empty()) w.setToolTip(w.text() == whole ? "" : whole.toHtmlEscaped());
  }

  QString text_;
};

class EnterButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 private:
  void keyPressEvent(QKeyEvent* event) override {
    // Enter presses the button that has the focus, as Space does, whichever button is the default.
    oneOf(event->key(), Qt::Key_Return, Qt::Key_Enter) ? click() : QPushButton::keyPressEvent(event);
  }
};

class ButtonPeer : public CaptionedPeer<EnterButton> {
 public:
  ButtonPeer(ControlState& control, QWidget* parent) : CaptionedPeer{control, parent} {
    w.setDefault(control.isDefault);
    // Taking the focus would check the entry that the user is giving up on.
    if (control.closes) w.setFocusPolicy(Qt::TabFocus);
    if (control.width > 0) {
      w.setFixedWidth(widthOf(w, control.width) + 14);
    } else if (control.caption.empty() && !control.captionSource) {
      // A button with no caption, now or later, is sized for its icon alone.
      w.setFixedSize(26, 22);
    }
    QObject::connect(&w, &QPushButton::clicked, [this] { send(Type::Pressed); });
  }

 private:
  void setCaption(const QString& caption) override {
    // The icon and a gap of 4 pixels take their part of the width before the caption is wrapped.
    const int room = widthOf(w, control().width) - (control().icon ? w.iconSize().width() + 4 : 0);
    w.setText(control().width > 0 ? wrapped(caption, room) : caption);
  }

  // Fills each line with as many words as fit. With room for 60 pixels, a space of 5 and words of
  // 40, 30 and 20, the first line takes the 40, since 75 is too wide, and the second takes 30 + 5
  // + 20 = 55. A word wider than the room gets a line to itself and is not split.
  QString wrapped(const QString& caption, int room) const {
    QStringList lines;
    for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
      const bool fits = !lines.empty() && w.fontMetrics().size(0, lines.back() + ' ' + word).width() <= room;
      fits ? void(lines.back() += ' ' + word) : lines.append(word);
    }
    return lines.join('\n');
  }
};

class TileButton : public EnterButton {
 public:
  using EnterButton::EnterButton;
  // Room for two characters whatever the text, so that tiles in the same font come out equal in
  // size.
  QSize sizeHint() const override { return {widthOf(*this, 2) + 18, fontMetrics().height() + 10}; }
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  // Only the field says whether it is marked.
  void nextCheckState() override {}

  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? QPen{accent, 2} : QPen{Qt::NoPen});
    // The mark wins over the highlight, and a marked tile with the focus is told by its outline. A
    // plain tile gets no brush, so what is behind it shows through.
    if (isChecked()) {
      painter.setBrush(accent);
    } else if (hasFocus() || underMouse()) {
      painter.setBrush(palette().highlight());
    }
    // Drawn a pixel inside the edge, so that the outline, 2 pixels wide, is not cut off.
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
    painter.setPen(isChecked() ? Qt::white : palette().buttonText().color());
    painter.drawText(rect(), Qt::AlignCenter, text());
  }
};

class TilePeer : public CaptionedPeer<TileButton> {
 public:
  TilePeer(ControlState& control, QWidget* parent) : CaptionedPeer{control, parent} {
    w.setCheckable(true);
    // Makes Qt repaint the tile when the mouse enters or leaves it, which the highlight in
    // paintEvent depends on.
    w.setAttribute(Qt::WA_Hover);
    // The same value is sent whether or not the tile is marked; what a second click does is up to
    // the receiver.
    QObject::connect(&w, &QPushButton::clicked, [this] { send(Type::Chosen, this->control().choices[0].value); });
  }

 private:
  void update() override { w.setChecked(control().field->value() == control().choices[0].value); }
};

class ImagePeer : public PeerOf<QLabel> {
 public:
  ImagePeer(ControlState& control, QWidget* parent) : PeerOf{control, parent} {
    w.setFrameShape(QFrame::StyledPanel);
    w.setAlignment(Qt::AlignCenter);
    // Set before the image is read, because the image is scaled to the room inside the frame.
    w.setFixedSize(widthOf(w, control.width), w.fontMetrics().lineSpacing() * control.lines);
    QImageReader reader{toQt(control.content())};
    // Turns photographs upright by the orientation stored in them.
    reader.setAutoTransform(true);
    // Goes by the bytes of the file, so an image with the wrong extension still loads.
    reader.setDecideFormatFromContent(true);
    // A file that is absent or unreadable gives a null image, and the frame stays empty.
    if (const QImage image = reader.read(); !image.isNull()) {
      w.setPixmap(
          QPixmap::fromImage(image.scaled(w.contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
  }

  bool tall() const override { return true; }
};

class ProgressBarPeer : public PeerOf<QProgressBar> {
 public:
  ProgressBarPeer(ControlState& control, QWidget* parent) : PeerOf{control, parent} {
    w.setTextVisible(false);
    w.setMinimumWidth(widthOf(w, control.width));
  }

  Qt::Orientations growth() const override { return Qt::Horizontal; }

 private:
  // The bar keeps Qt's default range of 0 to 100, so the field must hold a percentage.
  void update() override { w.setValue(static_cast<int>(control().field->value().toInteger())); }
};

class SeparatorPeer : public PeerOf<QFrame> {
 public:
  SeparatorPeer(ControlState& control, QWidget* parent) : PeerOf{control, parent} {
    w.setFrameStyle(int{QFrame::HLine} | QFrame::Sunken);
  }

  Qt::Orientations growth() const override { return Qt::Horizontal; }
};

}  // namespace

// The control must outlive its widget, since several peers capture it by reference in their signal
// handlers.
std::unique_ptr<Peer> makePeer(ControlState& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::Entry: return std::make_unique<EntryPeer>(control, parent);
    case ControlKind::TextBox: return std::make_unique<TextBoxPeer>(control, parent);
    case ControlKind::Check: return std::make_unique<CheckPeer>(control, parent);
    case ControlKind::Options: return std::make_unique<OptionsPeer>(control, parent);
    case ControlKind::Radio: return std::make_unique<RadioPeer>(control, parent);
    case ControlKind::TabBar: return std::make_unique<TabBarPeer>(control, parent);
    case ControlKind::DropList: return std::make_unique<DropListPeer>(control, parent);
    case ControlKind::SpinBox: return std::make_unique<SpinBoxPeer>(control, parent);
    case ControlKind::Tile: return std::make_unique<TilePeer>(control, parent);
    case ControlKind::Label:
    // Labels and displays share a peer, which tells them apart by their kind.
    case ControlKind::Display: return std::make_unique<TextPeer>(control, parent);
    case ControlKind::Button: return std::make_unique<ButtonPeer>(control, parent);
    case ControlKind::Image: return std::make_unique<ImagePeer>(control, parent);
    case ControlKind::PageView: return makePageViewPeer(control, parent);
    case ControlKind::ProgressBar: return std::make_unique<ProgressBarPeer>(control, parent);
    case ControlKind::List: return std::make_unique<ListPeer>(control, parent);
    case ControlKind::Separator: return std::make_unique<SeparatorPeer>(control, parent);
    // A stretch is only spare room in a layout, so its peer is given no widget here.
    case ControlKind::Stretch: return std::make_unique<Peer>(control);
    // Any other kind is taken for a layout, so a new kind of widget needs its own case above.
    default: return makeLayoutPeer(control, parent);
  }
}

}  // namespace cuvela::qt
