#pragma once

#include <QMainWindow>
#include <deque>
#include <map>
#include <vector>

#include "runtime/ui/screen.h"
#include "runtime/ui/toolbar.h"

class QDialog;
class QEventLoop;

namespace cuvela::qt {

class Frame;

/// Sets the look before anything of the main window is made, so that every widget starts with its font and colours.
struct LookInPlace {
  LookInPlace();
};

/// The main window: its menus, the shared toolbar, and the desk on which the other windows open. While it exists it is
/// the `screen`.
class Desktop : private LookInPlace, public QMainWindow, public Screen {
 public:
  Desktop();
  ~Desktop() override;

  void setMenus(const std::vector<MenuItem>& menus);
  /// Runs a procedure as a menu item would, once the one that is running has returned.
  void post(Handler procedure);
  /// Runs until the user has closed the main window.
  void run();
  /// Closes the open windows from the top down, and then the main one, unless one of them refuses.
  void closeDown();

  QWidget& desk() const { return *centralWidget(); }
  const std::vector<Frame*>& frames() const { return frames_; }
  QAction& action(Tool tool) const { return *tools_.at(tool); }
  int beeps() const { return beeps_; }

  // For frames.
  void push(Frame& frame);
  void pop();
  void showTools();

  std::unique_ptr<Surface> open(Window& window) override;
  void wait(std::optional<std::chrono::milliseconds> timeout) override;
  void wake() override;
  Answer ask(const Message& message) override;
  std::optional<std::filesystem::path> chooseFile(const FileRequest& request) override;
  void beep() override;
  void setBusy(bool busy) override;
  /// Shows a dialog of the toolkit's own above the windows, then makes the main window active again, so that the keys
  /// go to the window on top whatever the platform does.
  int exec(QDialog& dialog);

 private:
  void addTools();
  void addItems(QMenu& menu, const std::vector<MenuItem>& items);
  void enableMenus(bool enabled);
  bool continueClosingDown();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  std::vector<Frame*> frames_;
  std::map<Tool, QAction*> tools_;
  QMenu* toolMenu_ = nullptr;
  std::vector<QAction*> menus_;
  std::deque<Handler> procedures_;
  QEventLoop* waiting_ = nullptr;
  bool closingDown_ = false;
  std::size_t depthAskedToClose_ = 0;
  int beeps_ = 0;
};

/// The main window, while there is one.
Desktop* currentDesktop();

}  // namespace cuvela::qt
