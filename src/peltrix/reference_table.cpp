/*
 * Runs the list and the form that the reference tables share, each table being described by a
 * ReferenceTable. browseTable completes the description, builds the sort orders and columns from
 * it and runs the list, which calls updateRecord to edit a record. Saves go through passesChecks;
 * both saves and deletes use inUse to protect codes that other files hold.
 */
#include "peltrix/reference_table.h"

#include <algorithm>

#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

// Limits the width on screen, not the text: a name with picture "s100" is shown 50 wide.
constexpr int widestName = 50;

void fillDefaults(KeyColumn& column, std::string_view heading) {
  if (column.heading.empty()) column.heading = heading;
  // A text field 30 wide gets "s30".
  if (column.picture.empty())
    column.picture = column.field().textual() ? concat("s", column.field().type().width) : "n_5b";
}

int widthOf(const KeyColumn& column) { return std::min(Picture{column.picture}.width(), widestName); }

ListColumn columnOf(const KeyColumn& key) { return column(key.heading, key.field(), key.picture).width(widthOf(key)); }

Control entryOf(const KeyColumn& key) { return entry(key.heading + ":", key.field(), key.picture).width(widthOf(key)); }

SortOrder orderOf(const KeyColumn& column) { return {column.key, Locator::Incremental, "Por " + column.heading}; }

/// Reports the first file that holds the code, or in which it could not look.
bool inUse(const ReferenceTable& table, const Value& code) {
  // The search stops at the first file that doesn't answer with a plain "missing", so at most one
  // warning appears. A failed read counts as in use, because the code can't be shown to be free.
  return std::ranges::any_of(table.uses, [&](const Use& use) {
    const OpenFiles open{use.file};
    const Read found = use.file.exists(is(use.field, code));
    if (!found.missing()) SHOWWARNING(found.found() ? Warning::HasChildren : Warning::ReadFailed, use.file.label());
    return !found.missing();
  });
}

bool keepsCodeInUse(Form& form, const ReferenceTable& table) {
  Field& code = table.code.field();
  // New records and unchanged codes return before any file is searched. Otherwise the original
  // code is the one looked for, since that is what other records hold: when 5 is changed to 8, the
  // search is for 5.
  if (form.inserting() || form.original(code) == code.value() || !inUse(table, form.original(code))) return true;
  // Puts the saved code back, so the user can still save the other changes. The refusal carries no
  // text because inUse has shown the warning.
  code.assign(form.original(code));
  return form.refuse(code);
}

bool passesChecks(Form& form, const ReferenceTable& table) {
  // The table's own checks come last and can rely on the code and the name being filled in.
  return filledIn(form, table.code.field(), table.code.heading) &&
         filledIn(form, table.name.field(), table.name.heading) && keepsCodeInUse(form, table) &&
         (!table.checks || table.checks(form));
}

void updateRecord(const ReferenceTable& table) {
  Form form{table.file,
            {.insertCaption = table.caption + " - Agregando Registro",
             .changeCaption = table.caption + " - Modificando Registro",
             .onClose = OnClose::AskToSave,
             .prime = table.prime,
             .checks = [&] { return passesChecks(form, table); }}};
  // A record in use can't be deleted; the warning is shown and the form doesn't run.
  if (form.request() == Request::Delete && inUse(table, table.code.field())) return;

  const Control code = entryOf(table.code).enable(form.inserting() || table.recodable);
  if (table.onCode) code.onEdit(table.onCode);
  const Rows rows{code, entryOf(table.name)};
  for (const Control& row : table.moreRows ? table.moreRows(form) : Controls{}) rows.add(row);
  form.run(rows);
}

}  // namespace

bool filledIn(Form& form, const Field& field, std::string_view name) {
  return !field.blank() || form.refuse(field, concat("Complete el campo ", name, "."));
}

// The table is taken by value because its blank headings and pictures are filled in here. The
// form's callback refers to this copy, which lives until the list has closed.
void browseTable(ReferenceTable table) {
  // The defaults must be in place before the orders and columns are built, as those copy the
  // headings and pictures.
  fillDefaults(table.code, "Código");
  fillDefaults(table.name, "Nombre");

  std::vector orders{orderOf(table.name), orderOf(table.code)};
  // The order placed first is the one the list opens with. The columns aren't affected: code, then
  // name.
  if (table.opensByCode) std::ranges::reverse(orders);
  std::vector columns{columnOf(table.code), columnOf(table.name)};
  columns.insert(columns.end(), table.moreColumns.begin(), table.moreColumns.end());

  Browse browse{table.file,
                {.caption = table.caption,
                 .form = [&] { updateRecord(table); },
                 .orders = orders,
                 .joins = table.joins,
                 .primedKey = &table.code.key},
                columns};
  browse.insertButton.caption(table.addCaption);
  browse.run();
}

}  // namespace cuvela
