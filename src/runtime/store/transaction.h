#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "runtime/store/data_file.h"

namespace cuvela {

/// Makes the writes within its scope all or nothing; it rolls back unless it is committed.
///
/// Its first failure is final, be it of the begin, of a write or of a read (a record that is not there is no failure):
/// every later operation and the commit answer with that failure and do nothing. A step whose result goes unchecked
/// therefore cannot lead to half of the work being stored.
class Transaction {
 public:
  /// Waits at most `wait` for other stations to end theirs.
  explicit Transaction(std::chrono::milliseconds wait, Database& database = mainDatabase());
  ~Transaction() { rollBack(); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  /// Success while it has begun and nothing in it has failed.
  Status status() const;
  /// Rolls back when it fails.
  Status commit();
  /// Leaves the error state as it is.
  void rollBack();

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
  std::vector<Write> writes_;
  std::vector<std::function<void()>> waiting_;
  ErrorState ending_;
};

}  // namespace cuvela
