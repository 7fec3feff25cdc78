/*
 * Builds the widgets for controls that hold other controls and arranges the children inside them.
 * makeLayoutPeer picks a class by kind, and the constructor makes the widget, adds the children
 * and, in grids and boxes, places them last, because placing asks the children for their growth,
 * height and prompt. Grids align prompts in columns of their own, and a line gives up its leading
 * prompt through takePrompt so that it joins them. The panel of cells is filled in update instead,
 * as its contents depend on what is showing.
 */
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "runtime/qt/peer.h"
#include "runtime/qt/text.h"

namespace cuvela::qt {
namespace {

using Kind = ControlKind;

constexpr int gap = 6;
constexpr int rowGap = 4;
// Ten tabs are still shown without scroll buttons; the eleventh brings them in.
constexpr std::size_t mostTabsInSight = 10;

bool isBlock(const Peer& peer) {
  return oneOf(peer.control().kind, Kind::Rows, Kind::Columns, Kind::Group, Kind::Tabs);
}

// A line that ends in a separator, which starts a new section and gets some air above it in a
// grid. The check for no children has to come before back().
bool isSection(const Peer& peer) {
  return !peer.children().empty() && peer.control().kind == Kind::Line &&
         peer.children().back()->control().kind == Kind::Separator;
}

/// Blocks and whatever can use the room fill their place; the rest keep their own size.
Qt::Alignment placeOf(const Peer& peer) {
  // An empty alignment makes Qt stretch the widget over its cell. A peer that grows only sideways
  // therefore gets just a vertical flag, and keeps its own height.
  Qt::Alignment alignment;
  const bool fills = isBlock(peer) || oneOf(peer.control().kind, Kind::Line, Kind::Buttons, Kind::Sidebar);
  if (!fills && !(peer.growth() & Qt::Horizontal)) alignment |= Qt::AlignLeft;
  if (!fills && !(peer.growth() & Qt::Vertical)) alignment |= peer.tall() ? Qt::AlignTop : Qt::AlignVCenter;
  return alignment;
}

Qt::Alignment placeOfPrompt(QLabel& prompt, const Peer& peer) {
  // Beside a tall widget the prompt goes to the top, four pixels down, and not to the middle of
  // the widget's height.
  if (peer.tall()) prompt.setContentsMargins(0, 4, 0, 0);
  return Qt::AlignLeft | (peer.tall() ? Qt::AlignTop : Qt::AlignVCenter);
}

/// Its cells are laid out by the rows around it.
class RowPeer : public Peer {
 public:
  // Makes no widget of its own: the cells become children of the parent's widget, and
  // GridPeer::placeRow puts them in its grid.
  RowPeer(ControlState& control, QWidget* parent) : Peer{control} {
    for (const Control& cell : control.children) addChild(cell, parent);
  }
};

/// A grid in which every cell takes two columns: its prompt and its widget.
class GridPeer : public Peer {
 protected:
  using Peer::Peer;

  // Derived constructors call this with the widget they have made. All children must exist before
  // the first is placed, since the widest row sets the number of columns that every row has to
  // fill.
  void layOut(QWidget* widget, QMargins margins) {
    setWidget(widget);
    grid_ = new QGridLayout{widget};
    grid_->setContentsMargins(margins);
    grid_->setHorizontalSpacing(gap);
    grid_->setVerticalSpacing(rowGap);

    for (const Control& row : control().children) addChild(row, widget);
    for (const auto& row : children()) {
      // With rows of two and three cells this gives 3, so the grid has columns 0 to 5 and column 5
      // takes the spare width.
      if (row->control().kind == Kind::Row) cells_ = std::max(cells_, static_cast<int>(row->children().size()));
    }
    int row = 0;
    for (const auto& child : children()) placeRow(*child, row++);

    // Spare room goes to the right and to the bottom, unless something wants it.
    grid_->setColumnStretch(2 * cells_ - 1, 1);
    // Here row is one past the last child, so the stretch falls on an empty row below the contents
    // and pushes them up.
    if (!(growth() & Qt::Vertical) && !stretched_) grid_->setRowStretch(row, 1);
  }

 private:
  void placeRow(Peer& peer, int row) {
    if (peer.control().kind == Kind::Stretch) stretched_ = true;
    if (peer.control().kind == Kind::Stretch || peer.growth() & Qt::Vertical) grid_->setRowStretch(row, 1);
    // Anything that is not a row counts as a single cell across the whole grid.
    if (peer.control().kind != Kind::Row) return placeCell(peer, row, 0, 2 * cells_);
    int column = 0;
    for (const auto& cell : peer.children()) {
      // The last cell takes all the columns left. In a grid of three cells, the second and last
      // cell of a row starts at column 2 and spans 6 - 2 = 4.
      placeCell(*cell, row, column, cell == peer.children().back() ? 2 * cells_ - column : 2);
      column += 2;
    }
  }

  void placeCell(Peer& peer, int row, int column, int span) {
    if (!peer.widget()) return;
    // A prompt uses up the first of the cell's columns, so the widget moves one to the right and
    // spans one less. Without a prompt the widget starts in the prompt's column.
    if (QLabel* prompt = peer.takePrompt()) {
      grid_->addWidget(prompt, row, column, placeOfPrompt(*prompt, peer));
      if (column > 0) prompt->setIndent(2 * gap);
      ++column;
      --span;
    } else if (column > 0 && peer.control().kind == Kind::Line) {
      // Matches the indent that a prompt would have in this place, so that neighbouring cells stay
      // apart either way.
      peer.widget()->setContentsMargins(2 * gap, 0, 0, 0);
    }
    if (row > 0 && isSection(peer)) peer.widget()->setContentsMargins(0, gap, 0, 0);
    grid_->addWidget(peer.widget(), row, column, 1, span, placeOf(peer));
  }

  QGridLayout* grid_ = nullptr;
  int cells_ = 1;
  bool stretched_ = false;
};

class RowsPeer : public GridPeer {
 public:
  RowsPeer(ControlState& control, QWidget* parent) : GridPeer{control} { layOut(new QWidget{parent}, {}); }
};

class GroupPeer : public GridPeer {
 public:
  GroupPeer(ControlState& control, QWidget* parent) : GridPeer{control} {
    layOut(new QGroupBox{parent}, {8, gap, 8, gap});
  }

 private:
  // The cast holds because the constructor passes a QGroupBox to layOut.
  void setCaption(const QString& caption) override { static_cast<QGroupBox*>(widget())->setTitle(caption); }
};

// Sets its children side by side, or one below another in a sidebar. It also serves every kind
// that makeLayoutPeer does not name. The constructor calls growth(), which already resolves to the
// version here.
class BoxPeer final : public Peer {
 public:
  BoxPeer(ControlState& control, QWidget* parent) : Peer{control} {
    setWidget(new QWidget{parent});
    const Kind kind = control.kind;
    auto* box = new QBoxLayout{kind == Kind::Sidebar ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, widget()};
    box->setContentsMargins({});
    box->setSpacing(kind == Kind::Columns ? 2 * gap : kind == Kind::Sidebar ? rowGap : gap);
    for (const Control& child : control.children) addChild(child, widget());

    const bool stretched =
        std::ranges::any_of(children(), [](const auto& child) { return child->control().kind == Kind::Stretch; });
    // A stretch before the first child pushes the buttons to the right. A Stretch among the
    // children means that they say themselves where the room goes.
    if (kind == Kind::Buttons && !stretched) box->addStretch(1);
    for (const auto& child : children()) place(*box, *child);
    // A stretch after the last child keeps the children together at the start when none of them
    // would use the room.
    if (!stretched && (kind == Kind::Sidebar || (kind == Kind::Line && !(growth() & Qt::Horizontal))))
      box->addStretch(1);
  }

  // Hands the first child's prompt to whoever places this line. It leaves this box's layout first,
  // as a widget belongs to one layout at a time, and a second call returns null.
  QLabel* takePrompt() override {
    if (!leadingPrompt_) return nullptr;
    widget()->layout()->removeWidget(leadingPrompt_);
    return std::exchange(leadingPrompt_, nullptr);
  }

  Qt::Orientations growth() const override {
    return control().kind == Kind::Sidebar ? Qt::Orientations{} : Peer::growth();
  }

  // The first child decides, because it is the one beside the prompt that the line gives away.
  bool tall() const override { return !children().empty() && children().front()->tall(); }

 private:
  void place(QBoxLayout& box, Peer& child) {
    const Kind kind = control().kind;
    if (child.control().kind == Kind::Stretch) return box.addStretch(1);
    if (QLabel* prompt = child.takePrompt()) {
      box.addWidget(prompt, 0, placeOfPrompt(*prompt, child));
      // Only a line offers its first prompt to the outside. Later prompts are indented to part
      // them from the widget before, except in a sidebar, where they stand above their widgets.
      if (&child == children().front().get()) {
        if (kind == Kind::Line) leadingPrompt_ = prompt;
      } else if (kind != Kind::Sidebar) {
        prompt->setIndent(gap);
      }
    }
    if (kind == Kind::Sidebar) return box.addWidget(child.widget());

    const bool grows = child.growth() & Qt::Horizontal;
    // When no column wants the spare width, the blocks among them share it equally; otherwise it
    // goes to those that grow.
    const bool shares = kind == Kind::Columns && !(growth() & Qt::Horizontal) && isBlock(child);
    box.addWidget(child.widget(), grows || shares ? 1 : 0, placeOf(child));
  }

  QLabel* leadingPrompt_ = nullptr;
};

class CellsPeer : public Peer {
 public:
  CellsPeer(ControlState& control, QWidget* parent) : Peer{control} {
    auto* panel = new QFrame{parent};
    setWidget(panel);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    grid_ = new QGridLayout{panel};
    grid_->setContentsMargins(rowGap, rowGap, rowGap, rowGap);
    grid_->setSpacing(0);
    for (const Control& cell : control.children) addChild(cell, panel);
  }

  Qt::Orientations growth() const override { return {}; }
  bool tall() const override { return true; }

 private:
  // Places the showing cells one after another, so a hidden cell leaves no hole.
  void update() override {
    QWidgetList shown;
    for (const auto& child : children()) {
      if (child->control().wantsShowing()) shown << child->widget();
    }
    // The grid is rebuilt only when the set of showing cells has changed.
    if (shown == placed_) return;
    for (QWidget* cell : std::exchange(placed_, shown)) grid_->removeWidget(cell);

    const int across = std::max(control().width, 1);
    QSize size;
    for (int place = 0; QWidget * cell : shown) {
      // With four across, the fifth showing cell has place 4 and lands in row 1, column 0.
      grid_->addWidget(cell, place / across, place % across);
      size = size.expandedTo(cell->sizeHint());
      ++place;
    }
    // Empty places get the size of the largest showing cell too, so the panel does not shrink when
    // a few cells go.
    for (int column = 0; column < across; ++column) grid_->setColumnMinimumWidth(column, size.width());
    for (int row = 0; row < control().lines; ++row) grid_->setRowMinimumHeight(row, size.height());
  }

  QGridLayout* grid_ = nullptr;
  QWidgetList placed_;
};

class TabPeer : public GridPeer {
 public:
  // The parent must be the QTabWidget that TabsPeer passes to addChild; the cast does not check
  // it.
  TabPeer(ControlState& control, QWidget* parent) : GridPeer{control}, tabs_{*static_cast<QTabWidget*>(parent)} {
    layOut(new QWidget, {10, 8, 10, 8});
    index_ = tabs_.addTab(widget(), {});
  }

 private:
  // A long caption takes two lines, so that all the tabs stay in sight.
  void setCaption(const QString& caption) override {
    QString text = caption;
    if (text.size() > 20 && tabs_.count() > 5 && !text.contains('\n')) {
      // Breaks at the blank nearest the middle, and at the earlier one in a tie. "Customer
      // accounts and balances" has 30 characters and blanks at 8, 17 and 21; from the middle, 15,
      // the candidates are 8 and 17, and 17 is closer. Without a blank the caption stays on one
      // line.
      const qsizetype middle = text.size() / 2;
      const qsizetype before = text.lastIndexOf(' ', middle);
      const qsizetype after = text.indexOf(' ', middle);
      const qsizetype blank = after < 0 || (before >= 0 && middle - before <= after - middle) ? before : after;
      if (blank >= 0) text[blank] = '\n';
    }
    tabs_.setTabText(index_, text);
  }

  void setShown(bool shown) override {
    if (tabs_.isTabVisible(index_) != shown) tabs_.setTabVisible(index_, shown);
  }

  QTabWidget& tabs_;
  int index_ = 0;
};

class TabsPeer : public Peer {
 public:
  TabsPeer(ControlState& control, QWidget* parent) : Peer{control}, tabs_{*new QTabWidget{parent}} {
    setWidget(&tabs_);
    // Every tab stays in sight, unless there are more than a screen can hold.
    tabs_.setUsesScrollButtons(control.children.size() > mostTabsInSight);
    for (const Control& tab : control.children) addChild(tab, &tabs_);
  }

  void raise(const Peer& child) override { tabs_.setCurrentWidget(child.widget()); }

  bool takeFocus() override {
    // Each shown tab is raised before its contents are asked, and the search stops at the first
    // that accepts. If none does, the last one tried stays in front.
    return std::ranges::any_of(children(), [this](const auto& tab) {
      if (!tab->control().shown()) return false;
      raise(*tab);
      return tab->takeFocus();
    });
  }

 private:
  void update() override {
    // When the current tab has been hidden, moves to the first visible one. If all are hidden, the
    // loop runs out and nothing changes.
    for (int tab = 0; tab < tabs_.count() && !tabs_.isTabVisible(tabs_.currentIndex()); ++tab) {
      if (tabs_.isTabVisible(tab)) tabs_.setCurrentIndex(tab);
    }
  }

  QTabWidget& tabs_;
};

}  // namespace

std::unique_ptr<Peer> makeLayoutPeer(ControlState& control, QWidget* parent) {
  switch (control.kind) {
    case Kind::Rows: return std::make_unique<RowsPeer>(control, parent);
    case Kind::Row: return std::make_unique<RowPeer>(control, parent);
    case Kind::Grid: return std::make_unique<CellsPeer>(control, parent);
    case Kind::Group: return std::make_unique<GroupPeer>(control, parent);
    case Kind::Tabs: return std::make_unique<TabsPeer>(control, parent);
    case Kind::Tab: return std::make_unique<TabPeer>(control, parent);
    default: return std::make_unique<BoxPeer>(control, parent);
  }
}

}  // namespace cuvela::qt
