#pragma once

#include <filesystem>

namespace cuvela {

/// Makes `file` this station's settings. When it is missing, it is written with its defaults, and the default data
/// folder is made beside it.
void loadSettings(const std::filesystem::path& file);

std::filesystem::path dataFolderSetting();

/// Whether `folder` is the data folder that this station last opened a database in, as its settings file notes it.
bool workedIn(const std::filesystem::path& folder);
/// Notes `folder` as the data folder that this station has opened a database in.
void noteWorkedIn(const std::filesystem::path& folder);

}  // namespace cuvela
