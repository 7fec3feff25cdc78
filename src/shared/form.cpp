/*
 * Carries one insert, change or delete from the request to the answer. `run` checks the request
 * and opens the files, then deletes at once or prepares the record and shows the window; `accept`
 * leads through the checks to `save`, which parts into new records and changes. `original_` is the
 * baseline that `changed` compares the buffer with, and `position_` is where the record is stored,
 * row 0 standing for a new one not yet added. The last accepted values and the window's place
 * outlive the form in `memories_`.
 */
#include "shared/form.h"

#include <algorithm>
#include <utility>

#include "dorvane/patients.h"
#include "runtime/store/transaction.h"
#include "runtime/ui/screen.h"
#include "runtime/values/require.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/safe_write.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

void runIfSet(const Handler& handler) {
  if (handler) handler();
}

std::vector<KeyLabel> uniqueKeysOf(const DataFile& file) {
  std::vector<KeyLabel> keys;
  for (const Key* key : file.record().keys()) {
    if (key->unique()) keys.emplace_back(*key);
  }
  return keys;
}

// An empty tip also means that the tool is not offered here: `toolState` then leaves it to
// `Window`.
std::string_view tipWhileChanging(Tool tool) {
  switch (tool) {
    case Tool::Insert: return "Save this record and add a new one";
    case Tool::Last: return "Save changes and go to last record";
    case Tool::First: return "Save changes and go to first record";
    case Tool::PageDown: return "Save changes and page down to record";
    case Tool::PageUp: return "Save changes and page up to record";
    case Tool::Next: return "Save changes and go to next record";
    case Tool::Previous: return "Save changes and go to previous record";
    default: return {};
  }
}

}  // namespace

std::map<std::string, Form::Memory> Form::memories_;

// The order of initialisation matters. The `Dialog` base takes the request first, so `inserting`
// already works here, and `options_` must be filled before `memory_` looks up its name, since
// `options` has been moved from by then.
Form::Form(DataFile& file, FormOptions options, std::source_location where)
    : Dialog{options.caption},
      okButton{button("Aceptar", Icon::Accept, [this] { accept(); }).asDefault()},
      cancelButton{closeButton("Cancelar", Icon::Cancel)},
      file_{file},
      options_{std::move(options)},
      memory_{memories_[concat(where.file_name(), " ", file.label(), " ", options_.name)]},
      position_{inserting() ? Position{} : file.position()} {
  if (caption().empty()) setCaption(inserting() ? options_.insertCaption : options_.changeCaption);
  VCRRequest = Tool::None;
}

// An open form holds a reference into this map. Adding entries leaves it valid, but clearing does
// not, so call this only while no form exists.
void Form::forgetAll() { memories_.clear(); }

// A return before `edit` leaves the form uncompleted, so the caller is answered Cancelled, except
// after a successful delete. The placeholder of an abandoned insert goes before `afterClose`, so
// that handler does not find it. Deletes run neither `afterSave` nor `afterClose`.
void Form::run(const Control& body, const Controls& moreButtons) {
  const Buttons buttons{okButton, cancelButton};
  for (const Control& button : moreButtons) buttons.add(button);
  setContents(body, buttons);
  if (!requestAllowed()) return;

  const OpenFiles own{file_};
  const OpenFiles others{options_.files};
  if (request() == Request::Delete) return deleteRecord();
  if (inserting() && !prepareInsert()) return;
  edit();
  if (inserting() && !completed()) removePlaceholder();
  runIfSet(options_.afterClose);
  file_.release();
  // The list finds its way back by this.
  file_.setPosition(position_);
}

const Value& Form::original(const Field& field, std::source_location where) const {
  const FieldList& fields = file_.record().fields();
  const auto& found = mustFind(fields, &field, {}, where.file_name(), static_cast<int>(where.line()));
  // A snapshot keeps its values in the order of the record's fields, so the distance from the
  // first field is the index: the third field reads `original_[2]`.
  return original_[&found - fields.data()];
}

// Rights are tested first, for every kind of request. A request that is neither insert, change nor
// delete is refused without a warning.
bool Form::requestAllowed() const {
  if (options_.rights != Right::None && !ChkPass_(options_.rights, request())) return false;
  if (request() == Request::Change) return true;
  if (!inserting() && request() != Request::Delete) return false;
  if (inserting() ? options_.canInsert : options_.canDelete) return true;
  SHOWWARNING(inserting() ? Warning::InsertNotAllowed : Warning::DeleteNotAllowed);
  return false;
}

void Form::deleteRecord() {
  if (SHOWWARNING(Warning::ConfirmDelete) != Answer::Ok) return;
  do {
    const BusyCursor busy;
    file_.setPosition(position_);
    if (SAFEDELETE(file_)) return complete();
  } while (SHOWWARNING(Warning::RetryDelete) == Answer::Yes);
}

// The baseline is taken either before the key and the first values, which then count as changes,
// or after them. The numbering comes before both, so the number itself never counts. An unknown
// patient is no failure: `patient_` stays empty and `store` skips its patient check.
bool Form::prepareInsert() {
  if (options_.numberedBy && !addPlaceholder()) return false;
  if (options_.primedCountAsChanges) markUnchanged();
  if (options_.patient) {
    const PatientKey patient = handedOverPatient();
    setKey(*options_.patient, patient);
    // Some files keep only part of the key, and find no patient by it.
    const Read found = Pacientes.exists(belongsTo(PAC.patient, patient));
    if (failedAndTold(found, Pacientes)) {
      // `run` returns without reaching its own removal when this fails.
      removePlaceholder();
      return false;
    }
    if (found.found()) patient_ = patient;
  }
  runIfSet(options_.prime);
  if (!options_.primedCountAsChanges) markUnchanged();
  return true;
}

// Takes the highest number plus one, so 41 gives 42, and reads it afresh on each attempt because
// another station may have taken it. The first two failures are retried silently; the user is
// asked after the third, the sixth and so on, and any answer but Retry gives up.
bool Form::addPlaceholder() {
  Field& number = *options_.numberedBy->fields().front();
  runIfSet(options_.placeholder);
  for (int attempt = 1;; ++attempt) {
    // Within one transaction, so that no other station reads the same highest number.
    Transaction transaction{std::chrono::seconds{1}};
    number.clear();
    if (transaction.status() && file_.last({.order = *options_.numberedBy, .only = {number}}).failed()) {
      KEEPERROR();
      SHOWWARNING(Warning::ReadFailed, file_.label());
      return false;
    }
    number.assign(number.value().toDecimal() + 1);
    if (file_.add() && transaction.commit()) break;
    transaction.rollBack();
    if (attempt % 3 == 0 && SHOWWARNING(Warning::NumberingFailed) != Answer::Retry) return false;
  }
  position_ = file_.position();
  return true;
}

void Form::edit() {
  links_ = KEEPLINKS(file_);
  if (!inserting()) markUnchanged();
  if (options_.onOpen) onOpen(options_.onOpen);
  std::optional<Point> place = memory_.place;
  serve(place);
  // With `WhereFirstOpened` the place that `appeared` stored the first time stays.
  if (options_.reopens == Reopens::WhereLeft) memory_.place = place;
}

void Form::removePlaceholder() {
  if (position_.row == 0) return;
  // Resetting `position_` makes a second call harmless and keeps `run` from returning to the
  // removed row.
  file_.setPosition(std::exchange(position_, {}));
  // One that another station has filled in meanwhile is that station's record now.
  if (const Status removed = file_.remove(); removed.failed() && removed != Error::Changed) {
    SHOWWARNING(Warning::DeleteFailed, file_.label());
  }
}

void Form::accept() {
  // A step that is not set passes, but one that closes the window stops the rest even if it
  // returns true.
  const auto passes = [this](const Condition& step) { return (!step || step()) && !closing(); };
  if (passes(options_.checks) && acceptAll() && passes(options_.beforeSave) && save()) {
    // Edits given up after a failed save are asked about like any others.
    completed() ? close() : requestClose();
    if (closing()) return;
  }
  // The window stays open, so a pending toolbar move must not survive to a later close.
  VCRRequest = Tool::None;
}

/// True when the form is to close, be it saved or given up.
bool Form::save() {
  memory_.lastSaved = file_.record().snapshot();
  // The checks may have read other records through this file.
  file_.setPosition(position_);
  const bool closes = inserting() ? saveNew() : saveChange();
  if (!closes) focusFirst();
  if (!completed()) return closes;
  runIfSet(options_.afterSave);
  return true;
}

bool Form::saveNew() {
  const Status added = options_.add ? options_.add() : store();
  if (!added) {
    if (!closing()) reportFailedInsert(added);
    return false;
  }
  position_ = file_.position();
  complete();
  return true;
}

/// A patient's new record is written together with the check that the patient still has the key that it had when the
/// form opened: another station may have changed it, or deleted the patient, while the user typed.
Status Form::store() {
  // A numbered record is in the file already as its placeholder, so it is overwritten rather than
  // added twice.
  const auto write = [this] { return position_.row != 0 ? file_.put() : file_.add(); };
  if (!patient_) return write();
  Transaction transaction{std::chrono::seconds{2}};
  const Read patient = Pacientes.exists(belongsTo(PAC.patient, *patient_));
  if (!patient.found()) return patient.missing() ? setLastError(Error::NoRecord, Pacientes.label()) : Status{patient};
  RETURN_IF_ERROR(write());
  return transaction.commit();
}

// Names only the first key that proves duplicated. If none does, or the failure is of another
// kind, the general warning is shown.
void Form::reportFailedInsert(Status status) {
  if (status == Error::DuplicateKey) {
    file_.setPosition(position_);
    for (const auto& [key, label] : options_.keys.value_or(uniqueKeysOf(file_))) {
      if (!file_.duplicates(*key)) continue;
      SHOWWARNING(Warning::DuplicateKey, label.empty() ? concat(file_.prefix(), ":", key->name()) : label);
      return;
    }
  }
  SHOWWARNING(Warning::InsertFailed);
}

// An unchanged record completes without a write. After a reread the links and the baseline are
// taken anew and the form stays open. When a write fails, Yes tries again, No returns true without
// completing, so that `accept` asks to close, and any other answer returns to the form.
bool Form::saveChange() {
  while (changed()) {
    const BusyCursor busy;
    const UpdateResult result = SAFEUPDATE(file_, links_);
    position_ = file_.position();
    if (result == UpdateResult::Stored) break;
    if (result == UpdateResult::Reread) {
      links_ = KEEPLINKS(file_);
      markUnchanged();
      return false;
    }
    const Answer retry = SHOWWARNING(Warning::RetryUpdate);
    if (retry != Answer::Yes) return retry == Answer::No;
  }
  complete();
  return true;
}

void Form::appeared() {
  if (!memory_.place) memory_.place = surface().place();
}

// Yes to saving still refuses this close: the press that is sent runs `accept`, which closes the
// window itself once the record is saved.
bool Form::mayClose() {
  if (!Window::mayClose()) return false;
  if (options_.onClose == OnClose::Discard || !changed()) return true;

  if (options_.onClose == OnClose::AskToCancel) {
    if (SHOWWARNING(Warning::ConfirmCancel) == Answer::Yes) return true;
  } else if (const Answer answer = SHOWWARNING(Warning::SaveChanges); answer == Answer::No) {
    return true;
  } else if (answer == Answer::Yes) {
    // As a press of the button, so that an entry being typed in is checked first.
    send({Event::Type::Pressed, &okButton.state()});
    return false;
  }
  focusFirst();
  return false;
}

ToolState Form::toolState(Tool tool) const {
  if (tool == Tool::Ditto) return {true};
  if (inserting() && oneOf(tool, Tool::Insert, Tool::Next)) return {true, "Save record and add another"};
  if (!inserting() && !tipWhileChanging(tool).empty()) return {true, tipWhileChanging(tool)};
  return Window::toolState(tool);
}

void Form::toolPressed(Tool tool) {
  if (tool == Tool::Ditto) return ditto();
  if (tool == Tool::Help) return Window::toolPressed(tool);

  // Set before closing, because the list reads the move from here after the form is gone. An
  // unchanged record closes at once and is answered as Cancelled, with the move still pending.
  VCRRequest = tool;
  if (!inserting() && !changed()) return close();
  // The toolbar never saves what "Aceptar" could not.
  okButton.usable() ? accept() : requestClose();
  if (!closing()) VCRRequest = Tool::None;
}

// Repeats the value that the same field had in the last accepted record, or clears the field when
// there is none yet. Nothing happens unless the focused control serves this, can be edited and
// shows a field of this file.
void Form::ditto() {
  const ControlState* control = surface().focused();
  if (!control || !control->dittoServes || !control->editable() || !control->enabled()) return;
  const FieldList& fields = file_.record().fields();
  const auto field = std::ranges::find(fields, control->field);
  if (field == fields.end()) return;
  memory_.lastSaved.empty() ? (*field)->clear() : (*field)->assign(memory_.lastSaved[field - fields.begin()]);
}

}  // namespace cuvela
