/*
 * Runs a report from the preview question to the printed pages. runReport settles the destination,
 * keeps the record buffers, opens the files and calls `prepare`, then hands over to Frame. Frame
 * opens a progress window whose timer lays out the rows on the Paper, and once that window has
 * closed it previews or prints the pages. A failed read made through foundForReport sets
 * `readFailed`, which both of them check.
 */
#include "reports/report_frame.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "reports/form_bands.h"
#include "runtime/report/press.h"
#include "runtime/report/preview.h"
#include "runtime/store/view.h"
#include "runtime/ui/window.h"
#include "runtime/values/strings.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

using namespace std::chrono_literals;

// At most 25 rows every 10 ms, about 2500 a second. Between two ticks the window can repaint and
// take the Cancel button.
constexpr int rowsPerTick = 25;
constexpr auto tickPeriod = 10ms;

/// The buffers and places of some files, given back as they were.
class KeptBuffers {
 public:
  explicit KeptBuffers(const FileList& files) {
    for (DataFile& file : files) {
      // A file may be listed twice, as primary and as joined, and is kept once.
      if (std::ranges::none_of(kept_, [&](const Kept& each) { return each.file == &file; })) {
        kept_.push_back({&file, file.record().snapshot(), file.position()});
      }
    }
  }
  ~KeptBuffers() {
    for (const Kept& each : kept_) {
      each.file->record().restore(each.snapshot);
      each.file->setPosition(each.position);
    }
  }
  KeptBuffers(const KeptBuffers&) = delete;
  KeptBuffers& operator=(const KeptBuffers&) = delete;

 private:
  struct Kept {
    DataFile* file;
    Snapshot snapshot;
    Position position;
  };
  std::vector<Kept> kept_;
};

// Puts the working folder back on every way out of a run. When the folder could not be read at the
// start, nothing is put back.
class KeptFolder {
 public:
  KeptFolder() { folder_ = std::filesystem::current_path(error_); }
  ~KeptFolder() {
    std::error_code ignored;
    if (!error_ && std::filesystem::current_path(ignored) != folder_) std::filesystem::current_path(folder_, ignored);
  }
  KeptFolder(const KeptFolder&) = delete;
  KeptFolder& operator=(const KeptFolder&) = delete;

 private:
  std::filesystem::path folder_;
  std::error_code error_;
};

// Set by a failed read of the running report's `prepare` or rows, which ends the report.
bool readFailed = false;

void note(const std::string& text, const std::string& caption) {
  ask({.text = text, .caption = caption, .sign = Sign::Exclamation});
}

/// The rows of one run, laid out on timer ticks of the progress window.
class Frame {
 public:
  Frame(const ReportRun& report, bool preview)
      : report_{report}, preview_{preview}, paper_{report.header, report.margins} {}

  Response run() {
    // The records that the view will read, found by its key, so that the count costs no more than the report.
    std::int64_t total = 0;
    (void)report_.primary.count(report_.query.where, total);
    // At least 1, because `counted` divides by it even when the count is 0.
    total_ = std::max<std::int64_t>(total, 1);

    const ReportTexts& texts = reportTexts;
    Window window{preview_ ? texts.ProgWinTitlePrvw : texts.ProgWinTitlePrnt};
    window_ = &window;
    window.onKey("Esc", [this] { cancel(); });
    // The handler answers false whatever the user says: the window is closed by `stop`, which
    // `cancel` calls once the user has confirmed.
    window.onCloseRequest([this] { return cancel(), false; });
    window.onOpen([this] { start(); });
    const Control userText = label(texts.ProgWinUsrText).width(40);
    if (texts.ProgWinUsrText.empty()) userText.hide();
    window.run(Rows{
        progressBar(percent_).width(40),
        userText,
        display("", [this] { return percentText_; }).width(40),
        Buttons{button("Cancel", [this] { cancel(); })},
    });
    // The window is a local of this method, so the pointer must not outlast it.
    window_ = nullptr;
    return finish();
  }

 private:
  // Reads the first row before any tick, so that a report without rows closes its window at once.
  // `processed_` is then still 0, by which `finish` knows that there was nothing to print.
  void start() {
    percentText_ = reportTexts.ProgWinPctText;
    view_.emplace(report_.primary, report_.query);
    const Read first = view_->next();
    if (first.failed()) {
      // The view could not be read at all: a report with no row, rather than one of every record.
      KEEPERROR();
      SHOWWARNING(Warning::ViewFailed);
    }
    if (!first.found()) return window_->close();
    counted();
    rowWaiting_ = true;
    window_->setTimer(tickPeriod, [this] { tick(); });
  }

  // Each turn prints the row already in the buffers and then reads the next one, so a row is
  // always read one step ahead of its printing.
  void tick() {
    for (int row = 0; row < perTick_ && rowWaiting_; ++row) {
      report_.printRow(paper_);
      // `printRow` may have met a failed read. `response_` is still Cancelled here, and `finish`
      // prints nothing.
      if (readFailed) return stop();
      // The subject comes from the buffers of the first row, so it has to be taken before `read`
      // replaces them.
      if (!printedRows_ && report_.subject) subject_ = report_.subject();
      printedRows_ = true;
      read();
    }
    if (!rowWaiting_) {
      response_ = Response::Completed;
      stop();
    }
  }

  void read() {
    // A failed read ends the rows as the end of the view would, but not silently.
    const Read status = view_->next();
    if (status.failed()) {
      KEEPERROR();
      SHOWWARNING(Warning::ReadFailed, report_.primary.label());
    }
    rowWaiting_ = status.found();
    if (rowWaiting_) counted();
  }

  // Counts a row when it is read, before it is printed. With a total of 40, the third row gives 3
  // * 100 / 40 = 7. The limit of 100 holds when the view gives more rows than were counted.
  void counted() {
    ++processed_;
    const int percent = static_cast<int>(std::min<std::int64_t>(100, processed_ * 100 / total_));
    percent_ = percent;
    percentText_ = concat(padLeft(std::to_string(percent), 3), reportTexts.ProgWinPctText);
  }

  void stop() {
    // The timer goes first, so that no further tick reads or prints while the window closes.
    window_->setTimer({}, {});
    window_->close();
  }

  // Asks once or twice. A direct print, or a preview without a complete page, stops after the
  // first Yes. Otherwise a second question offers the pages made so far: Yes previews them, No
  // drops them and Ignore goes on with the report.
  void cancel() {
    if (!window_ || window_->closing()) return;
    const ReportTexts& texts = reportTexts;
    const Answer sure = ask({.text = texts.CancelAreYouSureText,
                             .caption = texts.CancelAreYouSureTitle,
                             .sign = Sign::Question,
                             .buttons = {spanish(Answer::Yes), spanish(Answer::No)},
                             .preferred = Answer::No});
    if (sure != Answer::Yes) return;
    // After Ignore the report goes on at one row a tick instead of 25.
    perTick_ = 1;
    if (!preview_ || paper_.completePages() == 0) {
      response_ = Response::Cancelled;
      return stop();
    }
    const Answer partial = ask({.text = texts.CancelPrvwPartialText,
                                .caption = texts.CancelPrvwPartialTitle,
                                .sign = Sign::Question,
                                .buttons = {spanish(Answer::Yes), spanish(Answer::No), spanish(Answer::Ignore)},
                                .preferred = Answer::No});
    if (partial == Answer::Ignore) return;
    response_ = partial == Answer::Yes ? Response::Completed : Response::Cancelled;
    // Tells `finish` to take the pages so far although the response is Completed.
    partial_ = partial == Answer::Yes;
    stop();
  }

  // Turns the state left by the window into the answer of the run. Completed means that the pages
  // were printed: a preview closed without printing counts as Cancelled.
  Response finish() {
    const ReportTexts& texts = reportTexts;
    if (readFailed) return Response::Cancelled;
    if (!printedRows_) {
      // A view without rows also ends with the Cancelled that `response_` starts with, and
      // `processed_` tells it from a cancel by the user. Only the empty view gets the note.
      if (response_ != Response::Cancelled || processed_ == 0) {
        preview_ ? note(texts.NothingToPrvwText, texts.NothingToPrvwTitle)
                 : note(texts.NothingToPrntText, texts.NothingToPrntTitle);
      }
      return Response::Cancelled;
    }
    if (preview_) {
      if (response_ != Response::Completed) return Response::Cancelled;
      const Document document = named(partial_ ? paper_.pagesSoFar(report_.title) : paper_.finish(report_.title));
      if (document.pages.empty()) {
        note(texts.NothingToPrvwText, texts.NothingToPrvwTitle);
        return Response::Cancelled;
      }
      if (PRINTPREVIEW(document) != PreviewAnswer::Print) return Response::Cancelled;
      return print(document);
    }
    // A direct print that was cancelled still prints the pages made before it.
    const Document document =
        named(response_ == Response::Completed ? paper_.finish(report_.title) : paper_.pagesSoFar(report_.title));
    if (document.pages.empty()) {
      if (response_ == Response::Completed) note(texts.NothingToPrntText, texts.NothingToPrntTitle);
      return Response::Cancelled;
    }
    const Response printed = print(document);
    // The pages of a cancelled print go out, but the run still counts as cancelled.
    return response_ == Response::Completed ? printed : Response::Cancelled;
  }

  Document named(Document document) const {
    document.name = subjectOf({report_.title, subject_});
    return document;
  }

  // Only a failure is told to the user; a print that was cancelled ends silently.
  static Response print(const Document& document) {
    switch (press().print(document, 1)) {
      case PrintOutcome::Printed: return Response::Completed;
      case PrintOutcome::Cancelled: return Response::Cancelled;
      case PrintOutcome::Failed: break;
    }
    alert("No se pudo imprimir el reporte.|Revise la impresora y vuelva a intentarlo.");
    return Response::Cancelled;
  }

  const ReportRun& report_;
  const bool preview_;
  Paper paper_;
  Window* window_ = nullptr;
  // Made in `start`, once the progress window is open.
  std::optional<View> view_;
  Byte percent_;
  std::string percentText_;
  std::int64_t total_ = 1;
  // Rows read, including the one that waits to be printed.
  std::int64_t processed_ = 0;
  int perTick_ = rowsPerTick;
  bool rowWaiting_ = false;
  bool printedRows_ = false;
  bool partial_ = false;
  std::string subject_;
  // Stays Cancelled unless the rows come to their end or the user accepts a partial preview.
  Response response_ = Response::Cancelled;
};

// Everything whose buffer the run may change: the report's own files, the primary file and the
// joined ones. Duplicates are possible.
FileList filesOf(const ReportRun& report) {
  FileList files = report.files;
  files.push_back(report.primary);
  for (const Join& join : report.query.joins) files.push_back(*join.file);
  return files;
}

}  // namespace

bool foundForReport(const Read& read, const DataFile& file) {
  // The exchange sets the flag and gives its old value, so only the first failure of a run shows
  // the warning.
  if (read.failed() && !std::exchange(readFailed, true)) SHOWWARNING(Warning::ReadFailed, file.label());
  return read.found();
}

// The parts "Informe", "" and "Mayo" give "Informe - Mayo", with no separator for the blank one.
std::string subjectOf(std::initializer_list<std::string_view> parts) {
  std::vector<std::string> kept;
  for (const std::string_view part : parts) {
    if (!trim(part).empty()) kept.emplace_back(trim(part));
  }
  return join(kept, " - ");
}

// PAC must already hold the patient, so it is meant to be called when a row has been read.
std::string patientSubject(Date day) { return subjectOf({PAC.NOMBRE.text(), dateText(day.number())}); }

void runReport(const ReportRun& report, Destination destination) {
  RequestScope request;
  const KeptFolder folder;
  const std::filesystem::path ini = report.iniFile.empty() ? reportSettingsFile() : report.iniFile;
  LOADREPORTTEXTS(ini, "", "Vista Previa", report.question);
  const ReportTexts& texts = reportTexts;

  bool preview = destination == Destination::Preview;
  if (destination == Destination::Ask) {
    const Answer answer = ask({.text = texts.AskPrvwDialogText,
                               .caption = texts.AskPrvwDialogTitle,
                               .sign = Sign::Question,
                               .buttons = {spanish(Answer::Yes), spanish(Answer::No), spanish(Answer::Cancel)},
                               .preferred = Answer::Yes});
    // Leaves before any buffer is kept or file opened.
    if (answer == Answer::Cancel) return;
    preview = answer == Answer::Yes;
  }

  // Declared before the open files, so it is destroyed after them: the files are released first
  // and the buffers restored last.
  const KeptBuffers buffers{filesOf(report)};
  const OpenFiles open{filesOf(report)};
  // Clears what an earlier report may have left, and must come before `prepare`, which can set it
  // again.
  readFailed = false;
  if (report.prepare) report.prepare();
  // Without this call to `complete` the request ends as not printed.
  if (!readFailed && Frame{report, preview}.run() == Response::Completed) request.complete();
}

}  // namespace cuvela
