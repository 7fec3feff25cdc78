#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/store/data_file.h"

namespace cuvela {

struct Sql;

enum class Direction { Forward, Backward };

/// A place in a view's order: the leading values that it sorts by. No values is the end that a read starts from.
struct Place {
  std::vector<Value> values;
  /// Whether a read from here takes a record that stands exactly here.
  bool inclusive = true;

  Place excluded() const { return {values, false}; }
};

/// The records of a query, in its order. Reads go on from a place, never from an offset, and no statement stays open
/// between them: records may be written or removed during a walk, by this station or by others.
class View {
 public:
  /// One record, read but not yet in the buffers.
  struct Row {
    Position position;
    Place place;
    std::vector<Value> values;
  };

  View(DataFile& file, Query query);

  // Each reads one record into the buffers. On a new view `next` gives the first and `previous` the last.
  Read next() { return step(Direction::Forward); }
  Read previous() { return step(Direction::Backward); }
  /// Whichever record the database finds first.
  Read any();
  Read at(RowId row);

  /// Makes the next step start at `place`.
  void seek(Place place);
  /// The place of the values that the key's fields have now, or of only the first `components` of them.
  Place placeOfKey(std::size_t components = SIZE_MAX) const;
  /// The place of the record in the buffer, which is row `row`.
  Place placeOfRecord(RowId row) const;

  /// Appends up to `limit` rows, nearest first, with one query.
  Status read(const Place& from, Direction direction, int limit, std::vector<Row>& rows) const;
  /// Puts a row into the buffers.
  void load(const Row& row) const;

 private:
  struct SortTerm {
    std::string column;
    std::optional<Value> fixed;  ///< the one value that the filter allows it
  };

  Read step(Direction direction);
  Status fetch(const Sql& conditionsAndOrder, std::vector<Row>& rows) const;
  Read loadFirst(const Sql& conditionsAndOrder);
  Status nothingFound() const;

  DataFile& file_;
  Query query_;
  FieldList fields_;
  std::vector<SortTerm> terms_;
  std::string select_;

  Place place_;
  std::vector<Row> ahead_;  ///< read ahead, nearest last
  Direction aheadDirection_ = Direction::Forward;
  std::uint64_t aheadGeneration_ = 0;
  int batch_ = 1;
};

}  // namespace cuvela
