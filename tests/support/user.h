#pragma once

#include <chrono>
#include <filesystem>
#include <source_location>
#include <string>
#include <vector>

#include "runtime/ui/control.h"
#include "runtime/ui/message.h"
#include "runtime/ui/toolbar.h"

namespace cuvela {
class StoppedClock;
}

namespace cuvela::test {

/// A control as a person saw it at one moment: what it said then stays, and it still names the control to any call.
struct Usable {
  Control control;
  ControlKind kind;
  std::string caption;
  std::vector<Choice> choices;
  bool editable;
  bool closes;
};

/// A control of the window on top, by its field or by its caption or prompt. Blanks around a caption and "&" do not
/// count, a line break reads as a blank, and a button without a caption goes by its tip. A control, or one of
/// `User::controls`, names itself.
struct Target {
  using Where = std::source_location;
  Target(const char* caption, Where where = Where::current()) : caption{caption}, where{where} {}
  Target(std::string caption, Where where = Where::current()) : caption{std::move(caption)}, where{where} {}
  template <std::derived_from<Field> AnyField>
  Target(const AnyField& field, Where where = Where::current()) : field{&field}, where{where} {}
  Target(const Control& control, Where where = Where::current()) : control{&control.state()}, where{where} {}
  Target(const Usable& usable, Where where = Where::current()) : Target{usable.control, where} {}

  std::string caption;
  const Field* field = nullptr;
  const ControlState* control = nullptr;
  Where where;
};

/// Works the real widgets with keys and clicks, turning to the tab that a control is on. Every call returns when the
/// program is idle again. Whatever a person could not do throws, and so fails the test: using a hidden or disabled
/// control, or going on while a message box is waiting.
class User {
 public:
  using Where = std::source_location;

  explicit User(StoppedClock& clock) : clock_{clock} {}

  /// Calls a procedure, as a menu item would.
  User& open(Handler procedure, Where where = Where::current());
  /// Picks from the main menus: "Tablas/PAMI/Sucursales".
  User& menu(const std::string& path, Where where = Where::current());

  /// Clicks a button, a check box, a radio button or a tab.
  User& press(const Target& target);
  /// Clicks the button that follows a control, such as a look-up's.
  User& pressBeside(const Target& target);
  /// Replaces an entry's text and leaves it with Tab.
  User& type(const Target& target, const std::string& text);
  User& typeWithoutLeaving(const Target& target, const std::string& text);
  User& paste(const Target& target, const std::string& text);
  /// Selects characters of a text box.
  User& selectText(const Target& target, int from, int count);
  /// Picks the radio button, or the row of a drop list, with that caption.
  User& choose(const Target& target, const std::string& caption);
  User& focus(const Target& target);
  /// Presses a key where the focus is: "Esc", "Return", "Down", "Ctrl+'".
  User& key(const std::string& name, Where where = Where::current());
  /// Types characters where the focus is.
  User& keys(const std::string& text, Where where = Where::current());
  User& tool(Tool tool, Where where = Where::current());
  /// Clicks the window's background.
  User& click(Where where = Where::current());
  User& rightClick(const Target& target);
  /// Moves the stopped clock on.
  User& wait(std::chrono::milliseconds time);

  /// Clicks the list's row that has a cell with this text.
  User& highlight(const std::string& cell, Where where = Where::current());
  User& doubleClick(const std::string& cell, Where where = Where::current());
  /// Opens the list's pop-up menu, picks `item` unless it is empty, and returns the items: "~" disabled, "-" a line.
  std::vector<std::string> popUpMenu(const std::string& item = {}, Where where = Where::current());

  /// The message box on the screen must contain `text`, with "|" for its line breaks; presses one of its buttons.
  User& expectMessage(const std::string& text, Answer answer = Answer::Ok, Where where = Where::current());
  User& expectWindow(const std::string& caption, Where where = Where::current());
  /// Answers the file dialog; an empty path cancels it.
  User& chooseFile(const std::filesystem::path& file, Where where = Where::current());

  /// The caption of the window on top; empty when none is open.
  std::string window() const;
  /// How many windows are open, one above the other.
  int windows() const;
  /// The controls of the window on top that a person could work now, on any of its tabs, in window order: shown and
  /// enabled, and neither a layout nor a mere text.
  std::vector<Usable> controls() const;
  /// Presses Tab from the control that has the focus until the focus is back on it; the controls that it stopped at,
  /// that one first, each by its caption, else its tip, else its field's name.
  std::vector<std::string> tabStops(Where where = Where::current());
  /// The title of a dialog of the toolkit's own, such as the file dialog; empty when there is none.
  std::string dialog() const;
  /// The message box on the screen; its text is empty when there is none.
  Message message() const;
  /// What an entry, a text box, a display or a drop list shows; of options, the caption of the chosen one.
  std::string text(const Target& target) const;
  bool ticked(const Target& target) const;
  /// Whether there is such a control, or a display with that text, that is not hidden.
  bool sees(const Target& target) const;
  /// Shown, enabled and not read-only.
  bool canUse(const Target& target) const;
  bool canUse(Tool tool) const;
  bool isOn(const Target& target) const;
  /// The cells of the list's rows, and those of one column.
  std::vector<std::vector<std::string>> rows() const;
  std::vector<std::string> column(int index) const;
  std::vector<std::string> highlighted() const;
  int beeps() const;
  /// Whether it is drawn as refused, in red, as whoever does not hear the beep sees it.
  bool marked(const Target& target) const;

  /// Answers every message on the screen, as it comes, as Enter would; their texts.
  std::vector<std::string> answerEveryMessage();
  /// Dismisses every message and closes every window without saving.
  void leave();

 private:
  StoppedClock& clock_;
};

}  // namespace cuvela::test
