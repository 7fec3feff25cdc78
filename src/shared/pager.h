#pragma once

#include <optional>
#include <vector>

#include "runtime/store/view.h"
#include "runtime/ui/toolbar.h"

namespace cuvela {

/// One page of a view and the highlighted row in it. It never counts the file and never holds more than the page; a
/// move costs one query, and a second one to fill up a page at the end of the file.
class Pager {
 public:
  explicit Pager(DataFile& file) : file_{file} {}

  /// Takes another query; the page stays until the next move.
  void setQuery(Query query) { view_.emplace(file_, std::move(query)); }
  void setSize(int rows) { size_ = rows; }
  int size() const { return size_; }
  const View& view() const { return *view_; }

  /// Highlights the first record at or after `place`, at the top of the page; or the last one when there is none.
  Status locate(const Place& place);
  /// Reads the page again where it stands. The highlight stays on its record, or else passes to the next.
  Status reread();
  /// One of the six moves of the toolbar.
  Status move(Tool move);
  void highlight(int row) { current_ = row; }
  void clear();

  const std::vector<View::Row>& rows() const { return rows_; }
  /// -1 when the page is empty.
  int current() const { return rows_.empty() ? -1 : current_; }
  bool full() const { return std::ssize(rows_) >= size_; }
  /// Where the page is known to be: 0 at the start, 100 at the end, otherwise 50.
  int thumb() const { return full() ? thumb_ : 0; }

 private:
  /// Reads up to `count` more records at one end of the page, and drops as many as do not fit at the other.
  Status extend(Direction direction, int count, int& missing);
  Status step(Direction direction, int count);
  Status jump(Direction from);

  DataFile& file_;
  std::optional<View> view_;
  std::vector<View::Row> rows_;
  int size_ = 1;
  int current_ = 0;
  int thumb_ = 0;
};

}  // namespace cuvela
