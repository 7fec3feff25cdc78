#pragma once

#include "shared/relations.h"

// How a form changes or deletes a stored record: in one transaction, under the relations, and reporting every failure
// itself.
namespace cuvela {

enum class UpdateResult {
  Stored = 0,
  Failed = 1,  ///< nothing is stored, and the buffer keeps the edited record
  Reread = 2,  ///< another station changed it first; the buffer holds that station's record
};

/// Writes the buffer over the file's current record, and carries a change of its links, which were `before`, into its
/// children and theirs.
[[nodiscard]] UpdateResult SAFEUPDATE(DataFile& file, const Links& before, bool FromForm = true);

/// Deletes the file's current record unless it has children; true when it is gone.
[[nodiscard]] bool SAFEDELETE(DataFile& file);

}  // namespace cuvela
