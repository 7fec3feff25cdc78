/*
 * Begins a transaction on its database's connection and ends it by commit or rollback. The pointer
 * `open` names the innermost one and `outer_` leads outward; once ended, a transaction answers
 * from `ending_`.
 */
#include "runtime/store/transaction.h"

#include <utility>

#include "runtime/store/connection.h"
#include "runtime/values/require.h"

namespace cuvela {
namespace {

Transaction* open = nullptr;

}  // namespace

Transaction::Transaction(std::chrono::milliseconds wait, Database& database, Access access)
    : connection_{database.connection()}, outer_{open} {
  require(!open || (open->connection_.reading() && &open->connection_ != &connection_),
          "transactions do not nest, but within one that reads another database");
  open = this;
  (void)connection_.begin(wait, access == Access::Read);  // a failure stays with the connection
}

Transaction* Transaction::current() { return open; }

Status Transaction::status() const { return open == this ? connection_.failure().status : ending_.status; }

Status Transaction::commit() {
  if (open != this) return setLastError(ending_);
  const Status committed = connection_.commit();
  committed ? end() : rollBack();
  return committed;
}

void Transaction::rollBack() {
  if (open != this) return;
  ending_ = connection_.failure();
  // Cancelled without a failure, it still has to answer a later commit with an error, since an
  // untouched `ending_` means success.
  if (ending_.ok()) ending_ = {.status = Error::Driver, .driverText = "Transacción cancelada"};
  connection_.rollBack();
  // The row versions that the writes handed out are void again.
  for (; !writes_.empty(); writes_.pop_back()) {
    // Going from the newest write to the oldest, a file whose row 7 was written twice returns to
    // its position before the first; one that has since moved to another row stays there.
    const Write& write = writes_.back();
    if (write.file->position().row == write.row) write.file->setPosition(write.before);
  }
  end();
}

void Transaction::end() {
  open = outer_;
  const RestoresLastError lastErrorStays;
  for (const auto& task : std::exchange(waiting_, {})) task();
}

}  // namespace cuvela
