/*
 * Lets the user fill in one special billing record, held in the global PAC3, on a sheet of tabs.
 * The sheet's buttons call back into the form object, which in turn hands the sheet to the billing
 * functions for layout, changes and checks. Opening puts the patient's key from GLO into the
 * record and reads its coverage before the tabs are laid out.
 */
#include "billing/billing_types.h"
#include "billing/sheet.h"
#include "cuvela/cuvela.h"
#include "dorvane/billing.h"
#include "dorvane/centres.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "shared/form.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

using billing::Page;
using billing::Sheet;

auto& r = PAC3;

// Each text brings its own separator, as it is joined straight to the patient's name; another type
// adds nothing.
std::string dialysisOf(DialysisType type) {
  switch (type) {
    case DialysisType::Dpca: return " - DPCA";
    case DialysisType::Haemodialysis: return " - HEMODIÁLISIS";
    case DialysisType::Dpa: return " - DPA";
    case DialysisType::Haemodiafiltration: return " - HEMODIAFILATRACIÓN";
    default: return "";
  }
}

class SpecialBillingForm {
 public:
  void run() { form_.run(sheet_.body()); }

 private:
  static void prime() {
    r.TipoPac = 1;
    r.FacturaAdicionales = 0;
    r.TratamientoMensual = 1;
  }

  void open() {
    sheet_.header.caption(concat("Paciente: ", clip(PAC.NOMBRE.text()), dialysisOf(PAC.TipoDialisis)));
    if (form_.inserting()) billing::primeNewRecord(static_cast<int>(GLO.NroMutual.toInteger()));
    Page& general = sheet_.page(1);
    for (const Field* treatment :
         {&r.RetiroCateter, &r.TratamientoMensual, &r.ColocacionCateter, &r.RecolocacionCateter}) {
      general[*treatment].hide();
    }
    // After the copy was taken, so that sessions that differ from the patient's count as a change.
    r.CodigoMutual.assign(GLO.NroMutual.value());
    r.NroAfiliado.assign(GLO.NroAfiliado.value());
    r.CodCentro = GLO.Cuenta;
    r.SesionesPrescriptas = SesionesPrescriptasActual;
    r.Letra = GLO.Letra.text();

    // The search value is taken from MUT itself, so CODIGO is set first. MedioModulo below comes
    // from this read, and a failed read closes the form before any layout.
    MUT.clear();
    MUT.CODIGO = r.CodigoMutual;
    const Read coverage = Mutuales.get(MUT.KeyCodigoMutual);
    if (failedAndTold(coverage, Mutuales)) return form_.close();
    if (coverage.missing()) {
      notice("SE HA PRODUCIDO UN ERROR AL LOCALIZAR LA COBERTURA...");
      halt("the coverage of a special billing record is missing");
    }
    if (MUT.MedioModulo == 1 && form_.inserting()) r.FacturaAdicionales = 0;
    billing::applyLayout(sheet_, form_.inserting());
    billing::followChanges(sheet_);
  }

  // Keeps the field and its concept string in step: without a choice the string is hidden and the
  // field cleared. ModuloAdicional alone keeps its value then; it is told apart by address, so
  // callers must pass the record's own field.
  void chooseModule(Page& page, Field& module) {
    const bool chosen = call(Request::Select, [] { ABMMODULOS(r.TipoPac, r.CodigoMutual); });
    const Control meaning = page.conceptOf(module);
    if (chosen) {
      module.assign(MOD.MODULO.value());
      meaning.caption(MOD.CONCEPTO.text()).show();
      return;
    }
    meaning.hide();
    if (&module != &r.ModuloAdicional) module.clear();
    page[module].focus();
  }

  // On the tab of BillingType::Ten, 3 ambulance sessions open nothing while AmbulanciaEnPeriodo is
  // 0; on another tab they are enough.
  void showAmounts(int tab) {
    const bool called =
        r.SesionesAmbulancia > 0 && (tab != pageOf(sheet_, BillingType::Ten).number || r.AmbulanciaEnPeriodo == 1);
    if (called) WINMONTOSAMBULANCIA();
  }

  static bool beforeSave() {
    billing::beforeSaving();
    return true;
  }

  // Declared before form_, whose callbacks use it, so it is built first and destroyed last.
  Sheet sheet_{[this](Page& page, Field& module) { chooseModule(page, module); },
               [this](int tab) { showAmounts(tab); }};
  Form form_{PacModul,
             {// The right of the request's own operation, asked at every call.
              .rights = Right::SpecialBilling,
              .files = {AliasPacientes, CtrlWeb, Modulos, Mutuales, Pacientes},
              .keys = {{{PAC3.KeyMutualAfiCentro, "PAC3:KeyMutualAfiCentro"}}},
              .reopens = Reopens::WhereFirstOpened,
              .prime = prime,
              .onOpen = [this] { open(); },
              .checks = [this] { return billing::ValidarFacturacionEspecial(sheet_); },
              .beforeSave = beforeSave,
              .afterSave = billing::afterSaving}};
};

}  // namespace

void UPDMODESPCIAL() { SpecialBillingForm{}.run(); }

}  // namespace cuvela
