/*
 * Arranges the controls of the special billing form by the billing type in MUT and, for types 2,
 * 3, 4, 8 and 10, by the coverage code in PAC3. The layouts are tables of coverage groups whose
 * steps are closures; applyLayout picks the table, shows the tab of the type and runs the first
 * matching group. Steps read the record, patient and coverage globals when they run, so those must
 * be loaded first. Some steps also write to the record, so a layout can change data as well as the
 * screen. Order matters, since a later step overrides an earlier one.
 */
#include "billing/layouts.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dorvane/billing.h"
#include "dorvane/centres.h"
#include "dorvane/globals.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "shared/warnings.h"

namespace cuvela::billing {
namespace {

/// What a layout works on: the sheet, and the one tab of the billing type.
struct Scene {
  // Needed besides the page by steps that reach past the type's own tab, as coverage 5320 does
  // when it also shows page 3.
  Sheet& sheet;
  Page& page;
  // True while a new record is being entered. onInsert tests it, so that starting values do not
  // overwrite what a saved record holds.
  bool inserting;
};

using Step = std::function<void(Scene&)>;
using Steps = std::vector<Step>;

/// Coverages and what their layout does, in order. The first group that names the coverage applies.
struct Group {
  std::vector<int> coverages;
  Steps steps;
};

bool names(const Group& group, int coverage) { return std::ranges::count(group.coverages, coverage) > 0; }

// Both ends are included: range(7330, 7349) gives 20 codes. When first is greater than last the
// list is empty, and a group with it matches no coverage.
std::vector<int> range(int first, int last) {
  std::vector<int> codes;
  for (int code = first; code <= last; ++code) codes.push_back(code);
  return codes;
}

// The patient, as the layouts tell patients apart.

bool peritoneal() { return oneOf(TipoDialisisActual, DialysisType::Dpca, DialysisType::Dpa); }
bool acute() { return PAC.Tipo == PatientType::Acute; }
bool chronicOrInTransit() { return oneOf(PAC.Tipo, PatientType::Chronic, PatientType::InTransit); }
// Reads the type on the patient's record, whereas peritoneal goes by TipoDialisisActual, which
// FACTESPECIAL sets from its argument. When the two differ, both tests can hold at once, or
// neither.
bool onHaemodialysis() { return PAC.TipoDialisis == DialysisType::Haemodialysis; }

// Steps.

/// Shows the field's control, with its prompt, under a new caption and picture when they are given.
Step show(const Field& field, std::string caption = {}, std::string picture = {}) {
  // The field is kept by reference and the texts by value, because the step sits in a table long
  // after this call has ended. Only fields that live as long as the program, such as those of
  // PAC3, may be passed.
  return [&field, caption = std::move(caption), picture = std::move(picture)](Scene& scene) {
    const Control control = scene.page[field];
    // An empty text means unchanged, so a step cannot be used to blank a caption or a picture.
    if (!caption.empty()) control.caption(caption);
    if (!picture.empty()) control.picture(picture);
    control.show();
  };
}

// For rows that change the picture and keep the caption, which show can only express with an empty
// first text.
Step showPicture(const Field& field, std::string picture) { return show(field, {}, std::move(picture)); }

Step hide(std::initializer_list<std::reference_wrapper<const Field>> fields) {
  // The array behind an initializer list is gone once the calling expression ends, so the
  // addresses of the fields are copied into a vector that the step owns.
  std::vector<const Field*> hidden;
  for (const Field& field : fields) hidden.push_back(&field);
  return [hidden](Scene& scene) {
    for (const Field* field : hidden) scene.page[*field].hide();
  };
}

Step hide(const Field& field) {
  return [&field](Scene& scene) { scene.page[field].hide(); };
}

/// Changes the caption and leaves the control shown or hidden as it is.
Step retitle(const Field& field, std::string caption) {
  return [&field, caption = std::move(caption)](Scene& scene) { scene.page[field].caption(caption); };
}

// For texts that belong to no field and are reached by their name on the page. Without a text the
// caption stays as it was; 5320 shows "acute only" that way, while acuteOnlyBlock gives the same
// string a caption.
Step showString(std::string name, std::string text = {}) {
  return [name = std::move(name), text = std::move(text)](Scene& scene) {
    const Control string = scene.page.named(name);
    if (!text.empty()) string.caption(text);
    string.show();
  };
}

Step hideString(std::string name) {
  return [name = std::move(name)](Scene& scene) { scene.page.named(name).hide(); };
}

/// The module entry and the button that looks its module up.
Step showModule(const Field& module) {
  return [&module](Scene& scene) {
    scene.page[module].show();
    scene.page.lookUp(module).show();
  };
}

// The button without its entry. The row of Iosfa uses it and shows the entry in a later step of
// its own.
Step showLookUpButton(const Field& module) {
  return [&module](Scene& scene) { scene.page.lookUp(module).show(); };
}

Step hideModule(const Field& module) {
  return [&module](Scene& scene) {
    scene.page[module].hide();
    scene.page.lookUp(module).hide();
  };
}

// The search uses the TipoPac held in the record at that moment, so a row that sets TipoPac must
// do so before this step.
Step lookUpConcept(const Field& module) {
  return [&module](Scene& scene) { showConcept(scene.page, module); };
}

/// Shows the option with only these of its radios, each under its caption when one is given.
Step showRadios(const Field& field, std::vector<Choice> radios) {
  return [&field, radios = std::move(radios)](Scene& scene) {
    const Control option = scene.page[field];
    option.show();
    for (const Choice& radio : radios) {
      const Control button = option.choice(radio.value).show();
      if (!radio.caption.empty()) button.caption(radio.caption);
    }
  };
}

// Writes to the record, not to the control, each time the layout runs. On a change it replaces the
// stored value too, unless it is wrapped in onInsert. Steps further down the same row already see
// the new value.
Step set(Field& field, Value value) {
  return [&field, value = std::move(value)](Scene&) { field.assign(value); };
}

Step onInsert(Step step) {
  return [step = std::move(step)](Scene& scene) {
    if (scene.inserting) step(scene);
  };
}

// The condition is tested when the step runs, not when the table is built, so it follows the
// current record and whatever earlier steps have set. With no second list, a condition that fails
// does nothing.
Step when(std::function<bool()> holds, Steps then, Steps otherwise = {}) {
  return [holds = std::move(holds), then = std::move(then), otherwise = std::move(otherwise)](Scene& scene) {
    for (const Step& step : holds() ? then : otherwise) step(scene);
  };
}

void run(const Steps& steps, Scene& scene) {
  for (const Step& step : steps) step(scene);
}

/// Runs the first group that names the coverage; false when none does.
bool runGroup(const std::vector<Group>& groups, Scene& scene) {
  // Groups are matched on the coverage code of the billing record, while the billing type that
  // chose the table comes from MUT.
  const auto group = std::ranges::find_if(groups, [](const Group& each) { return names(each, PAC3.CodigoMutual); });
  if (group == groups.end()) return false;
  run(group->steps, scene);
  return true;
}

/// Shows the tab of the coverage's billing type and hides every other.
Scene showOnly(Sheet& sheet, bool inserting) {
  // The own page is recognised by its address, so its tab alone is shown. The Scene returned holds
  // references to the sheet and that page and must not outlive them. The controls inside the page
  // are not touched here.
  Page& own = sheet.pageOf(MUT.TipoFacturacion);
  for (Page& page : sheet.pages()) page.tab.show(&page == &own);
  return {sheet, own, inserting};
}

// Shorthands of the fields that the tables name most.

auto& r = PAC3;
// These steps hold the address of the field, not its value, so one object can serve several tables
// and each run works on the record then loaded.
const Step showKms = show(r.KMS);
const Step hideKms = hide(r.KMS);
// A list of four steps, ready to be a whole branch of when or onPeritoneal. Its counterpart
// hideTreatments is a single step, so it can stand inside a row but needs braces to serve as a
// branch.
const Steps showTreatments{show(r.TratamientoMensual), show(r.ColocacionCateter), show(r.RetiroCateter),
                           show(r.RecolocacionCateter)};
const Step hideTreatments = hide({r.TratamientoMensual, r.ColocacionCateter, r.RetiroCateter, r.RecolocacionCateter});
// ParqueSalud and 5005 test the value chosen here: with 2, inter-urban, they show the kilometres,
// and with anything else they hide them.
const Step urbanRadios = showRadios(r.TipoPac, {{"URBANO", 1}, {"INTER-URBANO", 2}});

// Billing type 2.

/// The check, its label and the sessions of a patient who only bills acute dialysis.
const Steps acuteOnlyBlock{
    show(r.FacturaAdicionales),
    showString("acute only", " El paciente SOLO factura Diálisis Agudas - NO FACTURA DIALISIS NORMALES"),
    show(r.SesionesAdicionales, "Total Sesiones por Diálisis Agudas:"),
};

// Wraps the three steps of the block into one, so that it takes a single place in a row.
Step acuteOnly() {
  return [](Scene& scene) { run(acuteOnlyBlock, scene); };
}

// The static table is built on the first call and reused afterwards. That works because its steps
// hold addresses and conditions, not values of the record that was loaded at the time.
const std::vector<Group>& typeTwoFirstStage() {
  static const std::vector<Group> groups{
      {{24}, {urbanRadios, show(r.Transporte, "El paciente NO factura transporte"), showKms}},
      {{coverage::ParqueSalud},
       {show(r.Transporte, "No incluir transporte"), show(r.NroOrden, "Total Ses.Traslados:", "@n_2b"), urbanRadios,
        show(r.CodigoAutorizacion, "Código Habilitación (Diálisis):", "@n_10b"),
        show(r.NombreProfesional, "Matricula Profesional Efector", "@p##########pb"),
        show(r.NroSucursal, "Código Habilitación(Traslados):", "@S20"), hide(r.SesionesAdicionales),
        show(r.CateterDobleLumen, "Facturar Cateter DOBLE LUMEN y colocación"),
        when([] { return r.TipoPac == 2; }, {showKms}, {hideKms})}},
      {{5005},
       {when([] { return r.TipoPac == 2; }, {showKms}, {hideKms}), show(r.Transporte, "No incluir transporte"),
        show(r.NroOrden, "Total Ses.Traslados:", "@n_2b"), urbanRadios, hide(r.SesionesAdicionales)}},
      {{5006},
       {when([] { return acute() && onHaemodialysis(); }, {show(r.CateterHemodialisis)}),
        when(peritoneal, {show(r.VulnerableGeoReferenciado, "Ext./Rec.de cateter simultánea")}), urbanRadios,
        show(r.CateterDobleLumen, "Paciente Crónico Pediátrico"), show(r.Pediatrico),
        hide({r.SesionesAdicionales, r.Transporte})}},
      {{5361, 5313},
       {showKms, hide({r.TipoPac, r.Pediatrico, r.SesionesAdicionales, r.Transporte}), show(r.AmbulanciaEnPeriodo),
        show(r.SesionesAmbulancia), show(r.SesionesNoAmbulancia),
        when([] { return r.CodigoMutual == 5313; }, {show(r.Transporte, "El Paciente NO factura transporte")})}},
      {{5302}, {hide(r.TipoPac), showKms, acuteOnly(), show(r.Transporte, "El Paciente NO factura transporte")}},
      {{5318, 5303, 5321, 5359},
       {show(r.Transporte, "Facturar bajo módulo con transporte"), showKms, hide({r.TipoPac, r.Pediatrico}),
        acuteOnly()}},
      {{5320},
       {[](Scene& scene) { scene.sheet.page(3).tab.show(); }, hide(r.TipoPac),
        show(r.Transporte, "No incluir transporte"), showKms, show(r.NombreProfesional, "Prestador:"),
        show(r.MatriculaPrescriptor, "MP Prestador:"), show(r.FacturaAdicionales), showString("acute only"),
        show(r.SesionesAdicionales, "Total Sesiones por Diálisis Agudas:"),
        when([] { return oneOf(PAC.TipoDialisis, DialysisType::Dpca, DialysisType::Dpa); },
             {show(r.CateterDobleLumen, "DIALISIS PERITONEAL AGUDA - CICLADORA O ICODEXTRINA"),
              when([] { return r.CateterDobleLumen == 1; },
                   {show(r.CateterHemodialisis, "El paciente es DPCA/DPA - agudo internado")})},
             {hide({r.CateterDobleLumen, r.CateterHemodialisis}), set(r.CateterDobleLumen, 0),
              set(r.CateterHemodialisis, 0)}),
        show(r.SesionesNoAmbulancia, "Cantidad Sesiones traslado PACIENTE COVID-19:"),
        show(r.SesionesAmbulancia, "Cantidad sesiones efectuadas como PACIENTE COVID-19:"),
        show(r.AmbulanciaEnPeriodo, "Paciente infectado con COVID-19")}},
  };
  return groups;
}

/// A row of the second stage, which hides the patient type as every such row but the internment's does.
Group row(std::vector<int> coverages, Steps steps) {
  // Placed in front, so a step of the row itself that showed the patient type would still win.
  steps.insert(steps.begin(), hide(r.TipoPac));
  return {std::move(coverages), std::move(steps)};
}

/// What the treatment checks become on peritoneal dialysis; elsewhere the first stage has hidden them already.
Step onPeritoneal(Steps steps) { return when(peritoneal, std::move(steps)); }

// The two registration fields carry the admission and discharge dates here, as their captions say.
// The last step takes back what applies only to an internment: with TipoPac 1 it hides the
// transfer type and both dates and stores 0 in TipoTraslado. It must stay after the steps that
// show those fields, or they would reappear.
const Steps internment{
    showRadios(r.TipoPac, {{"Ambulatorio", 1}, {"Internado", 2}}),
    show(r.TipoTraslado),
    show(r.FechaAutorizada),
    show(r.MatriculaEfector, "FECHA DE INGRESO DE LA INTERNACION: "),
    show(r.MatriculaPrescriptor, "FECHA DE EGRESO DE LA INTERNACION: ", "@d17b"),
    show(r.CodigoAutorizacion),
    show(r.Transporte, "El paciente posee traslado INTER-URBANO"),
    when([] { return r.TipoPac == 1; },
         {hide({r.TipoTraslado, r.MatriculaEfector, r.MatriculaPrescriptor}), set(r.TipoTraslado, 0)}),
};

const std::vector<Group>& typeTwoSecondStage() {
  const Step paediatric = show(r.Pediatrico, "PACIENTE PEDIATRICO");
  const Step forFiscalNote = show(r.FacturaIVA);
  // The rows that use this hide Transporte, so a new record gets 1 without the user seeing the
  // field, and a change keeps the stored value. 7307 differs because it sets 0 first: an insert
  // ends with 1 and a change with 0.
  const Step transportOnInsert = onInsert(set(r.Transporte, 1));
  // This and the next step only change a caption. Whether the control is visible was settled
  // earlier, when layoutOfTypeTwo showed the treatment checks for peritoneal dialysis or hid them,
  // so on other dialysis the new caption stays on a hidden control.
  const Step implant = retitle(r.ColocacionCateter, "Módulo Implante Catéter Peritoneal");
  const Step simultaneous = retitle(r.ColocacionCateter, "Extracción y Recolocación de Cateter Simultánea");
  // Take 5363 with an acute patient: row hides the patient type, then the kilometres are hidden
  // and stored as 0, and Transporte is hidden. For other patients the same row shows the
  // kilometres and Transporte and stores nothing.
  static const std::vector<Group> groups{
      row({5360}, {hideKms, show(r.Transporte, "No incluir transporte"), hideTreatments,
                   show(r.MatriculaPrescriptor, "MP Prestador:")}),
      row({5363, 5364, 5370}, {when(acute, {hideKms, set(r.KMS, 0), hide(r.Transporte)},
                                    {showKms, show(r.Transporte, "No incluir transporte")})}),
      row({5366, 5369}, {show(r.Transporte, "El Paciente NO factura transporte"), hideTreatments}),
      row({7306}, {hideKms, hide(r.Transporte),
                   onPeritoneal({hide({r.ColocacionCateter, r.RetiroCateter, r.RecolocacionCateter})})}),
      row({7307}, {hideKms, hide(r.Transporte), set(r.Transporte, 0), transportOnInsert,
                   retitle(r.RetiroCateter, "Periodo Entrenamiento Mod.2"),
                   retitle(r.ColocacionCateter, "Preparación y Colocación de Cateter"),
                   retitle(r.RecolocacionCateter, "Módulo Implante Diálisis Peritoneal"),
                   show(r.CodigoAutorizacion, "Número de Emisión de Orden:"), show(r.InterrumpioTratamiento),
                   show(r.VulnerableGeoReferenciado, "Control Mensual Mod. 3"), forFiscalNote}),
      row({7308}, {hideKms, hide(r.Transporte), transportOnInsert, paediatric, implant,
                   onPeritoneal({hide(r.RetiroCateter)}), show(r.FechaAutorizada)}),
      row({7309}, {hide(r.Transporte), transportOnInsert, when(onHaemodialysis, {paediatric}), simultaneous}),
      row({7310}, {showKms, hide(r.Transporte)}),
      row({7311, 7312}, {hideKms, hide(r.Transporte), transportOnInsert, implant,
                         onPeritoneal({hide({r.RetiroCateter, r.RecolocacionCateter})})}),
      row({7314}, {hideKms, hide(r.Transporte), transportOnInsert, paediatric}),
      row({7315}, {show(r.Transporte, "El paciente NO factura transporte")}),
      row({7317, 7318}, {showKms, show(r.Transporte, "El Paciente NO factura Traslados"),
                         onInsert(set(r.Transporte, 0)), simultaneous}),
      row({7319}, {showKms, hide(r.Transporte), paediatric}),
      row({7320, 7321, 7322}, {hideKms, hide(r.Transporte), forFiscalNote}),
      row({7323}, {showKms, show(r.Transporte, "El Paciente NO factura transporte"), forFiscalNote}),
      row({7327}, {hideKms, hide(r.Transporte)}),
      row({7324, 7325, 7328, 7329},
          {showKms, show(r.Transporte, "El paciente NO factura transporte"), paediatric,
           when([] { return r.CodigoMutual == 7329; }, {retitle(r.RetiroCateter, "Ext.y Recol.de cateter")})}),
      row(range(7330, 7349), {showKms, hide(r.Transporte), paediatric}),
      row({7350}, {showKms, show(r.Transporte, "El paciente NO factura transporte")}),
      row({7351, 7352}, {showKms, hide(r.Transporte), paediatric}),
      {{5001, 5002}, internment},
  };
  return groups;
}

// Works in layers, each able to override the one before: the treatment checks, the extras that
// MUT.OtroDatoB1 turns on, the first stage, the second stage and last the FacturaIVA check. For
// 5006 with OtroDatoB1 at 1, the extras show SesionesAdicionales and the first stage hides it
// again.
void layoutOfTypeTwo(Sheet& sheet, bool inserting) {
  Scene scene = showOnly(sheet, inserting);
  run({when(peritoneal, showTreatments, {hideTreatments}),
       when([] { return MUT.OtroDatoB1 == 1; }, {show(r.SubIndiceCobertura), acuteOnly()})},
      scene);
  // The result is not used, because the second stage is tried whether or not a first-stage group
  // matched.
  runGroup(typeTwoFirstStage(), scene);
  // A coverage with no second-stage row, even if the first stage names it, gets the kilometres
  // when MUT.OtroDecimal1 is not 0. Coming after the first stage, this overrides a hideKms there,
  // such as that of 5005 when TipoPac is not 2.
  if (!runGroup(typeTwoSecondStage(), scene) && MUT.OtroDecimal1 != 0) showKms(scene);
  // Applies to any coverage of type 2, in addition to the rows that show the field through
  // forFiscalNote.
  if (MUT.FacturaIVA == 1) show(r.FacturaIVA)(scene);
}

// Billing type 3.

const std::vector<Group>& typeThree() {
  // TipoPac is set first because the concept lookups at the end of each row search by it. The
  // first row shows the fields of its three coverages and then hides those that IncluirSalud does
  // without, so that condition must follow them. VulnerableGeoReferenciado has several controls on
  // this page, picked by position: the first for that row, the second for Iosfa, which therefore
  // needs at least two.
  static const std::vector<Group> groups{
      {{coverage::MinisterioDeSalud, 60, coverage::IncluirSalud},
       {set(r.TipoPac, 1),
        showModule(r.Modulo),
        showModule(r.ModuloSinDistancia),
        show(r.SinDistancia),
        show(r.SesionesSinDistancia),
        show(r.FechaAutorizada),
        show(r.Transporte),
        show(r.NroValidacionWeb),
        [](Scene& scene) { scene.page.all(r.VulnerableGeoReferenciado)[0].show(); },
        show(r.TrasladoAmbulancia),
        show(r.ImporteAmbulancia),
        show(r.CampoPorLasDudas),
        when([] { return r.SinDistancia == 1; }, {show(r.SoloInternado)}),
        show(r.AmbulanciaEnPeriodo),
        show(r.SesionesAmbulancia),
        show(r.MatriculaPrescriptor),
        showString("ambulance note"),
        when([] { return r.CodigoMutual == coverage::IncluirSalud; },
             {hide({r.NroValidacionWeb, r.SinDistancia, r.SesionesSinDistancia, r.TrasladoAmbulancia,
                    r.ImporteAmbulancia, r.CampoPorLasDudas}),
              hideModule(r.ModuloSinDistancia), hideString("ambulance note")}),
        lookUpConcept(r.Modulo),
        lookUpConcept(r.ModuloSinDistancia)}},
      {{coverage::Iosfa},
       {set(r.TipoPac, 1), showKms, showLookUpButton(r.Modulo), show(r.Pediatrico), show(r.ColocacionCateter),
        show(r.RetiroCateter), show(r.RecolocacionCateter), show(r.FacturaIVA), show(r.CateterHemodialisis),
        [](Scene& scene) { scene.page.all(r.VulnerableGeoReferenciado)[1].show(); },
        show(r.Transporte, "Traslado Cx Vascular incluye asistencia de Enfermeria x Km."), show(r.NroOrden),
        show(r.Modulo), show(r.TrasladoAmbulancia), show(r.ImporteAmbulancia), lookUpConcept(r.Modulo)}},
  };
  return groups;
}

// Billing type 4.

const std::vector<Group>& typeFour() {
  // 6002 stores 0 in TipoPac and 5702 stores 2, on a change as well as on an insert, while Osecac
  // leaves it alone. For 5702 RecolocacionCateter is shown whatever the dialysis, and the other
  // three treatment checks only on peritoneal dialysis.
  static const std::vector<Group> groups{
      {{6002}, {set(r.TipoPac, 0), showKms, show(r.Transporte)}},
      {{5702},
       {set(r.TipoPac, 2), showKms, show(r.AmbulanciaEnPeriodo), show(r.SesionesAmbulancia),
        show(r.SesionesNoAmbulancia), show(r.RecolocacionCateter),
        onPeritoneal({show(r.TratamientoMensual), show(r.ColocacionCateter), show(r.RetiroCateter),
                      show(r.SoloInternado), show(r.SesionesSinDistancia)}),
        show(r.SinDistancia), show(r.SubIndiceCobertura), show(r.TrasladoAmbulancia), show(r.ModuloSinDistancia),
        show(r.VulnerableGeoReferenciado), show(r.Transporte), show(r.NroOrden)}},
      {{coverage::Osecac}, {showKms, show(r.Pediatrico), onPeritoneal(showTreatments)}},
  };
  return groups;
}

// Billing type 8.

const std::vector<Group>& typeEight() {
  // The first row hides TratamientoMensual and shows it again on peritoneal dialysis, so these two
  // steps cannot change places; for acute patients its last step takes back the two fields about
  // chronic internment. In the row of 41, the ambulance dates are shown and then hidden again
  // unless TipoTraslado is 1.
  static const std::vector<Group> groups{
      {{5701, 5704},
       {set(r.TipoPac, 2), hide({r.TratamientoMensual, r.ColocacionCateter, r.RetiroCateter}),
        show(r.RecolocacionCateter, "El paciente factura Acceso Vascular Transitorio"),
        retitle(r.KMS, "Kms.distantes entre el domicilio del Paciente y el RADIO URBANO (SOLO DE IDA):"),
        show(r.VulnerableGeoReferenciado, "NO REALIZÓ PRÁCTICAS AMBULATORIAS"),
        show(r.SinDistancia, "El paciente se dializó como CRÓNICO INTERNADO"),
        show(r.SesionesSinDistancia, "Cantidad sesiones efectuadas como Crónico Internado: "), show(r.Transporte),
        showPicture(r.NroOrden, "@n_2b"), show(r.TrasladoAmbulancia), show(r.SubIndiceCobertura),
        onPeritoneal({show(r.TratamientoMensual)}), hide(r.FacturaAdicionales),
        when(acute, {hide({r.SinDistancia, r.SesionesSinDistancia})})}},
      {{7304},
       {show(r.FacturaAdicionales), show(r.CampoPorLasDudas),
        show(r.Transporte, "Facturar bajo módulo con transporte - SOLO PACIENTES URBANOS"),
        onPeritoneal(showTreatments)}},
      {{25},
       {show(r.NroOrden, "Total Ses.Traslados:", "@n_2b"), show(r.Transporte), show(r.Pediatrico),
        hide(r.FacturaAdicionales), onPeritoneal(showTreatments)}},
      {{41},
       {show(r.TipoTraslado), showString("Tipo de Alta:"), show(r.AmbulanciaDesde), show(r.AmbulanciaHasta),
        show(r.SesionesAdicionales), show(r.SesionesAmbulancia), hide(r.FacturaAdicionales),
        when([] { return r.TipoTraslado == 1; }, {}, {hide({r.AmbulanciaDesde, r.AmbulanciaHasta})}),
        when([] { return oneOf(PAC.TipoDialisis, DialysisType::Haemodialysis, DialysisType::Haemodiafiltration); },
             {show(r.VulnerableGeoReferenciado), show(r.Transporte), show(r.NroOrden)}),
        onPeritoneal({show(r.TratamientoMensual)})}},
  };
  return groups;
}

// Billing type 10.

/// The patient step that 7301, 7313 and 7316 share.
const Step chronicSteps = when(chronicOrInTransit,
                               {when(onHaemodialysis, {show(r.FacturaPorSesion)}), set(r.Pediatrico, 0),
                                show(r.Transporte), showModule(r.Modulo), lookUpConcept(r.Modulo)},
                               {when([] { return acute() && onHaemodialysis(); }, {show(r.Pediatrico)})});

const std::vector<Group>& typeTen() {
  // chronicSteps, used by the last three rows, stores 0 in Pediatrico for chronic and in-transit
  // patients and shows them the module. An acute patient on haemodialysis gets Pediatrico to fill
  // in instead, and any other patient gets nothing from it.
  static const std::vector<Group> groups{
      {{7305},
       {lookUpConcept(r.Modulo), onInsert(when([] { return MUT.ConSesionesPeriodo != 0; }, {[](Scene&) {
                                                 // Starts a new record with the coverage's sessions
                                                 // of the period, provided MUT.ConSesionesPeriodo is
                                                 // not 0. The NroSucursal of a saved record is left
                                                 // alone.
                                                 r.NroSucursal = concat(int{MUT.SesionesPeriodo});
                                               }})),
        show(r.TipoPac), show(r.FechaAutorizada), show(r.Transporte), show(r.FacturaPorSesion), show(r.NroSucursal),
        showModule(r.Modulo), showKms}},
      {{coverage::Apross, coverage::AprossCosppra},
       {show(r.TipoPac), show(r.AmbulanciaDesde), show(r.SesionesAmbulancia), show(r.SesionesNoAmbulancia),
        showString("amounts"), show(r.AmbulanciaEnPeriodo),
        when(chronicOrInTransit, {set(r.Pediatrico, 0), show(r.Transporte), showModule(r.Modulo),
                                  lookUpConcept(r.Modulo), show(r.VulnerableGeoReferenciado), show(r.NroOrden)})}},
      {{7301}, {show(r.FechaAutorizada), showKms, show(r.InterrumpioTratamiento), show(r.NroOrden), chronicSteps}},
      {{7313}, {show(r.FechaAutorizada), showKms, show(r.CodigoAutorizacion), chronicSteps}},
      {{7316}, {show(r.FechaAutorizada), showKms, chronicSteps, show(r.NroOrden)}},
  };
  return groups;
}

// Billing types 6, 7 and 9, whose tabs are shared.

void layoutOfTypeSix(Sheet& sheet) {
  // This layout does not go through showOnly, so it leaves the visibility of the tabs as it finds
  // it. It also ignores the coverage.
  sheet.swornStatement.show();
  sheet.pageOf(6)[r.KMS]
      .caption("Kms.distantes entre el domicilio del paciente y el  Centro más próximo (SOLO DE IDA):")
      .picture("@n_6.2b")
      .show();
}

// One list for every coverage of type 9. Each run stores 0 in MatriculaEfector and 2 in TipoPac,
// on a change as well as on an insert, so earlier values of these two do not survive.
const Steps typeNine{
    hide(r.MatriculaEfector),
    set(r.MatriculaEfector, 0),
    set(r.TipoPac, 2),
    show(r.FechaAutorizada, "Fecha a partir de la cual se autoriza al Pte. a facturar: ", "@D6"),
    show(r.NroSucursal, "TOTAL Ses.Periodo Ing/Re-Ing:", "@n_2b"),
    show(r.Transporte, " El Paciente NO factura Adicional por Transporte Urbano"),
    show(r.KMS, "Distancia entre Domicilio del Paciente y el Centro (SOLO DE IDA): ", "@n_6.2b"),
    showString("Kms."),
    show(r.NroOrden, "Total Ses.Traslados:", "@n_2b"),
};

}  // namespace

// Finds the module by coverage, module code and patient type, and puts its concept in the text
// that belongs to the field. It works in the global MOD record, so whatever a caller had there is
// lost. TipoPac is part of the key: the same module code can give another concept, or none, once
// the patient type changes.
void showConcept(Page& page, const Field& module) {
  const Control meaning = page.conceptOf(module);
  // Empties the record before the three key fields are filled, so nothing of an earlier module
  // stays in the others. The key must be complete before the read below.
  MOD.clear();
  MOD.Cobertura = PAC3.CodigoMutual;
  MOD.MODULO = module.value().toText();
  MOD.TipoPac = PAC3.TipoPac;
  const Read read = Modulos.get(MOD.KeyCobModTipo);
  tellIfFailed(read, Modulos);
  // When no module is found the text is both emptied and hidden, so the concept of a previously
  // chosen module cannot linger on the screen.
  meaning.caption(read.found() ? std::string{MOD.CONCEPTO} : std::string{}).show(read.found());
}

// Types 3, 4, 8 and 10 are handled by the loop and the rest by the switch. A billing type that
// neither knows leaves the sheet as it was, tabs included.
void applyLayout(Sheet& sheet, bool inserting) {
  // The billing types whose layout is their groups of coverages.
  const struct {
    int billingType;
    // A function instead of the table itself, so that each table is built only when its billing
    // type first comes up.
    const std::vector<Group>& (*groups)();
  } grouped[] = {{3, typeThree}, {4, typeFour}, {8, typeEight}, {10, typeTen}};
  for (const auto& layout : grouped) {
    if (MUT.TipoFacturacion != layout.billingType) continue;
    Scene scene = showOnly(sheet, inserting);
    // When no group names the coverage, the type's tab is still shown and its controls stay as
    // they were; there is no fallback like the one of type 2.
    runGroup(layout.groups(), scene);
    return;
  }
  switch (MUT.TipoFacturacion) {
    case 2: return layoutOfTypeTwo(sheet, inserting);
    case 6: return layoutOfTypeSix(sheet);
    // Type 7 has no steps: showing its tab and hiding the others is the whole layout.
    case 7: showOnly(sheet, inserting); return;
    case 9: {
      Scene scene = showOnly(sheet, inserting);
      // The counterpart of type 6, which shows the sworn statement. The other types leave it as
      // they find it.
      sheet.swornStatement.hide();
      run(typeNine, scene);
      return;
    }
    default: return;
  }
}

}  // namespace cuvela::billing
