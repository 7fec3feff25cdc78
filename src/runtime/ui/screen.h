#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ui/control.h"
#include "runtime/ui/message.h"

// What the windows need of the toolkit that draws them.
namespace cuvela {

/// A line of a menu; without a caption it is a separator.
struct MenuItem {
  std::string caption;
  Handler action;
  std::vector<MenuItem> items;
  bool enabled = true;
};

/// One window as it is drawn. It sends the window an `Event` for whatever the user does.
class Surface {
 public:
  virtual ~Surface() = default;

  /// Brings what is drawn into line with the controls and their fields.
  virtual void refresh() = 0;
  /// Puts it on the screen, in the middle unless it is given a place.
  virtual void appear(std::optional<Point> place) = 0;
  virtual Point place() const = 0;

  /// Focuses the control, or the first one inside it that can take the focus.
  virtual void focus(const ControlState& control) = 0;
  virtual ControlState* focused() const = 0;
  virtual std::string selectedText(const ControlState& textBox) const = 0;
  virtual int rowsThatFit(const ControlState& list) const = 0;
  /// Shows a menu at the mouse and returns the chosen item, if any.
  virtual const MenuItem* popUp(const std::vector<MenuItem>& items) = 0;
};

class Screen {
 public:
  virtual ~Screen() = default;

  /// The new surface is on top, and those beneath it are disabled for as long as it lives.
  virtual std::unique_ptr<Surface> open(Window& window) = 0;
  /// Serves the toolkit until `wake` is called or the time is up.
  virtual void wait(std::optional<std::chrono::milliseconds> timeout) = 0;
  virtual void wake() = 0;

  virtual Answer ask(const Message& message) = 0;
  virtual std::optional<std::filesystem::path> chooseFile(const FileRequest& request) = 0;
  virtual void beep() = 0;
  virtual void setBusy(bool busy) = 0;
};

Screen& screen();
void setScreen(Screen* screen);

}  // namespace cuvela
