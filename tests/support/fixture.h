#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "runtime/values/clock.h"
#include "support/user.h"

namespace cuvela::test {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A field and the value that a record is to have in it.
using Values = std::vector<Assignment>;

/// The patient that `givenPatient` adds unless told otherwise, in the current centre.
inline const PatientKey aPatient{coverage::Pami, 1001, "", 1};

/// The key fields of a patient's record.
Values of(const PatientLink& link, const PatientKey& patient = aPatient);
Values operator+(Values first, const Values& second);

/// A data folder of its own with every file empty, a session that nothing of an earlier test reaches, a clock stopped
/// on 15 June 2024, centre 1 as the current one, and a user. At the end no message may be waiting, and once the windows
/// are closed nothing may be left in use and the main window must have the keys.
class Fixture : public testing::Test {
 protected:
  Fixture();
  ~Fixture() override;
  void TearDown() override;

  /// Adds a record that is blank but for `values`, leaving the file's buffer as it was.
  static void given(DataFile& file, const Values& values);
  /// An active chronic patient on haemodialysis.
  static void givenPatient(const Values& values = {}, const PatientKey& patient = aPatient);

  /// Runs SQL as another station would; the rows of the answer, their columns joined by "|".
  static std::vector<std::string> sql(const std::string& statements);
  /// The one row of the answer.
  static std::string stored(const std::string& query);
  static int count(const DataFile& file, const std::string& where = "1");
  /// The files with a record that one of the relations hangs off a parent that is not there.
  static std::vector<std::string> orphans();
  /// The contents of every table, to show that nothing has changed.
  static std::vector<std::string> everything();
  /// The data files in which another station would find a record held.
  static std::vector<std::string> held();

  /// Makes the `nth` such operation from now on fail, once; on `file` only, if one is given.
  void failAt(Operation operation, int nth = 1, const DataFile* file = nullptr, Error error = Error::Driver);
  /// Whether the operation chosen by `failAt` was reached.
  bool faultHappened() const { return *faultHappened_; }
  /// Runs `gesture` once for each of its reads, which fails in that run, and then once more with none failing. Each
  /// failure must be told by one of the messages that `gesture` answered and returns; the windows are left after each.
  void expectEveryFailedReadTold(const std::function<std::vector<std::string>()>& gesture);

  /// Calls a procedure as a list would, with the record in the buffer.
  User& open(Request request, Handler procedure);

  const std::filesystem::path folder;
  StoppedClock clock{Date{15, 6, 2024}};
  User user{clock};

 private:
  std::shared_ptr<bool> faultHappened_ = std::make_shared<bool>();
};

/// The rows of a query on another database file, such as an export, columns joined by "|"; none if it cannot be read.
std::vector<std::string> rowsOf(const std::filesystem::path& database, const std::string& query);

/// Sets the mask for the files that the process makes within its scope, as a desktop session usually has it.
class FileMask {
 public:
  explicit FileMask(unsigned mask = 022);
  ~FileMask();
  FileMask(const FileMask&) = delete;
  FileMask& operator=(const FileMask&) = delete;

 private:
  unsigned before_;
};

/// A file's permission bits in octal, as "644".
std::string permissionsOf(const std::filesystem::path& file);

/// Another station's transaction, which keeps this one from writing while it lasts; while it is committing, from
/// reading too.
class DatabaseLock {
 public:
  enum class Stage { Writing, Committing };
  explicit DatabaseLock(Stage stage = Stage::Writing);
  ~DatabaseLock();

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

}  // namespace cuvela::test

namespace cuvela {

// For readable failures.
void PrintTo(const Status& status, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Decimal& number, std::ostream* out);
void PrintTo(const Date& date, std::ostream* out);

}  // namespace cuvela
