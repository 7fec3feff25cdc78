#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace cuvela {

/// The operating system's lock on one byte of a file, so it ends with its process at the latest. It counts only while
/// the file bears its name: whoever removes or replaces the file lets every other station take the lock again.
class FileLock {
 public:
  enum class State { Locked, Taken, Failed };

  /// Tries again while another holder has it, for at most `wait`. A file that it makes takes the permission bits of
  /// `like`, as `permitLike` gives them.
  FileLock(const std::filesystem::path& file, std::int64_t byte, const std::filesystem::path& like,
           std::chrono::milliseconds wait = {});
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }
  /// Why the file cannot be locked, for a message: "es una carpeta".
  const std::string& failure() const { return failure_; }
  /// Whether it is still locked: false once the file was removed or replaced.
  [[nodiscard]] bool held() const;

 private:
  bool bearsItsName() const;

  std::filesystem::path file_;
  std::intptr_t handle_ = -1;
  State state_ = State::Failed;
  std::string failure_;
};

}  // namespace cuvela
