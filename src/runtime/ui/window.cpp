#include "runtime/ui/window.h"

#include <algorithm>
#include <map>
#include <utility>

#include "runtime/store/transaction.h"
#include "runtime/ui/screen.h"
#include "runtime/values/clock.h"
#include "runtime/values/require.h"

namespace cuvela {
namespace {

using namespace std::chrono_literals;
using Type = Event::Type;

std::vector<Window*> openWindows;

/// Puts what was typed into the control's field, unless the picture or the field cannot hold it.
bool storeTyped(const ControlState& control) {
  // Only a text box holds more than one line: the cells of a spreadsheet's row come apart by tabs, and the lines of an
  // address by line breaks, which part their words as blanks would.
  const std::string typed = control.kind == ControlKind::TextBox ? *control.typed : oneLine(*control.typed);
  const std::optional<Value> value = control.picture.parse(typed);
  if (!value || !control.field->holds(*value)) return false;
  control.field->assign(*value);
  return true;
}

/// Puts the control and what is inside it in window order, each followed by the controls declared to come after it.
void placeInOrder(const Control& control, std::map<const ControlState*, Controls>& followers, Controls& ordered) {
  ordered.push_back(control);
  for (const Control& child : control.state().children) {
    if (!child.state().after) placeInOrder(child, followers, ordered);
  }
  for (const Control& follower : followers[&control.state()]) placeInOrder(follower, followers, ordered);
}

template <class Item>
Item takeFirst(std::deque<Item>& queue) {
  Item first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

Window::Window(std::string caption) : caption_{std::move(caption)} {}

Window::~Window() {
  // Only an exception leaves a window that is still open.
  surface_.reset();
  std::erase(openWindows, this);
  // Handlers hold on to controls, often their own.
  for (const Control& control : controls_) control.state() = {.kind = control.state().kind};
}

void Window::run(const Control& body, const Control& footer) {
  setContents(body, footer);
  std::optional<Point> place;
  serve(place);
}

void Window::setContents(const Control& body, const Control& footer) {
  require(!body_, "a window runs once");
  adopt(body_ = body);
  if (footer) adopt(footer_ = footer);

  std::map<const ControlState*, Controls> followers;
  for (const Control& control : controls_) {
    if (control.state().after) followers[control.state().after].push_back(control);
  }
  if (followers.empty()) return;
  Controls ordered;
  placeInOrder(body_, followers, ordered);
  if (footer_) placeInOrder(footer_, followers, ordered);
  require(ordered.size() == controls_.size(), "a control comes after another of its window, outside itself");
  controls_ = std::move(ordered);
}

void Window::adopt(const Control& control) {
  control.state().window = this;
  controls_.push_back(control);
  for (const Control& child : control.state().children) adopt(child);
}

void Window::serve(std::optional<Point>& place) {
  require(!Transaction::current(), "no window is shown inside a transaction");
  if (top()) top()->refresh();
  surface_ = screen().open(*this);
  openWindows.push_back(this);

  for (const Control& control : controls_) runHandlers(control.state().onOpen);
  for (const Handler& handler : onOpen_) runHandlers({handler});
  if (!closing_) {
    surface_->refresh();
    surface_->appear(place);
    visible_ = true;
    if (!focusWanted_ || !focusWanted_.usable()) focusFirst();
    appeared();
    while (!closing_) serveNext();
    place = surface_->place();
  }

  openWindows.pop_back();
  visible_ = false;
  surface_.reset();
  if (top()) top()->send({Type::Activated});
}

void Window::serveNext() {
  refresh();
  if (!events_.empty()) {
    dispatch(takeFirst(events_));
  } else if (!posted_.empty()) {
    takeFirst(posted_)();
    screen().wait(0ms);
  } else if (onTimer_ && uptime() >= timerDue_) {
    timerDue_ = uptime() + timerPeriod_;
    runHandlers({onTimer_});
    screen().wait(0ms);
  } else {
    // What the person does next is a new gesture, which may wait for the other stations once more.
    waitForOtherStationsAgain();
    screen().wait(onTimer_ ? std::optional{std::max(1ms, timerDue_ - uptime())} : std::nullopt);
  }
}

void Window::dispatch(const Event& event) {
  ControlState* control = event.control;
  switch (event.type) {
    case Type::Close: return requestClose();
    case Type::RightClick: return onRightClick_();
    case Type::Activated: return void(runHandlers(onActivate_));
    case Type::Resized: return control->list.onEvent(event);
    case Type::Left:
      if (!control->typed) control->refused = false;  // left with the value it kept
      return void(takeTyped(*control));
    default: break;
  }
  if (event.type == Type::Pressed && control->closes) return press(*control);

  // Whatever else the user does, it follows what they were typing; and that may have hidden the control.
  if (!takeTyped() || (control && !(control->shown() && control->enabled()))) return;
  switch (event.type) {
    case Type::Chosen:
      if (!control->editable()) return;
      control->field->assign(event.value);
      return void(accepted(*control));
    case Type::Pressed: return void(runHandlers(control->onAccept));
    case Type::Enter:
      for (const Control& button : controls_) {
        if (button.state().isDefault && button.usable()) return press(button);
      }
      return;
    case Type::Key: return onKey_.at(event.value.toText())();
    case Type::Tool:
      if (toolState(event.valueAs<Tool>()).enabled) toolPressed(event.valueAs<Tool>());
      return;
    case Type::Click: return onClick_ ? onClick_() : void();
    default: return control->list.onEvent(event);
  }
}

void Window::press(const ControlState& button) {
  if (runHandlers(button.onAccept) && button.closes) requestClose();
}

bool Window::takeTyped() {
  return std::ranges::all_of(controls_, [this](const Control& control) { return takeTyped(control.state()); });
}

bool Window::takeTyped(ControlState& control) {
  if (!control.typed) return true;
  const bool fits = storeTyped(control);
  control.typed.reset();
  control.refused = !fits;
  if (fits && accepted(control)) return true;

  if (!fits) {
    beep();
    focus(mustFind(controls_, &control, [](const Control& each) { return &each.state(); }));
  }
  // The click or key that left the entry counted on its being accepted.
  std::erase_if(events_,
                [](const Event& e) { return oneOf(e.type, Type::Pressed, Type::Chosen, Type::Enter, Type::Tool); });
  return false;
}

bool Window::accepted(ControlState& control) { return runHandlers(control.onAccept) && runHandlers(control.onEdit); }

/// False when a handler moved the focus or closed the window; those after it do not run.
bool Window::runHandlers(const std::vector<Handler>& handlers) {
  const int moves = focusMoves_;
  for (const Handler& handler : std::vector{handlers}) {
    if (closing_ || focusMoves_ != moves) break;
    handler();
  }
  return !closing_ && focusMoves_ == moves;
}

bool Window::acceptAll() {
  acceptingAll_ = true;
  const bool completed = std::ranges::all_of(controls_, [this](const Control& control) {
    const ControlState& state = control.state();
    return !state.field || state.onAccept.empty() || !control.usable() || runHandlers(state.onAccept);
  });
  acceptingAll_ = false;
  return completed;
}

void Window::requestClose() {
  // Text being typed counts as a change, but must not stand in the way of leaving.
  for (const Control& control : controls_) {
    if (control.state().typed) storeTyped(control.state());
  }
  if (mayClose()) close();
}

void Window::setTimer(std::chrono::milliseconds period, Handler handler) {
  onTimer_ = std::move(handler);
  timerPeriod_ = period;
  timerDue_ = uptime() + period;
}

void Window::post(Handler task) { posted_.push_back(std::move(task)); }

Control Window::operator[](const Field& field) const {
  const Controls bound = controlsOf(field);
  require(!bound.empty(), "the window has a control for that field");
  const auto shown = std::ranges::find_if(bound, &Control::shown);
  return shown != bound.end() ? *shown : bound.front();
}

Controls Window::controlsOf(const Field& field) const {
  Controls bound;
  std::ranges::copy_if(controls_, std::back_inserter(bound),
                       [&](const Control& c) { return c.state().field == &field; });
  return bound;
}

Controls Window::controlsOf(const FieldList& fields) const {
  Controls bound;
  for (const Field* field : fields) std::ranges::copy(controlsOf(*field), std::back_inserter(bound));
  return bound;
}

void Window::focus(const Control& control) {
  ++focusMoves_;
  focusWanted_ = control;
}

void Window::focusFirst() {
  const auto first =
      std::ranges::find_if(controls_, [](const Control& c) { return c.state().focusedFirst && c.usable(); });
  focus(first != controls_.end() ? *first : body_);
}

bool Window::refuse(const Field& field, std::string text) {
  if (!text.empty()) notice(std::move(text));
  focus((*this)[field]);
  return false;
}

Window* Window::top() { return openWindows.empty() ? nullptr : openWindows.back(); }

std::vector<std::string> Window::keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, handler] : onKey_) keys.push_back(key);
  return keys;
}

ToolState Window::toolState(Tool tool) const { return {tool == Tool::Help && onKey_.contains("F1")}; }

void Window::toolPressed(Tool tool) {
  if (tool == Tool::Help) onKey_.at("F1")();
}

void Window::send(Event event) {
  events_.push_back(std::move(event));
  screen().wake();
}

void Window::refresh() {
  if (!visible_) return;
  {
    // A caption may read a file, and the error that is about to be reported must survive that.
    const RestoresLastError lastErrorStays;
    surface_->refresh();
  }
  if (const Control control = std::exchange(focusWanted_, {}); control && control.usable()) {
    surface_->focus(control.state());
  }
  for (const Handler& task : std::exchange(drawn_, {})) task();
}

Surface& Window::surface() const {
  require(surface_ != nullptr, "the window is open");
  return *surface_;
}

}  // namespace cuvela
