/*
 * Carries out a data file's operations as SQL, moving values between its record buffer and its
 * table. Statements go through the connection of the file's database, while reads that fill the
 * buffer go through a `View`. Rows carry a `_version` that updates raise, and `position_`
 * remembers the row and version of the current record, so `put` and `remove` touch the row only if
 * it still has that version. Inside a transaction, `add` and `put` also note the earlier position
 * with it.
 */
#include "runtime/store/data_file.h"

#include "runtime/store/schema.h"
#include "runtime/store/transaction.h"
#include "runtime/store/view.h"
#include "runtime/system/file_lock.h"
#include "runtime/system/paths.h"

namespace cuvela {
namespace {

using schema::conditionOf;
using schema::tableOf;

// Raising `_version` is what lets other buffers on the row notice the write. As it comes first,
// the columns after it can each bring their own comma.
Sql updateOf(const DataFile& file, const std::vector<Assignment>& assignments) {
  Sql sql;
  sql << "UPDATE " << tableOf(file) << " SET _version = _version + 1";
  for (const auto& [field, value] : assignments) {
    for (const auto& column : schema::columnsOf(field))
      (sql << ", " << column.name() << " = ").bind(column.stored(value));
  }
  return sql;
}

// Without a current record the row is 0, which matches nothing, as SQLite's automatic ids start at
// 1.
Sql whereStillAt(const Position& position) {
  return {" WHERE _id = ? AND _version = ?", {position.row, position.version}};
}

Status write(const DataFile& file, const Sql& sql) {
  return file.database().connection().run(Operation::Write, file.label(), sql);
}

// Made on the first file's construction, so it outlasts every file declared at namespace scope.
std::vector<DataFile*>& made() {
  static std::vector<DataFile*> files;
  return files;
}

}  // namespace

// The span points into the list itself, so making or destroying a data file while walking it
// invalidates the span.
std::span<DataFile* const> everyDataFile() { return made(); }

DataFile::DataFile(std::string label, std::string prefix, Record& buffer, Database& database)
    : label_{std::move(label)}, prefix_{std::move(prefix)}, record_{buffer}, database_{database} {
  made().push_back(this);
}

// Both files name one table through the same label and database, while position, hold and open
// state are the alias's own.
DataFile::DataFile(const DataFile& original, std::string prefix, Record& buffer)
    : DataFile{original.label_, std::move(prefix), buffer, original.database_} {
  original_ = &original;
}

DataFile::~DataFile() {
  std::erase(made(), this);
  // The transaction's notes point at this object, so they must go before it does.
  if (Transaction* transaction = Transaction::current()) {
    std::erase_if(transaction->writes_, [this](const auto& write) { return write.file == this; });
  }
}

std::string DataFile::name() const { return concat(toText(database_.file()), " (", label_, ")"); }

Status DataFile::open() {
  if (open_) return setLastError(Error::AlreadyOpen, label_);
  RETURN_IF_ERROR(schema::verify(*this));
  open_ = true;
  return {};
}

// Gives up the hold but leaves the connection, the buffer and the position as they are.
void DataFile::close() {
  release();
  open_ = false;
}

Status DataFile::create() { return schema::create(*this); }

Read DataFile::get(const Key& key, Memos memos) {
  return first({.order = key, .where = sameAs(key.fields()), .memos = memos});
}

Read DataFile::get(Filter where, Memos memos) { return View{*this, {.where = std::move(where), .memos = memos}}.any(); }

Read DataFile::reget(RowId row, std::vector<Join> joins) { return View{*this, {.joins = std::move(joins)}}.at(row); }

Read DataFile::first(Query query) { return View{*this, std::move(query)}.next(); }

Read DataFile::last(Query query) { return View{*this, std::move(query)}.previous(); }

Status DataFile::walk(Query query, const std::function<Status()>& visit) {
  View view{*this, std::move(query)};
  Read read = view.next();
  for (; read.found(); read = view.next()) RETURN_IF_ERROR(visit());
  // Running out of records is the normal end of a walk, so the error left by the last read is
  // cleared; a failed read is passed on.
  return read.missing() ? setLastError({}) : Status{read};
}

Read DataFile::exists(const Filter& where) {
  Value ignored;
  return peek(*record_.fields().front(), where, ignored);
}

Status DataFile::count(const Filter& where, std::int64_t& count) {
  Sql sql;
  sql << "SELECT COUNT(*) FROM " << tableOf(*this) << " WHERE " << conditionOf(where, *this);
  count = 0;
  return database_.connection().run(Operation::Read, label_, sql,
                                    [&](const ResultRow& row) { count = row[0].toInteger(); });
}

Read DataFile::peek(const Field& field, const Filter& where, Value& value) {
  Sql sql;
  sql << "SELECT " << schema::Column{&field}.in(*this) << " FROM " << tableOf(*this) << " WHERE "
      << conditionOf(where, *this) << " LIMIT 1";
  bool found = false;
  RETURN_IF_ERROR(database_.connection().run(Operation::Read, label_, sql, [&](const ResultRow& row) {
    value = row[0];
    found = true;
  }));
  return found ? Status{} : setLastError(Error::NoRecord, label_);
}

Status DataFile::add() {
  std::vector<Assignment> assignments;
  RETURN_IF_ERROR(assignmentsOfBuffer(Memos::Read, assignments));
  Sql sql{"INSERT INTO " + tableOf(*this) + " (_version"};
  Sql values{") VALUES (0"};
  for (const auto& [field, value] : assignments) {
    for (const auto& column : schema::columnsOf(field)) {
      sql << ", " << column.name();
      (values << ", ").bind(column.stored(value));
    }
  }
  RETURN_IF_ERROR(write(*this, sql << values << ")"));
  // Forgotten first, so that the earlier position that `moveTo` notes is none, not the record that
  // was current before the insert.
  position_ = {};
  moveTo({database_.connection().lastRowId()});
  return {};
}

// Memos skipped when the record was read are skipped here too; otherwise the buffer's unread memo
// would replace the stored one.
Status DataFile::put() {
  std::vector<Assignment> assignments;
  RETURN_IF_ERROR(assignmentsOfBuffer(position_.memos, assignments));
  RETURN_IF_ERROR(write(*this, updateOf(*this, assignments) << whereStillAt(position_)));
  RETURN_IF_ERROR(checkWritten());
  // The new version is worked out, not read back: the update matched the old one exactly and added
  // 1, so another `put` can follow directly.
  moveTo({position_.row, position_.version + 1, position_.memos});
  return {};
}

// The position is kept, so a later `put` finds no row and ends in `Error::NoRecord`.
Status DataFile::remove() {
  RETURN_IF_ERROR(write(*this, Sql{"DELETE FROM " + tableOf(*this)} << whereStillAt(position_)));
  return checkWritten();
}

// Raises the version of the rows it touches without moving `position_`. If the current record is
// among them, a later `put` fails with `Error::Changed` until it is read again.
Status DataFile::updateAll(const Filter& where, const std::vector<Assignment>& assignments) {
  for (const auto& [field, value] : assignments) RETURN_IF_ERROR(checkFits(field, value));
  return write(*this, updateOf(*this, assignments) << " WHERE " << conditionOf(where, *this));
}

Status DataFile::removeAll(const Filter& where) {
  return write(*this, Sql{"DELETE FROM " + tableOf(*this)} << " WHERE " << conditionOf(where, *this));
}

// Without a current record the row is 0, so any match counts. The answer is also false when the
// query fails.
bool DataFile::duplicates(const Key& key) {
  Sql sql;
  sql << "SELECT 1 FROM " << tableOf(*this) << " WHERE " << conditionOf(sameAs(key.fields()), *this) << " AND _id <> ";
  sql.bind(position_.row) << " LIMIT 1";
  // Asked to explain a failed write, so that write's error stays.
  const RestoresLastError lastErrorStays;
  bool found = false;
  (void)database_.connection().execute(label_, sql, [&](const ResultRow&) { found = true; });
  return found;
}

void DataFile::clear() {
  record_.clear();
  position_ = {};
}

Status DataFile::hold(std::chrono::milliseconds wait) {
  // The earlier hold goes first, so a file has at most one, and none after a failure.
  release();
  if (position_.row == 0) return setLastError(Error::NoRecord, label_);
  const std::filesystem::path locks = holdsFile();
  auto lock = std::make_unique<FileLock>(locks, position_.row, database_.file(), wait);
  switch (lock->state()) {
    case FileLock::State::Locked: hold_ = std::move(lock); return setLastError({});
    case FileLock::State::Taken: return setLastError(Error::Held, label_);
    case FileLock::State::Failed: break;
  }
  return setLastError({.status = Error::Driver,
                       .file = label_,
                       .driverText = concat("No se pudo bloquear el registro: no se puede usar el archivo ",
                                            toText(locks), ": ", lock->failure())});
}

std::filesystem::path DataFile::holdsFile() const { return database_.file().parent_path() / (label_ + ".lock"); }

void DataFile::release() { hold_.reset(); }

Status DataFile::checkFits(const Field& field, const Value& value) {
  if (field.holds(value)) return {};
  return database_.connection().fail(
      {.status = Error::Driver, .file = label_, .driverText = "Valor demasiado grande en " + field.name()});
}

Status DataFile::assignmentsOfBuffer(Memos memos, std::vector<Assignment>& assignments) {
  assignments.reserve(record_.fields().size());
  for (const Field* field : record_.fields()) {
    if (memos == Memos::Skip && field->type().kind == Field::Kind::Memo) continue;
    assignments.push_back({*field, field->value()});
    if (!field->textual()) RETURN_IF_ERROR(checkFits(*field, assignments.back().value));
  }
  return {};
}

/// After a write to the current record: tells one that is gone from one that someone else has changed.
Status DataFile::checkWritten() {
  Connection& connection = database_.connection();
  if (connection.rowsChanged() > 0) return {};
  // No row changed, so the id or the version did not match. If the record was read at version 3
  // and is now at 4, its id alone still finds it, which gives `Error::Changed`; otherwise
  // `Error::NoRecord` stands.
  Error error = Error::NoRecord;
  const Sql sql{"SELECT 1 FROM " + tableOf(*this) + " WHERE _id = ?", {position_.row}};
  RETURN_IF_ERROR(connection.execute(label_, sql, [&](const ResultRow&) { error = Error::Changed; }));
  return connection.fail({.status = error, .file = label_});
}

void DataFile::moveTo(Position position) {
  if (Transaction* transaction = Transaction::current())
    transaction->writes_.push_back({this, position.row, position_});
  // Replaced last, as the note above needs the position from before the write.
  position_ = position;
}

}  // namespace cuvela
