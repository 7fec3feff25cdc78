#pragma once

#include <functional>
#include <string>

#include "runtime/store/status.h"

namespace cuvela {

/// What the user is told when a transaction fails; an empty text is not shown.
struct FailureTexts {
  /// First, when it could not begin.
  std::string notBegun;
  /// Then, after a beep, with the error's text.
  std::string failed = "Error de Transacción - ";
};

/// Runs `work` in a transaction that waits one second for its turn, and commits. When the begin, the commit or any
/// operation fails, or `work` answers with an error, nothing is stored, the user is told, and the result is false; the
/// calling window then closes, as a rule. Notices shown by `work` appear once the transaction has ended.
[[nodiscard]] bool transact(const std::function<Status()>& work, const FailureTexts& texts = {});

}  // namespace cuvela
