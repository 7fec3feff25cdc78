#include "runtime/store/vfs.h"

#include <sqlite3.h>

#include "runtime/system/paths.h"

namespace cuvela {
namespace {

sqlite3_vfs* underlying = nullptr;

int openSharing(sqlite3_vfs* /*self*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  // The system's own file system finds its own data through the pointer that it is given.
  const int result = underlying->xOpen(underlying, name, file, flags, outFlags);
  // On every write, not only when it is made: a journal that an earlier version made is set right by its owner.
  constexpr int writing = SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_CREATE;
  if (result == SQLITE_OK && name && (flags & writing) == writing) {
    permitLike(toPath(name), toPath(sqlite3_filename_database(name)));
  }
  return result;
}

}  // namespace

const char* sharedFolderVfs() {
  static const char* const name = [] {
    underlying = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs sharing = *underlying;
    sharing.zName = "cuvela";
    sharing.xOpen = openSharing;
    sqlite3_vfs_register(&sharing, 0);
    return sharing.zName;
  }();
  return name;
}

}  // namespace cuvela
