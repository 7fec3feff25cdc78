#pragma once

#include <string>
#include <vector>

#include "runtime/store/connection.h"
#include "runtime/store/data_file.h"

// Internal to the store: how records, keys and filters are spelled in SQL.
namespace cuvela::schema {

/// One column of a table: a field's value, or the text that sorts it.
struct Column {
  const Field* field;
  bool sorts = false;

  std::string name() const;
  /// The column qualified by its table.
  std::string in(const DataFile& file) const;
  /// What the column holds for that value of its field.
  Value stored(const Value& value) const;
};

std::string tableOf(const DataFile& file);
std::string indexOf(const DataFile& file, const Key& key);
/// The column that holds a field, and the one that sorts it where it needs one.
std::vector<Column> columnsOf(const Field& field);
/// The columns of a key's index, in their order.
std::vector<Column> columnsOf(const Key& key);

/// A field that belongs to none of the joined files is taken, by its name, from `file`.
Sql conditionOf(const Filter& filter, const DataFile& file, const std::vector<Join>& joins = {});

Status verify(const DataFile& file);
Status create(const DataFile& file);

}  // namespace cuvela::schema
