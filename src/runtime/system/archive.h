#pragma once

#include <filesystem>
#include <vector>

namespace cuvela {

/// Packs the files into a new ZIP archive, each under its own name, without compression of its own choosing beyond
/// the usual deflate and without encryption. The archive is written to a temporary file and takes its name only once
/// complete; false when anything could not be read or written, and then no archive is left.
[[nodiscard]] bool packZip(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files);

}  // namespace cuvela
