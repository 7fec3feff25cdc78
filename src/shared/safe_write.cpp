/*
 * Writes or deletes the record in a file's buffer inside one transaction and keeps its child files
 * in step. An update puts the record first, then compares its links with the earlier ones and
 * carries each difference down, deepest file first. A delete reads the record again and looks for
 * restricting children before it removes anything. Failures pass through `fail`, which rolls back
 * before it shows the warning, so a caller that gets a failure must not report it again.
 */
#include "shared/safe_write.h"

#include "runtime/store/transaction.h"
#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

constexpr std::chrono::seconds longestWait{2};

// Lists a file once for each path that leads to it. The recursion ends only because the relations
// form no cycle, and a new relation must keep it so.
FileList descendantsOf(const DataFile& parent) {
  FileList files;
  for (const Relation* relation : relationsOf(parent)) {
    files.emplace_back(relation->child);
    for (DataFile& file : descendantsOf(relation->child)) files.emplace_back(file);
  }
  return files;
}

/// Rolls back and reports the operation that has just failed; always false.
bool fail(Warning warning, std::string_view text) {
  // The rollback comes before the message, so no transaction stays open while the user reads it.
  KEEPERROR();
  SHOWWARNING(warning, text);
  return false;
}

/// Reports the children that it finds, and a file in which it could not look.
bool HASCHILDREN(const Relation& relation, const Links& links) {
  const Read child = relation.child.exists(relation.childrenOf(links));
  if (child.missing()) return false;
  // A failed read also answers true: children that cannot be ruled out stop the caller just as
  // found ones do.
  fail(child.found() ? Warning::HasChildren : Warning::ReadFailed, relation.child.label());
  return true;
}

/// Gives `children` the new values that `changes` has for their parent's links. Their own children go first, while
/// they can still be found through them. One statement serves each file, however many records it has.
bool MOVECHILDREN(const Relation& relation, const Filter& children, const std::vector<Assignment>& changes) {
  std::vector<Assignment> inherited;
  for (const auto& [field, value] : changes) {
    for (std::size_t i = 0; i < relation.parentLinks.size(); ++i) {
      // Fields are matched by address and paired by position: a new `MOD.MODULO`, second among its
      // parent's links, becomes a new `PAC3.Modulo`. A change of a field that this relation does
      // not link by is dropped.
      if (relation.parentLinks[i] == &field) inherited.push_back({*relation.childLinks[i], value});
    }
  }
  for (const Relation* next : relationsOf(relation.child)) {
    if (!MOVECHILDREN(*next, among(next->childLinks, relation.child, next->parentLinks, children), inherited))
      return false;
  }
  return relation.child.updateAll(children, inherited) || fail(Warning::UpdateFailed, relation.child.label());
}

bool cascade(const Relation& relation, const Links& before) {
  std::vector<Assignment> changes;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Field& link = *relation.parentLinks[i];
    if (link.value() == before[i]) continue;
    // The children still carry the old values, so they are sought by `before`. A module whose
    // `Cobertura` changes while `PacModul` has rows for it is refused, and the put already made is
    // rolled back.
    if (&link == relation.frozenLink && HASCHILDREN(relation, before)) return false;
    changes.push_back({link, link.value()});
  }
  return changes.empty() || MOVECHILDREN(relation, relation.childrenOf(before), changes);
}

UpdateResult rereadAfterConflict(DataFile& file, bool fromForm) {
  const RowId row = file.position().row;
  fromForm ? fail(Warning::ChangedByAnother, {}) : fail(Warning::UpdateFailed, "Record Changed by Another Station");
  const Position stale = file.position();
  if (file.reget(row).found()) return UpdateResult::Reread;
  file.setPosition(stale);
  fail(Warning::ReadFailed, file.label());
  return UpdateResult::Failed;
}

bool finishUpdate(Transaction& transaction, DataFile& file, const Links& before) {
  for (const Relation* relation : relationsOf(file)) {
    if (!cascade(*relation, before)) return false;
  }
  return transaction.commit() || fail(Warning::UpdateFailed, file.label());
}

}  // namespace

UpdateResult SAFEUPDATE(DataFile& file, const Links& before, bool FromForm) {
  // Unchanged links cascade nowhere, so no other file is opened. Declared before the transaction,
  // the files are released only after it has ended.
  const OpenFiles files{KEEPLINKS(file) == before ? FileList{} : descendantsOf(file)};
  Transaction transaction{longestWait};
  if (!transaction.status()) {
    fail(Warning::BeginFailed, "Update");
    return UpdateResult::Failed;
  }

  const Status written = file.put();
  if (written == Error::Changed) return rereadAfterConflict(file, FromForm);
  const bool stored = written ? finishUpdate(transaction, file, before) : fail(Warning::UpdateFailed, file.label());
  return stored ? UpdateResult::Stored : UpdateResult::Failed;
}

bool SAFEDELETE(DataFile& file) {
  const Position position = file.position();
  const OpenFiles files{descendantsOf(file)};
  Transaction transaction{longestWait};
  if (!transaction.status()) return fail(Warning::BeginFailed, "Delete");

  // The checks go by the record as it is stored now.
  if (!file.reget(position.row).found()) {
    file.setPosition(position);
    return fail(Warning::DeleteFailed, file.label());
  }
  for (const Relation* relation : relationsOf(file)) {
    // `KEEPLINKS` here takes the links just read again, not any edited in the buffer. A `Leave`
    // relation is passed over, and its children stay as they are.
    if (relation->onDelete == Relation::OnDelete::Restrict && HASCHILDREN(*relation, KEEPLINKS(file))) return false;
  }
  return (file.remove() && transaction.commit()) || fail(Warning::DeleteFailed, file.label());
}

}  // namespace cuvela
