#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cuvela {

// Paths pass to and from text as UTF-8, whatever the system's own encoding.
std::filesystem::path toPath(std::string_view text);
std::string toText(const std::filesystem::path& path);

/// The text made fit to name a file on any system, extension aside: a separator or a colon becomes a dash, a dot a
/// blank, since a dialog offering the name would take what follows one for an extension, and what else some system
/// refuses goes. Cut to `characters`, so that its bytes stay within what any file system takes.
std::string fileNameOf(std::string_view text, int characters = 120);

/// The bytes of a regular file; nothing when it cannot be read or is longer than `limit`.
std::optional<std::string> readFile(const std::filesystem::path& file, std::uintmax_t limit = 16 << 20);
/// Replaces the file only once all the bytes are written.
[[nodiscard]] bool writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Gives a file or folder that this process has just made the group and permission bits of `like` (the database),
/// whatever the process's mask and its user's own group: stations run by other users of the data folder must write it
/// as they write the database. A folder may also be searched by whoever may read it. Nothing changes when `like` is
/// empty or cannot be read.
void permitLike(const std::filesystem::path& made, const std::filesystem::path& like);
/// The group part of `permitLike`, where the system has one: a user may give a file of theirs any group they belong to.
void giveGroupOf(const std::filesystem::path& made, const std::filesystem::path& like);

}  // namespace cuvela
