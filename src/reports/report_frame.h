#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "reports/report_texts.h"
#include "runtime/report/layout.h"
#include "runtime/store/data_file.h"
#include "runtime/values/date.h"

// Every report runs in one frame: it opens its files, reads the rows of its view while a progress window with a Cancel
// button is shown, lays each row out in its bands, and then previews or prints the pages. It writes no record, and
// leaves the record buffers of the files it reads as it found them.
namespace cuvela {

enum class Destination {
  Preview,
  Printer,
  Ask,  ///< asks whether to preview first
};

struct ReportRun {
  /// Names the document in the preview and the print queue.
  std::string title;
  /// What the rows read besides the view. The frame opens these, then the view's primary and joined files.
  FileList files;
  /// The view: its primary file, which the progress counts, and which records of it, with what joined.
  DataFile& primary;
  Query query;
  /// Runs once the files are open, before the first row is read.
  std::function<void()> prepare = {};
  /// Lays out the row in the buffers.
  std::function<void(Paper&)> printRow;
  /// What tells this print from the others of its title, as the patient and the period. Read with the first row, it
  /// follows the title in the name of the print job, which the print dialog offers for a file.
  std::function<std::string()> subject = {};
  Paper::Header header = {};
  Margins margins = {};
  std::string question = "Desea una vista previa del reporte ?";
  /// The INI file of the display texts; the station's setting unless given.
  std::filesystem::path iniFile = {};
};

/// For a read that a report makes in its `prepare` or for a row: whether it found the record. One that failed is
/// reported, and the report stops with nothing printed, rather than print a blank as though there were no record.
[[nodiscard]] bool foundForReport(const Read& read, const DataFile& file);

/// A subject of these parts, clipped, with the empty ones left out.
std::string subjectOf(std::initializer_list<std::string_view> parts);
/// The patient in the buffer and the day: the subject of most of a patient's reports.
std::string patientSubject(Date day);

/// Runs the report, and leaves in GlobalResponse 1 when it was printed, whether directly or from the preview.
void runReport(const ReportRun& report, Destination destination);

/// The preview for a "Preview" parameter: any value but 0 previews.
inline Destination previewOr(bool preview) { return preview ? Destination::Preview : Destination::Printer; }

}  // namespace cuvela
