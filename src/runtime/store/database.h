#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "runtime/store/status.h"

namespace cuvela {

class Connection;

/// One database file. It is opened when a data file first needs it, so that the failure is that data file's to report.
class Database {
 public:
  explicit Database(std::filesystem::path file = {});
  ~Database();

  /// Closes the file in use, and uses this one from now on. Made, it takes the permission bits of `like`.
  void use(std::filesystem::path file, std::filesystem::path like = {});
  const std::filesystem::path& file() const;
  /// Trades files with `other`, each with its connection as it stands, open or not.
  void swap(Database& other) noexcept { connection_.swap(other.connection_); }
  /// Whether its file is missing, or a database without a single table nor our mark: one that a restore of a wrong name
  /// left empty. One of ours without tables is being set up by another station. A file that cannot be read is not,
  /// so that opening it says what is wrong.
  bool holdsNothing() const;
  /// What stands in the place of its file when that is there and no regular file ("una carpeta", "una tubería con
  /// nombre", ...), found without opening it; empty otherwise. Opening it is refused.
  std::string_view notAFile() const;
  Connection& connection() const { return *connection_; }

 private:
  std::unique_ptr<Connection> connection_;
};

/// Where data files live unless they are declared in another.
Database& mainDatabase();
/// Points the main database at its file in `folder`.
void useDataFolder(const std::filesystem::path& folder);

/// Once a statement has waited for the other stations in vain, those after it give up at once, until one gets through,
/// a transaction begins with a wait of its own, or this is called. The windows call it when they wait for the person's
/// next gesture or take an answer to a question, so that one gesture does not wait again for every read it makes, nor
/// for every notice that it shows.
void waitForOtherStationsAgain();

enum class Operation { Read, Write, Begin, Commit };

/// Asked before every operation, with the label of its file; an answer other than success is that operation's result.
/// This is how tests make any chosen step fail. An empty function removes it.
using FaultInjector = std::function<Status(Operation, std::string_view file)>;
void injectFaults(FaultInjector injector);

}  // namespace cuvela
