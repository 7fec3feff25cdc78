/*
 * Runs a piece of work in a transaction and sorts the result into committed, refused or failed,
 * with a report of its own only for a failure.
 */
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

Transacted transact(const std::function<WorkStatus()>& work, const FailureTexts& texts, Database& database,
                    Access access) {
  Transaction transaction{std::chrono::seconds{1}, database, access};
  Status status = transaction.status();
  if (!status) {
    if (!texts.notBegun.empty()) {
      notice(texts.notBegunWithCode ? concat(texts.notBegun, lastError().status.code()) : texts.notBegun);
    }
  } else {
    const WorkStatus done = work();
    // A refusal counts only together with an error: an ok status marked refused is still
    // committed.
    if (!done.ok() && done.refused) {
      transaction.rollBack();
      return {Transacted::Refused, done.status};
    }
    // An error from the work skips the commit, and a commit that fails falls through to the same
    // rollback and report.
    status = done.ok() ? transaction.commit() : done.status;
    if (status) return {Transacted::Committed, {}};
  }
  ControlErrorTransaccion(transaction, texts);
  return {Transacted::Failed, status};
}

Status reported(Status status, std::string_view failure) {
  if (!status) notice(concat(failure, status.code()));
  return status;
}

}  // namespace cuvela
