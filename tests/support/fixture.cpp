/*
 * Gives each test a data folder with its own copy of an empty database, and removes it afterwards.
 * The empty database is made once in the process, by the first fixture. Records are added through
 * the program's own files, with buffer and position put back, while results are read over a
 * separate SQLite connection, which sees only what was committed. Injected faults stay until they
 * are cleared, at the latest in `TearDown`, which also checks that no message, file use or
 * transaction outlives the test.
 */
#include "support/fixture.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QApplication>
#include <QTemporaryDir>
#include <sstream>
#include <stdexcept>

#include "app/session.h"
#include "runtime/qt/desktop.h"
#include "runtime/store/transaction.h"
#include "runtime/system/file_lock.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "shared/relations.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

namespace fs = std::filesystem;

// Being apart from the program's connection, it can also hold a lock that the program has to wait
// for, as DatabaseLock does.
class OwnConnection {
 public:
  OwnConnection() {
    sqlite3_open(mainDatabase().file().c_str(), &handle_);
    sqlite3_busy_timeout(handle_, 10'000);
    run("PRAGMA synchronous = OFF");
  }
  ~OwnConnection() { sqlite3_close(handle_); }

  std::vector<std::string> run(const std::string& statements) {
    std::vector<std::string> rows;
    const auto collect = [](void* into, int count, char** cells, char**) {
      std::vector<std::string> row;
      // A null cell becomes the word NULL, so it differs from an empty text: the cells 2 and null
      // give "2|NULL".
      for (int i = 0; i < count; ++i) row.emplace_back(cells[i] ? cells[i] : "NULL");
      static_cast<std::vector<std::string>*>(into)->push_back(join(row, "|"));
      return 0;
    };
    // The text may hold several statements. Their rows all go into the one list, in order.
    if (sqlite3_exec(handle_, statements.c_str(), collect, &rows, nullptr) != SQLITE_OK) {
      throw std::runtime_error{concat(statements, ": ", sqlite3_errmsg(handle_))};
    }
    return rows;
  }

 private:
  sqlite3* handle_ = nullptr;
};

/// A folder for this process's tests, with one empty database for them to copy.
const fs::path& scratch() {
  // Static, so the folder lasts as long as the process and is deleted with its contents at the
  // end.
  static const QTemporaryDir temporary;
  static const fs::path folder = [] {
    const fs::path made = toPath(temporary.path().toStdString());
    // Must come first, since the files are created in the current data folder.
    useDataFolder(made);
    for (DataFile* file : allDataFiles()) {
      if (!file->create()) throw std::runtime_error{"cannot create " + file->name()};
    }
    return made;
  }();
  return folder;
}

}  // namespace

Values of(const PatientLink& link, const PatientKey& patient) {
  return {{link.coverage, patient.coverage},
          {link.affiliate, patient.affiliate},
          {link.letter, patient.letter},
          {link.centre, patient.centre}};
}

// Where both name the same field, the second value is assigned later and wins. `givenPatient`
// relies on this to let a test replace the usual values.
Values operator+(Values first, const Values& second) {
  for (const Assignment& assignment : second) first.push_back(assignment);
  return first;
}

// Every test runs in a folder whose name would trip up careless handling of paths.
Fixture::Fixture() : folder{scratch() / toPath("datos de 'diálisis'")} {
  fs::create_directory(folder);
  // The copy fails if the file is already there, so each fixture depends on the one before having
  // removed the folder.
  fs::copy_file(scratch() / "cuvela.db", folder / "cuvela.db");
  useDataFolder(folder);
  settings() = IniFile{folder / "cuvela.ini"};
  resetSession();
  GLO = {.Cuenta = 1, .PathArchivos = folder};
  // An earlier test that failed to give it back is told at its own end.
  onGui([] { desktop().activateWindow(); });
}

Fixture::~Fixture() {
  // The program is moved off the database before its folder is deleted.
  useDataFolder(scratch());
  fs::remove_all(folder);
}

std::vector<std::string> Fixture::orphans() {
  std::vector<std::string> files;
  for (const Relation& relation : relations()) {
    // Starts with a condition that is true, so that each link can be added with AND: "1 AND p.A =
    // c.B".
    std::string parent = "1";
    for (std::size_t i = 0; i < relation.childLinks.size(); ++i) {
      parent += concat(" AND p.", relation.parentLinks[i]->name(), " = c.", relation.childLinks[i]->name());
    }
    // A special billing record without a module hangs off none.
    const std::string untied = &relation.parent == &Modulos ? concat("c.", PAC3.Modulo.name(), " = ''") : "0";
    const std::string orphan = concat("SELECT count(*) FROM ", relation.child.label(), " c WHERE NOT (", untied,
                                      " OR EXISTS (SELECT 1 FROM ", relation.parent.label(), " p WHERE ", parent, "))");
    // A file that is the child in several relations is listed once for each that is broken.
    if (stored(orphan) != "0") files.push_back(relation.child.label());
  }
  return files;
}

// `umask` answers the mask it replaces, which the destructor puts back. The mask belongs to the
// whole process.
FileMask::FileMask(unsigned mask) : before_{::umask(mask)} {}

FileMask::~FileMask() { ::umask(before_); }

std::string permissionsOf(const std::filesystem::path& file) {
  std::ostringstream bits;
  bits << std::oct << static_cast<unsigned>(fs::status(file).permissions());
  return bits.str();
}

std::vector<std::string> rowsOf(const std::filesystem::path& database, const std::string& query) {
  sqlite3* handle = nullptr;
  std::vector<std::string> rows;
  // Opened for reading only, so a missing database is not created. A failure to open it gives no
  // rows instead of an exception.
  if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        handle, query.c_str(),
        [](void* found, int columns, char** values, char**) {
          std::vector<std::string> cells;
          for (int column = 0; column < columns; ++column) cells.emplace_back(values[column] ? values[column] : "");
          static_cast<std::vector<std::string>*>(found)->push_back(join(cells, "|"));
          return 0;
        },
        &rows, nullptr);
  }
  sqlite3_close(handle);
  return rows;
}

void Fixture::TearDown() {
  // Faults go first, or closing the windows below would run into them.
  injectFaults({});
  // A test that has already failed may have stopped in front of a message, which would only add a
  // second failure.
  if (!HasFailure()) {
    EXPECT_EQ(user.message().text, "") << "a message was left unanswered";
  }
  user.leave();
  // Or the next test's keys would go nowhere.
  EXPECT_TRUE(fromGui([] { return QApplication::activeWindow() == &desktop(); })) << "the main window lost the keys";
  for (const DataFile* file : allDataFiles()) EXPECT_EQ(file->Used, 0) << file->label() << " is still in use";
  EXPECT_EQ(Transaction::current(), nullptr);
}

void Fixture::given(DataFile& file, const Values& values) {
  // The caller may be using this file's buffer, so its contents and position are kept and put back
  // after the record is added.
  const Snapshot buffer = file.record().snapshot();
  const Position position = file.position();
  file.clear();
  for (const auto& [field, value] : values) {
    // Fields are looked up by name below, so one of another file with the same name would
    // otherwise be filled without notice.
    if (field.record() != &file.record()) throw std::runtime_error{field.name() + " is no field of " + file.label()};
    file.record().find(field.name())->assign(value);
  }
  if (!file.add()) throw std::runtime_error{concat("cannot add to ", file.label(), ": ", lastError().description())};
  file.record().restore(buffer);
  file.setPosition(position);
}

void Fixture::givenPatient(const Values& values, const PatientKey& patient) {
  const Values usual{{PAC.NOMBRE, "PRUEBA ANA"},
                     {PAC.CUIL, concat(patient.affiliate, patient.letter)},
                     {PAC.Estado, PatientState::Active},
                     {PAC.Tipo, PatientType::Chronic},
                     {PAC.TipoDialisis, DialysisType::Haemodialysis},
                     {PAC.Facturar, 1}};
  given(Pacientes, of(PAC.patient, patient) + usual + values);
}

std::vector<std::string> Fixture::sql(const std::string& statements) { return OwnConnection{}.run(statements); }

std::string Fixture::stored(const std::string& query) {
  const auto rows = sql(query);
  // Anything but one row gives a text such as "(3 rows)", which fails a comparison and shows why.
  return rows.size() == 1 ? rows.front() : concat("(", rows.size(), " rows)");
}

int Fixture::count(const DataFile& file, const std::string& where) {
  return std::stoi(stored(concat("SELECT count(*) FROM ", file.label(), " WHERE ", where)));
}

std::vector<std::string> Fixture::everything() {
  std::string query;
  // Each row starts with its file's label, so two results can be compared to see whether anything
  // at all was changed.
  for (const DataFile* file : allDataFiles())
    query += concat("SELECT '", file->label(), "', * FROM ", file->label(), ";");
  return sql(query);
}

std::vector<std::string> Fixture::held() {
  std::vector<std::string> files;
  // SQLite keeps here the highest id given in each table with automatic numbering. Every id up to
  // it is tried, as the locks are taken by id.
  for (const std::string& row : sql("SELECT name, seq FROM sqlite_sequence")) {
    const auto [label, last] = std::pair{row.substr(0, row.find('|')), std::stoll(row.substr(row.find('|') + 1))};
    const fs::path locks = mainDatabase().file().parent_path() / (label + ".lock");
    if (!fs::exists(locks)) continue;
    for (std::int64_t id = 1; id <= last; ++id) {
      if (FileLock{locks, id, {}}.state() == FileLock::State::Taken) {
        files.push_back(label);
        break;
      }
    }
  }
  return files;
}

void Fixture::failAt(Operation operation, int nth, const DataFile* file, Error error) {
  *faultHappened_ = false;
  injectFaults([=, happened = faultHappened_](Operation now, std::string_view label) mutable -> Status {
    // Only calls of the right operation and file are counted, since the count is lowered last. It
    // reaches zero once, so exactly one call fails.
    if (now != operation || (file && label != file->label()) || --nth != 0) return {};
    *happened = true;
    return error;
  });
}

void Fixture::expectEveryFailedReadTold(const std::function<std::vector<std::string>()>& gesture) {
  // In the warnings' error text, or as the code that ends a step's own message.
  const auto toldOfTheFault =
      testing::Contains(testing::AnyOf(HasSubstr("Error de lectura o escritura en el disco"), testing::EndsWith("90")));
  // Fails the first read, then the second, and so on. For a gesture with three reads, the fourth
  // round meets no fault and ends the loop.
  for (int read = 1;; ++read) {
    failAt(Operation::Read, read);
    const std::vector<std::string> said = gesture();
    const bool failed = faultHappened();
    // Cleared before the windows are closed, so that closing them does not meet the fault.
    injectFaults({});
    user.leave();
    if (!failed) return;
    EXPECT_THAT(said, toldOfTheFault) << "read " << read;
    ASSERT_LT(read, 100);
  }
}

User& Fixture::open(Request request, Handler procedure) {
  GlobalRequest = request;
  VCRRequest = Tool::None;
  return user.open(std::move(procedure));
}

struct DatabaseLock::Handle : OwnConnection {};

DatabaseLock::DatabaseLock(Stage stage) : handle_{std::make_unique<Handle>()} {
  // An exclusive transaction keeps out other writers from the start, as an immediate one does, and
  // outside WAL mode readers too. It ends when the connection is closed.
  handle_->run(stage == Stage::Committing ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
}

// Defined here because the handle's type is complete only in this file.
DatabaseLock::~DatabaseLock() = default;

}  // namespace cuvela::test

namespace cuvela {

// These stand in the namespace of their types, where googletest finds them by argument lookup.
void PrintTo(const Status& status, std::ostream* out) { *out << "status " << status.code(); }
void PrintTo(const Value& value, std::ostream* out) { *out << value.toText(); }
void PrintTo(const Decimal& number, std::ostream* out) { *out << number.toString(); }
void PrintTo(const Date& date, std::ostream* out) { *out << format(date, "d6"); }

}  // namespace cuvela
