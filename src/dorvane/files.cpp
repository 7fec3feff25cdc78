#include "dorvane/files.h"

#include <algorithm>

#include "runtime/values/strings.h"

namespace cuvela {

std::vector<DataFile*> allDataFiles() {
  std::vector<DataFile*> files;
  for (DataFile* file : everyDataFile()) {
    if (file->original() == nullptr && &file->database() == &mainDatabase()) files.push_back(file);
  }
  // Their declarations are made in no set order; sorted, the files are opened and searched alike every time.
  std::ranges::sort(files, {}, [](const DataFile* file) { return lower(file->label()); });
  return files;
}

void clearAllBuffers() {
  for (DataFile* file : everyDataFile()) file->clear();
}

}  // namespace cuvela
