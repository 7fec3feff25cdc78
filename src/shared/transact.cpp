#include "shared/transact.h"

#include "runtime/store/transaction.h"
#include "runtime/ui/message.h"

namespace cuvela {
namespace {

void ControlErrorTransaccion(Transaction& transaction, const FailureTexts& texts) {
  transaction.rollBack();
  beep();
  if (!texts.failed.empty()) notice(texts.failed + padRight(left(lastError().description(), 32), 32));
}

}  // namespace

bool transact(const std::function<Status()>& work, const FailureTexts& texts) {
  Transaction transaction{std::chrono::seconds{1}};
  if (!transaction.status()) {
    if (!texts.notBegun.empty()) notice(texts.notBegun);
  } else if (work() && transaction.commit()) {
    return true;
  }
  ControlErrorTransaccion(transaction, texts);
  return false;
}

}  // namespace cuvela
