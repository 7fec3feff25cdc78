/*
 * Shows the rows held in the control's ListState and reports what the user does through send.
 * Table turns keys, wheel and clicks into events without passing them to QTableWidget, and
 * ListPeer does the same for the scroll bar beside it. Rows, current row and thumb are then set in
 * update, from the state. Column widths are worked out once, when the table is made, and resizing
 * derives from them.
 */
#include "runtime/qt/list_peer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "runtime/qt/look.h"
#include "runtime/qt/text.h"
#include "runtime/ui/toolbar.h"

namespace cuvela::qt {
namespace {

using Type = Event::Type;

constexpr int lineHeight = 20;
constexpr int padding = 6;
// In characters: a column declared with 200 is laid out for 60.
constexpr int widestColumn = 60;

/// Column headings, with a line above them for the headings of groups when there are any.
class Header : public QHeaderView {
 public:
  // Keeps a reference to the columns, which must outlive the header and match its sections one to
  // one, as painting looks them up by section index.
  Header(const std::vector<ListColumn>& columns, QWidget* parent)
      : QHeaderView{Qt::Horizontal, parent}, columns_{columns} {
    const bool grouped = std::ranges::any_of(columns, [](const ListColumn& column) { return !column.group.empty(); });
    groupHeight_ = grouped ? lineHeight - 2 : 0;
    // A heading may break its line, and then every heading gets the room of the tallest.
    std::ptrdiff_t lines = 1;
    for (const ListColumn& column : columns) lines = std::max(lines, 1 + std::ranges::count(column.heading, '\n'));
    // Headings of two lines under groups need 18 + 2 * 16 + 6 = 56 pixels; plain ones need 16 + 6
    // = 22.
    setFixedHeight(groupHeight_ + static_cast<int>(lines) * (lineHeight - 4) + 6);
    setMinimumSectionSize(20);
    // A group's heading spans several sections, so a new width for one of them calls for
    // repainting the whole header.
    connect(this, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));
  }

  QSize sizeHint() const override { return {length(), height()}; }

 private:
  void paintSection(QPainter* painter, const QRect& section, int index) const override {
    const ListColumn& column = columns_[index];
    QRect own = section;
    if (!column.group.empty()) {
      QRect group = section;
      // Widens the box over the neighbours of the same group. For widths of 50, 70 and 60,
      // painting the middle section gives a box of 180, starting 50 to its left. Every section
      // paints the full box, so the text is centred over the group whichever of them is drawn.
      for (int i = index - 1; i >= 0 && columns_[i].group == column.group; --i) group.adjust(-sectionSize(i), 0, 0, 0);
      for (int i = index + 1; i < count() && columns_[i].group == column.group; ++i)
        group.adjust(0, 0, sectionSize(i), 0);
      // A group whose columns have no headings of their own takes the whole height.
      const auto headed = [&](const ListColumn& other) {
        return other.group == column.group && !other.heading.empty();
      };
      if (std::ranges::none_of(columns_, headed)) return paintBox(*painter, group, column.group, Align::Centre);
      group.setHeight(groupHeight_);
      paintBox(*painter, group, column.group, Align::Centre);
      // QRect::bottom() is the last row inside the box, so the column's own heading starts one
      // below it.
      own.setTop(group.bottom() + 1);
    }
    paintBox(*painter, own, column.heading, column.alignment);
  }

  void paintBox(QPainter& painter, const QRect& box, const std::string& text, Align align) const {
    painter.fillRect(box, QColor{0xE1, 0xE6, 0xEB});
    painter.setPen(palette().mid().color());
    // Just the right and bottom edges are drawn, so that neighbouring boxes do not double their
    // lines.
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.setPen(palette().windowText().color());
    painter.drawText(box.adjusted(4, 0, -4, 0), static_cast<int>(alignmentOf(align)), captionToQt(text));
  }

  const std::vector<ListColumn>& columns_;
  int groupHeight_ = 0;
};

/// Keeps a cell's colour under the highlight, and draws no focus frame around a single cell.
class CellPainter : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 private:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Has to follow the base call, which puts the cell's foreground colour into the palette's
    // text.
    option->palette.setBrush(QPalette::HighlightedText, option->palette.text());
    option->state &= ~QStyle::State_HasFocus;
  }
};

// Tool::None means that the key is not a move, and keyPressEvent goes on to its other cases.
Tool moveOf(int key) {
  switch (key) {
    case Qt::Key_Up: return Tool::Previous;
    case Qt::Key_Down: return Tool::Next;
    case Qt::Key_PageUp: return Tool::PageUp;
    case Qt::Key_PageDown: return Tool::PageDown;
    case Qt::Key_Home: return Tool::First;
    case Qt::Key_End: return Tool::Last;
    default: return Tool::None;
  }
}

Tool moveOf(QAbstractSlider::SliderAction action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return Tool::Previous;
    case QAbstractSlider::SliderSingleStepAdd: return Tool::Next;
    case QAbstractSlider::SliderPageStepSub: return Tool::PageUp;
    case QAbstractSlider::SliderPageStepAdd: return Tool::PageDown;
    case QAbstractSlider::SliderToMinimum: return Tool::First;
    case QAbstractSlider::SliderToMaximum: return Tool::Last;
    default: return Tool::None;
  }
}

}  // namespace

class ListPeer::Table : public QTableWidget {
 public:
  Table(ListPeer& peer, QWidget* parent) : QTableWidget{parent}, peer_{peer} {
    const auto& columns = peer.control().list.columns;
    setHorizontalHeader(new Header{columns, this});
    setColumnCount(static_cast<int>(columns.size()));
    for (int i = 0; i < columnCount(); ++i) {
      // A group's heading counts towards a column's width only where that column is the whole
      // group; otherwise the text has several columns to spread over.
      const bool alone = std::ranges::count(columns, columns[i].group, &ListColumn::group) == 1;
      const auto fit = [this](const std::string& text) { return fontMetrics().horizontalAdvance(captionToQt(text)); };
      const int contents = widthOf(*this, std::min(columns[i].characters, widestColumn));
      setColumnWidth(i, std::max({contents, fit(columns[i].heading), alone ? fit(columns[i].group) : 0}) + 2 * padding);
    }
    // Both widths are recorded before any resizing, as resizeEvent starts from them each time.
    // Among equally wide columns the first one is chosen.
    naturalWidth_ = horizontalHeader()->length();
    widest_ = static_cast<int>(std::ranges::max_element(columns, {}, &ListColumn::characters) - columns.begin());
    widestWidth_ = columnWidth(widest_);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(lineHeight);
    verticalHeader()->setDefaultSectionSize(lineHeight);
    // The table holds a single page, so its own bar would say nothing about the list; ListPeer has
    // a separate one.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    setItemDelegate(new CellPainter{this});
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setAlternatingRowColors(true);
    // Tab then leaves the list instead of walking through its cells.
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setShowGrid(false);
    setWordWrap(false);
  }

  QSize sizeHint() const override {
    const ControlState& list = peer_.control();
    // A declared width is in characters; without one, the columns decide.
    return sizeFor(list.width > 0 ? widthOf(*this, list.width) : naturalWidth_ + 16, list.lines);
  }

  QSize minimumSizeHint() const override { return sizeFor(std::min(naturalWidth_, 300), 3); }

 private:
  QSize sizeFor(int width, int rows) const {
    return {width + 2 * frameWidth(), horizontalHeader()->height() + rows * lineHeight + 2 * frameWidth()};
  }

  void resizeEvent(QResizeEvent* event) override {
    QTableWidget::resizeEvent(event);
    // Spare width goes to the widest column. With a natural width of 400, a viewport of 460 turns
    // its 150 into 210, while one of 350 leaves it at 150 and the table scrolls sideways. Starting
    // from the recorded width keeps repeated resizing from adding up.
    setColumnWidth(widest_, widestWidth_ + std::max(0, viewport()->width() - naturalWidth_));
    peer_.send(Type::Resized);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    // Must come before the plain moves, where moveOf would take the same keys for a single page.
    if (control && oneOf(key, Qt::Key_PageUp, Qt::Key_PageDown)) {
      peer_.send(Type::Scrolled, key == Qt::Key_PageUp ? Tool::First : Tool::Last);
    } else if (moveOf(key) != Tool::None) {
      peer_.send(Type::Scrolled, moveOf(key));
    } else if (oneOf(key, Qt::Key_Left, Qt::Key_Right)) {
      horizontalScrollBar()->setValue(horizontalScrollBar()->value() + (key == Qt::Key_Left ? -60 : 60));
    } else if (oneOf(key, Qt::Key_Insert, Qt::Key_Delete)) {
      peer_.send(Type::Commanded, key == Qt::Key_Insert ? Tool::Insert : Tool::Delete);
    } else if (control && oneOf(key, Qt::Key_Return, Qt::Key_Enter)) {
      peer_.send(Type::Commanded, Tool::Change);
    } else if (key == Qt::Key_Backspace) {
      peer_.send(Type::Erased);
    } else if (!control && !event->text().isEmpty() && event->text()[0].isPrint()) {
      peer_.send(Type::Typed, event->text().toStdString());
    } else {
      // An ignored key goes on to the parent widget, which lets the window handle the keys that
      // mean nothing to a list.
      event->ignore();
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    // rowAt gives -1 below the last row, and a click there sends nothing.
    if (const int row = rowAt(event->pos().y()); row >= 0) peer_.send(Type::RowClicked, row);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || rowAt(event->pos().y()) < 0) return;
    // Qt sends this event in place of the second press, so the row is reported again before the
    // double click.
    mousePressEvent(event);
    peer_.send(Type::DoubleClicked);
  }

  // Left empty, like the release, because the base class would change the selection while
  // dragging.
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}
  void contextMenuEvent(QContextMenuEvent*) override { peer_.send(Type::MenuAsked); }

  void wheelEvent(QWheelEvent* event) override {
    constexpr int anglePerRow = 40;
    // Adds up small turns until they make a row. A standard notch of 120 gives three events; a
    // turn of 50 gives one and keeps 10 for the next time.
    wheel_ += event->angleDelta().y();
    for (; wheel_ >= anglePerRow; wheel_ -= anglePerRow) peer_.send(Type::Scrolled, Tool::Previous);
    for (; wheel_ <= -anglePerRow; wheel_ += anglePerRow) peer_.send(Type::Scrolled, Tool::Next);
  }

  ListPeer& peer_;
  int naturalWidth_ = 0;
  int widest_ = 0;  ///< the column that takes the spare room
  int widestWidth_ = 0;
  int wheel_ = 0;
};

ListPeer::ListPeer(ControlState& control, QWidget* parent) : Peer{control} {
  setWidget(new QWidget{parent});
  table_ = new Table{*this, widget()};
  scrollBar_ = new QScrollBar{Qt::Vertical, widget()};
  scrollBar_->setRange(0, 100);
  // Its room is kept while it is hidden, so that the first page read does not change the list's width.
  QSizePolicy keepsRoom = scrollBar_->sizePolicy();
  keepsRoom.setRetainSizeWhenHidden(true);
  scrollBar_->setSizePolicy(keepsRoom);
  auto* layout = new QHBoxLayout{widget()};
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->addWidget(table_);
  layout->addWidget(scrollBar_);

  // This signal comes from the user's actions and not from setValue, so update can move the thumb
  // without causing an event. Dragging maps to Tool::None and sends nothing until the release.
  QObject::connect(scrollBar_, &QScrollBar::actionTriggered, [this](int action) {
    const Tool move = moveOf(static_cast<QAbstractSlider::SliderAction>(action));
    if (move != Tool::None) send(Type::Scrolled, move);
  });
  // The file is never counted, so only the two ends of the bar mean a place.
  QObject::connect(scrollBar_, &QScrollBar::sliderReleased, [this] {
    const int place = scrollBar_->sliderPosition();
    // A release at 42 is still sent, but with Tool::None, as it names neither end.
    send(Type::Scrolled, place <= 1 ? Tool::First : place >= 100 ? Tool::Last : Tool::None);
  });
}

QTableWidget& ListPeer::table() const { return *table_; }

// A row cut off at the bottom does not count: 250 pixels hold 12 rows. The result is at least 1,
// even before the table has a height.
int ListPeer::rowsThatFit() const { return std::max(1, table_->viewport()->height() / lineHeight); }

bool ListPeer::takeFocus() {
  if (!control().shown() || !control().enabled()) return false;
  table_->setFocus();
  return true;
}

// Copies the page from the state into the table, reusing the items already there. Each row of the
// state must have a cell for every column, as they are indexed without a check.
void ListPeer::update() {
  const ListState& list = control().list;
  table_->setRowCount(static_cast<int>(list.rows.size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    for (int column = 0; column < table_->columnCount(); ++column) {
      QTableWidgetItem* item = table_->item(row, column);
      if (!item) {
        table_->setItem(row, column, item = new QTableWidgetItem);
        item->setTextAlignment(alignmentOf(list.columns[column].alignment));
      }
      const Cell& cell = list.rows[row][column];
      item->setText(toQt(cell.text));
      // An empty QVariant removes the colour that a reused item may have from the row it showed
      // before.
      item->setData(Qt::ForegroundRole, cell.colour == Colour::Default ? QVariant{} : QBrush{colourOf(cell.colour)});
      // iconOf returns the same cached icon each time, so equal keys mean that the item has it
      // already and need not be changed.
      if (const QIcon icon = iconOf(cell.icon); icon.cacheKey() != item->icon().cacheKey()) item->setIcon(icon);
    }
  }
  table_->setCurrentCell(list.current, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  scrollBar_->setVisible(list.scrollBar);
  // While the user holds the slider, the thumb stays under the mouse.
  if (!scrollBar_->isSliderDown()) scrollBar_->setValue(list.thumb);
}

}  // namespace cuvela::qt
