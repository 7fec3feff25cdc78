#pragma once

#include <QTableWidget>

#include "runtime/qt/peer.h"

class QScrollBar;

namespace cuvela::qt {

/// A table that shows one page and moves nothing by itself: keys, clicks and the scroll bar become events.
class ListPeer : public Peer {
 public:
  ListPeer(ControlState& control, QWidget* parent);

  Qt::Orientations growth() const override { return Qt::Horizontal | Qt::Vertical; }
  bool tall() const override { return true; }
  bool takeFocus() override;

  QTableWidget& table() const;
  int rowsThatFit() const;

 private:
  class Table;

  void update() override;

  Table* table_;
  QScrollBar* scrollBar_;
};

}  // namespace cuvela::qt
