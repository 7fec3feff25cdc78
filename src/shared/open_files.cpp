/*
 * Opens each data file for its first user and closes it after its last, by the count that the file
 * carries in `Used`. Scopes may therefore overlap on one file: an inner OpenFiles finds the count
 * above zero and leaves the opening and the closing to the others.
 */
#include "shared/open_files.h"

#include "shared/warnings.h"

namespace cuvela {

void OPENDATAFILE(DataFile& file) {
  Status status = file.open();
  // A locked file gets one more try at once; if it is still locked, the default case below warns
  // and halts.
  if (status == Error::Locked) status = file.open();

  switch (status.error()) {
    case Error::None:
    case Error::AlreadyOpen: return;
    case Error::FileNotFound:
      if (!file.create()) SHOWWARNING(Warning::CreateFailed, file.name());
      if (!file.open()) SHOWWARNING(Warning::OpenAfterCreateFailed, file.name());
      return;
    case Error::InvalidFile: SHOWWARNING(Warning::InvalidFile, file.name()); return;
    case Error::InvalidKey:
      SHOWWARNING(Warning::InvalidKey, file.name());
      if (!file.create()) SHOWWARNING(Warning::RebuildFailed, file.name());
      if (file.open()) return;
      break;
    default: break;
  }
  SHOWWARNING(Warning::AccessFailed, file.name());
  halt("Error en disco");
}

OpenFiles::OpenFiles(FileList files) : files_{std::move(files)} {
  for (DataFile& file : files_) {
    if (file.Used == 0) OPENDATAFILE(file);
    ++file.Used;
  }
}

OpenFiles::~OpenFiles() {
  for (DataFile& file : files_) {
    if (--file.Used == 0) file.close();
  }
}

}  // namespace cuvela
