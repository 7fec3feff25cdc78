/*
 * Keeps a postal code, the order among its localities and the displayed name in step. The
 * callbacks of the three controls share one Locality through a shared_ptr, so it lives as long as
 * any of them. open() comes first: it opens Ciudad and notes which code the stored order belongs
 * to.
 */
#include "centres/locality.h"

#include <memory>
#include <optional>

#include "dorvane/reference.h"
#include "peltrix/peltrix.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

class Locality {
 public:
  Locality(Field& postalCode, Field& order, bool namedAtOnce)
      : postalCode_{postalCode}, order_{order}, named_{namedAtOnce} {}

  void open() {
    file_.emplace(FileList{Ciudad});
    orderBelongsTo_ = postalCode_.value();
  }

  /// False when the code is unknown and the user chose no other.
  bool accept() {
    named_ = true;
    if (postalCode_.blank()) return true;
    // An order means something only with the code it was chosen for. If 5000 with order 3 is
    // retyped as 5001, order 3 could name an unrelated locality, so the old pair is tried only
    // while the code is unchanged.
    if (postalCode_.value() == orderBelongsTo_) {
      const Read same = Ciudad.exists(pair());
      if (failedAndTold(same, Ciudad)) return false;
      if (same.found()) return true;
    }
    const Read first =
        Ciudad.first({.order = CIU.KeyOrdenCodPostal, .where = is(CIU.CODPOSTAL, postalCode_), .memos = Memos::Skip});
    if (failedAndTold(first, Ciudad)) return false;
    if (first.found()) {
      take();
      return true;
    }
    return choose();
  }

  void pressed() {
    named_ = true;
    // Leaving the list without a choice clears the code here, while after accept() the typed code
    // stays and gets the focus back.
    if (!choose()) postalCode_.clear();
  }

  std::string name() {
    if (!named_) return {};
    const std::pair shown{postalCode_.value(), order_.value()};
    // The file is read only when the pair changes. A missing or failed read is remembered too, as
    // an empty name, so repeated calls don't read again.
    if (namedPair_ != shown) {
      namedPair_ = shown;
      Value found;
      const Read read = postalCode_.blank() ? Read{Error::NoRecord} : Ciudad.peek(CIU.LOCALIDAD, pair(), found);
      name_ = read.found() ? found.toText() : "";
      tellLaterIfFailed(read, Ciudad);
    }
    return name_;
  }

 private:
  Filter pair() const { return is(CIU.CODPOSTAL, postalCode_) && is(CIU.ORDEN, order_); }

  bool choose() {
    Ciudad.clear();
    CIU.CODPOSTAL.assign(postalCode_);
    if (!call(Request::Select, CIUDAD)) return false;
    take();
    return true;
  }

  void take() {
    postalCode_.assign(CIU.CODPOSTAL);
    order_.assign(CIU.ORDEN);
    orderBelongsTo_ = postalCode_.value();
    namedPair_.reset();  // the list may have renamed it
  }

  Field& postalCode_;
  Field& order_;
  std::optional<OpenFiles> file_;
  Value orderBelongsTo_;
  bool named_;
  std::optional<std::pair<Value, Value>> namedPair_;
  std::string name_;
};

}  // namespace

LocalityLookUp::LocalityLookUp(std::string prompt, Field& postalCode, Field& order, Picture picture, Named named) {
  const auto locality = std::make_shared<Locality>(postalCode, order, named == Named::AtOnce);
  code = entry(std::move(prompt), postalCode, std::move(picture)).onOpen([locality] { locality->open(); });
  // The control is captured by value, so the callback doesn't depend on where the LocalityLookUp
  // itself is kept.
  code.onAccept([locality, code = code] {
    if (!locality->accept()) code.focus();
  });
  chooser = button("", Icon::Search, [locality] { locality->pressed(); }).tip("Buscar");
  name = display("", [locality] { return locality->name(); }).width(40);
  for (const Control& part : {code, chooser, name}) add(part);
}

}  // namespace cuvela
