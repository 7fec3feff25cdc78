#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cuvela {

/// Runs a program from its whole path with these arguments, each passed as it is and never through a shell, in
/// `folder`, and waits for it to end. Its exit status; nothing when it could not be started or did not end normally.
std::optional<int> runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                              const std::filesystem::path& folder);

/// Starts a program in the same way and does not wait for it. False when it could not be started.
[[nodiscard]] bool startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments = {});

}  // namespace cuvela
