/*
 * Turns a query into one SELECT and walks its rows by place, that is by the sort values of the
 * last row delivered. The constructor fixes the column order that `fetch` later unpacks: row id,
 * version, sort terms, fields. `step` takes rows from the read-ahead and refills it through `read`
 * when it runs dry, and `load` moves a row into the field buffers. `any` and `at` fetch a single
 * row and leave the walk's place alone.
 */
#include "runtime/store/view.h"

#include <algorithm>

#include "runtime/store/schema.h"

namespace cuvela {
namespace {

using schema::Column;
using schema::tableOf;

constexpr int largestBatch = 128;

std::string idOf(const DataFile& file) { return tableOf(file) + "._id"; }

/// The value that the filter demands of a field, if it demands one.
const Value* demanded(const Filter& filter, const Field& field) {
  if (filter.test == Filter::Test::Equal) return filter.fields.front() == &field ? &filter.value : nullptr;
  // The parts of an `All` have to hold together, so one part's equality binds the whole filter;
  // other tests promise no single value.
  if (filter.test != Filter::Test::All) return nullptr;
  for (const Filter& part : filter.parts) {
    if (const Value* value = demanded(part, field)) return value;
  }
  return nullptr;
}

std::string joinClause(const DataFile& file, const Join& join) {
  std::vector<std::string> pairs;
  for (std::size_t i = 0; i < join.on.size(); ++i) {
    pairs.push_back(Column{join.key->fields()[i]}.in(*join.file) + " = " + Column{join.on[i]}.in(file));
  }
  const std::string table = tableOf(*join.file);
  const std::string match = cuvela::join(pairs, " AND ");
  // A unique key matched on all its fields finds one row at most. Otherwise the subquery picks a
  // single row, so that a join does not multiply the records of `file`.
  if (join.key->unique() && join.on.size() == join.key->fields().size()) {
    return concat(" LEFT JOIN ", table, " ON ", match);
  }
  return concat(" LEFT JOIN ", table, " ON ", idOf(*join.file), " = (SELECT _id FROM ", table, " WHERE ", match,
                " LIMIT 1)");
}

}  // namespace

View::View(DataFile& file, Query query) : file_{file}, query_{std::move(query)} {
  select_ = "SELECT " + idOf(file) + ", " + tableOf(file) + "._version";

  const Key* key = query_.order.key;
  for (const Column& column : key ? schema::columnsOf(*key) : std::vector<Column>{}) {
    const Value* value = demanded(query_.where, *column.field);
    terms_.push_back({column.in(file), value ? std::optional{column.stored(*value)} : std::nullopt});
  }
  // Without a unique key, rows can tie on every sort value; the row id makes each place distinct,
  // so that a walk neither repeats nor skips tied records.
  if (!key || !key->unique()) terms_.push_back({idOf(file)});
  for (const SortTerm& term : terms_) select_.append(", ").append(term.column);

  const auto selectFrom = [&](const DataFile& source, Memos memos) {
    const std::string opening = ", " + tableOf(source) + ".\"";
    for (Field* field : query_.only.empty() ? source.record().fields() : query_.only) {
      if (field->record() != &source.record()) continue;
      if (memos == Memos::Skip && field->type().kind == Field::Kind::Memo) continue;
      fields_.push_back(field);
      select_.append(opening).append(field->name()).append("\"");
    }
  };
  selectFrom(file, query_.memos);
  for (const Join& join : query_.joins) selectFrom(*join.file, query_.memos);

  select_ += " FROM " + tableOf(file);
  if (query_.through) select_ += " INDEXED BY " + schema::indexOf(file, *query_.through);
  for (const Join& join : query_.joins) select_ += joinClause(file, join);
}

void View::seek(Place place) {
  place_ = std::move(place);
  ahead_.clear();
  batch_ = 1;
}

Place View::placeOfKey(std::size_t components) const {
  Place place;
  if (const Key* key = query_.order.key) {
    for (const Column& column : schema::columnsOf(*key)) place.values.push_back(column.stored(column.field->value()));
    place.values.resize(std::min(components, place.values.size()));
  }
  return place;
}

Place View::placeOfRecord(RowId row) const {
  Place place = placeOfKey();
  // `placeOfKey` yields one value per key column, so a shortfall means that the row id ends the
  // order.
  if (place.values.size() < terms_.size()) place.values.emplace_back(row);
  return place;
}

Status View::read(const Place& from, Direction direction, int limit, std::vector<Row>& rows) const {
  // A descending key turns both directions round: forward then sorts DESC and compares with <.
  const bool ascending = (direction == Direction::Forward) != (query_.order.key && query_.order.key->descending());

  // A column that the filter fixes is left out of the range, so that the index can seek on the ones after it.
  std::vector<std::string> columns;
  Sql bounds;
  for (std::size_t i = 0; i < from.values.size(); ++i) {
    // With a key on (A, B), a filter A = 5 and the place (5, 'M'), only B > 'M' remains; the
    // filter already holds A at 5.
    if (terms_[i].fixed == from.values[i]) continue;
    columns.push_back(terms_[i].column);
    (bounds << (bounds.text.empty() ? "" : ", ")).bind(from.values[i]);
  }

  Sql sql;
  if (!columns.empty()) {
    sql << " AND (" << join(columns, ", ") << (ascending ? ") >" : ") <") << (from.inclusive ? "= (" : " (") << bounds
        << ")";
  } else if (!from.values.empty() && !from.inclusive) {
    // The filter fixes each value of the place, so every record it allows stands exactly here and
    // an exclusive read has nothing left.
    sql << " AND 0";
  }
  for (const SortTerm& term : terms_) {
    sql << (&term == &terms_.front() ? " ORDER BY " : ", ") << term.column << (ascending ? "" : " DESC");
  }
  return fetch((sql << " LIMIT ").bind(limit), rows);
}

Status View::fetch(const Sql& conditionsAndOrder, std::vector<Row>& rows) const {
  Sql sql{select_};
  sql << " WHERE " << schema::conditionOf(query_.where, file_, query_.joins) << conditionsAndOrder;
  return file_.database().connection().run(Operation::Read, file_.label(), sql, [&](const ResultRow& result) {
    Row& row = rows.emplace_back(Row{{result[0].toInteger(), result[1].toInteger(), query_.memos}});
    int column = 2;
    row.place.values.reserve(terms_.size());
    while (row.place.values.size() < terms_.size()) row.place.values.push_back(result[column++]);
    row.values.reserve(fields_.size());
    while (row.values.size() < fields_.size()) row.values.push_back(result[column++]);
  });
}

void View::load(const Row& row) const {
  const bool whole = query_.only.empty();
  // Memos that were not read would otherwise still show those of the record before.
  if (whole && query_.memos == Memos::Skip) {
    for (Field* field : file_.record().fields()) {
      if (field->type().kind == Field::Kind::Memo) field->clear();
    }
  }
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->assign(row.values[i]);
  // After a partial load the position is empty, so that it does not name a row whose other fields
  // the buffer lacks.
  file_.setPosition(whole ? row.position : Position{});
  for (const Join& join : query_.joins) join.file->setPosition({});
}

Read View::step(Direction direction) {
  const std::uint64_t generation = file_.database().connection().generation();
  // What was read ahead fits one direction and one generation. When `next` has given B and C
  // waits, `previous` drops C and reads backward from B, exclusive, in a batch of one again.
  if (direction != aheadDirection_ || generation != aheadGeneration_) seek(place_);
  aheadDirection_ = direction;
  aheadGeneration_ = generation;

  // A walk that only reads takes ever larger batches; one that writes reads each record as it is by then.
  if (ahead_.empty()) {
    if (const Status status = read(place_, direction, batch_, ahead_); !status) {
      ahead_.clear();
      file_.setPosition({});
      return status;
    }
    // The nearest row goes last, where `pop_back` takes it; the batches grow 1, 4, 16, 64, 128.
    std::ranges::reverse(ahead_);
    batch_ = std::min(batch_ * 4, largestBatch);
  }
  if (ahead_.empty()) return nothingFound();

  load(ahead_.back());
  place_ = ahead_.back().place.excluded();
  ahead_.pop_back();
  return setLastError({});
}

Read View::any() { return loadFirst({" LIMIT 1"}); }

Read View::at(RowId row) { return loadFirst({" AND " + idOf(file_) + " = ?", {row}}); }

Read View::loadFirst(const Sql& conditionsAndOrder) {
  // Cleared first, so that a failed fetch leaves no earlier record current.
  file_.setPosition({});
  std::vector<Row> rows;
  RETURN_IF_ERROR(fetch(conditionsAndOrder, rows));
  if (rows.empty()) return nothingFound();
  load(rows.front());
  return {};
}

Status View::nothingFound() const {
  file_.setPosition({});
  return setLastError(Error::NoRecord, file_.label());
}

}  // namespace cuvela
