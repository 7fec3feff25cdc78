/*
 * Lists the special billing modules, narrowed by coverage and patient type, with extra options
 * that depend on the choice. The controls write coverage_ and type_, but these narrow the list
 * only while byCoverage_ and byType_ are set; filter() and the choice of key read those flags, so
 * a change shows after browse_.refilter(). The update checks are bound to variables outside the
 * class, which showOptions() clears when it hides them.
 */
#include "centres/tariff_complement.h"
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "peltrix/tables.h"
#include "shared/browse.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

// Any value other than the two named plans reads as "Indiferente", so the column has a text for
// every record.
std::string planName(ModulePlan plan) {
  switch (plan) {
    case ModulePlan::Obligatory: return "Obligatorio";
    case ModulePlan::Voluntary: return "Voluntario";
    default: return "Indiferente";
  }
}

class TariffList {
 public:
  explicit TariffList(Coverage coverage) {
    coverage_ = coverage;
    type_ = ModulePlan::Either;
  }

  void run() {
    // A coverage that the table lacks stays in the entry, but filters nothing.
    browse_.onOpen([this] {
      const Read coverage = tables::coverages().read(coverage_);
      // A failed read differs from a coverage that isn't there: it is reported and closes the
      // list, while a missing coverage merely leaves the filter off.
      if (failedAndTold(coverage, Mutuales)) return browse_.close();
      byCoverage_ = coverage.found();
    });
    browse_.runLayout(Rows{
        Line{typeOptions_.onEdit([this] { applyFilter(); })},
        Line{coverageLookUp_, button("Filtrar", Icon::Search, [this] { applyFilter(); }),
             button("Ver Todos", Icon::Search, [this] { showAll(); })},
        Line{check("Actualizar Importes Paciente Voluntario", ActualizaVoluntario),
             check("Actualizar Módulos Apross-Cosppra", ActualizaCosppra),
             check("Actualizar Módulos Ministerio de Salud ", ActualizaMinisterio),
             check("Actualiza Inluir Salud ", ActualizaIncluirSalud)}
            .shownWhen([this] { return propagationShown_; }),
        Line{button("Actualizar Módulos Osecac (26)", Icon::Change, [this] { complement(); }),
             check("Historiar Valores al Agregar / Modificar", HistoriarValores).onEdit(explainHistory)}
            .shownWhen([this] { return complementShown_; }),
        browse_.listWithButtons(),
    });
  }

 private:
  static void explainHistory() {
    notice(
        "Al chequear este item cada vez que Ud. ingrese |un nuevo registro o bien modifique alguno existente|se "
        "guardará en otro campo el valor actual existente a los |efectos de ser utilizado posteriormente, por "
        "ejemplo|cuando se deben realizar complementos por diferencia|de facturación, donde el sistema calculará la "
        "|diferencia a facturar restando al valor vigente|el histórico e introduciendo dicho resultado en |el campo "
        "correspondiente para facturar");
  }

  // With both flags off the filter stays empty and every module shows; with both on, a module has
  // to match the coverage and the type.
  Filter filter() const {
    Filter shown;
    if (byCoverage_) shown &= is(MOD.Cobertura, coverage_);
    if (byType_) shown &= is(MOD.TipoPac, type_);
    return shown;
  }

  // Coverage::None and ModulePlan::Either stand for "no restriction", so OSECAC with Either
  // filters by coverage alone.
  void applyFilter() {
    byCoverage_ = coverage_ != Coverage::None;
    byType_ = type_ != ModulePlan::Either;
    showOptions();
    browse_.refilter();
  }

  // Only the coverage entry is emptied. type_ keeps its value with its flag off, so the next
  // applyFilter() narrows by that type again.
  void showAll() {
    byCoverage_ = byType_ = false;
    coverage_ = Coverage::None;
    browse_.refilter();
  }

  // byCoverage_ is left as it was: if the list is already narrowed by coverage, it moves to the
  // new one at once, otherwise it waits for applyFilter().
  void coverageChosen() {
    showOptions();
    browse_.refilter();
  }

  /// The propagation checks go with APROSS's obligatory modules; the complement once OSECAC has shown.
  void showOptions() {
    propagationShown_ = coverage_ == coverage::Apross && type_ == ModulePlan::Obligatory;
    if (!propagationShown_) {
      // A check that goes out of sight is also unticked, so no update stays switched on where the
      // user can't see it.
      for (Byte* flag : {&ActualizaVoluntario, &ActualizaCosppra, &ActualizaMinisterio, &ActualizaIncluirSalud}) {
        *flag = 0;
      }
    }
    // Set here and never reset, so the complement options stay visible after the user moves on to
    // another coverage.
    if (coverage_ == coverage::Osecac) complementShown_ = true;
  }

  void complement() {
    // The button can still be on screen under another coverage, so the coverage is tested again at
    // the moment of pressing.
    if (coverage_ != coverage::Osecac) {
      return notice("Este proceso solo es realizable sobre la cobertura OSECAC(26) ...");
    }
    complementTariffs(browse_, coverage_);
  }

  // Declaration order matters: the controls and browse_ below are initialised with the fields
  // above them.
  Coded<Coverage> coverage_;
  Coded<ModulePlan> type_;
  bool byCoverage_ = false;
  bool byType_ = false;
  bool propagationShown_ = false;
  bool complementShown_ = false;

  const Control typeOptions_ = options(
      "", type_,
      {{"Obligatorio", ModulePlan::Obligatory}, {"Voluntario", ModulePlan::Voluntary}, {"Todos", ModulePlan::Either}});
  const LookUp coverageLookUp_{
      "Cobertura:", coverage_, "n4b", tables::coverages(), {.nameWidth = 40, .onChange = [this] { coverageChosen(); }}};

  // The coverage key is chosen by a function because byCoverage_ changes while the list is open;
  // without a coverage filter there is no key to follow.
  Browse browse_{Modulos,
                 {.caption = "Modulos Especiales de Facturación",
                  .form = UPDMODULOS,
                  .orders = {{{}, Locator::None, {}, [this] { return byCoverage_ ? &MOD.KeyCobertura : nullptr; }}},
                  .filter = [this] { return filter(); },
                  .files = {AliasModulos, Mutuales},
                  .onShown = [this] { typeOptions_.focus(); }},
                 {
                     column("Cobertura", MOD.Cobertura, "n_4"),
                     column("Modulo", MOD.MODULO, "s2"),
                     column("Nomenclador", MOD.CODIGO, "p#.##.##.##p").under("Código"),
                     column("Cod. Dist.", MOD.CODIGODISTANCIA, "p#.##.##.##p").under("Código"),
                     column("Concepto", MOD.CONCEPTO, "s255").width(50),
                     column("Importe", MOD.IMPORTE, "n-15.2"),
                     column(" Distancia", MOD.VALORDISTANCIA, "n-15.2"),
                     column("Desde", MOD.DESDEKM, "n6.2").under("Kilómetros"),
                     column("Hasta", MOD.HASTAKM, "n6.2").under("Kilómetros"),
                     column("Tipo Paciente", 11, [] { return planName(MOD.TipoPac); }),
                 }};
};

}  // namespace

// The plan is the caller's, and no filter uses it: the list starts on every plan.
void ABMMODULOS(ModulePlan /*plan*/, Coverage coverage) { TariffList{coverage}.run(); }

}  // namespace cuvela
