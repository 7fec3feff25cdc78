/*
 * Ties a coded field to the table that explains its codes, as an entry with a search button and a
 * name, or as a drop list of the whole table. The controls of an entry share one `CodedField`,
 * which their handlers keep alive. `CodeTable` loads a row into the file's buffer, fetches just a
 * name, or calls the table's selector, which hands its choice back in the buffer's code field.
 */
#include "shared/look_up.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

/// What the controls of one look-up share.
class CodedField {
 public:
  // `name_` is built from the members, not the parameters, because `table` has been moved from; it
  // must stay declared after them.
  CodedField(Field& field, CodeTable table, LookUpOptions options)
      : field_{field}, table_{std::move(table)}, options_{std::move(options)}, name_{table_, field_} {}

  void open() { file_.emplace(FileList{table_.file}); }

  /// False when the code is unknown and the user chose no other.
  bool accept(bool editable) {
    // An unknown code opens the list only if the entry is editable; otherwise it is accepted with
    // the table's buffer cleared. A failed read is always refused.
    if (field_.blank()) {
      table_.file.clear();
    } else if (const Read read = table_.read(field_);
               failedAndTold(read, table_.file) || (read.missing() && editable && !table_.choose(field_))) {
      return false;
    }
    nameHidden_ = false;
    changed();
    return true;
  }

  void choose() {
    const bool chosen = table_.choose(field_);
    if (!chosen) {
      if (options_.cancelled == CancelledList::ClearsCode) field_.clear();
      // `CodeTable::choose` cleared the buffer before calling the list, so the row of the code
      // that remains is read back.
      tellIfFailed(table_.read(field_), table_.file);
    }
    nameHidden_ = !chosen && options_.cancelled == CancelledList::KeepsCodeHidesName;
    changed();
  }

  std::string name() const {
    if (nameHidden_) return {};
    return options_.name ? options_.name() : name_();
  }

 private:
  void changed() {
    name_.forget();  // the list may have renamed it
    if (options_.onChange) options_.onChange();
  }

  Field& field_;
  CodeTable table_;
  LookUpOptions options_;
  std::optional<OpenFiles> file_;
  CodeName name_;
  bool nameHidden_ = false;
};

}  // namespace

Read CodeTable::read(const Value& wanted) const {
  const Read read = file.get(is(code, wanted));
  if (!read.found()) file.clear();
  return read;
}

Read CodeTable::nameOf(const Value& wanted, std::string& shown) const {
  Value found;
  const Read read = file.peek(name, is(code, wanted), found);
  shown = read.found() ? found.toText() : "";
  return read;
}

// The current code is handed to the selector through the buffer. When it is cancelled, `field`
// keeps its value but the earlier row is no longer in the buffer.
bool CodeTable::choose(Field& field) const {
  file.clear();
  code.assign(field);
  if (!call(Request::Select, selector)) return false;
  field.assign(code);
  return true;
}

CodeName::CodeName(CodeTable table, const Field& code)
    : state_{std::make_shared<State>(State{std::move(table), code})} {}

// Reads only when the code differs from the last one named. The code is noted before the read, so
// a failure leaves the name empty and is not repeated at each display, until the code changes or
// `forget` is called.
std::string CodeName::operator()() const {
  State& state = *state_;
  if (state.named != state.code.value()) {
    state.named = state.code.value();
    state.name.clear();
    if (!state.code.blank()) tellLaterIfFailed(state.table.nameOf(state.code, state.name), state.table.file);
  }
  return state.name;
}

LookUp::LookUp(std::string prompt, Field& field, Picture picture, CodeTable table, LookUpOptions options) {
  // Copied out first, since `options` is moved into the shared object below.
  const int nameWidth = options.nameWidth;
  const bool buttonOnly = options.buttonOnly;
  const auto coded = std::make_shared<CodedField>(field, std::move(table), std::move(options));
  code = entry(std::move(prompt), field, std::move(picture)).onOpen([coded] { coded->open(); });
  // Captures a copy of the control rather than `this`, so the handler does not depend on the
  // `LookUp` object.
  code.onAccept([coded, code = code] {
    if (!coded->accept(code.state().editable())) code.focus();
  });
  chooser = button("", Icon::Search, [coded] { coded->choose(); }).tip("Buscar");
  name = display("", [coded] { return coded->name(); }).width(nameWidth);
  if (buttonOnly) {
    add(display(code.caption(), [] { return ""; }));  // only for its prompt
    code.hide();
  }
  for (const Control& part : {code, chooser, name}) add(part);
}

Control tableList(std::string prompt, Field& field, CodeTable table, Unlisted unlisted) {
  const Control list = dropList(std::move(prompt), field);
  if (unlisted == Unlisted::Refused) {
    list.onAccept([list, &field] {
      // An empty field is refused too, unless a row holds that value.
      const auto listed = [&](const Choice& row) { return row.value == field.value(); };
      // Marked as a refused entry is, so that whoever does not see the focus sees why nothing was saved; choosing an
      // entry accepts it again and clears the mark.
      list.state().refused = std::ranges::none_of(list.state().choices, listed);
      if (list.state().refused) list.focus();
    });
  }
  return list.onOpen([list, table] {
    const OpenFiles open{table.file};
    // The rows are read through the table's own buffer, which may hold a record in use. Buffer and
    // position are put back before the result is tested, so a failed read restores them too.
    const Snapshot before = table.file.record().snapshot();
    const Position place = table.file.position();
    std::vector<Choice> rows;
    const Status read = table.file.forEach({.memos = Memos::Skip, .only = {table.code, table.name}}, [&] {
      rows.push_back({concat(table.name), table.code});
    });
    table.file.record().restore(before);
    table.file.setPosition(place);
    if (!read) {
      SHOWWARNING(Warning::ReadFailed, table.file.label());
      return list.window().close();
    }
    // Sorted by caption, not code; rows with equal keys keep the order in which they were read.
    std::ranges::stable_sort(rows, {}, [](const Choice& row) { return sortKey(row.caption); });
    list.choices(std::move(rows));
  });
}

}  // namespace cuvela
