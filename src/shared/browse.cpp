/*
 * Shows a file as a list, one page at a time, and runs the form that inserts, changes or deletes
 * its records. List events, the toolbar and the pop-up menu lead to scroll, locate or update;
 * these move pager_, and showPage turns its rows into cells and loads the highlighted one back
 * into the file's buffer. openView has to run before the pager locates or rereads, since it sets
 * the page size and asks the filter again. The listed rows come without memos, so pick reads the
 * whole record before work on it.
 */
#include "shared/browse.h"

#include "runtime/ui/screen.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

using Type = Event::Type;

constexpr int longestLocator = 30;

std::string_view tipOf(Tool tool) {
  switch (tool) {
    case Tool::Insert: return "Insert a new Record";
    case Tool::Last: return "Go to the Last Page";
    case Tool::First: return "Go to the First Page";
    case Tool::PageDown: return "Go to the Next Page";
    case Tool::PageUp: return "Go to the Prior Page";
    case Tool::Next: return "Go to the Next Record";
    case Tool::Previous: return "Go to the Prior Record";
    default: return {};
  }
}

}  // namespace

Query BrowseOptions::query(const SortOrder& order) const {
  return {.order = order.order,
          .where = filter ? filter() : Filter{},
          .joins = joins,
          .memos = Memos::Skip,
          .only = reads,
          .through = order.through ? order.through() : nullptr};
}

// changeButton and deleteButton pass no work to action, because update calls pick itself and the
// record would otherwise be read twice.
Browse::Browse(DataFile& file, BrowseOptions options, std::vector<ListColumn> columns)
    : Dialog{options.caption},
      list{listBox(std::move(columns), [this](const Event& event) { onListEvent(event); })},
      sortedList{list},
      insertButton{button("&Agregar", Icon::Add, [this] { update(Request::Insert); })},
      changeButton{action("&Cambiar", Icon::Change, {}).onAccept([this] { update(Request::Change); })},
      deleteButton{action("&Borrar", Icon::Delete, {}).onAccept([this] { update(Request::Delete); })},
      selectButton{action("&Seleccionar", Icon::Select, [this] { select(); }).asDefault()},
      exitButton{closeButton("Salir")},
      file_{file},
      options_{std::move(options)},
      pager_{file} {
  const auto offer = [](const Control& button, bool offered) { button.show(offered).enable(offered); };
  offer(insertButton, bool{options_.form});
  offer(changeButton, bool{options_.form});
  offer(deleteButton, options_.form && options_.canDelete);
  offer(selectButton, selecting());
  if (options_.insertShownOnlyWhenEmpty) insertButton.shownWhen([this] { return !hasRows(); });

  if (options_.orders.size() > 1) {
    std::vector<Choice> tabs;
    // Each tab's value is the number of tabs before it, 0, 1 and so on, which is the index that
    // order() uses.
    for (const SortOrder& order : options_.orders) tabs.push_back({order.tab, tabs.size()});
    sortedList = Rows{tabBar(sortOrder_, tabs).onEdit([this] { refilter(); }), list};
  }
  onActivate([this] { reread(); });
}

Control Browse::listWithButtons(const Controls& moreButtons) const {
  const Sidebar buttons{insertButton, changeButton, deleteButton, selectButton};
  for (const Control& button : moreButtons) buttons.add(button);
  buttons.add(stretch());
  buttons.add(exitButton);
  return Columns{sortedList, buttons};
}

void Browse::runLayout(const Control& body, const Control& footer) {
  FileList files = options_.files;
  files.emplace_back(file_);
  for (const Join& join : options_.joins) files.emplace_back(*join.file);
  const OpenFiles open{files};
  Window::run(body, footer);
}

Control Browse::action(std::string caption, Icon icon, Handler work) {
  Control control = button(std::move(caption), icon, {}).enabledWhen([this] { return hasRows(); });
  if (!work) return control;
  return control.onAccept([this, work = std::move(work)] {
    if (pick()) work();
  });
}

void Browse::appeared() {
  list.focus();
  openView();
  if (!selecting()) {
    showPage(pager_.locate({}));
  } else if (options_.primedKey) {
    // A key that finds nothing gives row 0, and showRecord then opens on the first page; a failed
    // read closes the window.
    const Read primed = file_.get(*options_.primedKey, Memos::Skip);
    if (primed.failed()) return showPage(primed, false);
    showRecord(primed.found() ? file_.position().row : 0);
  } else if (!order().order.key) {
    // In record order there is no value to prime: the list starts at the record that the caller read last.
    showRecord(file_.position().row);
  } else {
    showPage(pager_.locate(pager_.view().placeOfKey()));
  }
  if (options_.opensForm) post([this] { update(hasRows() ? Request::Change : Request::Insert); });
  if (options_.onShown && !closing()) post(options_.onShown);
}

// The page

void Browse::openView() {
  pager_.setSize(surface().rowsThatFit(list.state()));
  pager_.setQuery(options_.query(order()));
}

void Browse::reread() {
  openView();
  showPage(pager_.reread());
}

void Browse::refilter() {
  locator_.clear();
  // The row is taken before showRecord asks the filter again, while the old page still stands.
  showRecord(hasRows() ? pager_.rows()[pager_.current()].position.row : 0);
}

void Browse::restart() {
  locator_.clear();
  showRecord(0);
}

/// Puts a record at the top of the page; shows the first page when there is no such record.
void Browse::showRecord(RowId row) {
  openView();
  // Row 0 stands for no record and counts as missing, not as failed, so it brings no warning.
  const Read read = row != 0 ? file_.reget(row) : Read{Error::NoRecord};
  if (read.failed()) return showPage(read, false);
  showPage(pager_.locate(read.found() ? pager_.view().placeOfRecord(row) : Place{}));
}

// After a failure the list is emptied and a warning shown. The window stays open when the view was
// newly opened, and closes when `viewIsNew` is false.
void Browse::showPage(Status read, bool viewIsNew) {
  if (!read) pager_.clear();
  // Loading the rows reads; a failed read is reported with its own error.
  const ErrorState error = lastError();  // NOLINT(performance-unnecessary-copy-initialization)

  ListState& shown = list.state().list;
  shown.rows.clear();
  for (const View::Row& row : pager_.rows()) {
    // The columns take their cells from the buffers, so each row is loaded there first;
    // loadHighlighted then replaces the last one loaded.
    pager_.view().load(row);
    std::vector<Cell>& cells = shown.rows.emplace_back();
    cells.reserve(shown.columns.size());
    for (const ListColumn& column : shown.columns) cells.push_back(column.cell());
  }
  shown.scrollBar = pager_.full();
  shown.thumb = pager_.thumb();
  loadHighlighted();
  if (read) return;

  (void)setLastError(error);
  if (viewIsNew) return void(SHOWWARNING(Warning::ViewFailed));
  SHOWWARNING(Warning::ReadFailed, file_.label());
  close();
}

void Browse::loadHighlighted() {
  list.state().list.current = pager_.current();
  if (hasRows()) return pager_.view().load(pager_.rows()[pager_.current()]);
  file_.clear();
  for (const Join& join : options_.joins) join.file->clear();
}

bool Browse::pick() {
  if (!hasRows()) return false;
  const Read read = file_.reget(pager_.rows()[pager_.current()].position.row, options_.joins);
  // The record has gone since the page was read, so the page is read again to drop its row.
  if (read.missing()) reread();
  if (read.failed()) showPage(read, false);
  return read.found();
}

// The list's events

void Browse::onListEvent(const Event& event) {
  switch (event.type) {
    case Type::Scrolled: return scroll(event.valueAs<Tool>());
    case Type::RowClicked:
      // A click below the last row changes nothing: with 5 rows shown, indexes from 5 up are
      // ignored.
      if (event.valueAs<int>() >= std::ssize(pager_.rows())) return;
      pager_.highlight(event.valueAs<int>());
      locator_.clear();
      return loadHighlighted();
    case Type::DoubleClicked: return toolPressed(selecting() ? Tool::Select : Tool::Change);
    case Type::Commanded: return toolPressed(event.valueAs<Tool>());
    case Type::MenuAsked: return showMenu();
    case Type::Typed: return type(event.value.toText());
    case Type::Erased:
      // left cuts by characters, so "MUÑ" becomes "MU". The copy is needed because locate assigns
      // to locator_, into which the view points.
      if (!locator_.empty()) locate(std::string{left(locator_, length(locator_) - 1)});
      return;
    case Type::Resized:
      if (surface().rowsThatFit(list.state()) != pager_.size()) reread();
      return;
    default: return;
  }
}

void Browse::scroll(Tool move) {
  locator_.clear();
  showPage(pager_.move(move), false);
}

void Browse::showMenu() {
  std::vector<MenuItem> items;
  const auto add = [&](Tool tool) {
    items.push_back({buttonOf(tool).caption(), [this, tool] { toolPressed(tool); }, {}, toolState(tool).enabled});
  };
  if (options_.form && !options_.menuOnlySelects) {
    add(Tool::Insert);
    add(Tool::Change);
    if (options_.canDelete) add(Tool::Delete);
    if (options_.selects) items.emplace_back();
  }
  if (options_.selects) add(Tool::Select);
  if (const MenuItem* chosen = items.empty() ? nullptr : surface().popUp(items)) chosen->action();
}

void Browse::type(const std::string& character) {
  if (!hasRows()) return;
  if (order().locator == Locator::Incremental && length(locator_) < longestLocator) locate(locator_ + character);
  if (order().locator == Locator::FirstCharacter && character != " ") walkTo(character);
}

// Each press of the same letter goes one match further. With Álvaro, Ana and Blas, "a" on Álvaro
// moves to Ana; pressed again it meets Blas, which does not match, and seek returns to Álvaro.
void Browse::walkTo(const std::string& character) {
  const auto highlightedMatches = [&] {
    loadHighlighted();
    return sortKey(left(concat(locatorField()), 1)) == sortKey(character);
  };
  if (highlightedMatches()) {
    const RowId from = pager_.rows()[pager_.current()].position.row;
    scroll(Tool::Next);
    // An unchanged row means that the list was already at its end, so the search starts over
    // rather than stop here.
    if (!hasRows() || (highlightedMatches() && pager_.rows()[pager_.current()].position.row != from)) return;
  }
  seek(character);
}

void Browse::locate(std::string_view text) {
  locator_ = left(text, longestLocator);
  seek(text);
}

// The order must have a key, since locatorField follows its pointer. The text overwrites that
// field in the buffer until showPage loads a listed row again.
void Browse::seek(std::string_view text) {
  openView();
  locatorField().assign(text);
  showPage(pager_.locate(pager_.view().placeOfKey(1)));
}

// The buttons and the toolbar

Control Browse::buttonOf(Tool tool) const {
  switch (tool) {
    case Tool::Insert: return insertButton;
    case Tool::Change: return changeButton;
    case Tool::Delete: return deleteButton;
    case Tool::Select: return selectButton;
    default: return {};
  }
}

ToolState Browse::toolState(Tool tool) const {
  if (const Control button = buttonOf(tool)) return {button.state().wantsEnabling(), tipOf(tool)};
  return tool == Tool::Locate || !tipOf(tool).empty() ? ToolState{true, tipOf(tool)} : Window::toolState(tool);
}

void Browse::toolPressed(Tool tool) {
  if (!toolState(tool).enabled) return;
  if (const Control button = buttonOf(tool)) return press(button);
  if (tool == Tool::Locate) return list.focus();
  tool == Tool::Help ? Window::toolPressed(tool) : scroll(tool);
}

// Runs after pick, through action, so the caller finds the full record in the buffer.
void Browse::select() {
  complete();
  close();
}

// The rights are asked before anything is read; mayUpdate comes after pick so that it can look at
// the full record.
void Browse::update(Request request) {
  const Request first = request;
  list.focus();
  if (options_.rights != Right::None && !ChkPass_(options_.rights, request)) return;
  if (request != Request::Insert && !pick()) return;
  if (options_.mayUpdate && !options_.mayUpdate(request)) return;

  bool completed = false;
  do {
    completed = callForm(request);
    // Groups as (completed and not a delete) ? showRecord : reread. After a completed insert or
    // change the record goes to the top of the page; a delete or a cancelled form keeps the page
    // where it stands.
    completed&& request != Request::Delete ? showRecord(file_.position().row) : reread();
  } while (!closing() && followForm(request));
  // A move can be left over when the loop ends on a refused right or a record that is gone, and it
  // must not carry over to the next form.
  VCRRequest = Tool::None;
  if (options_.afterForm) options_.afterForm(first, completed);
  if (options_.opensForm && first == Request::Insert) close();
}

bool Browse::callForm(Request request) {
  // Clearing comes before the hand-over and beforeForm, so whatever they put in the buffer stays.
  if (request == Request::Insert) file_.clear();
  if (options_.patient) handOver(*options_.patient);
  if (options_.beforeForm) options_.beforeForm();
  return call(request, options_.form);
}

/// Makes the toolbar move that the form left; true when the form is to be called again.
bool Browse::followForm(Request& request) {
  const Tool move = VCRRequest;
  if (move == Tool::None) return false;
  // Whatever the move, leaving an insert by the toolbar starts another insert.
  if (request == Request::Insert) return true;
  if (move == Tool::Insert) {
    request = Request::Insert;
    // update asked the right for the earlier request, so the insert needs its own check.
    return options_.rights == Right::None || ChkPass_(options_.rights, request);
  }
  scroll(move);
  // Leaving a change with Next, say, opens the form again on the next record; with no record to
  // read, the loop ends.
  return pick();
}

}  // namespace cuvela
