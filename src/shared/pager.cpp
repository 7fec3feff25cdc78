/*
 * Moves a page of rows through a view by reading onwards from the place of its first or last row.
 * locate() and reread() set the page anew, while step() and jump() work through extend(), which
 * also fills up a short page for locate(). A query must have been set before anything is read, as
 * `view_` is empty until then.
 */
#include "shared/pager.h"

#include <algorithm>
#include <iterator>

namespace cuvela {

using enum Direction;

Status Pager::locate(const Place& place) {
  clear();
  RETURN_IF_ERROR(view_->read(place, Forward, size_, rows_));
  thumb_ = place.values.empty() ? 0 : 50;
  if (full() || place.values.empty()) return {};

  const int found = static_cast<int>(rows_.size());
  int missing = 0;
  RETURN_IF_ERROR(extend(Backward, size_ - found, missing));
  // With room for 10 rows and 3 found, up to 7 are added above and the highlight lands on index 7,
  // the first one found. With none found the page is the end of the file and its last row is
  // highlighted.
  current_ = static_cast<int>(rows_.size()) - std::max(found, 1);
  thumb_ = 100;
  return {};
}

Status Pager::reread() {
  if (rows_.empty()) return locate({});
  const View::Row highlighted = rows_[current_];
  const int thumb = thumb_;
  // How many records stood above it, for when it is gone.
  const int above = current_;
  RETURN_IF_ERROR(locate(Place{rows_.front().place}));
  if (rows_.empty()) return {};

  const auto same =
      std::ranges::find(rows_, highlighted.position.row, [](const auto& row) { return row.position.row; });
  if (same == rows_.end() && above >= size_) return locate(highlighted.place);  // the page has shrunk
  const int last = static_cast<int>(rows_.size()) - 1;
  current_ = same != rows_.end() ? static_cast<int>(same - rows_.begin()) : std::min(current_ + above, last);
  // locate() reports 50 for a full page that it reads from a place, so what was known before, such
  // as 0 or 100, is put back.
  if (thumb_ == 50) thumb_ = thumb;
  return {};
}

Status Pager::move(Tool move) {
  if (rows_.empty()) return {};
  switch (move) {
    case Tool::First: return jump(Forward);
    case Tool::Last: return jump(Backward);
    case Tool::PageUp: return step(Backward, size_);
    case Tool::PageDown: return step(Forward, size_);
    case Tool::Previous:
      if (current_ == 0) return step(Backward, 1);
      --current_;
      return {};
    case Tool::Next:
      if (current_ + 1 == std::ssize(rows_)) return step(Forward, 1);
      ++current_;
      return {};
    default: return {};
  }
}

void Pager::clear() {
  rows_.clear();
  current_ = 0;
}

Status Pager::extend(Direction direction, int count, int& missing) {
  // Reading starts just past the row at that end, so that it does not come twice; an empty page is
  // read from the end of the file that the direction starts at.
  const Place from = rows_.empty() ? Place{} : (direction == Forward ? rows_.back() : rows_.front()).place.excluded();
  std::vector<View::Row> more;
  more.reserve(count);
  RETURN_IF_ERROR(view_->read(from, direction, count, more));
  missing = count - static_cast<int>(more.size());

  if (direction == Forward) {
    std::ranges::move(more, std::back_inserter(rows_));
    if (full()) rows_.erase(rows_.begin(), rows_.end() - size_);
  } else {
    // A backward read yields the nearest record first, so the rows go in reversed to keep the page
    // in the view's order.
    rows_.insert(rows_.begin(), std::move_iterator{more.rbegin()}, std::move_iterator{more.rend()});
    if (full()) rows_.resize(size_);
  }
  return {};
}

/// The page moves under the highlight, which goes on by itself as far as the page could not.
Status Pager::step(Direction direction, int count) {
  const int before = static_cast<int>(rows_.size());
  int missing = 0;
  RETURN_IF_ERROR(extend(direction, count, missing));
  const int grown = static_cast<int>(rows_.size()) - before;
  // On a full page of 10 with row 2 highlighted, a page down that finds only 6 records has 4
  // missing, and the highlight goes on to row 6. The clamp stops it at the page's ends.
  current_ = std::clamp(current_ + (direction == Forward ? missing + grown : -missing), 0, before + grown - 1);
  thumb_ = missing == 0 ? 50 : direction == Forward ? 100 : 0;
  return {};
}

Status Pager::jump(Direction from) {
  clear();
  int missing = 0;
  RETURN_IF_ERROR(extend(from, size_, missing));
  current_ = from == Forward ? 0 : static_cast<int>(rows_.size()) - 1;
  thumb_ = from == Forward ? 0 : 100;
  return {};
}

}  // namespace cuvela
