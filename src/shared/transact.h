#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/store/database.h"
#include "runtime/store/status.h"
#include "runtime/store/transaction.h"

namespace cuvela {

/// What the user is told when a transaction fails; an empty text is not shown.
struct FailureTexts {
  /// First, when it could not begin; followed by the error's code when `notBegunWithCode`.
  std::string notBegun;
  bool notBegunWithCode = false;
  /// Then, after a beep, with the error's text.
  std::string failed = "Error de Transacción - ";
};

/// What the work of a transaction answers. A failure is the transaction's to report, unless it is refused.
struct WorkStatus {
  WorkStatus(Status status = {}) : status{status} {}
  bool ok() const { return static_cast<bool>(status); }

  Status status;
  bool refused = false;
};

/// A failure that is rolled back without a report of the transaction's own: the caller deals with it, as a form that
/// stays open to mend its record, or the work has told the user already.
inline WorkStatus refused(Status status) {
  WorkStatus answer{status};
  answer.refused = true;
  return answer;
}

/// How a transaction ended.
struct [[nodiscard]] Transacted {
  enum Outcome { Committed, Refused, Failed };
  Outcome outcome;
  /// What kept it from being committed.
  Status status;

  bool committed() const { return outcome == Committed; }
};

/// Runs `work` in a transaction on `database` that waits one second for its turn, and commits. When the begin, the
/// commit or any operation fails, or `work` answers with an error, nothing is stored and the user is told, unless the
/// work refused; the calling window then closes, as a rule. Notices shown by `work` appear once the transaction has
/// ended.
Transacted transact(const std::function<WorkStatus()>& work, const FailureTexts& texts = {},
                    Database& database = mainDatabase(), Access access = Access::Write);

/// A step's status; a failure is told first, by `failure` followed by its code.
Status reported(Status status, std::string_view failure);

}  // namespace cuvela
