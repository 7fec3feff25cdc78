#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "runtime/store/data_file.h"

namespace cuvela {

/// What a transaction does with its database.
enum class Access {
  /// Its writes are all or nothing.
  Write,
  /// Its reads see the database as it stood at its beginning; other stations' commits wait for its end. It writes
  /// nothing, but a transaction on another database may run within it, whose notices then wait for the end of both.
  Read,
};

/// Makes the writes within its scope all or nothing; it rolls back unless it is committed.
///
/// Its first failure is final, be it of the begin, of a write or of a read (a record that is not there is no failure):
/// every later operation and the commit answer with that failure and do nothing. A step whose result goes unchecked
/// therefore cannot lead to half of the work being stored.
class Transaction {
 public:
  /// Waits at most `wait` for other stations to end theirs.
  explicit Transaction(std::chrono::milliseconds wait, Database& database = mainDatabase(),
                       Access access = Access::Write);
  ~Transaction() { rollBack(); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  /// Success while it has begun and nothing in it has failed.
  Status status() const;
  /// Rolls back when it fails.
  Status commit();
  /// Leaves the error state as it is.
  void rollBack();

  /// The innermost one.
  static Transaction* current();
  /// Runs `task` once the transaction has ended, either way.
  void afterwards(std::function<void()> task) { waiting_.push_back(std::move(task)); }

 private:
  friend class DataFile;

  /// A write by which a file's current record became `row`.
  struct Write {
    DataFile* file;
    RowId row;
    Position before;
  };

  void end();

  Connection& connection_;
  Transaction* outer_;
  std::vector<Write> writes_;
  std::vector<std::function<void()>> waiting_;
  ErrorState ending_;
};

}  // namespace cuvela
