#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ui/look.h"
#include "runtime/values/field.h"
#include "runtime/values/picture.h"

namespace cuvela {

class Window;
struct ControlState;

using Handler = std::function<void()>;
using Condition = std::function<bool()>;
using TextSource = std::function<std::string()>;

/// A caption and the value that choosing it stores.
struct Choice {
  std::string caption;
  Value value;
};

/// A handle on one control or group of controls; copies name the same one. The setters chain, and serve alike to
/// describe a window and to change it while it is open. The window shows its fields and controls anew after every
/// handler, so nothing needs to be redisplayed by hand.
class Control {
 public:
  /// Nothing: a layout leaves it out.
  Control() = default;
  explicit Control(std::shared_ptr<ControlState> state) : state_{std::move(state)} {}
  explicit operator bool() const { return state_ != nullptr; }

  /// A control's prompt goes with it, and so does everything inside a group or a tab.
  Control show(bool shown = true) const;
  Control hide() const { return show(false); }
  Control enable(bool enabled = true) const;
  Control disable() const { return enable(false); }
  Control readOnly(bool readOnly = true) const;
  // Conditions that must hold as well as the above, and as any given before.
  Control shownWhen(Condition condition) const;
  Control enabledWhen(Condition condition) const;

  /// The prompt of a data control; the text of any other. "&" marks an access key, "\n" breaks the line.
  Control caption(std::string caption) const;
  Control captionFrom(TextSource source) const;
  Control picture(Picture picture) const;
  Control icon(Icon icon) const;
  Control iconFrom(std::function<Icon()> source) const;
  Control tip(std::string tip) const;
  Control style(Style style) const;
  Control colour(Colour colour) const;
  /// A bold prompt of that colour, for a value that must not be missed.
  Control promptColour(Colour colour) const;
  Control align(Align align) const;
  /// In characters. A label or a button wraps at this width.
  Control width(int characters) const;
  /// The height of a text box, a list or an image, in lines.
  Control lines(int lines) const;
  /// Sets options one below the other.
  Control vertical() const;
  /// Replaces the rows of a drop list.
  Control choices(std::vector<Choice> choices) const;
  /// The button that Enter presses.
  Control asDefault() const;
  /// Has the focus when the window opens and after a failed save, in place of the window's first control.
  Control focusedFirst() const;
  /// Never takes the focus: for what a key of the window does as well.
  Control mouseOnly() const;
  /// Keeps its room while it is hidden, so that nothing below it moves when it shows.
  Control keepsRoom() const;
  /// Comes right after `other` in window order, wherever the layout puts it, with all that is inside it: for a window
  /// whose order of entry is not the order of its rows. Tab, the first focus and the accept-all pass follow that order.
  Control after(const Control& other) const;
  /// Whether the ditto key serves it; by default it serves all but drop lists and memos.
  Control ditto(bool served) const;

  /// Runs when the user has entered a value, and again in the accept-all pass. Moving the focus stops that pass.
  Control onAccept(Handler handler) const;
  /// Runs only when the user has entered a value, after the `onAccept` handlers.
  Control onEdit(Handler handler) const;
  /// Runs when the window opens, before the window's own handlers.
  Control onOpen(Handler handler) const;

  /// Raises the control's tab, but never reveals what is hidden.
  void focus() const;
  /// The radio button of an option group that stores `value`.
  Control choice(const Value& value) const;
  /// The selected part of a text box.
  std::string selectedText() const;

  /// Neither it nor anything around it is hidden. It may be on a tab that is not in front.
  bool shown() const;
  /// Shown and enabled.
  bool usable() const;
  std::string caption() const;

  ControlState& state() const;
  Window& window() const;
  bool operator==(const Control&) const = default;

 private:
  std::shared_ptr<ControlState> state_;
};

// Data controls. One made with an empty prompt never has any; " " keeps the place of one.

Control entry(std::string prompt, Field& field, Picture picture);
Control entry(Field& field, Picture picture);
/// Several lines. Typing and pasting stop at the field's width.
Control textBox(std::string prompt, TextField& field);
Control check(std::string caption, Field& field, Value ticked = 1, Value unticked = 0);
/// Radio buttons. A stored value that has none shows none, and stays as it is.
Control options(std::string prompt, Field& field, const std::vector<Choice>& choices);
/// A row of tabs without pages, which chooses a value as options do.
Control tabBar(Field& field, std::vector<Choice> choices);
Control dropList(std::string prompt, Field& field, std::vector<Choice> choices = {});
/// A step counts at once; a typed number when it is left, as in an entry.
Control spinBox(std::string prompt, Field& field, int lowest, int highest);
/// A small flat button that stores its value, and is marked while the field holds it. Every press counts as an edit.
Control tile(Field& field, const Choice& choice);

// Other controls.

Control label(std::string text);
Control label(TextSource source);
Control heading(std::string text);
/// A heading with a rule beside it. Unlike a `Group`, it leaves the rows above and below it in the same columns.
Control section(std::string text);
/// Shows a field without editing it.
Control display(std::string prompt, const Field& field, Picture picture = {});
Control display(std::string prompt, TextSource source);
Control button(std::string caption, Handler onPress);
Control button(std::string caption, Icon icon, Handler onPress);
/// Asks its window to close, as Esc does, whatever is being typed. Its `onAccept` handlers run first.
Control closeButton(std::string caption, Icon icon = Icon::Exit);
/// A picture file, scaled to fit; an empty frame when it cannot be read.
Control image(std::string path);
/// Shows a field as a percentage.
Control progressBar(Field& percent);
Control separator();
/// Takes up the spare room of a line, a sidebar or rows.
Control stretch();

// Layouts. What is hidden takes no room, and a layout with nothing to show is hidden itself.

enum class ControlKind {
  Entry,
  TextBox,
  Check,
  Options,
  Radio,
  TabBar,
  DropList,
  SpinBox,
  Tile,
  Label,
  Display,
  Button,
  Image,
  PageView,
  ProgressBar,
  List,
  Separator,
  Stretch,
  Rows,
  Row,
  Line,
  Columns,
  Buttons,
  Sidebar,
  Grid,
  Group,
  Tabs,
  Tab,
};

class Layout : public Control {
 public:
  /// Only before the window opens.
  void add(const Control& control) const;

 protected:
  Layout(ControlKind kind, std::string caption, const std::vector<Control>& children);
};

template <ControlKind Kind>
struct PlainLayout : Layout {
  PlainLayout(std::initializer_list<Control> children = {}) : Layout{Kind, {}, children} {}
  explicit PlainLayout(const std::vector<Control>& children) : Layout{Kind, {}, children} {}
};

template <ControlKind Kind>
struct TitledLayout : Layout {
  TitledLayout(std::string caption, const Control& contents) : Layout{Kind, std::move(caption), {contents}} {}
};

/// One below the other, prompts and controls each in a column.
using Rows = PlainLayout<ControlKind::Rows>;
/// Within `Rows`: cells that line up with those of the other `Row`s.
using Row = PlainLayout<ControlKind::Row>;
/// Close together from left to right. Within `Rows`, the first prompt goes in the column of prompts.
using Line = PlainLayout<ControlKind::Line>;
/// Blocks side by side, sharing the width.
using Columns = PlainLayout<ControlKind::Columns>;
/// Buttons at the right end of a line.
using Buttons = PlainLayout<ControlKind::Buttons>;
/// Buttons of one width, one below the other.
using Sidebar = PlainLayout<ControlKind::Sidebar>;
/// A panel of equal cells, `width` across and at least `lines` down, which the controls that are shown fill in order.
using Grid = PlainLayout<ControlKind::Grid>;
/// A box with a title.
using Group = TitledLayout<ControlKind::Group>;
using Tabs = PlainLayout<ControlKind::Tabs>;
using Tab = TitledLayout<ControlKind::Tab>;

/// Several controls to change at once: `Controls{date, number}.enable(listed)`.
struct Controls : std::vector<Control> {
  using vector::vector;
  void show(bool shown = true) const;
  void hide() const { show(false); }
  void enable(bool enabled = true) const;
  void disable() const { enable(false); }
  void readOnly(bool readOnly = true) const;
};

}  // namespace cuvela
