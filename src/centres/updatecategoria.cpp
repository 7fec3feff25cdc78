/*
 * Edits one category of a coverage: accepting the coverage brings up its name and, while the
 * category is still 0, gives it the next number. The form works on the CAT buffer, and the
 * numbering searches through an alias so that the record being edited is not disturbed. A zero
 * amount has to be confirmed before the save.
 */
#include "centres/locality.h"
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "peltrix/tables.h"
#include "shared/form.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

/// A new category of a coverage follows its highest one. A number typed before the coverage stays.
void NUMBERCATEGORY() {
  if (CAT.CATEGORIA != 0 || CAT.Cobertura == Coverage::None) return;
  AliasCategorias.clear();
  const Read last = AliasCategorias.last(
      {.order = ALI10.CodCobertura, .where = is(ALI10.Cobertura, CAT.Cobertura), .only = {ALI10.CATEGORIA}});
  // A failed read leaves the category at 0, so the next change of coverage tries again. Finding no
  // category is not a failure and goes on.
  if (failedAndTold(last, AliasCategorias)) return;
  // A last category of 7 gives 8; a coverage without categories gives 1.
  CAT.CATEGORIA = (last.found() ? int{ALI10.CATEGORIA} : 0) + 1;
}

class CategoryForm {
 public:
  // The choosers are placed here because form_, declared after coverage_, does not exist yet while
  // coverage_ is built.
  void run() {
    coverage_.code.tip("Codigo de Mutuales");
    const LocalityLookUp locality{"Localidad:", CAT.LOCALIDAD, CAT.OrdenCodPostal, "n_4b",
                                  LocalityLookUp::Named::OnceAccepted};
    // Clerks key the codes; the look-up buttons come last.
    coverage_.chooser.after(form_.cancelButton);
    locality.chooser.after(coverage_.chooser);
    form_.run(Rows{
        coverage_,
        Row{entry("Código Categoría:", CAT.CATEGORIA, "n4b"), entry("Descripcion:", CAT.DESCRIPCION, "s60")},
        locality,
        entry("Monto:", CAT.MONTO, "n-13.2b"),
    });
  }

 private:
  bool checks() {
    if (CAT.MONTO != 0) return true;
    // A Yes lets the zero through and skips the refusal; any other answer refuses the amount.
    return confirm("No ha Ingresado Monto alguno..|Desea Continuar ?", "ATENCION !!", Answer::Yes) ||
           form_.refuse(CAT.MONTO);
  }

  /// A category opens with its codes alone; the names come as the codes are accepted.
  std::string coverageName() const { return coverageAccepted_ ? named_() : std::string{}; }

  bool coverageAccepted_ = false;
  const CodeName named_{tables::coverages(), CAT.Cobertura};
  const LookUp coverage_{"Cobertura:",
                         CAT.Cobertura,
                         "n_5b",
                         tables::coverages(),
                         {.nameWidth = 40,
                          .name = [this] { return coverageName(); },
                          .onChange =
                              [this] {
                                coverageAccepted_ = true;
                                NUMBERCATEGORY();
                              }}};
  Form form_{CateAfi,
             {.files = {AliasCategorias, Ciudad, Mutuales},
              .keys = {{{CAT.KeyCateCober, "Por Categoría-Mutual"}}},
              .reopens = Reopens::WhereFirstOpened,
              .prime = [] { CAT.OrdenCodPostal = 1; },
              .checks = [this] { return checks(); }}};
};

}  // namespace

void UPDATECATEGORIA() { CategoryForm{}.run(); }

}  // namespace cuvela
