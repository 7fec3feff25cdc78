/*
 * Works and reads the widgets of the window on top through synthesised events, inside lambdas
 * handed to `onGui` or `fromGui`. A `Target` is resolved afresh on each use: `search` ranks the
 * controls that match, `find` insists on one that is shown, and `reach` turns to it and insists on
 * a widget that is visible and enabled. `top` stands under all three and throws while a modal
 * dialog waits, so a message or a file dialog must be answered, by `expectMessage` or
 * `chooseFile`, before the next step. Failures carry the `where` that they are handed, by default
 * the test's own line.
 */
#include "support/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <stdexcept>

#include "runtime/qt/desktop.h"
#include "runtime/qt/frame.h"
#include "runtime/qt/list_peer.h"
#include "runtime/qt/look.h"
#include "runtime/qt/text.h"
#include "runtime/system/paths.h"
#include "runtime/ui/window.h"
#include "runtime/values/clock.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

using Kind = ControlKind;
using Where = std::source_location;
using qt::toQt;

[[noreturn]] void fail(const Where& where, const std::string& reason) {
  throw std::runtime_error{concat(where.file_name(), ":", where.line(), ": ", reason)};
}

// "&Fecha\n de  alta" becomes "Fecha de alta"; upper and lower case still count.
QString plain(const QString& caption) { return QString{caption}.remove('&').simplified(); }

bool same(std::string_view a, std::string_view b) { return plain(toQt(a)) == plain(toQt(b)); }

// Null both when nothing modal is open and when the modal widget is some other dialog.
QMessageBox* messageBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

std::string textOf(const QMessageBox& box) { return box.text().replace('\n', '|').toStdString(); }

// The message box goes first, so that the failure quotes its text; another dialog has only its
// title to show.
void refuseMessage(const Where& where) {
  if (const QMessageBox* box = messageBox()) fail(where, "unexpected message: " + textOf(*box));
  if (const QWidget* dialog = QApplication::activeModalWidget()) {
    fail(where, "unexpected dialog: " + dialog->windowTitle().toStdString());
  }
}

qt::Frame& top(const Where& where) {
  refuseMessage(where);
  if (desktop().frames().empty()) fail(where, "no window is open");
  return *desktop().frames().back();
}

// Identity beats wording: a control, then a field, and only then the caption. A tab bar matches by
// the caption of any of its tabs, which leaves it to `press` to pick the right one.
bool matches(const ControlState& control, const Target& target) {
  if (target.control) return &control == target.control;
  if (target.field) return control.field == target.field;
  const std::string caption = control.currentCaption();
  if (control.kind == Kind::TabBar) {
    return std::ranges::any_of(control.choices, [&](const Choice& tab) { return same(tab.caption, target.caption); });
  }
  if (control.kind == Kind::Display && same(control.content(), target.caption)) return true;
  return same(caption.empty() && control.kind == Kind::Button ? control.tip : caption, target.caption);
}

/// The match that a person would take: one that is shown, then one that does something, then one in sight.
ControlState* search(const Target& target) {
  qt::Frame& frame = top(target.where);
  ControlState* best = nullptr;
  // Starts below the lowest rank, 0, so that even a hidden label is returned and `find` can tell
  // "is hidden" from "no such control".
  int bestRank = -1;
  for (const Control& control : frame.model().controls()) {
    ControlState& state = control.state();
    if (!matches(state, target)) continue;
    const QWidget* widget = frame.peerOf(state).widget();
    const bool passive = oneOf(state.kind, Kind::Label, Kind::Group);
    // The weights never tie across criteria: a shown button on a tab at the back gets 4 + 2 + 0 =
    // 6 and beats a label of the same caption in sight, 4 + 0 + 1 = 5, while a hidden button, with
    // 2, loses to both.
    const int rank = (state.shown() ? 4 : 0) + (passive ? 0 : 2) + (widget && widget->isVisible() ? 1 : 0);
    // Strictly greater, so among equals the first in window order stays.
    if (rank > bestRank) std::tie(best, bestRank) = std::pair{&state, rank};
  }
  return best;
}

std::string nameOf(const Target& target) {
  const std::string name = target.field     ? target.field->name()
                           : target.control ? target.control->currentCaption()
                                            : target.caption;
  return '"' + name + '"';
}

ControlState& find(const Target& target) {
  ControlState* control = search(target);
  if (!control) fail(target.where, concat("no ", nameOf(target), " in \"", top(target.where).model().caption(), "\""));
  if (!control->shown()) fail(target.where, nameOf(target) + " is hidden");
  return *control;
}

// Does without `top`, so it answers even while a message waits or when no window is open.
std::string captionOfTop() { return desktop().frames().empty() ? "" : desktop().frames().back()->model().caption(); }

// The control must belong to the window on top and have a widget; neither is checked here.
QWidget& widgetOf(const ControlState& control) { return *desktop().frames().back()->peerOf(control).widget(); }

QWidget& reach(const ControlState& control, const Target& target) {
  // Comes before the checks: the widget of a control on another tab is not visible until its tab
  // is in front.
  top(target.where).reveal(control);
  QWidget& widget = widgetOf(control);
  if (!widget.isVisible()) fail(target.where, nameOf(target) + " is hidden");
  if (!widget.isEnabled()) fail(target.where, nameOf(target) + " is disabled");
  return widget;
}

void clickOn(QWidget& widget, QPoint at) {
  // Focus moves before the press, so the control that loses it handles its leaving first. A widget
  // that takes no focus by clicks leaves it where it was.
  if (widget.focusPolicy() & Qt::ClickFocus) widget.setFocus(Qt::MouseFocusReason);
  QTest::mouseClick(&widget, Qt::LeftButton, {}, at);
}

// Near the left edge, since a check box or radio button stretched wider than its caption does not
// react at its centre.
void clickOn(QWidget& widget) { clickOn(widget, {8, widget.height() / 2}); }

// Sends the context menu event itself, because a synthesised right click does not bring one about.
void rightClickOn(QWidget& widget) {
  QContextMenuEvent click{QContextMenuEvent::Mouse, {5, 5}, {5, 5}};
  QApplication::sendEvent(&widget, &click);
}

// An open pop-up takes the keys before any window does. Without a focus inside the window on top,
// the window itself gets them.
QWidget& focusedWidget(const Where& where) {
  if (QWidget* popUp = QApplication::activePopupWidget()) return *popUp;
  qt::Frame& frame = top(where);
  QWidget* focus = QApplication::focusWidget();
  return focus && frame.isAncestorOf(focus) ? *focus : frame;
}

void typeInto(QWidget& widget, const QString& text) {
  for (const QChar character : text) {
    const bool newLine = character == '\n';
    // Qt's codes for letters are those of the capitals, while the text keeps the case: "ñ" goes
    // out as the key Ñ with the text "ñ".
    QTest::sendKeyEvent(QTest::Click, &widget, newLine ? Qt::Key_Return : Qt::Key(character.toUpper().unicode()),
                        QString{newLine ? QChar{'\r'} : character}, {});
  }
}

/// Focuses an editor and selects all its text.
QWidget& beginEditing(const Target& target) {
  const ControlState& control = find(target);
  QWidget& widget = reach(control, target);
  if (!oneOf(control.kind, Kind::Entry, Kind::TextBox, Kind::SpinBox))
    fail(target.where, nameOf(target) + " takes no text");
  if (!control.editable()) fail(target.where, nameOf(target) + " is read-only");
  widget.setFocus(Qt::MouseFocusReason);
  // Called by name because the line edit, text box and spin box classes each have this slot but
  // share no base class that declares it. It follows the focus, so that nothing done on entering
  // can undo the selection.
  QMetaObject::invokeMethod(&widget, "selectAll");
  return widget;
}

// Takes the first list in window order; the cast relies on controls of kind List having a
// `ListPeer`.
QTableWidget& table(const Where& where) {
  qt::Frame& frame = top(where);
  for (const Control& control : frame.model().controls()) {
    if (control.state().kind == Kind::List) return static_cast<qt::ListPeer&>(frame.peerOf(control.state())).table();
  }
  fail(where, "\"" + frame.model().caption() + "\" has no list");
}

std::vector<std::string> cellsOf(const QTableWidget& list, int row) {
  std::vector<std::string> cells;
  // A negative row gives no cells, which covers `currentRow` returning -1 when no row is current.
  for (int i = 0; row >= 0 && i < list.columnCount(); ++i) cells.push_back(list.item(row, i)->text().toStdString());
  return cells;
}

// The cell must match whole, and the first such row wins. The point is in the viewport's
// coordinates, so clicks at it must go to the viewport and not to the table.
QPoint pointOfRow(const QTableWidget& list, const std::string& cell, const Where& where) {
  for (int row = 0; row < list.rowCount(); ++row) {
    if (std::ranges::count(cellsOf(list, row), cell) > 0) return {5, list.rowViewportPosition(row) + 5};
  }
  fail(where, "no row with \"" + cell + "\" on the page");
}

// Passes over disabled items, so to its callers a disabled item is the same as a missing one.
QAction* actionOf(const QWidget& menu, std::string_view caption) {
  for (QAction* action : menu.actions()) {
    if (plain(action->text()) == plain(toQt(caption)) && action->isEnabled()) return action;
  }
  return nullptr;
}

// A parent comes before its children, and these in their own order, which is what makes "the next
// button" meaningful in `pressBeside`.
void addLaidOut(const Control& control, Controls& controls) {
  controls.push_back(control);
  for (const Control& child : control.state().children) addLaidOut(child, controls);
}

}  // namespace

User& User::open(Handler procedure, Where where) {
  onGui([&] {
    refuseMessage(where);
    // A procedure starts only from an empty desktop; `leave` gets there from any state with
    // windows open.
    if (!desktop().frames().empty()) fail(where, "\"" + top(where).model().caption() + "\" is still open");
    desktop().post(std::move(procedure));
  });
  return *this;
}

User& User::menu(const std::string& path, Where where) {
  onGui([&] {
    refuseMessage(where);
    const QWidget* menu = desktop().menuBar();
    QAction* action = nullptr;
    // For "Tablas/PAMI/Sucursales" it looks up "Tablas" in the menu bar, "PAMI" in that item's
    // menu, then "Sucursales". An item without a menu of its own leaves `menu` null, so a path
    // that goes on beyond it fails at the next caption.
    for (const std::string_view caption : split(path, '/')) {
      action = menu ? actionOf(*menu, caption) : nullptr;
      if (!action) fail(where, concat("no menu item \"", caption, "\" to pick"));
      menu = action->menu();
    }
    action->trigger();
  });
  return *this;
}

User& User::press(const Target& target) {
  onGui([&] {
    const ControlState& control = find(target);
    QWidget& widget = reach(control, target);
    if (auto* tabs = qobject_cast<QTabBar*>(&widget)) {
      for (int tab = 0; tab < tabs->count(); ++tab) {
        // The control's choices and the bar's tabs run in the same order. The tab is picked by the
        // target's caption, so name it by that and not by a field or a control.
        if (same(control.choices[tab].caption, target.caption)) clickOn(*tabs, tabs->tabRect(tab).center());
      }
    } else if (qobject_cast<QAbstractButton*>(&widget)) {
      clickOn(widget);
    } else if (control.kind != Kind::Tab) {
      fail(target.where, nameOf(target) + " cannot be pressed");
    }
  });
  return *this;
}

User& User::pressBeside(const Target& target) {
  onGui([&] {
    // Uses `search` and not `find`, so a hidden control can still mark the place. When there is
    // none, the null pointer matches nothing and the failure below reports it.
    const ControlState* control = search(target);
    // Beside it on the screen, whatever the window order.
    Controls all;
    addLaidOut(top(target.where).model().body(), all);
    // The footer goes after the body, so a control with no button after it in the body leads to
    // the first one of the footer.
    if (const Control& footer = top(target.where).model().footer()) addLaidOut(footer, all);
    const auto from = std::ranges::find(all, control, [](const Control& each) { return &each.state(); });
    // Starts at the control itself, so a target that is a button is its own answer.
    const auto next =
        std::find_if(from, all.end(), [](const Control& each) { return each.state().kind == Kind::Button; });
    if (next == all.end()) fail(target.where, "no button after " + nameOf(target));
    clickOn(reach(next->state(), target));
  });
  return *this;
}

User& User::type(const Target& target, const std::string& text) {
  return typeWithoutLeaving(target, text).key("Tab", target.where);
}

User& User::typeWithoutLeaving(const Target& target, const std::string& text) {
  // Entering is a step of its own, so that whatever the focus sets off is over before the first
  // key. The second step then finds the control and selects its text again, as both may have
  // changed.
  onGui([&] { beginEditing(target); });
  onGui([&] {
    QWidget& widget = beginEditing(target);
    // With no characters to replace the selection, Delete has to remove it.
    text.empty() ? QTest::keyClick(&widget, Qt::Key_Delete) : typeInto(widget, toQt(text));
  });
  return *this;
}

User& User::paste(const Target& target, const std::string& text) {
  onGui([&] {
    QApplication::clipboard()->setText(toQt(text));
    // The old text is selected by now, so the paste replaces it rather than adding to it.
    QTest::keyClick(&beginEditing(target), Qt::Key_V, Qt::ControlModifier);
  });
  return *this;
}

User& User::selectText(const Target& target, int from, int count) {
  onGui([&] {
    // Anything but a text box throws `std::bad_cast`. A read-only box is accepted, as nothing is
    // changed.
    auto& box = dynamic_cast<QPlainTextEdit&>(reach(find(target), target));
    box.setFocus();
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(from);
    // Positions count from 0: `from` 2 and `count` 3 select characters 2 to 4 and leave the cursor
    // at 5.
    cursor.setPosition(from + count, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
  });
  return *this;
}

User& User::choose(const Target& target, const std::string& caption) {
  onGui([&] {
    const ControlState& control = find(target);
    if (auto* list = qobject_cast<QComboBox*>(&reach(control, target))) {
      // Compares exactly, so unlike for the radio buttons below, blanks count.
      const int row = list->findText(qt::captionToQt(caption));
      if (row < 0) fail(target.where, concat("no row \"", caption, "\" in ", nameOf(target)));
      list->setFocus();
      list->setCurrentIndex(row);
      // `setCurrentIndex` does not send `activated`, which Qt keeps for a choice made by the user,
      // so it is sent by hand, even when the row was already the current one.
      return Q_EMIT list->activated(row);
    }
    for (const Control& radio : control.children) {
      if (same(radio.caption(), caption)) return clickOn(reach(radio.state(), {caption, target.where}));
    }
    fail(target.where, concat("no choice \"", caption, "\" in ", nameOf(target)));
  });
  return *this;
}

User& User::focus(const Target& target) {
  onGui([&] {
    // Only for its checks and for turning to the tab; the frame then sets the focus without a
    // click that could press something.
    reach(find(target), target);
    top(target.where).focus(find(target));
  });
  return *this;
}

User& User::key(const std::string& name, Where where) {
  onGui([&] {
    // Only the first combination of a sequence is sent.
    const QKeyCombination key = QKeySequence{toQt(name)}[0];
    // As a keyboard sends them: a letter with Alt still carries its text, one with Ctrl a control character.
    const bool character = key.key() >= Qt::Key_Exclam && key.key() <= Qt::Key_AsciiTilde;
    const bool shifted = key.keyboardModifiers() & Qt::ShiftModifier;
    // "A" gives the text "a", "Shift+A" gives "A", and "Ctrl+'" gives none. Keys outside the
    // printable range have no text either, apart from Return; Space is set here because the range
    // begins after it.
    QString text = key.key() == Qt::Key_Space ? " " : key.key() == Qt::Key_Return ? "\r" : "";
    if (character && !(key.keyboardModifiers() & Qt::ControlModifier)) {
      text = shifted ? QChar{key.key()} : QChar{key.key()}.toLower();
    }
    QTest::sendKeyEvent(QTest::Click, &focusedWidget(where), key.key(), text, key.keyboardModifiers());
  });
  return *this;
}

User& User::keys(const std::string& text, Where where) {
  // The widget is looked up once, so all characters go to it even if one of them moves the focus.
  // Nothing is selected first, unlike in `type`.
  onGui([&] { typeInto(focusedWidget(where), toQt(text)); });
  return *this;
}

User& User::tool(Tool tool, Where where) {
  onGui([&] {
    // Called for its checks alone: no message may be waiting and a window must be open.
    top(where);
    // Triggering a disabled action does nothing in Qt, so without this check the step would pass
    // unnoticed.
    if (!desktop().action(tool).isEnabled()) fail(where, concat("toolbar button ", tool, " is disabled"));
    desktop().action(tool).trigger();
  });
  return *this;
}

User& User::click(Where where) {
  // The event goes straight to the frame, so no child under that corner takes it.
  onGui([&] { clickOn(top(where), {2, top(where).height() - 3}); });
  return *this;
}

User& User::rightClick(const Target& target) {
  onGui([&] { rightClickOn(reach(find(target), target)); });
  return *this;
}

User& User::wait(std::chrono::milliseconds time) {
  onGui([&] {
    // No real time passes. The clock moves before the wake, so whatever that runs already sees the
    // later time.
    clock_.elapsed += time;
    desktop().wake();
  });
  return *this;
}

User& User::highlight(const std::string& cell, Where where) {
  onGui([&] {
    // The click goes to the viewport, so the table is given the focus explicitly.
    table(where).setFocus(Qt::MouseFocusReason);
    clickOn(*table(where).viewport(), pointOfRow(table(where), cell, where));
  });
  return *this;
}

User& User::doubleClick(const std::string& cell, Where where) {
  // A step of its own, so what highlighting sets off is over first; the row is then looked up
  // again, as it may have moved.
  highlight(cell, where);
  onGui(
      [&] { QTest::mouseDClick(table(where).viewport(), Qt::LeftButton, {}, pointOfRow(table(where), cell, where)); });
  return *this;
}

std::vector<std::string> User::popUpMenu(const std::string& item, Where where) {
  // No mouse press goes with it, so call `highlight` first if the menu is to act on a certain row.
  onGui([&] { rightClickOn(*table(where).viewport()); });
  return fromGui([&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) fail(where, "no menu popped up");
    std::vector<std::string> items;
    for (const QAction* action : menu->actions()) {
      // The text keeps its "&": a disabled "&Borrar" is listed as "~&Borrar".
      items.push_back(action->isSeparator() ? "-"
                                            : concat(action->isEnabled() ? "" : "~", action->text().toStdString()));
    }
    QAction* chosen = item.empty() ? nullptr : actionOf(*menu, item);
    menu->setActiveAction(chosen);
    QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    // Fails only after Escape has closed the menu, so that a wrong name does not leave it open for
    // the next step.
    if (!chosen && !item.empty()) fail(where, "no item \"" + item + "\" to pick");
    return items;
  });
}

User& User::expectMessage(const std::string& text, Answer answer, Where where) {
  onGui([&] {
    // Goes round `top`, which would refuse the very message that is expected. An empty `text`
    // accepts any message.
    const QMessageBox* box = messageBox();
    if (!box) fail(where, "no message, where \"" + text + "\" was expected");
    if (textOf(*box).find(text) == std::string::npos) {
      fail(where, concat("message \"", textOf(*box), "\", where \"", text, "\" was expected"));
    }
    for (QAbstractButton* button : box->buttons()) {
      // Buttons are told apart by their "answer" property, so the wording on them does not matter.
      if (button->property("answer").toInt() == static_cast<int>(answer)) return clickOn(*button);
    }
    fail(where, concat("message \"", text, "\" has no button ", answer));
  });
  return *this;
}

User& User::expectWindow(const std::string& caption, Where where) {
  onGui([&] {
    refuseMessage(where);
    const std::string shown = captionOfTop();
    if (!same(shown, caption)) fail(where, concat("window \"", shown, "\", where \"", caption, "\" was expected"));
  });
  return *this;
}

User& User::chooseFile(const std::filesystem::path& file, Where where) {
  onGui([&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) fail(where, "no file dialog is open");
    if (file.empty()) return dialog->reject();
    // Relies on the object name inside Qt's own file dialog, so a native dialog would not do.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(toQt(toText(file)));
    // Queued, so this step returns before the dialog accepts: accepting may open a message, such
    // as one about overwriting, that would hold it up. By name, because `QFileDialog` makes
    // `accept` protected.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  return *this;
}

std::string User::window() const { return fromGui(captionOfTop); }

int User::windows() const {
  return fromGui([] { return static_cast<int>(desktop().frames().size()); });
}

std::vector<Usable> User::controls() const {
  return fromGui([] {
    std::vector<Usable> usable;
    // Gives an empty list where other calls would throw, so it can be asked at any time.
    if (desktop().frames().empty() || QApplication::activeModalWidget()) return usable;
    const qt::Frame& frame = *desktop().frames().back();
    for (const Control& control : frame.model().controls()) {
      const ControlState& state = control.state();
      if (!oneOf(state.kind, Kind::Entry, Kind::TextBox, Kind::Check, Kind::Radio, Kind::TabBar, Kind::DropList,
                 Kind::SpinBox, Kind::Tile, Kind::Button, Kind::List, Kind::Tab)) {
        continue;
      }
      const QWidget* widget = frame.peerOf(state).widget();
      // Asks whether the widget is enabled but not whether it is visible, which would drop the
      // controls on the tabs at the back.
      if (state.shown() && state.enabled() && widget && widget->isEnabled()) {
        usable.push_back({control, state.kind, state.currentCaption(), state.choices, state.editable(), state.closes});
      }
    }
    return usable;
  });
}

std::vector<std::string> User::tabStops(Where where) {
  const auto focused = [&] {
    return fromGui([&] {
      const ControlState* control = top(where).focused();
      if (!control) fail(where, "nothing has the focus");
      return control;
    });
  };
  std::vector<std::string> stops;
  const ControlState* first = focused();
  // The empty list lets the first round in, when `control` is still `first`. With stops A, B and
  // C, the third Tab brings the focus back to A and ends it.
  for (const ControlState* control = first; stops.empty() || control != first; control = focused()) {
    // The focus may settle in a ring that leaves out the first control, and the loop would then
    // never end.
    if (stops.size() > 200) fail(where, "Tab does not come back to \"" + stops.front() + "\"");
    const std::string caption = plain(toQt(control->currentCaption())).toStdString();
    stops.push_back(!caption.empty()        ? caption
                    : !control->tip.empty() ? control->tip
                    : control->field        ? control->field->name()
                                            : "");
    key("Tab", where);
  }
  return stops;
}

std::string User::dialog() const {
  return fromGui([] {
    const QWidget* dialog = QApplication::activeModalWidget();
    return dialog && !messageBox() ? dialog->windowTitle().toStdString() : std::string{};
  });
}

Message User::message() const {
  return fromGui([] {
    const QMessageBox* box = messageBox();
    if (!box) return Message{};
    const auto answerOf = [](const QAbstractButton* button) {
      return static_cast<Answer>(button->property("answer").toInt());
    };
    Message message{.text = textOf(*box), .caption = box->windowTitle().toStdString(), .buttons = {}};
    for (const QAbstractButton* button : box->buttons())
      message.buttons.emplace_back(answerOf(button), button->text().toStdString());
    // Expects the box to have a default button.
    message.preferred = answerOf(box->defaultButton());
    return message;
  });
}

std::string User::text(const Target& target) const {
  return fromGui([&] {
    QWidget& widget = widgetOf(find(target));
    // Options show as radio buttons inside one widget, so the checked one speaks for the group; a
    // plain entry has no such children and falls through.
    for (const QAbstractButton* radio : widget.findChildren<QAbstractButton*>()) {
      if (radio->isChecked()) return radio->text().toStdString();
    }
    if (find(target).kind == Kind::Display) return find(target).content();
    if (const auto* list = qobject_cast<QComboBox*>(&widget)) return list->currentText().toStdString();
    // A widget without the property gives an empty text.
    return widget.property(qobject_cast<QPlainTextEdit*>(&widget) ? "plainText" : "text").toString().toStdString();
  });
}

bool User::ticked(const Target& target) const {
  // False as well for a widget that cannot be ticked, since a missing property converts to false.
  return fromGui([&] { return widgetOf(find(target)).property("checked").toBool(); });
}

bool User::sees(const Target& target) const {
  return fromGui([&] { return search(target) && search(target)->shown(); });
}

bool User::canUse(const Target& target) const {
  // A missing or hidden control gives false instead of a failure, and no tab is turned. A waiting
  // message still throws, through `search`.
  return fromGui([&] {
    const ControlState* control = search(target);
    return control && control->shown() && control->editable() && widgetOf(*control).isEnabled();
  });
}

bool User::canUse(Tool tool) const {
  return fromGui([tool] { return desktop().action(tool).isEnabled(); });
}

bool User::isOn(const Target& target) const {
  return fromGui([&] {
    const QWidget& focus = focusedWidget(target.where);
    const QWidget& widget = widgetOf(find(target));
    // The focus may sit on a widget inside the control's own, such as one radio button of a group.
    return focus.isVisible() && (&widget == &focus || widget.isAncestorOf(&focus));
  });
}

std::vector<std::vector<std::string>> User::rows() const {
  return fromGui([] {
    // There is no `where` to pass on, so a failure names this line and not the test's.
    const QTableWidget& list = table(Where::current());
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < list.rowCount(); ++row) rows.push_back(cellsOf(list, row));
    return rows;
  });
}

std::vector<std::string> User::column(int index) const {
  std::vector<std::string> cells;
  // Counts from 0; an index beyond the last column throws `std::out_of_range`.
  for (const auto& row : rows()) cells.push_back(row.at(index));
  return cells;
}

std::vector<std::string> User::highlighted() const {
  return fromGui([] { return cellsOf(table(Where::current()), table(Where::current()).currentRow()); });
}

int User::beeps() const {
  return fromGui([] { return desktop().beeps(); });
}

bool User::marked(const Target& target) const {
  // A few stray pixels do not count: 41 are enough, 40 are not.
  return fromGui([&] { return pixelsIn(widgetOf(find(target)), qt::colourOf(Colour::Red)) > 40; });
}

std::vector<std::string> User::answerEveryMessage() {
  std::vector<std::string> texts;
  // An answer may bring up the next message, so the screen is read again after each one. An empty
  // text means that none is left.
  for (Message shown = message(); !shown.text.empty(); shown = message()) {
    texts.push_back(shown.text);
    expectMessage(shown.text, shown.preferred.value_or(shown.buttons.front().answer));
  }
  return texts;
}

void User::leave() {
  // Closes one thing a round, the uppermost first, since closing a window may raise a question
  // that the next round has to answer.
  const auto closeOne = [] {
    // Takes the button that Esc stands for.
    if (const QMessageBox* box = messageBox()) return box->escapeButton()->click(), true;
    QWidget* other =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    if (other) return other->close(), true;
    if (Window::top()) return Window::top()->close(), desktop().wake(), true;
    return false;
  };
  for (int closed = 0; fromGui(closeOne); ++closed) {
    // A window that stays open after its question is dismissed would keep this going for ever.
    if (closed > 200) fail(Where::current(), "the windows will not close");
  }
}

}  // namespace cuvela::test
