#include "runtime/store/connection.h"

#include <sqlite3.h>

#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

#include "runtime/store/vfs.h"
#include "runtime/system/paths.h"
#include "runtime/values/require.h"

namespace cuvela {
namespace {

FaultInjector faultInjector;

// Set once a statement has waited for the other stations in vain (see waitForOtherStationsAgain).
bool gaveUpWaiting = false;

// In the database's header, where any SQLite tool finds them.
constexpr std::int64_t applicationId = 0x4355564C;
constexpr std::int64_t schemaVersion = 1;

/// The header's mark and version, and how many things in the database are not the store's: a table of ours has a row
/// id and a row version, and besides tables it has only their indexes.
constexpr const char* identityQuery = R"(
SELECT (SELECT application_id FROM pragma_application_id), (SELECT user_version FROM pragma_user_version),
  (SELECT count(*) FROM sqlite_master AS s
   WHERE s.type NOT IN ('table', 'index')
      OR (s.type = 'table' AND s.name NOT LIKE 'sqlite\_%' ESCAPE '\'
          AND (SELECT count(*) FROM pragma_table_info(s.name) WHERE name IN ('_id', '_version')) < 2)))";

const char* driverTextOf(int extendedResult) {
  if (extendedResult == SQLITE_READONLY_DBMOVED) {
    return "La base de datos fue movida o reemplazada; cierre el programa y vuelva a abrirlo";
  }
  switch (extendedResult & 0xFF) {
    case SQLITE_FULL: return "El disco está lleno";
    case SQLITE_PERM:
    case SQLITE_READONLY: return "No hay permiso para escribir en la carpeta de datos";
    case SQLITE_CANTOPEN: return "No se puede acceder a la carpeta de datos";
    case SQLITE_IOERR: return "Error de lectura o escritura en el disco";
    case SQLITE_NOMEM: return "Memoria insuficiente";
    default: return "Error en la base de datos";
  }
}

Error errorOf(int extendedResult) {
  if (extendedResult == SQLITE_CONSTRAINT_UNIQUE) return Error::DuplicateKey;
  switch (extendedResult & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Error::Locked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Error::InvalidFile;
    default: return Error::Driver;
  }
}

/// What stands in the place of a database file when that is no regular file, found without opening it: opening a named
/// pipe waits for good for something to write into it.
std::string_view kindInPlaceOf(const std::filesystem::path& file) {
  std::error_code unreadable;
  switch (std::filesystem::status(file, unreadable).type()) {
    case std::filesystem::file_type::none:
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::regular: return {};
    case std::filesystem::file_type::directory: return "una carpeta";
    case std::filesystem::file_type::fifo: return "una tubería con nombre";
    case std::filesystem::file_type::socket: return "un socket";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "un dispositivo";
    default: return "un archivo especial";
  }
}

int bindParameter(sqlite3_stmt* statement, int index, const Value& value) {
  if (const auto* text = value.as<std::string>()) {
    return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  }
  if (const auto* whole = value.as<std::int64_t>()) return sqlite3_bind_int64(statement, index, *whole);
  return sqlite3_bind_double(statement, index, value.toReal());
}

}  // namespace

Sql& Sql::operator<<(std::string_view more) {
  text += more;
  return *this;
}

Sql& Sql::operator<<(const Sql& more) {
  values.insert(values.end(), more.values.begin(), more.values.end());
  return *this << more.text;
}

Sql& Sql::bind(Value value) {
  values.push_back(std::move(value));
  return *this << "?";
}

int ResultRow::size() const { return sqlite3_column_count(statement_); }

Value ResultRow::operator[](int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement_, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
    case SQLITE_NULL: return "";
    default:
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
      return std::string_view{text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
  }
}

int Connection::openHandle(const std::filesystem::path& file, sqlite3** handle) {
  return sqlite3_open_v2(toText(file).c_str(), handle,
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE, sharedFolderVfs());
}

Connection::~Connection() { close(); }

void Connection::close() {
  for (const auto& [text, statement] : statements_) sqlite3_finalize(statement);
  statements_.clear();
  sqlite3_close(std::exchange(handle_, nullptr));
}

Status Connection::open(std::string_view label, bool create) {
  if (handle_) return {};
  if (const std::string_view kind = kindInPlaceOf(file_); !kind.empty()) {
    return fail({.status = Error::InvalidFile,
                 .text = concat(toText(file_.filename()), " no es un archivo sino ", kind),
                 .file = std::string{label}});
  }
  std::error_code unreadable;
  if (file_.empty() || (!create && !std::filesystem::exists(file_, unreadable) && !unreadable)) {
    return fail({.status = Error::FileNotFound, .file = std::string{label}});
  }

  int result = SQLITE_OK;
  if (create && !std::filesystem::exists(file_, unreadable) && !unreadable) result = makeMarked();
  if (result == SQLITE_OK) result = openHandle(file_, &handle_);
  if (result == SQLITE_OK && sqlite3_db_readonly(handle_, "main") == 1) result = SQLITE_READONLY;
  if (result == SQLITE_OK) {
    sqlite3_busy_handler(handle_, keepWaiting, this);
    // Should it be another program's in write-ahead mode, its log stays as it is.
    result = sqlite3_db_config(handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  Status opened = result == SQLITE_OK ? recognise(label) : failWithResult(result, label);
  if (opened) {
    // Stations share the folder, which rules out the write-ahead log.
    result = sqlite3_exec(handle_, "PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = FULL", {}, {}, {});
    if (result != SQLITE_OK) opened = failWithResult(result, label);
  }
  if (!opened) close();
  return opened;
}

/// Puts a new database in place whole, already marked as ours, so that a station opening the folder meanwhile finds
/// none or ours: never an empty file, which would pass for a database that a wrong restore emptied. Another station's
/// that came first stays.
int Connection::makeMarked() {
  std::filesystem::path fresh = file_;
  fresh += concat(".nueva-", std::random_device{}());
  sqlite3* handle = nullptr;
  int result = sqlite3_open_v2(toText(fresh).c_str(), &handle,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, sharedFolderVfs());
  if (result == SQLITE_OK) {
    const std::string mark =
        concat("PRAGMA application_id = ", applicationId, "; PRAGMA user_version = ", schemaVersion);
    result = sqlite3_exec(handle, mark.c_str(), {}, {}, {});
  }
  sqlite3_close(handle);
  std::error_code failed;
  if (result == SQLITE_OK) {
    // Stations of other users write it too; its journal takes its bits from it.
    permitLike(fresh, like_);
    std::filesystem::create_hard_link(fresh, file_, failed);
    // A file system without links; should another station's come meanwhile, this one replaces it before any use.
    if (failed && !std::filesystem::exists(file_, failed)) std::filesystem::rename(fresh, file_, failed);
    if (failed && !std::filesystem::exists(file_)) result = SQLITE_CANTOPEN;
  }
  std::filesystem::remove(fresh, failed);
  return result;
}

/// Takes the database for ours when its header says so, or when it has no mark and nothing but the store's tables, as
/// one that an earlier version made; it marks it then. Any other is refused before anything is written to it.
Status Connection::recognise(std::string_view label) {
  std::int64_t id = 0;
  std::int64_t version = 0;
  std::int64_t foreign = 0;
  RETURN_IF_ERROR(execute(label, {identityQuery}, [&](const ResultRow& row) {
    id = row[0].toInteger();
    version = row[1].toInteger();
    foreign = row[2].toInteger();
  }));
  const auto refuse = [&](const char* reason) {
    return fail({.status = Error::InvalidFile, .text = reason, .file = std::string{label}});
  };
  if (id != applicationId && (id != 0 || version != 0 || foreign != 0)) {
    return refuse("El archivo no es una base de datos de cuvela");
  }
  if (version > schemaVersion) return refuse("La base de datos es de una versión más nueva de cuvela");
  // The mark goes first: a version without it would make the file look like another program's.
  if (id != applicationId) RETURN_IF_ERROR(execute(label, {concat("PRAGMA application_id = ", applicationId)}));
  if (version != schemaVersion) RETURN_IF_ERROR(execute(label, {concat("PRAGMA user_version = ", schemaVersion)}));
  return {};
}

// Short, uneven pauses: with growing ones the station that has waited longest would be the last to be served.
int Connection::keepWaiting(void* self, int attempts) {
  if (gaveUpWaiting) return 0;
  auto& connection = *static_cast<Connection*>(self);
  const auto now = std::chrono::steady_clock::now();
  if (attempts == 0) connection.giveUpAt_ = now + connection.wait_;
  if (now >= connection.giveUpAt_) {
    gaveUpWaiting = true;
    return 0;
  }
  static std::minstd_rand random{std::random_device{}()};
  std::this_thread::sleep_for(std::chrono::microseconds{200 + random() % 2000});
  return 1;
}

Status Connection::run(Operation operation, std::string_view label, const Sql& sql, const RowHandler& onRow) {
  // A write that found its record gone fails the transaction too.
  if (!failure_.ok()) return setLastError(failure_);
  require(operation != Operation::Write || !reading(), "a transaction that reads writes nothing");
  if (const Status fault = faultInjector ? faultInjector(operation, label) : Status{}; !fault) {
    return fail({fault, "", std::string{label}, SQLITE_IOERR, driverTextOf(SQLITE_IOERR)});
  }
  if (operation == Operation::Write) ++generation_;
  return execute(label, sql, onRow);
}

Status Connection::execute(std::string_view label, const Sql& sql, const RowHandler& onRow) {
  RETURN_IF_ERROR(open(label, false));
  sqlite3_stmt*& statement = statements_[sql.text];
  int result = statement ? SQLITE_OK : sqlite3_prepare_v2(handle_, sql.text.c_str(), -1, &statement, nullptr);
  for (int i = 0; result == SQLITE_OK && i < std::ssize(sql.values); ++i) {
    result = bindParameter(statement, i + 1, sql.values[i]);
  }
  if (result != SQLITE_OK) return failWithResult(result, label);

  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    if (onRow) onRow(ResultRow{statement});
  }
  sqlite3_reset(statement);
  if (result != SQLITE_DONE) return failWithResult(result, label);
  gaveUpWaiting = false;
  return setLastError({});
}

Status Connection::fail(ErrorState error) {
  const Status status = setLastError(std::move(error));
  if (inTransaction_ && failure_.ok()) failure_ = lastError();
  return status;
}

Status Connection::failWithResult(int result, std::string_view label) {
  return fail({errorOf(result), "", std::string{label}, result, driverTextOf(result)});
}

Status Connection::begin(std::chrono::milliseconds wait, bool reads) {
  inTransaction_ = true;
  reading_ = reads;
  RETURN_IF_ERROR(open({}, false));
  // The caller chose how long its transaction may wait, and may try again after a wait in vain.
  gaveUpWaiting = false;
  wait_ = wait;
  Status begun = run(Operation::Begin, {}, {reads ? "BEGIN" : "BEGIN IMMEDIATE"});
  // A deferred transaction takes its moment at its first read: that is now, not whenever the caller first reads.
  if (begun && reads) begun = execute({}, {"SELECT count(*) FROM sqlite_master"});
  wait_ = usualWait;
  return begun;
}

Status Connection::commit() {
  RETURN_IF_ERROR(run(Operation::Commit, {}, {"COMMIT"}));
  inTransaction_ = false;
  return {};
}

void Connection::rollBack() {
  // Some failures end the transaction by themselves.
  if (handle_ && !sqlite3_get_autocommit(handle_)) sqlite3_exec(handle_, "ROLLBACK", {}, {}, {});
  inTransaction_ = false;
  failure_ = {};
  ++generation_;
}

int Connection::rowsChanged() const { return sqlite3_changes(handle_); }

std::int64_t Connection::lastRowId() const { return sqlite3_last_insert_rowid(handle_); }

Database::Database(std::filesystem::path file) { use(std::move(file)); }

Database::~Database() = default;

void Database::use(std::filesystem::path file, std::filesystem::path like) {
  connection_ = std::make_unique<Connection>(std::move(file), std::move(like));
}

const std::filesystem::path& Database::file() const { return connection_->file(); }

std::string_view Database::notAFile() const { return kindInPlaceOf(file()); }

bool Database::holdsNothing() const {
  std::error_code unreadable;
  if (!std::filesystem::exists(file(), unreadable)) return !unreadable;
  if (!notAFile().empty()) return false;
  // Apart from the connection, which would stamp the file as it opens it.
  sqlite3* handle = nullptr;
  int things = -1;
  if (sqlite3_open_v2(toText(file()).c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
      SQLITE_OK) {
    const auto count = [](void* into, int, char** values, char**) {
      *static_cast<int*>(into) = std::atoi(values[0]);
      return 0;
    };
    // A database that bears our mark is being set up by another station, or was cut off in its set-up.
    const std::string query =
        concat("SELECT count(*) + ((SELECT application_id FROM pragma_application_id) = ", applicationId,
               ") FROM sqlite_master");
    sqlite3_exec(handle, query.c_str(), count, &things, nullptr);
  }
  sqlite3_close(handle);
  return things == 0;
}

Database& mainDatabase() {
  static Database database;
  return database;
}

void useDataFolder(const std::filesystem::path& folder) { mainDatabase().use(folder / "cuvela.db"); }

void waitForOtherStationsAgain() { gaveUpWaiting = false; }

void injectFaults(FaultInjector injector) { faultInjector = std::move(injector); }

}  // namespace cuvela
