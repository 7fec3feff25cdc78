#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ui/control_state.h"

namespace cuvela::qt {

/// The widgets of one control, and the peers of the controls inside it.
class Peer {
 public:
  explicit Peer(ControlState& control) : control_{control} {}
  virtual ~Peer() = default;
  Peer(const Peer&) = delete;
  Peer& operator=(const Peer&) = delete;

  ControlState& control() const { return control_; }
  /// Null for a control that is only a place in its layout.
  QWidget* widget() const { return widget_; }
  const std::vector<std::unique_ptr<Peer>>& children() const { return children_; }

  /// Gives up the prompt's label to whoever lays the control out; null when it has none.
  virtual QLabel* takePrompt();
  /// The directions in which it makes use of spare room.
  virtual Qt::Orientations growth() const;
  /// Taller than a line, so that its prompt goes at the top.
  virtual bool tall() const { return false; }

  /// Brings the widgets into line with the controls. Returns whether there is anything to see. `everyCondition`
  /// shows what only a condition hides, as if every condition held: to measure the room that it may take later.
  bool refresh(bool shown = true, bool enabled = true, bool everyCondition = false);
  /// Returns whether it, or something inside it, could take the focus.
  virtual bool takeFocus();
  /// Makes a child that may be covered, as a tab's page is, come to the front.
  virtual void raise(const Peer& /*child*/) {}

 protected:
  /// Called on every refresh of a control that is shown.
  virtual void update() {}
  virtual void setCaption(const QString& caption);
  virtual void setIcon(const QIcon& /*icon*/) {}
  virtual void setShown(bool shown);

  void setWidget(QWidget* widget) { widget_ = widget; }
  /// Makes the label of the prompt, beside the widget.
  void addPrompt();
  Peer& addChild(const Control& child, QWidget* parent);
  void send(Event::Type type, Value value = {}) const;
  /// For a key that the widget cannot take.
  void refuseKey();

 private:
  void refreshLook();
  void showRefusal();
  void keepRoom();

  ControlState& control_;
  QWidget* widget_ = nullptr;
  QLabel* prompt_ = nullptr;
  QWidget* refusalMark_ = nullptr;
  bool promptTaken_ = false;
  std::vector<std::unique_ptr<Peer>> children_;

  // As last drawn.
  std::optional<std::string> caption_;
  std::string tip_;
  Icon icon_ = Icon::None;
  Style style_ = Style::Plain;
  Colour colour_ = Colour::Default;
  Colour promptColour_ = Colour::Default;
};

/// Makes the widgets of a control, and of all inside it, as children of `parent`.
std::unique_ptr<Peer> makePeer(ControlState& control, QWidget* parent);
std::unique_ptr<Peer> makeLayoutPeer(ControlState& control, QWidget* parent);
std::unique_ptr<Peer> makePageViewPeer(ControlState& control, QWidget* parent);

}  // namespace cuvela::qt
