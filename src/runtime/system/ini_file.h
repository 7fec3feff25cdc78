#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cuvela {

/// Sections of `key=value` lines, in UTF-8 or Windows-1252. Names are compared without regard to case. A file that is
/// missing reads as an empty one.
class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }
  std::string get(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
  /// A relative one starts from the folder of this file.
  std::filesystem::path path(std::string_view section, std::string_view key, std::string_view fallback) const;
  void set(std::string_view section, std::string_view key, std::string_view value);
  /// Keeps the comments and the order of the lines.
  [[nodiscard]] bool save() const;

 private:
  struct Found {
    std::size_t line;  ///< of the key, or else where to add it
    bool hasSection;
    bool hasKey;
  };
  Found find(std::string_view section, std::string_view key) const;

  std::filesystem::path file_;
  std::vector<std::string> lines_;
};

/// This station's settings, which the main program loads.
IniFile& settings();

}  // namespace cuvela
