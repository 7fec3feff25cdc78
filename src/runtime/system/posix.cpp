// Everything that only POSIX has. Another system needs its own version of this one file.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/system/file_lock.h"
#include "runtime/system/paths.h"
#include "runtime/system/programs.h"

namespace cuvela {

namespace {

/// A lock file's trouble, in words for the person who keeps the stations.
std::string failureOf(int error) {
  switch (error) {
    case EISDIR: return "es una carpeta";
    case ELOOP: return "es un enlace";
    case EACCES:
    case EPERM: return "no hay permiso para usarlo";
    case ENOENT:
    case ENOTDIR: return "no existe su carpeta";
    case EROFS: return "el disco es de solo lectura";
    case ENOSPC:
    case EDQUOT: return "el disco está lleno";
    default: return "error del sistema " + std::to_string(error);
  }
}

/// The lock file, made when it is not there. A link is refused: locking what it leads to, or making it, would reach
/// outside the folder.
int openLockFile(const std::filesystem::path& file, const std::filesystem::path& like) {
  constexpr int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW;
  for (;;) {
    const int made = ::open(file.c_str(), flags | O_CREAT | O_EXCL, 0666);
    if (made >= 0) {
      permitLike(file, like);
      return made;
    }
    if (errno != EEXIST) return -1;
    const int found = ::open(file.c_str(), flags);
    if (found >= 0 || errno != ENOENT) return found;
  }
}

}  // namespace

void giveGroupOf(const std::filesystem::path& made, const std::filesystem::path& like) {
  struct stat model {};
  struct stat file {};
  if (::stat(like.c_str(), &model) != 0 || ::lstat(made.c_str(), &file) != 0) return;
  if (file.st_gid != model.st_gid) (void)::lchown(made.c_str(), static_cast<uid_t>(-1), model.st_gid);
}

FileLock::FileLock(const std::filesystem::path& file, std::int64_t byte, const std::filesystem::path& like,
                   std::chrono::milliseconds wait)
    : file_{file} {
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = byte;
  range.l_len = 1;
  const auto giveUpAt = std::chrono::steady_clock::now() + wait;
  for (int replaced = 0; replaced < 10; ++replaced) {
    handle_ = openLockFile(file, like);
    struct stat opened {};
    if (handle_ < 0 || ::fstat(static_cast<int>(handle_), &opened) != 0) {
      failure_ = failureOf(errno);
      state_ = State::Failed;
      return;
    }
    if (!S_ISREG(opened.st_mode)) {
      failure_ = "no es un archivo común";
      state_ = State::Failed;
      return;
    }
    // Owned by this descriptor: a classic lock would end when the process closed any other one of the same file.
    while (::fcntl(static_cast<int>(handle_), F_OFD_SETLK, &range) != 0) {
      if (errno != EAGAIN && errno != EACCES) {
        failure_ = "el sistema no permite bloquearlo";
        state_ = State::Failed;
        return;
      }
      state_ = State::Taken;
      if (std::chrono::steady_clock::now() >= giveUpAt) return;
      std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }
    // Removed or replaced while this one waited: the lock that counts is on the file that bears the name now.
    if (bearsItsName()) {
      state_ = State::Locked;
      return;
    }
    ::close(static_cast<int>(std::exchange(handle_, -1)));
  }
  state_ = State::Failed;
  failure_ = "otro programa lo reemplaza una y otra vez";
}

bool FileLock::bearsItsName() const {
  struct stat locked {};
  struct stat named {};
  return ::fstat(static_cast<int>(handle_), &locked) == 0 && ::lstat(file_.c_str(), &named) == 0 &&
         locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

bool FileLock::held() const { return state_ == State::Locked && bearsItsName(); }

namespace {

/// The argument list of exec, made before fork: the child of a process with threads may only make system calls until
/// exec, since another thread may have held the allocator's lock at the moment of the fork.
std::vector<char*> argumentList(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  std::vector<char*> list;
  list.reserve(arguments.size() + 2);
  list.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) list.push_back(const_cast<char*>(argument.c_str()));
  list.push_back(nullptr);
  return list;
}

/// The child's side. Its status is 127 when it cannot run.
[[noreturn]] void become(const std::vector<char*>& argv, const char* folder) {
  if (folder && ::chdir(folder) != 0) ::_exit(127);
  ::execv(argv.front(), argv.data());
  ::_exit(127);
}

}  // namespace

std::optional<int> runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                              const std::filesystem::path& folder) {
  if (!program.is_absolute() || ::access(program.c_str(), X_OK) != 0) return std::nullopt;
  const std::vector<char*> argv = argumentList(program, arguments);
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) become(argv, folder.c_str());
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return std::nullopt;
  return WEXITSTATUS(status);
}

bool startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  if (!program.is_absolute() || ::access(program.c_str(), X_OK) != 0) return false;
  const std::vector<char*> argv = argumentList(program, arguments);
  // A grandchild, so that no zombie waits for this process to reap it.
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    if (::fork() == 0) become(argv, nullptr);
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

FileLock::~FileLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

}  // namespace cuvela
