#pragma once

#include <filesystem>

namespace cuvela {

/// Makes `file` this station's settings. When it is missing, it is written with its defaults, and the default data
/// folder is made beside it.
void loadSettings(const std::filesystem::path& file);

std::filesystem::path dataFolderSetting();

}  // namespace cuvela
