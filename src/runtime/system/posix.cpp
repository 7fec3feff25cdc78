// Everything that only POSIX has. Another system needs its own version of this one file.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>
#include <vector>

#include "runtime/system/file_lock.h"
#include "runtime/system/programs.h"

namespace cuvela {

FileLock::FileLock(const std::filesystem::path& file, std::int64_t byte, std::chrono::milliseconds wait)
    : handle_{::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)} {
  if (handle_ < 0) return;
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = byte;
  range.l_len = 1;
  const auto giveUpAt = std::chrono::steady_clock::now() + wait;
  // Owned by this descriptor: a classic lock would end when the process closed any other one of the same file.
  while (::fcntl(static_cast<int>(handle_), F_OFD_SETLK, &range) != 0) {
    if (errno != EAGAIN && errno != EACCES) return;
    state_ = State::Taken;
    if (std::chrono::steady_clock::now() >= giveUpAt) return;
    std::this_thread::sleep_for(std::chrono::milliseconds{20});
  }
  state_ = State::Locked;
}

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
