#pragma once

// Internal to the store.
namespace cuvela {

/// The name of the SQLite file system that the store opens its databases with: the system's own, but that a journal
/// it makes takes the group and permission bits of its database, as `permitLike` gives them. SQLite gives a new journal
/// the database's bits only, and the group of the user who made it, which the other users' stations may not write.
const char* sharedFolderVfs();

}  // namespace cuvela
