/*
 * Turns text into paths and file names, and reads and writes whole files. Missing files and failed
 * writes come back as an empty optional or false, since the filesystem calls take an error code.
 * `permitLike` leaves the group to `giveGroupOf`, which depends on the system.
 */
#include "runtime/system/paths.h"

#include <fstream>

#include "runtime/values/strings.h"

namespace cuvela {

namespace fs = std::filesystem;

fs::path toPath(std::string_view text) { return std::u8string{text.begin(), text.end()}; }

std::string toText(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

std::string fileNameOf(std::string_view text, int characters) {
  std::string name;
  for (const char c : text) {
    const char kept = c == '/' || c == '\\' || c == ':' || c == '|' ? '-' : c == '.' || isControl(c) ? ' ' : c;
    if (std::string_view{"*?\"<>"}.find(kept) != std::string_view::npos) continue;
    // Runs of blanks shrink to one and none leads the name: `3. *Acta*` becomes `3 Acta`, its dot
    // made a blank, the next blank skipped, the stars dropped.
    if (kept == ' ' && (name.empty() || name.back() == ' ')) continue;
    name += kept;
  }
  // Windows refuses a name that ends in a blank.
  return std::string{clip(left(name, characters))};
}

std::optional<std::string> readFile(const fs::path& file, std::uintmax_t limit) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > limit) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream{file, std::ios::binary};
  // An empty file gives an empty string; one that shrank since it was measured gives nothing.
  if (!stream.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool writeFile(const fs::path& file, std::string_view bytes) {
  const fs::path draft = fs::path{file} += ".new";
  // One left by a process that ended amid writing may be another user's, which this one could not truncate.
  std::error_code error;
  fs::remove(draft, error);
  std::ofstream stream{draft, std::ios::binary};
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so the stream's state tells only afterwards whether
  // every byte was written.
  stream.close();
  if (stream) fs::rename(draft, file, error);
  if (stream && !error) return true;
  fs::remove(draft, error);
  return false;
}

void permitLike(const fs::path& made, const fs::path& like) {
  if (like.empty()) return;
  std::error_code failed;
  fs::perms bits = fs::status(like, failed).permissions() & fs::perms::all;
  if (failed) return;
  if (fs::is_directory(made, failed)) {
    using enum fs::perms;
    // With bits 0640, a folder gets 0750: whoever may read it may also search it.
    for (const auto& [read, search] :
         {std::pair{owner_read, owner_exec}, {group_read, group_exec}, {others_read, others_exec}}) {
      if ((bits & read) != none) bits |= search;
    }
  }
  // Another user's file keeps the group and bits it has.
  giveGroupOf(made, like);
  fs::permissions(made, bits, failed);
}

}  // namespace cuvela
