#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace cuvela {

/// The operating system's lock on one byte of a file, so it ends with its process at the latest.
class FileLock {
 public:
  enum class State { Locked, Taken, Failed };

  /// Tries again while another holder has it, for at most `wait`.
  FileLock(const std::filesystem::path& file, std::int64_t byte, std::chrono::milliseconds wait = {});
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }

 private:
  std::intptr_t handle_;
  State state_ = State::Failed;
};

}  // namespace cuvela
