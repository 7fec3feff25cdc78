#pragma once

#include <QFrame>
#include <QPointer>
#include <memory>
#include <unordered_map>

#include "runtime/qt/peer.h"
#include "runtime/ui/screen.h"

class QScrollArea;
class QTabBar;

namespace cuvela::qt {

class Desktop;

/// A window with its title bar, drawn on the desktop.
class Frame : public QFrame, public Surface {
 public:
  Frame(Window& window, Desktop& desktop);
  ~Frame() override;

  Window& model() const { return window_; }
  Peer& peerOf(const ControlState& control) const { return *peers_.at(&control); }
  /// Brings the tabs that hold the control to the front.
  void reveal(const ControlState& control);
  /// Disables it while another window is on top, and gives the focus back afterwards.
  void setCovered(bool covered);
  /// Keeps it inside the desktop, and large enough for its contents where there is room.
  void fit();
  /// Lays out whatever changed since the last events, before they are painted.
  void settle();

  void refresh() override;
  void appear(std::optional<Point> place) override;
  Point place() const override { return {x(), y()}; }
  void focus(const ControlState& control) override;
  ControlState* focused() const override;
  std::string selectedText(const ControlState& textBox) const override;
  int rowsThatFit(const ControlState& list) const override;
  const MenuItem* popUp(const std::vector<MenuItem>& items) override;

 private:
  QWidget* makeTitleBar();
  QWidget* makePane(const Control& contents, QMargins margins);
  void index(Peer& peer);
  bool takeFocus(const ControlState& control);
  void settleLayout();
  void placeAnew();
  int widthOfEverything();
  QTabBar* tabsToTurn() const;
  bool turnTabs(const QKeyEvent& key);

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

  Window& window_;
  Desktop& desktop_;
  QWidget* titleBar_ = nullptr;
  QLabel* title_ = nullptr;
  QScrollArea* scrollArea_ = nullptr;
  std::vector<std::unique_ptr<Peer>> roots_;
  std::unordered_map<const ControlState*, Peer*> peers_;
  QPointer<QWidget> focusWhenCovered_;
  std::optional<QPoint> dragFrom_;
  QSize wanted_;
  std::optional<Point> place_;
  QSize placedAt_;  ///< the size it asked for when it was placed
  bool settled_ = false;
};

}  // namespace cuvela::qt
