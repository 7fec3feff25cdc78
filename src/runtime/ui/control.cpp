/*
 * Builds the tree of controls that describes a window, and changes it through the same calls
 * later. A `Control` is a shared pointer to a `ControlState`, so each setter writes to the state
 * that all copies of the handle share and returns a handle for chaining. The factory functions
 * start from `makeControl` and then apply such setters, while layouts and option groups link
 * parents and children. Nothing is drawn here: focus and selected text are passed on to the
 * window, which must have been set in the state first.
 */
#include "runtime/ui/control.h"

#include <algorithm>
#include <utility>

#include "runtime/ui/control_state.h"
#include "runtime/ui/screen.h"
#include "runtime/ui/window.h"
#include "runtime/values/require.h"

namespace cuvela {
namespace {

using Kind = ControlKind;

// The handle is const but the state it points to is not, so one setter body serves every plain
// member. An empty handle stops at the `require` in `state()`.
template <class Member, class NewValue>
Control set(const Control& control, Member ControlState::*member, NewValue&& value) {
  control.state().*member = std::forward<NewValue>(value);
  return control;
}

Control append(const Control& control, std::vector<Handler> ControlState::*handlers, Handler handler) {
  // An empty handler is dropped, so that whoever runs the list never calls an empty
  // `std::function`, which would throw. `closeButton` relies on this when it passes `{}`.
  if (handler) (control.state().*handlers).push_back(std::move(handler));
  return control;
}

// The earlier condition is asked first, and the later one only if it holds. Repeated calls nest,
// so three conditions become ((a and b) and c).
Condition both(Condition first, Condition second) {
  if (!first) return second;
  return [first = std::move(first), second = std::move(second)] { return first() && second(); };
}

}  // namespace

// A picture that is not text sets no limit, and the field is not looked at then. Over a field that
// is not textual, the picture's width alone counts. Otherwise the smaller width wins: a picture of
// 30 over a field of 20 gives 20, and a picture of width 0 leaves the field's 20.
int ControlState::limit() const {
  if (!picture.isText() || !field->textual()) return picture.isText() ? picture.width() : 0;
  return picture.width() > 0 ? std::min(picture.width(), field->type().width) : field->type().width;
}

// The field is kept as a plain pointer, so it must outlive the control. Without a field the ditto
// key is off, and the null check has to come before the field's type is read.
Control makeControl(Kind kind, std::string caption, Field* field) {
  return Control{std::make_shared<ControlState>(ControlState{
      .kind = kind,
      .field = field,
      .caption = std::move(caption),
      .dittoServes = field && kind != Kind::DropList && field->type().kind != Field::Kind::Memo,
  })};
}

Control Control::show(bool shown) const { return set(*this, &ControlState::hidden, !shown); }
Control Control::enable(bool enabled) const { return set(*this, &ControlState::disabled, !enabled); }
Control Control::readOnly(bool readOnly) const { return set(*this, &ControlState::readOnly, readOnly); }
Control Control::shownWhen(Condition condition) const {
  return set(*this, &ControlState::shownWhen, both(state().shownWhen, std::move(condition)));
}
Control Control::enabledWhen(Condition condition) const {
  return set(*this, &ControlState::enabledWhen, both(state().enabledWhen, std::move(condition)));
}
// The source is cleared first because `currentCaption` prefers it: a fixed caption set while a
// source remained would never show.
Control Control::caption(std::string caption) const {
  return set(captionFrom({}), &ControlState::caption, std::move(caption));
}
Control Control::captionFrom(TextSource source) const {
  return set(*this, &ControlState::captionSource, std::move(source));
}
Control Control::picture(Picture picture) const { return set(*this, &ControlState::picture, std::move(picture)); }
// A fixed icon is stored as a function that returns it, so the state holds one form for fixed and
// changing icons alike.
Control Control::icon(Icon icon) const {
  return iconFrom([icon] { return icon; });
}
Control Control::iconFrom(std::function<Icon()> source) const {
  return set(*this, &ControlState::icon, std::move(source));
}
Control Control::tip(std::string tip) const { return set(*this, &ControlState::tip, std::move(tip)); }
Control Control::style(Style style) const { return set(*this, &ControlState::style, style); }
Control Control::colour(Colour colour) const { return set(*this, &ControlState::colour, colour); }
Control Control::promptColour(Colour colour) const { return set(*this, &ControlState::promptColour, colour); }
Control Control::align(Align align) const { return set(*this, &ControlState::align, align); }
Control Control::width(int characters) const { return set(*this, &ControlState::width, characters); }
Control Control::lines(int lines) const { return set(*this, &ControlState::lines, lines); }
Control Control::vertical() const { return set(*this, &ControlState::vertical, true); }
Control Control::choices(std::vector<Choice> choices) const {
  return set(*this, &ControlState::choices, std::move(choices));
}
Control Control::asDefault() const { return set(*this, &ControlState::isDefault, true); }
Control Control::focusedFirst() const { return set(*this, &ControlState::focusedFirst, true); }
Control Control::mouseOnly() const { return set(*this, &ControlState::mouseOnly, true); }

// Only the address of the other state is kept, which does not keep that control alive. A second
// call replaces the first.
Control Control::after(const Control& other) const { return set(*this, &ControlState::after, &other.state()); }
Control Control::keepsRoom() const { return set(*this, &ControlState::keepsRoom, true); }
Control Control::ditto(bool served) const { return set(*this, &ControlState::dittoServes, served); }

Control Control::onAccept(Handler handler) const { return append(*this, &ControlState::onAccept, std::move(handler)); }
Control Control::onEdit(Handler handler) const { return append(*this, &ControlState::onEdit, std::move(handler)); }
Control Control::onOpen(Handler handler) const { return append(*this, &ControlState::onOpen, std::move(handler)); }

void Control::focus() const { window().focus(*this); }

// Meant for a group made by `options`, where each child holds exactly one choice, its own value. A
// value without a radio button fails the `require`, so the end iterator is never dereferenced.
Control Control::choice(const Value& value) const {
  const auto& radios = state().children;
  const auto radio = std::ranges::find(radios, value, [](const Control& c) { return c.state().choices.at(0).value; });
  require(radio != radios.end(), "the options have a radio button for that value");
  return *radio;
}

std::string Control::selectedText() const { return window().surface().selectedText(state()); }

bool Control::shown() const { return state().shown(); }
bool Control::usable() const { return state().shown() && state().enabled(); }
std::string Control::caption() const { return state().currentCaption(); }

ControlState& Control::state() const {
  require(state_ != nullptr, "a control is made before it is used");
  return *state_;
}

// `makeControl` leaves the window null, so `focus` and `selectedText` fail here until the control
// has been put in a window.
Window& Control::window() const {
  require(state().window != nullptr, "the control is in a window");
  return *state().window;
}

Control entry(std::string prompt, Field& field, Picture picture) {
  return makeControl(Kind::Entry, std::move(prompt), &field).picture(std::move(picture));
}

Control entry(Field& field, Picture picture) { return entry({}, field, std::move(picture)); }

Control textBox(std::string prompt, TextField& field) {
  return makeControl(Kind::TextBox, std::move(prompt), &field).lines(4).width(40);
}

// The order matters: the ticked value is choice 0 and the unticked one choice 1, both without a
// caption.
Control check(std::string caption, Field& field, Value ticked, Value unticked) {
  return makeControl(Kind::Check, std::move(caption), &field).choices({{"", ticked}, {"", unticked}});
}

// The group alone holds the field; a radio has only its value. The parent link lets hiding,
// disabling or making the group read-only reach its radios, since the state asks its parents too.
Control options(std::string prompt, Field& field, const std::vector<Choice>& choices) {
  Control group = makeControl(Kind::Options, std::move(prompt), &field);
  for (const Choice& choice : choices) {
    const Control radio = makeControl(Kind::Radio, choice.caption).choices({choice});
    radio.state().parent = &group.state();
    group.state().children.push_back(radio);
  }
  return group;
}

Control tabBar(Field& field, std::vector<Choice> choices) {
  return makeControl(Kind::TabBar, {}, &field).choices(std::move(choices));
}

Control dropList(std::string prompt, Field& field, std::vector<Choice> choices) {
  return makeControl(Kind::DropList, std::move(prompt), &field).choices(std::move(choices));
}

// The ends travel as choices, lowest first: a range of 1 to 99 is stored as the values 1 and 99.
Control spinBox(std::string prompt, Field& field, int lowest, int highest) {
  return makeControl(Kind::SpinBox, std::move(prompt), &field).picture("n-15").choices({{"", lowest}, {"", highest}});
}

Control tile(Field& field, const Choice& choice) {
  return makeControl(Kind::Tile, choice.caption, &field).choices({choice});
}

Control label(std::string text) { return makeControl(Kind::Label, std::move(text)); }
Control label(TextSource source) { return makeControl(Kind::Label).captionFrom(std::move(source)); }
Control heading(std::string text) { return label(std::move(text)).style(Style::Heading); }
// Returning the `Line` as a plain `Control` loses nothing, as layouts add no data of their own to
// the shared state.
Control section(std::string text) { return Line{heading(std::move(text)).colour(Colour::Blue), separator()}; }

// The field is captured by reference and formatted at each call, so the text follows its value and
// the field must outlive the control. The state's own field stays null.
Control display(std::string prompt, const Field& field, Picture picture) {
  return display(std::move(prompt), [&field, picture = std::move(picture)] { return picture.format(field); });
}

Control display(std::string prompt, TextSource source) {
  return set(makeControl(Kind::Display, std::move(prompt)), &ControlState::content, std::move(source))
      .style(Style::Data);
}

Control button(std::string caption, Handler onPress) {
  return makeControl(Kind::Button, std::move(caption)).onAccept(std::move(onPress));
}

Control button(std::string caption, Icon icon, Handler onPress) {
  return button(std::move(caption), std::move(onPress)).icon(icon);
}

Control closeButton(std::string caption, Icon icon) {
  return set(button(std::move(caption), icon, {}), &ControlState::closes, true);
}

Control image(std::string path) {
  return set(makeControl(Kind::Image), &ControlState::content, [path = std::move(path)] { return path; })
      .width(50)
      .lines(20);
}

// Having a field would turn the ditto key on in `makeControl`, so it is turned off again here.
Control progressBar(Field& percent) { return makeControl(Kind::ProgressBar, {}, &percent).ditto(false).width(40); }
Control separator() { return makeControl(Kind::Separator); }
Control stretch() { return makeControl(Kind::Stretch); }

Layout::Layout(Kind kind, std::string caption, const std::vector<Control>& children)
    : Control{makeControl(kind, std::move(caption))} {
  for (const Control& child : children) add(child);
}

// An empty handle is skipped, so optional controls can be listed without a test. The parent is a
// plain pointer because children are already owned by shared pointers, and owning both ways would
// keep the tree alive for good.
void Layout::add(const Control& control) const {
  if (!control) return;
  require(!control.state().parent, "a control stands in one place");
  control.state().parent = &state();
  state().children.push_back(control);
}

// Unlike `Layout::add`, these loops do not skip empty handles: one in the list fails the `require`
// in `state()`.
void Controls::show(bool shown) const {
  for (const Control& control : *this) control.show(shown);
}

void Controls::enable(bool enabled) const {
  for (const Control& control : *this) control.enable(enabled);
}

void Controls::readOnly(bool readOnly) const {
  for (const Control& control : *this) control.readOnly(readOnly);
}

}  // namespace cuvela
