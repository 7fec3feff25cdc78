#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/ui/control.h"
#include "runtime/ui/list.h"

// For the window machinery and for whoever draws it; windows themselves use `Control`.
namespace cuvela {

struct Page;

struct ControlState {
  ControlKind kind;
  Window* window = nullptr;
  ControlState* parent = nullptr;
  std::vector<Control> children;

  Field* field = nullptr;
  Picture picture;
  /// Rows of a drop list or tab bar; ticked and unticked of a check; the value of a radio or tile; a spin box's ends.
  std::vector<Choice> choices;
  /// What has been typed and not yet taken into the field.
  std::optional<std::string> typed;
  /// A value or a key was refused; it shows so until a value is taken or the control is left.
  bool refused = false;
  ListState list;

  std::string caption;
  TextSource captionSource;
  TextSource content;  ///< the text of a display, the path of an image
  /// What a page view shows, at a zoom in percent of its printed size; at 0 the whole page fills the view.
  std::function<const Page*()> page;
  std::function<int()> zoom;
  std::string tip;
  std::function<Icon()> icon;
  Style style = Style::Plain;
  Colour colour = Colour::Default;
  Colour promptColour = Colour::Default;
  Align align = Align::Left;
  int width = 0;
  int lines = 0;
  bool vertical = false;

  bool hidden = false;
  bool disabled = false;
  bool readOnly = false;
  bool isDefault = false;
  bool focusedFirst = false;
  bool mouseOnly = false;
  bool keepsRoom = false;
  bool closes = false;
  bool dittoServes = false;
  /// The control that it follows in window order, in place of its own place in the layout.
  const ControlState* after = nullptr;
  Condition shownWhen;
  Condition enabledWhen;

  std::vector<Handler> onAccept;
  std::vector<Handler> onEdit;
  std::vector<Handler> onOpen;

  std::string currentCaption() const { return captionSource ? captionSource() : caption; }
  // These two look at nothing but the control itself.
  bool wantsShowing() const { return !hidden && (!shownWhen || shownWhen()); }
  bool wantsEnabling() const { return !disabled && (!enabledWhen || enabledWhen()); }
  bool shown() const { return wantsShowing() && (!parent || parent->shown()); }
  bool enabled() const { return wantsEnabling() && (!parent || parent->enabled()); }
  bool editable() const { return !readOnly && (!parent || parent->editable()); }
  /// Characters that can be typed into it; 0 for any number.
  int limit() const;
};

Control makeControl(ControlKind kind, std::string caption = {}, Field* field = nullptr);

/// Something that the user did. Events wait in their window's queue, so no handler runs from within the toolkit.
struct Event {
  enum class Type {
    Left,    ///< the focus left a control
    Chosen,  ///< `value` is the control's new value
    Pressed,
    Enter,
    Key,   ///< `value` is its name
    Tool,  ///< `value` is the `Tool`
    Click,
    RightClick,
    Close,
    Activated,
    // Of a list:
    Scrolled,    ///< `value` is the `Tool` of the move
    RowClicked,  ///< `value` is the row
    DoubleClicked,
    MenuAsked,
    Typed,  ///< `value` is the character
    Erased,
    Commanded,  ///< by a key; `value` is the `Tool` of the command
    Resized,
  };

  Type type;
  ControlState* control = nullptr;
  Value value;

  template <class Code>
  Code valueAs() const {
    return static_cast<Code>(value.toInteger());
  }
};

}  // namespace cuvela
