/*
 * Writes files into a ZIP through libarchive, reading each one whole into memory before its entry
 * is written. `packZip` builds the archive under a partial name and attempts the rename only after
 * the handle has been closed and every step has succeeded. The two deleters free libarchive's
 * handle and entries on each way out.
 */
#include "runtime/system/archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <ctime>
#include <memory>

#include "runtime/system/paths.h"

namespace cuvela {
namespace {

namespace fs = std::filesystem;

struct Writer {
  void operator()(archive* handle) const { archive_write_free(handle); }
};
struct Entry {
  void operator()(archive_entry* entry) const { archive_entry_free(entry); }
};

bool add(archive* zip, const fs::path& file) {
  const std::optional<std::string> bytes = readFile(file, std::uintmax_t{1} << 31);
  if (!bytes) return false;
  const std::unique_ptr<archive_entry, Entry> entry{archive_entry_new()};
  archive_entry_set_pathname_utf8(entry.get(), toText(file.filename()).c_str());
  archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes->size()));
  archive_entry_set_filetype(entry.get(), AE_IFREG);
  archive_entry_set_perm(entry.get(), 0644);
  // Packed as soon as written: the moment of packing is the moment of the file.
  archive_entry_set_mtime(entry.get(), std::time(nullptr), 0);
  if (archive_write_header(zip, entry.get()) != ARCHIVE_OK) return false;
  // The header alone completes an empty file; for others a short count is a failure, as the entry
  // already promised the size.
  return bytes->empty() ||
         archive_write_data(zip, bytes->data(), bytes->size()) == static_cast<la_ssize_t>(bytes->size());
}

}  // namespace

bool packZip(const fs::path& archivePath, const std::vector<fs::path>& files) {
  // A sibling of the archive, so that the rename stays within one folder.
  fs::path partial = archivePath;
  partial += ".parcial";
  // One left by a process that ended amid writing may be another user's, which this one could not truncate.
  std::error_code ignored;
  fs::remove(partial, ignored);
  bool written = false;
  {
    const std::unique_ptr<archive, Writer> zip{archive_write_new()};
    written = archive_write_set_format_zip(zip.get()) == ARCHIVE_OK &&
              archive_write_open_filename(zip.get(), partial.c_str()) == ARCHIVE_OK;
    for (const fs::path& file : files) written = written && add(zip.get(), file);
    // Closing writes the ZIP's central directory, so its result counts too; it stands first in
    // order to run even after a failure.
    written = archive_write_close(zip.get()) == ARCHIVE_OK && written;
  }
  std::error_code failed;
  if (written) fs::rename(partial, archivePath, failed);
  if (!written || failed) fs::remove(partial, failed);
  return written && !failed;
}

}  // namespace cuvela
