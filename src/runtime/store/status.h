#pragma once

#include <string>

namespace cuvela {

enum class Error {
  None = 0,
  FileNotFound = 2,
  Locked = 32,
  NoRecord = 33,
  DuplicateKey = 40,
  Held = 43,
  InvalidKey = 46,
  InvalidFile = 47,
  AlreadyOpen = 52,
  Changed = 89,
  Driver = 90,
};

/// How an operation on a data file ended; true when it succeeded.
class [[nodiscard]] Status {
 public:
  constexpr Status(Error error = Error::None) : error_{error} {}

  constexpr explicit operator bool() const { return error_ == Error::None; }
  constexpr Error error() const { return error_; }
  constexpr int code() const { return static_cast<int>(error_); }
  /// For a read: there is no such record, or none is left.
  constexpr bool missing() const { return error_ == Error::NoRecord; }
  /// For a read: it could not tell whether there is a record.
  constexpr bool failed() const { return error_ != Error::None && !missing(); }

  constexpr bool operator==(const Status&) const = default;

 private:
  Error error_;
};

/// How a read ended: with the record, with none to be had, or failed, in which case nobody knows whether there is one.
/// It is no boolean, so that a failure cannot be taken for "not found": ask it `found`, `missing` or `failed`.
class [[nodiscard]] Read {
 public:
  constexpr Read() = default;
  constexpr Read(Status status) : status_{status} {}
  constexpr Read(Error error) : status_{error} {}

  constexpr bool found() const { return status_ == Status{}; }
  constexpr bool missing() const { return status_.missing(); }
  constexpr bool failed() const { return status_.failed(); }
  constexpr Error error() const { return status_.error(); }
  constexpr int code() const { return status_.code(); }
  /// As an operation that did or did not succeed: a missing record is then a failure.
  constexpr operator Status() const { return status_; }
  explicit operator bool() const = delete;

  friend constexpr bool operator==(const Read&, const Read&) = default;

 private:
  Status status_;
};

/// What the latest operation left. It never holds the contents of a record.
struct ErrorState {
  Status status;
  /// The status's standard text, unless the store has a closer one.
  std::string text;
  std::string file;
  // The database's own account of `Error::Driver`.
  int driverCode = 0;
  std::string driverText;

  /// Whether the operation succeeded; a read that found no record did not.
  bool ok() const { return status.error() == Error::None; }
  const std::string& description() const { return status == Error::Driver ? driverText : text; }
};

const ErrorState& lastError();
Status setLastError(ErrorState state);
/// Sets the error state to that of `status`, with its standard text.
Status setLastError(Status status, std::string file);

/// Puts the error state back as it was when its scope ends, so that an error about to be reported outlives the reads
/// made meanwhile.
class RestoresLastError {
 public:
  RestoresLastError() : saved_{lastError()} {}
  ~RestoresLastError() { (void)setLastError(saved_); }
  RestoresLastError(const RestoresLastError&) = delete;
  RestoresLastError& operator=(const RestoresLastError&) = delete;

 private:
  ErrorState saved_;
};

}  // namespace cuvela

/// Leaves a function that returns a Status with that of a step that did not succeed.
#define RETURN_IF_ERROR(step)                                                 \
  do {                                                                        \
    if (const ::cuvela::Status outcome_ = (step); !outcome_) return outcome_; \
  } while (false)
