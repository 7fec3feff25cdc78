#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "cuvela/cuvela.h"
#include "dorvane/patient_link.h"
#include "dorvane/rights.h"
#include "shared/dialog.h"
#include "shared/relations.h"

namespace cuvela {

/// What a form does when it is left with changes that are not saved.
enum class OnClose { Discard, AskToCancel, AskToSave };

enum class Reopens { WhereLeft, WhereFirstOpened };

/// How the warning about a duplicate names a unique key.
struct KeyLabel {
  /// By its prefix and name unless a label is given.
  KeyLabel(const Key& key, std::string label = {}) : key{&key}, label{std::move(label)} {}
  const Key* key;
  std::string label;
};

struct FormOptions {
  /// For every request; without it, one of the next two.
  std::string caption;
  std::string insertCaption = "Agregando Registro";
  std::string changeCaption = "Modificando Registro";
  /// Tells apart forms that share a source file and a data file, so that each has its own last record and place.
  std::string name;

  Right rights = Right::None;
  bool canInsert = true;
  bool canDelete = true;
  /// Besides the form's own.
  FileList files;
  /// The keys tested after a duplicate, in order; by default every unique one.
  std::optional<std::vector<KeyLabel>> keys;
  /// A key of one field. A new record takes its highest value plus one and is added at once, to be removed again
  /// unless it is saved.
  const Key* numberedBy = nullptr;
  /// What a numbered new record is added with besides its number, for other stations to see.
  Handler placeholder;
  /// A new record gets the key that its list handed over into these fields.
  const PatientLink* patient = nullptr;
  OnClose onClose = OnClose::Discard;
  Reopens reopens = Reopens::WhereLeft;

  // In the order in which they run.

  /// Gives a new record its first values.
  Handler prime;
  /// Whether those values, and the patient key handed over, count as changes, so that leaving an untouched new record
  /// asks first.
  bool primedCountAsChanges = false;
  /// Once the controls exist, before the window appears.
  Handler onOpen;
  /// The checks of "Aceptar", before the accept-all pass; false stops.
  Condition checks;
  /// After that pass; false stops.
  Condition beforeSave;
  /// Adds the new record, in place of a plain add. The form reports a failure, unless this has closed it.
  std::function<Status()> add;
  /// After the record has been added, changed or accepted unchanged.
  Handler afterSave;
  /// After the window has closed, saved or not; the files are still open.
  Handler afterClose;
};

/// The window that inserts, changes or deletes the record in a file's buffer, as `GlobalRequest` asks. It answers in
/// `GlobalResponse` and leaves a toolbar move in `VCRRequest`.
class Form : public Dialog {
 public:
  Form(DataFile& file, FormOptions options, std::source_location where = std::source_location::current());

  /// Serves the request. "Aceptar", "Cancelar" and `moreButtons` go under the body.
  void run(const Control& body, const Controls& moreButtons = {});

  bool inserting() const { return request() == Request::Insert; }
  /// Whether the record differs from what it was when the form opened.
  bool changed() const { return file_.record().snapshot() != original_; }
  /// What one of its fields held then. A field of another record stops the program, at the place that asked.
  const Value& original(const Field& field, std::source_location where = std::source_location::current()) const;
  /// Makes the record as it is now the one that changes are counted from.
  void markUnchanged() { original_ = file_.record().snapshot(); }
  /// Where the record is stored, whatever else has been read through its file since.
  const Position& position() const { return position_; }

  /// What "Aceptar" does: the checks, the accept-all pass and the save.
  void accept();

  const Control okButton;
  const Control cancelButton;

  /// Forgets every form's last saved record and place.
  static void forgetAll();

 private:
  struct Memory {
    Snapshot lastSaved;
    std::optional<Point> place;
  };

  ToolState toolState(Tool tool) const override;
  void toolPressed(Tool tool) override;
  void appeared() override;
  bool mayClose() override;

  bool requestAllowed() const;
  void deleteRecord();
  bool prepareInsert();
  bool addPlaceholder();
  void edit();
  void removePlaceholder();
  bool save();
  bool saveNew();
  Status store();
  bool saveChange();
  void reportFailedInsert(Status status);
  void ditto();

  static std::map<std::string, Memory> memories_;

  DataFile& file_;
  FormOptions options_;
  Memory& memory_;
  Position position_;
  /// The patient whose new record this is.
  std::optional<PatientKey> patient_;
  Links links_;
  Snapshot original_;
};

}  // namespace cuvela
