#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ui/control.h"
#include "runtime/ui/control_state.h"
#include "runtime/ui/message.h"
#include "runtime/ui/toolbar.h"

namespace cuvela {

class Surface;

/// A window inside the main one. `run` shows it and serves its events until it closes; meanwhile the windows beneath
/// are disabled and get none.
class Window {
 public:
  explicit Window(std::string caption);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The footer stays in view when the body has to scroll.
  void run(const Control& body, const Control& footer = {});
  /// Closes once the running handler returns, asking nothing.
  void close() { closing_ = true; }
  /// What Esc and the close box do.
  void requestClose();
  bool closing() const { return closing_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption) { caption_ = std::move(caption); }

  /// Runs before the window appears.
  void onOpen(Handler handler) { onOpen_.push_back(std::move(handler)); }
  /// Runs when the window is on top again, or the user comes back to the program.
  void onActivate(Handler handler) { onActivate_.push_back(std::move(handler)); }
  /// Returning false keeps the window open.
  void onCloseRequest(Condition mayClose) { mayClose_ = std::move(mayClose); }
  /// For a key such as "F1", "Left" or "Ctrl+PgUp", whichever control has the focus. Set before `run`.
  void onKey(std::string key, Handler handler) { onKey_[std::move(key)] = std::move(handler); }
  /// For any mouse button on the window's background.
  void onClick(Handler handler) { onClick_ = std::move(handler); }
  /// For the right mouse button anywhere in the window, in place of its controls' own menus.
  void onRightClick(Handler handler) { onRightClick_ = std::move(handler); }
  /// Runs `handler` every `period`; an empty one stops the timer.
  void setTimer(std::chrono::milliseconds period, Handler handler);
  /// Runs `task` after the events that are waiting. Long work posted in steps leaves its window responsive.
  void post(Handler task);
  /// Runs `task` as soon as the window has been drawn, before any event: for what a caption that reads a file has to
  /// tell, which it cannot while the window is being drawn.
  void afterDrawing(Handler task) { drawn_.push_back(std::move(task)); }

  /// The control bound to a field; where there are several, the first that is shown.
  Control operator[](const Field& field) const;
  Controls controlsOf(const Field& field) const;
  Controls controlsOf(const FieldList& fields) const;
  /// Every control and layout, in window order: the order of the layout, but for controls declared to come after
  /// another.
  const Controls& controls() const { return controls_; }

  void focus(const Control& control);
  void focusFirst();
  /// Shows a notice, if there is a text, and puts the focus on the field. Returns false, as a failed check does.
  bool refuse(const Field& field, std::string text = {});
  /// True when the field has a value; otherwise refuses it with that text.
  bool demand(const Field& field, std::string text) { return !field.blank() || refuse(field, std::move(text)); }
  /// Runs the `onAccept` handlers of every usable data control in order; false when one of them moved the focus.
  [[nodiscard]] bool acceptAll();
  bool acceptingAll() const { return acceptingAll_; }

  // For the toolkit.
  static Window* top();
  const Control& body() const { return body_; }
  const Control& footer() const { return footer_; }
  std::vector<std::string> keys() const;
  bool takesRightClicks() const { return onRightClick_ != nullptr; }
  virtual ToolState toolState(Tool tool) const;
  void send(Event event);
  void refresh();
  Surface& surface() const;

 protected:
  void setContents(const Control& body, const Control& footer);
  /// Shows the contents and serves events; `place` is where it appears, and then where it was left.
  void serve(std::optional<Point>& place);
  /// Once the window is on the screen and its lists have their size.
  virtual void appeared() {}
  virtual void toolPressed(Tool tool);
  virtual bool mayClose() { return !mayClose_ || mayClose_(); }
  void press(const Control& button) { press(button.state()); }

 private:
  void adopt(const Control& control);
  void serveNext();
  void dispatch(const Event& event);
  void press(const ControlState& button);
  bool takeTyped();
  bool takeTyped(ControlState& control);
  bool accepted(ControlState& control);
  bool runHandlers(const std::vector<Handler>& handlers);

  std::string caption_;
  Control body_;
  Control footer_;
  Controls controls_;
  std::unique_ptr<Surface> surface_;

  std::vector<Handler> onOpen_;
  std::vector<Handler> onActivate_;
  Condition mayClose_;
  std::map<std::string, Handler> onKey_;
  Handler onClick_;
  Handler onRightClick_;
  Handler onTimer_;
  std::chrono::milliseconds timerPeriod_{};
  std::chrono::milliseconds timerDue_{};

  std::deque<Event> events_;
  std::deque<Handler> posted_;
  std::vector<Handler> drawn_;
  Control focusWanted_;
  int focusMoves_ = 0;
  bool visible_ = false;
  bool closing_ = false;
  bool acceptingAll_ = false;
};

}  // namespace cuvela
