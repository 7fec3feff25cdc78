// Everything that only POSIX has. Another system needs its own version of this one file.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/system/file_lock.h"

namespace cuvela {

FileLock::FileLock(const std::filesystem::path& file, std::int64_t byte)
    : handle_{::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)} {
  if (handle_ < 0) return;
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = byte;
  range.l_len = 1;
  // Owned by this descriptor: a classic lock would end when the process closed any other one of the same file.
  if (::fcntl(static_cast<int>(handle_), F_OFD_SETLK, &range) == 0) {
    state_ = State::Locked;
  } else if (errno == EAGAIN || errno == EACCES) {
    state_ = State::Taken;
  }
}

FileLock::~FileLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

}  // namespace cuvela
