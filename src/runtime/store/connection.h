#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/store/database.h"
#include "runtime/values/value.h"

struct sqlite3;
struct sqlite3_stmt;

// Internal to the store.
namespace cuvela {

/// The text of a statement and the values of its parameters.
struct Sql {
  std::string text;
  std::vector<Value> values;

  Sql& operator<<(std::string_view more);
  Sql& operator<<(const Sql& more);
  /// Appends a parameter.
  Sql& bind(Value value);
};

/// The columns of one result row, valid while it is being handed over.
class ResultRow {
 public:
  explicit ResultRow(sqlite3_stmt* statement) : statement_{statement} {}
  int size() const;
  Value operator[](int column) const;

 private:
  sqlite3_stmt* statement_;
};

/// The only code that calls SQLite. Every statement is run to its end before a call returns, so none holds a lock.
class Connection {
 public:
  using RowHandler = std::function<void(const ResultRow&)>;

  /// How long a statement outside a transaction, and a commit, wait for the other stations.
  static constexpr std::chrono::milliseconds usualWait{5000};
  /// Opens SQLite's handle on `file` as every connection does: with no lock on every call, as each is used by one
  /// thread only, and through the file system that gives its journal the database's group and bits.
  static int openHandle(const std::filesystem::path& file, sqlite3** handle);

  /// A file that it makes takes the permission bits of `like`, as `permitLike` gives them.
  Connection(std::filesystem::path file, std::filesystem::path like) : file_{std::move(file)}, like_{std::move(like)} {}
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const std::filesystem::path& file() const { return file_; }
  Status open(std::string_view label, bool create);

  /// Runs one operation on the file with that label and sets the error state. Within a transaction that has failed it
  /// runs nothing and answers with that failure.
  Status run(Operation operation, std::string_view label, const Sql& sql, const RowHandler& onRow = {});
  /// Runs a statement that is the store's own business: no fault is injected into it.
  Status execute(std::string_view label, const Sql& sql, const RowHandler& onRow = {});
  /// Ends an operation with a failure that the store found by itself.
  Status fail(ErrorState error);

  /// A transaction that `reads` only sees the database as of its beginning.
  Status begin(std::chrono::milliseconds wait, bool reads);
  Status commit();
  void rollBack();
  /// Whether a transaction that only reads is open.
  bool reading() const { return inTransaction_ && reading_; }
  /// The first failure of the open transaction.
  const ErrorState& failure() const { return failure_; }

  int rowsChanged() const;
  std::int64_t lastRowId() const;
  /// Grows with every write and roll-back, so that rows read ahead can be known to be stale.
  std::uint64_t generation() const { return generation_; }

  /// The schema version at which each table was last found to match its declaration.
  std::unordered_map<std::string, std::int64_t> verifiedTables;

 private:
  int makeMarked();
  Status recognise(std::string_view label);
  void close();
  Status failWithResult(int result, std::string_view label);
  static int keepWaiting(void* self, int attempts);

  std::filesystem::path file_;
  std::filesystem::path like_;
  sqlite3* handle_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  std::chrono::milliseconds wait_ = usualWait;
  std::chrono::steady_clock::time_point giveUpAt_;
  bool inTransaction_ = false;
  bool reading_ = false;
  ErrorState failure_;
  std::uint64_t generation_ = 0;
};

}  // namespace cuvela
