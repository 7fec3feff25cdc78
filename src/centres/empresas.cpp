/*
 * Lists the companies in the order of EMP.KeyEmpresa, with an entry below that moves the list to
 * the name typed.
 */
#include "cuvela/cuvela.h"
#include "dorvane/reference.h"
#include "shared/browse.h"

namespace cuvela {
namespace {

class CompanyList {
 public:
  void run() {
    browse_.runLayout(Rows{
        browse_.listWithButtons(),
        // Below the list and its buttons, but keyed right after the list.
        entry("Empresa:", wanted_, "s50").onEdit([this] { find(); }).after(browse_.list),
    });
  }

 private:
  void find() {
    // An empty entry leaves the list and the focus where they are; after a search the focus goes
    // to the list.
    if (wanted_.blank()) return;
    browse_.locate(clip(wanted_));
    browse_.list.focus();
  }

  Name<50> wanted_;
  Browse browse_{
      Empresas,
      {.caption = "Empresas", .orders = {{EMP.KeyEmpresa, Locator::Incremental}}, .primedKey = &EMP.KeyCodigo},
      {column("Cod.", EMP.CODIGO, "n2"), column("Empresa", EMP.EMPRESA, "s50")}};
};

}  // namespace

void EMPRESAS() { CompanyList{}.run(); }

}  // namespace cuvela
