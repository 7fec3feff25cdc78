#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/store/database.h"
#include "runtime/store/filter.h"
#include "runtime/store/status.h"
#include "runtime/values/record.h"

namespace cuvela {

class FileLock;

/// Names one row for good; 0 is none. The order of row ids is the file's own order.
using RowId = std::int64_t;

enum class Memos { Read, Skip };

/// The record that a file's buffer was read from, as it was then.
struct Position {
  RowId row = 0;
  std::int64_t version = 0;
  Memos memos = Memos::Read;
};

/// The order of a key, or by default the file's own.
struct Order {
  Order() = default;
  Order(const Key& key) : key{&key} {}
  const Key* key = nullptr;
};

/// Brings with each record the first one of `file` whose `key` has the values of the fields `on`; where there is none,
/// the buffer of `file` is blank.
struct Join {
  Join(DataFile& file, const Key& key, FieldList on) : file{&file}, key{&key}, on{std::move(on)} {}
  DataFile* file;
  const Key* key;
  FieldList on;
};

/// Which records to read, and what of them.
struct Query {
  Order order;
  Filter where;
  std::vector<Join> joins;
  Memos memos = Memos::Read;
  /// When given, only these fields are read, and the record cannot be written back.
  FieldList only;
  /// The key to search by, where the filter fits several: the database prefers one that gives the order, however many
  /// records it must then pass over. It never changes the result.
  const Key* through = nullptr;
};

struct Assignment {
  const Field& field;
  Value value;
};

/// A table and the record buffer through which it is read and written. Every operation sets `lastError`; a read that
/// finds nothing leaves the buffer as it was and the file without a current record.
///
/// Every record read is watched: `put` and `remove` fail with `Error::Changed` when anyone else has written it since.
class DataFile {
 public:
  DataFile(std::string label, std::string prefix, Record& buffer, Database& database = mainDatabase());
  /// An alias: another buffer and position over the table of `original`.
  DataFile(const DataFile& original, std::string prefix, Record& buffer);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  const std::string& label() const { return label_; }
  const std::string& prefix() const { return prefix_; }
  /// Where it is stored, for messages.
  std::string name() const;
  Record& record() const { return record_; }
  Database& database() const { return database_; }
  /// The file whose table an alias shares; none for a file of its own.
  const DataFile* original() const { return original_; }

  /// Checks that the table and its indexes are as declared, and adds a declared index that the table lacks.
  Status open();
  void close();
  /// Makes whatever is missing of the table and its indexes; it never drops a table.
  Status create();
  /// The procedures that are using the file now.
  int Used = 0;

  /// Reads the first record that has the buffer's values in `key`.
  Read get(const Key& key, Memos memos = Memos::Read);
  /// Reads the first record that passes `where`, in no particular order.
  Read get(Filter where, Memos memos = Memos::Read);
  Read reget(RowId row, std::vector<Join> joins = {});
  Read first(Query query);
  Read last(Query query);
  /// Reads every record of the query in turn, and may write or remove each. `visit` returns nothing, or a Status that
  /// ends the walk unless it is success.
  template <class Visit>
  Status forEach(const Query& query, Visit visit) {
    if constexpr (std::is_void_v<std::invoke_result_t<Visit>>) {
      return walk(query, [&] { return visit(), Status{}; });
    } else {
      return walk(query, visit);
    }
  }

  // These leave the buffer and the position alone.
  Read exists(const Filter& where);
  /// How many records pass `where`.
  Status count(const Filter& where, std::int64_t& count);
  /// Fetches one field of the first record that passes `where`.
  Read peek(const Field& field, const Filter& where, Value& value);

  Status add();
  Status put();
  Status remove();
  Status updateAll(const Filter& where, const std::vector<Assignment>& assignments);
  Status removeAll(const Filter& where);
  /// Whether a record other than the current one has the buffer's values in `key`.
  bool duplicates(const Key& key);

  const Position& position() const { return position_; }
  void setPosition(Position position) { position_ = position; }
  /// Blanks the buffer and forgets the current record.
  void clear();

  /// Keeps other stations from holding the current record until `release`, or until this process ends.
  Status hold(std::chrono::milliseconds wait);
  /// The file in whose locks the holds live.
  std::filesystem::path holdsFile() const;
  void release();

 private:
  Status walk(Query query, const std::function<Status()>& visit);
  Status checkFits(const Field& field, const Value& value);
  Status assignmentsOfBuffer(Memos memos, std::vector<Assignment>& assignments);
  Status checkWritten();
  void moveTo(Position position);

  std::string label_;
  std::string prefix_;
  Record& record_;
  Database& database_;
  const DataFile* original_ = nullptr;
  bool open_ = false;
  Position position_;
  std::unique_ptr<FileLock> hold_;
};

/// Every data file and alias that exists now, in the order they were made: declaring one is all it takes.
std::span<DataFile* const> everyDataFile();

/// Some data files, written as a brace list: `{Pacientes, Mutuales}`.
using FileList = std::vector<std::reference_wrapper<DataFile>>;

/// A buffer of one's own over a data file, for reading or writing without disturbing the shared one.
template <class Buffer>
struct Alias : Buffer {
  explicit Alias(const DataFile& original) : file{original, original.prefix(), *this} {}
  DataFile file;
};

}  // namespace cuvela
