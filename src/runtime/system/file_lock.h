#pragma once

#include <cstdint>
#include <filesystem>

namespace cuvela {

/// The operating system's lock on one byte of a file, so it ends with its process at the latest. It does not wait.
class FileLock {
 public:
  enum class State { Locked, Taken, Failed };

  FileLock(const std::filesystem::path& file, std::int64_t byte);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }

 private:
  std::intptr_t handle_;
  State state_ = State::Failed;
};

}  // namespace cuvela
