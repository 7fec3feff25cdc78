#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cuvela/cuvela.h"
#include "dorvane/rights.h"
#include "runtime/ui/list.h"
#include "shared/dialog.h"
#include "shared/pager.h"

namespace cuvela {

/// What typing on the list does, by the first field of its order.
enum class Locator {
  None,
  FirstCharacter,  ///< walks through the records that begin with it
  Incremental,     ///< goes to the first record at or after all that has been typed
};

struct SortOrder {
  Order order;
  Locator locator = Locator::None;
  /// With several orders, the caption of the tab that chooses this one.
  std::string tab;
  /// Gives `Query::through` for the filter as it stands.
  std::function<const Key*()> through;
};

struct BrowseOptions {
  std::string caption;
  /// Without one, the list only shows and selects.
  Handler form;
  /// The first is the one it opens in.
  std::vector<SortOrder> orders{SortOrder{}};
  /// Asked again whenever the page is read anew.
  std::function<Filter()> filter;
  std::vector<Join> joins;
  /// For a wide record: the only fields that the columns and the window show of the highlighted row.
  FieldList reads;
  /// Besides the list's own and the joined ones.
  FileList files;

  /// Asked before every call of the form.
  Right rights = Right::None;
  bool canDelete = true;
  /// Whether it has "Seleccionar", which shows when it is called to select.
  bool selects = true;
  /// When called to select, it opens on the record that the buffer names by this key, rather than by the list's order.
  const Key* primedKey = nullptr;
  /// Leaves the form's buttons out of the pop-up menu.
  bool menuOnlySelects = false;
  /// Handed over before every call of the form.
  std::optional<PatientKey> patient;
  /// For a file with one record per patient: it opens the form at once, to change that record or else to insert it,
  /// and closes after an insert.
  bool opensForm = false;
  /// Shows "Agregar" only while the list is empty; the key and the menu insert all the same.
  bool insertShownOnlyWhenEmpty = false;

  /// Once the first page is on the screen.
  Handler onShown;
  /// Asked when the user asks for the form, once the highlighted record has been read; false calls nothing.
  std::function<bool(Request)> mayUpdate;
  /// Before every call of the form.
  Handler beforeForm;
  /// When the form has returned for good: the request that it was first called with, and whether it completed.
  std::function<void(Request, bool completed)> afterForm;

  /// What the list reads, as the filter stands now, in one of its orders.
  Query query(const SortOrder& order) const;
};

/// The window that lists a file a page at a time, calls its form, and, when `GlobalRequest` asks it to select, hands
/// the chosen record back in the file's buffer. Between events the buffer holds the highlighted row.
class Browse : public Dialog {
 public:
  Browse(DataFile& file, BrowseOptions options, std::vector<ListColumn> columns);

  /// Shows the list with its buttons beside it; `moreButtons` go before "Salir".
  void run(const Controls& moreButtons = {}) { runLayout(listWithButtons(moreButtons)); }
  /// Shows a layout of one's own, made with the controls below.
  void runLayout(const Control& body, const Control& footer = {});
  Control listWithButtons(const Controls& moreButtons = {}) const;

  /// Called to select, by a list that can: one without "Seleccionar" only keeps its file, whatever it is asked.
  bool selecting() const { return options_.selects && request() == Request::Select; }
  bool hasRows() const { return !pager_.rows().empty(); }
  /// Reads the highlighted record in full, as it is stored now. False when there is none, or it is gone.
  [[nodiscard]] bool pick();
  /// A button that works on the highlighted record, read in full; disabled while the list is empty.
  Control action(std::string caption, Icon icon, Handler work);
  /// Inserts, changes or deletes through the form, as the buttons do.
  void update(Request request);

  /// Reads the page again where it stands.
  void reread();
  /// After a change of filter: shows the highlighted record or, when it no longer passes, the next that does.
  void refilter();
  /// After a change of filter: shows the first page.
  void restart();
  /// Goes to the first record at or after `text` in the first field of the order, as if it had been typed.
  void locate(std::string_view text);

  const Control list;
  /// The list under the tabs of its orders.
  Control sortedList;
  const Control insertButton;
  const Control changeButton;
  const Control deleteButton;
  const Control selectButton;
  const Control exitButton;

 private:
  void appeared() override;
  ToolState toolState(Tool tool) const override;
  void toolPressed(Tool tool) override;

  Control buttonOf(Tool tool) const;
  void onListEvent(const Event& event);
  void showMenu();
  void scroll(Tool move);
  void type(const std::string& character);
  void walkTo(const std::string& character);
  void seek(std::string_view text);

  bool callForm(Request request);
  bool followForm(Request& request);
  void select();

  const SortOrder& order() const { return options_.orders[sortOrder_]; }
  Field& locatorField() const { return *order().order.key->fields().front(); }
  void openView();
  void showRecord(RowId row);
  void showPage(Status read, bool viewIsNew = true);
  void loadHighlighted();

  DataFile& file_;
  BrowseOptions options_;
  Pager pager_;
  Byte sortOrder_;
  std::string locator_;
};

}  // namespace cuvela
