/*
 * Holds an INI file as a list of trimmed lines, which `find` scans from the top for each lookup
 * and `set` edits in memory; nothing reaches the disk until `save`. Comment lines survive because
 * lines are kept whole and not parsed into pairs.
 */
#include "runtime/system/ini_file.h"

#include "runtime/system/paths.h"
#include "runtime/values/strings.h"
#include "runtime/values/value.h"

namespace cuvela {

IniFile::IniFile(std::filesystem::path file) : file_{std::move(file)} {
  const std::string text = fromWindowsText(readFile(file_).value_or(""));
  for (const std::string_view line : split(trim(text), '\n')) lines_.emplace_back(trim(line));
}

IniFile::Found IniFile::find(std::string_view section, std::string_view key) const {
  Found found{lines_.size(), false, false};
  bool inside = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view line = lines_[i];
    if (line.starts_with('[')) inside = lower(line) == lower(concat("[", section, "]"));
    if (!inside || line.empty()) continue;
    const auto equals = line.find('=');
    if (equals != std::string_view::npos && lower(trim(line.substr(0, equals))) == lower(key)) return {i, true, true};
    // A new key goes after the section's last line that is not blank: in [A], x=1, blank, [B] that
    // is index 2, ahead of the blank.
    found = {i + 1, true, false};
  }
  return found;
}

std::string IniFile::get(std::string_view section, std::string_view key, std::string_view fallback) const {
  const Found found = find(section, key);
  if (!found.hasKey) return std::string{fallback};
  const std::string_view line = lines_[found.line];
  // The first = separates, so a=b=c gives b=c.
  return std::string{trim(line.substr(line.find('=') + 1))};
}

std::filesystem::path IniFile::path(std::string_view section, std::string_view key, std::string_view fallback) const {
  const std::string given = get(section, key);
  // An empty value counts as missing here, unlike in `get`; an absolute path replaces the folder.
  return file_.parent_path() / toPath(given.empty() ? fallback : given);
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
  if (!find(section, key).hasSection) lines_.push_back(concat("[", section, "]"));
  // Searched again, because a header just added changes where the key belongs.
  const Found found = find(section, key);
  if (!found.hasKey) lines_.emplace(lines_.begin() + static_cast<std::ptrdiff_t>(found.line));
  lines_[found.line] = concat(key, "=", value);
}

bool IniFile::save() const { return writeFile(file_, join(lines_, "\n") + "\n"); }

IniFile& settings() {
  static IniFile file;
  return file;
}

}  // namespace cuvela
