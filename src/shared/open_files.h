#pragma once

#include "runtime/store/data_file.h"

namespace cuvela {

/// Opens a data file, creating it when it is missing and offering to rebuild its keys. It returns only with the file
/// open: every failure ends the application with its warning.
void OPENDATAFILE(DataFile& file);

/// Uses some data files within its scope. The first user opens a file and the last one closes it.
class OpenFiles {
 public:
  OpenFiles(std::initializer_list<FileList::value_type> files) : OpenFiles{FileList{files}} {}
  explicit OpenFiles(FileList files);
  ~OpenFiles();
  OpenFiles(const OpenFiles&) = delete;
  OpenFiles& operator=(const OpenFiles&) = delete;

 private:
  FileList files_;
};

}  // namespace cuvela
