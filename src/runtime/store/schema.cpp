/*
 * Maps the declared fields and keys of a data file to SQLite columns and indexes, and filters to
 * SQL conditions. `columnsOf` decides which columns a field or key has, and `Column::stored` the
 * form of a value in them; table definitions, writes and comparisons all rely on these, so that
 * stored rows and conditions agree. `create` makes the table and its indexes in one transaction.
 * `verify` compares the declarations with what the database reports, adds indexes that are
 * lacking, and keeps the schema version on the connection so that an unchanged schema is not
 * checked again.
 */
#include "runtime/store/schema.h"

#include <algorithm>
#include <map>
#include <optional>

#include "runtime/store/transaction.h"

namespace cuvela::schema {
namespace {

using Kind = Field::Kind;
using Test = Filter::Test;
using Definitions = std::map<std::string, std::string>;

std::string quoted(const std::string& name) { return '"' + name + '"'; }

/// Amounts are stored as text, because the database's own numbers could not keep them exact.
bool isAmount(const Field& field) {
  const Field::Type& type = field.type();
  return type.kind == Kind::Decimal && (type.decimals > 0 || type.width > 18);
}

// Names always have a sort column, amounts only when a key uses them. Putting an amount in its
// first key thus adds a column to the declaration, and `verify` answers `Error::InvalidFile` for a
// table made before.
bool needsSortColumn(const Field& field) {
  if (!isAmount(field)) return field.type().kind == Kind::Name;
  return std::ranges::any_of(field.record()->keys(),
                             [&](const Key* key) { return std::ranges::count(key->fields(), &field) > 0; });
}

std::string typeOf(const Column& column) {
  if (column.field->textual() || isAmount(*column.field)) return "TEXT";
  return column.field->type().kind == Kind::Real ? "REAL" : "INTEGER";
}

std::string defaultOf(const Column& column) {
  return typeOf(column) == "TEXT" ? concat("'", column.stored(""), "'") : "0";
}

// A table that exists is left as it is, even if its columns differ; `verify` is what notices.
// `AUTOINCREMENT` keeps the id of a removed row from going to a new one, which an old position
// could then match.
std::string createTable(const DataFile& file) {
  std::vector<std::string> columns{"_id INTEGER PRIMARY KEY AUTOINCREMENT", "_version INTEGER NOT NULL DEFAULT 0"};
  // Memos go last, so that reading the other columns never walks their pages. The iterator form, because clang-tidy
  // cannot parse the ranges one with this standard library.
  FieldList fields = file.record().fields();
  std::stable_partition(fields.begin(), fields.end(),
                        [](const Field* field) { return field->type().kind != Kind::Memo; });
  for (const Field* field : fields) {
    for (const Column& column : columnsOf(*field)) {
      columns.push_back(concat(column.name(), " ", typeOf(column), " NOT NULL DEFAULT ", defaultOf(column)));
    }
  }
  return concat("CREATE TABLE IF NOT EXISTS ", tableOf(file), " (", join(columns, ", "), ")");
}

Definitions declaredColumns(const DataFile& file) {
  Definitions columns{{quoted("_id"), "INTEGER"}, {quoted("_version"), "INTEGER"}};
  for (const Field* field : file.record().fields()) {
    for (const Column& column : columnsOf(*field)) columns[column.name()] = typeOf(column);
  }
  return columns;
}

// The text is compared exactly with what SQLite kept when the index was made, so a change of
// wording here, even a space, makes existing indexes count as damaged. A unique key `K` on one
// `Name` field `N` of `F` gives `CREATE UNIQUE INDEX "F.K" ON "F" ("N_sort", "N")`.
Definitions declaredIndexes(const DataFile& file) {
  Definitions indexes;
  for (const Key* key : file.record().keys()) {
    std::vector<std::string> columns;
    for (const Column& column : columnsOf(*key)) columns.push_back(column.name());
    const std::string name = indexOf(file, *key);
    indexes[name] = concat(key->unique() ? "CREATE UNIQUE INDEX " : "CREATE INDEX ", name, " ON ", tableOf(file), " (",
                           join(columns, ", "), ")");
  }
  return indexes;
}

Status readDefinitions(const DataFile& file, const char* query, Definitions& definitions) {
  return file.database().connection().execute(file.label(), {query, {file.label()}}, [&](const ResultRow& row) {
    definitions[quoted(row[0].toText())] = row[1].toText();
  });
}

Status readIndexes(const DataFile& file, Definitions& indexes) {
  return readDefinitions(file, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = ?", indexes);
}

Status write(const DataFile& file, std::string sql) {
  return file.database().connection().run(Operation::Write, file.label(), {std::move(sql)});
}

/// Writes every declared index that is not there as declared, in a transaction of its own unless one is open. What is
/// there is read within it, as another station may have just written the same.
Status writeIndexes(const DataFile& file) {
  std::optional<Transaction> own;
  if (!Transaction::current()) own.emplace(Connection::usualWait, file.database());
  Definitions present;
  RETURN_IF_ERROR(readIndexes(file, present));
  for (const auto& [name, definition] : declaredIndexes(file)) {
    if (present[name] == definition) continue;
    RETURN_IF_ERROR(write(file, "DROP INDEX IF EXISTS " + name));
    RETURN_IF_ERROR(write(file, definition));
  }
  // When a transaction was already open, the commit is left to whoever began it.
  return own ? own->commit() : Status{};
}

const char* operatorOf(Test test) {
  switch (test) {
    case Test::Different: return " <> ";
    case Test::Less: return " < ";
    case Test::AtMost: return " <= ";
    case Test::Greater: return " > ";
    case Test::AtLeast: return " >= ";
    default: return " = ";
  }
}

// Equality on a field with a sort column tests both columns: the sort column because the index has
// it, the plain one because different names can sort alike. Amounts outside any key have only
// their text, where "10.00" comes before "9.00", so order tests on them compare as `REAL`.
Sql comparisonOf(const Filter& filter, const DataFile& file) {
  const Field& field = *filter.fields.front();
  Sql sql;
  const auto compare = [&](const Column& column) {
    (sql << column.in(file) << operatorOf(filter.test)).bind(column.stored(filter.value));
  };

  if (filter.test == Test::Equal && needsSortColumn(field)) {
    compare({&field, true});  // the column that the index has
    sql << " AND ";
    compare({&field});
  } else if (filter.test == Test::Equal || filter.test == Test::Different) {
    compare({&field});
  } else if (isAmount(field) && !needsSortColumn(field)) {
    (sql << "CAST(" << Column{&field}.in(file) << " AS REAL)" << operatorOf(filter.test)).bind(filter.value.toReal());
  } else {
    compare(columnsOf(field).back());
  }
  return sql;
}

std::string listOf(const std::vector<const Field*>& fields, const DataFile& file) {
  std::vector<std::string> columns;
  columns.reserve(fields.size());
  for (const Field* field : fields) columns.push_back(Column{field}.in(file));
  return join(columns, ", ");
}

}  // namespace

std::string Column::name() const { return quoted(sorts ? field->name() + "_sort" : field->name()); }

std::string Column::in(const DataFile& file) const { return tableOf(file) + "." + name(); }

Value Column::stored(const Value& value) const {
  if (field->textual()) return sorts ? sortKey(value.toText()) : std::string{clip(value.toText())};
  if (field->type().kind == Kind::Real) return value.toReal();
  if (value.as<std::int64_t>() && !isAmount(*field)) return value;

  // In a sort column with two decimals, -1.50 becomes `4999999999999999999998.50` and 2.00 becomes
  // `5000000000000000000002.00`, so the texts order as the numbers do. The length stays the same
  // from -4·10^21 up to just under 5·10^21.
  const Decimal number = value.toDecimal();
  if (!isAmount(*field)) return number.decimals() == 0 ? Value{number.toInteger()} : Value{number.toReal()};
  // Raised to be positive and of one length, so that text order is numeric order.
  if (sorts) return (number + 5'000'000'000'000'000'000'000_dec).toString(field->type().decimals);
  // Extra decimals are kept, not rounded: in a field with two, 5 becomes `5.00`, but 5.125 keeps
  // its three and so equals no amount stored with two.
  return number.toString(std::max(field->type().decimals, number.decimals()));
}

std::string tableOf(const DataFile& file) { return quoted(file.label()); }

// Index names are shared by the whole database, so the label keeps equal key names of two files
// apart.
std::string indexOf(const DataFile& file, const Key& key) { return quoted(file.label() + "." + key.name()); }

// The plain column comes first and the sort column last; callers take `back()` as the one to order
// by.
std::vector<Column> columnsOf(const Field& field) {
  if (needsSortColumn(field)) return {{&field}, {&field, true}};
  return {{&field}};
}

std::vector<Column> columnsOf(const Key& key) {
  std::vector<Column> columns;
  for (const Field* field : key.fields()) columns.push_back(columnsOf(*field).back());
  // Names that sort alike are still different values of a unique key.
  for (const Field* field : key.fields()) {
    if (key.unique() && field->type().kind == Kind::Name) columns.push_back({field});
  }
  return columns;
}

Sql conditionOf(const Filter& filter, const DataFile& file, const std::vector<Join>& joins) {
  Sql sql;
  if (filter.test == Test::All || filter.test == Test::Any) {
    // `All` of nothing is true and `Any` of nothing is false, written out so that the text after
    // `WHERE` is not empty.
    if (filter.parts.empty()) return {filter.test == Test::All ? "1" : "0"};
    for (const Filter& part : filter.parts) {
      sql << (sql.text.empty() ? "(" : filter.test == Test::All ? " AND " : " OR ") << conditionOf(part, file, joins);
    }
    return sql << ")";
  }

  // A field belongs to the joined file whose buffer it is part of, or else to `file`, and its
  // column must be qualified with that table.
  const DataFile* owner = &file;
  for (const Join& join : joins) {
    if (&join.file->record() == filter.fields.front()->record()) owner = join.file;
  }
  if (filter.test != Test::Among) return comparisonOf(filter, *owner);
  return sql << "(" << listOf(filter.fields, *owner) << ") IN (SELECT " << listOf(filter.sourceFields, *filter.source)
             << " FROM " << tableOf(*filter.source) << " WHERE " << conditionOf(filter.parts.front(), *filter.source)
             << ")";
}

// SQLite raises `schema_version` when the schema changes. It is read before the definitions, so a
// change made in between leaves an old number recorded and the next call checks again.
Status verify(const DataFile& file) {
  Connection& connection = file.database().connection();
  std::int64_t version = 0;
  const auto takeVersion = [&](const ResultRow& row) { version = row[0].toInteger(); };
  const Status read = connection.execute(file.label(), {"PRAGMA schema_version"}, takeVersion);
  const auto verified = connection.verifiedTables.find(file.label());
  const bool knownSound = verified != connection.verifiedTables.end();
  // Another station's lock says nothing about a table found sound before; the reads will meet it and say so.
  if (read == Error::Locked && knownSound) return setLastError({});
  RETURN_IF_ERROR(read);
  if (knownSound && verified->second == version) return {};

  Definitions columns;
  RETURN_IF_ERROR(readDefinitions(file, "SELECT name, type FROM pragma_table_info(?)", columns));
  if (columns.empty()) return setLastError(Error::FileNotFound, file.label());
  if (columns != declaredColumns(file)) return setLastError(Error::InvalidFile, file.label());

  Definitions indexes;
  RETURN_IF_ERROR(readIndexes(file, indexes));
  const Definitions declared = declaredIndexes(file);
  // Both maps are sorted by name, as `includes` needs; indexes beyond the declared ones are
  // tolerated.
  if (!std::ranges::includes(indexes, declared)) {
    // One that is there but not as declared is damaged; one that is not there was declared after the file was made.
    const bool damaged = std::ranges::any_of(declared, [&](const auto& index) {
      const auto present = indexes.find(index.first);
      return present != indexes.end() && present->second != index.second;
    });
    if (damaged) return setLastError(Error::InvalidKey, file.label());
    const Status added = writeIndexes(file);
    // Rows that a unique key no longer tells apart are a damaged key too.
    if (added == Error::DuplicateKey) return setLastError(Error::InvalidKey, file.label());
    RETURN_IF_ERROR(added);
    // Writing indexes changed the schema version, so the check starts over and records the new
    // one.
    return verify(file);
  }
  connection.verifiedTables[file.label()] = version;
  return {};
}

Status create(const DataFile& file) {
  Connection& connection = file.database().connection();
  RETURN_IF_ERROR(connection.open(file.label(), true));

  // `writeIndexes` finds this transaction open and joins it, so the table and its indexes are
  // committed together.
  Transaction transaction{Connection::usualWait, file.database()};
  RETURN_IF_ERROR(write(file, createTable(file)));
  RETURN_IF_ERROR(writeIndexes(file));
  return transaction.commit();
}

}  // namespace cuvela::schema
