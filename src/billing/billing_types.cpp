/*
 * Decides how the billing form looks, what it checks and how it reacts, according to the billing
 * type and coverage of the patient. Functions such as typeTwo() and typeTen() each build one row
 * of a table, in which groups hold what differs by coverage; billingTypes() gathers the rows once.
 * The functions at the end look up the row by MUT.TipoFacturacion and the group by r.CodigoMutual,
 * then run the steps, reactions or checks found there. All of them work on the global buffers
 * PAC3, MUT and PAC, which must hold the matching records before a call. What a group keeps under
 * everyType applies to its coverage whichever billing type is current.
 */
#include "billing/billing_types.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "billing/checks.h"
#include "billing/rules.h"
#include "dorvane/billing.h"
#include "dorvane/centres.h"
#include "dorvane/globals.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "runtime/values/clock.h"
#include "runtime/values/require.h"
#include "shared/warnings.h"

namespace cuvela::billing {
namespace {

// An alias of the shared PAC3 buffer, not a copy. The lambdas in the tables read it when they run,
// so tables built once still follow whichever record is loaded.
auto& r = PAC3;

/// The steps, and then more of them.
Steps withSteps(Steps steps, const Steps& more) {
  // The list is taken by value, so the shared one stays as it was. Added steps come last and
  // override earlier ones: for coverage 5313, byAmbulance hides r.Transporte and the added step
  // shows it again with its own caption.
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// Both ends are included: range(7330, 7349) gives 20 codes. A first code above the last gives an
// empty list.
std::vector<int> range(int first, int last) {
  std::vector<int> codes;
  for (int code = first; code <= last; ++code) codes.push_back(code);
  return codes;
}

/// Shorthands of the fields that the rows name most.
const Step showKms = show(r.KMS);
const Step hideKms = hide(r.KMS);
// A list, unlike hideTreatments, so that it can be passed whole as the branch of a `when` or to
// onPeritoneal().
const Steps showTreatments{show(r.TratamientoMensual), show(r.ColocacionCateter), show(r.RetiroCateter),
                           show(r.RecolocacionCateter)};
const Step hideTreatments = hide({r.TratamientoMensual, r.ColocacionCateter, r.RetiroCateter, r.RecolocacionCateter});
// The values 1 and 2 are what followInterUrban() and the checks compare r.TipoPac with. The
// internment layout gives the same field other meanings: 1 is ambulatory and 2 is inpatient.
const Step urbanRadios = showRadios(r.TipoPac, {{"URBANO", 1}, {"INTER-URBANO", 2}});

/// What the treatment checks become on peritoneal dialysis; elsewhere the layout has hidden them already.
Step onPeritoneal(Steps steps) { return when(peritoneal, std::move(steps)); }

// Checks that several billing types share.

bool isModule(const TextField& module, std::initializer_list<std::string_view> codes) {
  // Compares the module as text, so letters and digits can be mixed in one list. An empty list
  // accepts nothing.
  for (const std::string_view code : codes) {
    if (module == code) return true;
  }
  return false;
}

/// The date of the first dialysis of the period, or from which the patient is billed: required, and not after today.
void checkAuthorisedDate(Verdict& verdict, const char* missing, const char* later, Focus laterFocus) {
  // Gives one refusal at most, since a missing date is not compared with today. Today's date
  // passes and tomorrow's is refused. `laterFocus` goes only with the second message, because
  // callers differ on where that one leaves the user.
  if (!r.FechaAutorizada) {
    verdict.refuse(missing, verdict.at(r.FechaAutorizada));
  } else if (r.FechaAutorizada > today()) {
    verdict.refuse(later, verdict.at(r.FechaAutorizada, laterFocus));
  }
}

// Shared by the first checks of billing type 9 and by checkModuleOfPatient(), so a change of
// wording shows in both.
const char* const billedAfterToday =
    "La Fecha a partir de la cual se autoriza el paciente a facturar NO puede ser superior a la corriente...";

// Each rule holds the dialysis codes it covers, the modules accepted for them and the text of the
// refusal. A dialysis that no rule lists passes unchecked. With the rules of checkIosep(),
// dialysis 1 and module "P" skip the first rule and fail the second, which takes only "Q" or "R".
void requireModuleOfDialysis(
    Verdict& verdict,
    const std::vector<std::tuple<std::vector<int>, std::vector<std::string_view>, std::string>>& rules) {
  for (const auto& [dialysis, modules, text] : rules) {
    if (std::ranges::count(dialysis, PAC.TipoDialisis.code()) == 0) continue;
    bool accepted = false;
    for (const std::string_view module : modules) accepted = accepted || r.Modulo == module;
    // A blank module is in none of the lists passed here, so it is refused as well once a rule
    // covers the patient's dialysis.
    if (!accepted) verdict.refuse(text, verdict.at(r.Modulo));
  }
}

// Zero kilometres may be true, so this is a question and not a refusal. The answer is not read
// here; what a No does is left to the verdict.
void askWithoutKms(Verdict& verdict) {
  if (r.KMS == 0)
    verdict.ask("ATENCIÓN !!", "NO ha declarado Kms. ||ESTÁ UD. DE ACUERDO ?", YesCaption::Si, verdict.at(r.KMS));
}

// Both rows depend on the same flag: unless r.FacturaAdicionales is 1, neither the count of
// sessions nor their module is required.
void checkExtraSessions(Verdict& verdict) {
  const bool extras = r.FacturaAdicionales == 1;
  verdict.require({
      {extras, r.SesionesAdicionales, "Especifique la cantidad de sesiones extras efectuadas durante el periodo"},
      {extras, r.ModuloAdicional, "Especifique dentro de que módulo (extra) de facturación se enmarca al paciente"},
  });
}

// Goes by the count of sessions and not by the flag that checkExtraSessions() uses. With 2 extra
// sessions, the flag at 0 and no module, that check requires nothing and this one refuses.
void checkExtraModule(Verdict& verdict) {
  if (r.SesionesAdicionales != 0 && r.ModuloAdicional.blank()) {
    verdict.refuse("Especifique sobre que módulo se calcularan |las sesiones extras efectuadas durante el periodo",
                   verdict.at(r.ModuloAdicional));
  }
}

// A new or cleared record has 0 here, which is neither of the two choices and is refused.
void checkPatientType(Verdict& verdict) {
  if (!oneOf(r.TipoPac, 1, 2)) verdict.refuse("Especifique Tipo Paciente", verdict.at(r.TipoPac));
}

// Asked by coverage 5702 of billing type 4 and by billing type 7, when an ambulance was used but
// no other sessions were declared.
const char* const onlyAmbulanceSessions =
    "No ha especificado cantidad de sesiones a facturar por traslados comunes (NO AMBULANCIA)...||SOLO SE "
    "FACTURARÁN LAS SESIONES INDICADAS EN AMBULANCIA ||ESTÁ UD. DE ACUERDO ?";

/// The question about the sessions with transfer of billing types 8 and 9. True for Yes.
bool askTransferSessions(Verdict& verdict) {
  // r.NroOrden is a text field that holds a count of sessions in this use. It is read as a number
  // and padded to two places, so 5 shows as "05". The result lets a caller skip later checks after
  // a No.
  return verdict.ask("ATENCIÓN ....",
                     concat("Ud. ha especificado que el paciente se TRASLADÓ por: |",
                            padLeft(concat(number(r.NroOrden).toInteger()), 2, '0'),
                            " sesiones durante el periodo a facturar...", "||ESTÁ UD. DE ACUERDO"),
                     YesCaption::Upper);
}

// Used for coverage 25 and by checkAprossTransfers(). Billing type 9 stops at 13 sessions and has
// its own text.
const char* const moreThanFourteen = "La cantidad de sesiones indicadas superan las 14  ....";

// Billing type 2.

/// The check, its label and the sessions of a patient who only bills acute dialysis.
const Steps acuteOnlyBlock{
    show(r.FacturaAdicionales),
    showString("acute only", " El paciente SOLO factura Diálisis Agudas - NO FACTURA DIALISIS NORMALES"),
    show(r.SesionesAdicionales, "Total Sesiones por Diálisis Agudas:"),
};

// Wraps the whole block in one Step, so that it can stand inside a `when` or between the other
// steps of a group.
Step acuteOnly() {
  return [](Scene& scene) { run(acuteOnlyBlock, scene); };
}

/// A coverage that the rows of its billing type do not name shows the kilometres when its record asks for them always.
const Step kmsWhenAlwaysAsked = when([] { return MUT.OtroDecimal1 != 0; }, {showKms});

/// The rows of the first stage, after each of which the coverage record's own choice of always showing the kilometres
/// applies.
std::vector<Group> firstStage(std::vector<Group> groups) {
  // Appending puts the step after the group's own ones, so it wins over them. For an urban patient
  // of 5005 the group hides the kilometres, and this step shows them again when MUT.OtroDecimal1
  // is not 0. Coverages without a group get the same step through `otherwise` in typeTwo().
  for (Group& group : groups) group.steps.push_back(kmsWhenAlwaysAsked);
  return groups;
}

/// A row of the second stage, which hides the patient type as every such row but the internment's does.
Group row(std::vector<int> coverages, Steps steps) {
  // Goes in at the front, so that a step of the row itself could still show the field again. The
  // internment groups need r.TipoPac and are therefore written without this helper.
  steps.insert(steps.begin(), hide(r.TipoPac));
  return {std::move(coverages), std::move(steps)};
}

/// Kilometres count only for an inter-urban patient of Parque Salud and 5005.
void followInterUrban(Sheet& sheet, bool alsoOnTypeTwo) {
  // Page 1 is the general tab. The kilometres appear there and on the tab of billing type 2;
  // `alsoOnTypeTwo` says whether this call also shows or hides the second control.
  Page& general = sheet.page(1);
  Page& typeTwo = pageOf(sheet, BillingType::Two);
  const bool interUrban = r.TipoPac == 2;
  Controls kms{general[r.KMS], general.named("Kms.")};
  if (alsoOnTypeTwo) kms.push_back(typeTwo[r.KMS]);
  // The values go back to 0 together with the controls. Otherwise a patient changed from
  // inter-urban to urban would keep kilometres that no one can see on the form but that are still
  // in the record.
  if (!interUrban) {
    r.KMS = 0;
    r.MatriculaEfector = 0;
  }
  kms.show(interUrban);
  // Enabled for both patient types, whether or not the control is visible, so it can be typed in
  // as soon as it is shown.
  typeTwo[r.KMS].enable();
}

// One field with a reaction on each of two tabs. Accepting it on the general tab leaves the
// visibility of the other tab's kilometres alone, while accepting it on the own tab updates both.
const std::vector<Reaction> interUrban{
    {Tab::General, r.TipoPac, [](Sheet& sheet) { followInterUrban(sheet, false); }},
    {Tab::Own, r.TipoPac, [](Sheet& sheet) { followInterUrban(sheet, true); }},
};

// The table is built on the first call and then reused. That is why conditions on the patient or
// the coverage are lambdas: a plain `if` here would freeze the answer for the first record loaded.
const std::vector<Group>& typeTwoGroups() {
  const Steps byAmbulance{showKms, hide({r.TipoPac, r.Pediatrico, r.SesionesAdicionales, r.Transporte}),
                          show(r.AmbulanciaEnPeriodo), show(r.SesionesAmbulancia), show(r.SesionesNoAmbulancia)};
  static const std::vector<Group> groups = firstStage({
      {{24}, {urbanRadios, show(r.Transporte, "El paciente NO factura transporte"), showKms}},
      {.coverages = {coverage::ParqueSalud},
       .steps = {show(r.Transporte, "No incluir transporte"), show(r.NroOrden, "Total Ses.Traslados:", "@n_2b"),
                 urbanRadios, show(r.CodigoAutorizacion, "Código Habilitación (Diálisis):", "@n_10b"),
                 show(r.NombreProfesional, "Matricula Profesional Efector", "@p##########pb"),
                 show(r.NroSucursal, "Código Habilitación(Traslados):", "@S20"), hide(r.SesionesAdicionales),
                 show(r.CateterDobleLumen, "Facturar Cateter DOBLE LUMEN y colocación"),
                 when([] { return r.TipoPac == 2; }, {showKms}, {hideKms})},
       .everyType = {.reactions = interUrban}},
      {.coverages = {5005},
       .steps = {when([] { return r.TipoPac == 2; }, {showKms}, {hideKms}), show(r.Transporte, "No incluir transporte"),
                 show(r.NroOrden, "Total Ses.Traslados:", "@n_2b"), urbanRadios, hide(r.SesionesAdicionales)},
       .everyType = {.reactions = interUrban}},
      {.coverages = {5006},
       .steps = {when([] { return acute() && onHaemodialysis(); }, {show(r.CateterHemodialisis)}),
                 when(peritoneal, {show(r.VulnerableGeoReferenciado, "Ext./Rec.de cateter simultánea")}), urbanRadios,
                 show(r.CateterDobleLumen, "Paciente Crónico Pediátrico"), show(r.Pediatrico),
                 hide({r.SesionesAdicionales, r.Transporte})},
       .checks =
           [](Verdict& verdict) {
             // The limit itself counts as urban. With a radius of 30, a patient with 31 km marked
             // urban brings a question, since the coverage may still accept it as declared.
             if (r.KMS > MUT.RadioUrbanoKm && r.TipoPac == 1) {
               verdict.ask("ATENCIÓN !!!",
                           concat("La totalidad de Kms. declarados superan los ", plain(MUT.RadioUrbanoKm), " Kms.",
                                  "|pero ha declarado al  Paciente como urbano ...", "||Está Ud. de acuerdo?"),
                           YesCaption::Upper);
             }
             // The opposite case is a refusal: with a radius of 30, an inter-urban patient with 30
             // km or less does not pass.
             if (r.KMS <= MUT.RadioUrbanoKm && r.TipoPac == 2) {
               verdict.refuse(concat("La totalidad de kms. declarados es igual o inferior a los ",
                                     plain(MUT.RadioUrbanoKm), " Kms.",
                                     "pero ha declarado al paciente como INTER-URBANO"));
             }
           }},
      {{5361}, byAmbulance},
      {{5313}, withSteps(byAmbulance, {show(r.Transporte, "El Paciente NO factura transporte")})},
      {{5302}, {hide(r.TipoPac), showKms, acuteOnly(), show(r.Transporte, "El Paciente NO factura transporte")}},
      {{5318, 5303, 5321, 5359},
       {show(r.Transporte, "Facturar bajo módulo con transporte"), showKms, hide({r.TipoPac, r.Pediatrico}),
        acuteOnly()}},
      {.coverages = {5320},
       .steps = {[](Scene& scene) { scene.sheet.page(3).tab.show(); }, hide(r.TipoPac),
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
                 show(r.AmbulanciaEnPeriodo, "Paciente infectado con COVID-19")},
       .checks =
           [](Verdict& verdict) {
             // The result of ValidarBonos() decides alone, and the verdict gets no text from here.
             if (!ValidarBonos()) verdict.fail({});
           },
       .everyType = {.reactions = {{Tab::General, r.CateterDobleLumen, [](Sheet& sheet) {
                                      // Repeats, after the user changes the check, what the
                                      // group's `when` does when the layout is applied. Both
                                      // places must agree on the caption and on when the inpatient
                                      // check shows.
                                      const Control inpatient = sheet.page(1)[r.CateterHemodialisis];
                                      if (r.CateterDobleLumen == 1) {
                                        inpatient.caption("El paciente es DPCA/DPA - agudo internado").show();
                                      } else {
                                        inpatient.hide();
                                        // Hiding alone would leave the old 1 in the record, and
                                        // the patient would still count as an acute inpatient.
                                        r.CateterHemodialisis = 0;
                                      }
                                    }}}}},
  });
  return groups;
}

/// An inpatient of 5001 and 5002: the long fields hold the internment's dates.
void checkInternment(Verdict& verdict) {
  // For an ambulatory patient the internment fields are hidden, so nothing below may ask for them.
  if (r.TipoPac != 2) return;
  // r.MatriculaEfector holds the day of admission as a plain number for these coverages, so the
  // date is turned into its number before the two are compared.
  if (r.FechaAutorizada.number() > r.MatriculaEfector) {
    verdict.ask("ATENCION !!",
                "La fecha de la primera diálisis del periodo ES SUPERIOR que la fecha de ingreso a la internación "
                "...||Está Ud. de acuerdo ?",
                YesCaption::Upper);
  }
  // Admission and discharge on the same day pass; only an admission after the discharge is
  // refused.
  if (r.MatriculaEfector > r.MatriculaPrescriptor) {
    verdict.refuse("La fecha de ingreso a la Internación no puede ser superior que la fecha de egreso de la misma ...");
  }
  // Zero is also what the layout and the reactions write when the patient is not an inpatient, so
  // it stands for "not chosen".
  if (r.TipoTraslado == 0) verdict.refuse("Por favor, especifique el tipo de internación");
}

// Gives r.MatriculaEfector and r.MatriculaPrescriptor new captions as the admission and discharge
// dates. The closing `when` must stay last: it hides again, for an ambulatory patient, controls
// that the steps before it have shown.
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

/// The dates of the internment show for an inpatient only.
const std::vector<Reaction> internmentReactions{
    {Tab::General, r.TipoPac,
     [](Sheet& sheet) {
       Page& general = sheet.page(1);
       const bool inpatient = r.TipoPac == 2;
       // On the general tab the type of internment stays visible and is only disabled; on the own
       // tab, below, it is hidden. Both clear it when the patient is not an inpatient.
       general[r.TipoTraslado].enable(inpatient);
       if (!inpatient) r.TipoTraslado = 0;
       // show() takes the condition, so one call covers both directions when the user switches
       // between the two choices.
       Controls{general[r.MatriculaEfector], general[r.MatriculaPrescriptor]}.show(inpatient);
     }},
    {Tab::Own, r.TipoPac,
     [](Sheet& sheet) {
       Page& typeTwo = pageOf(sheet, BillingType::Two);
       const bool inpatient = r.TipoPac == 2;
       if (!inpatient) r.TipoTraslado = 0;
       // Follows the layout of `internment`: the three controls hidden there for an ambulatory
       // patient are the same three handled here.
       Controls{typeTwo[r.TipoTraslado], typeTwo[r.MatriculaEfector], typeTwo[r.MatriculaPrescriptor]}.show(inpatient);
     }},
};

// Further coverages of billing type 2, kept apart because their rows go through row() and not
// through firstStage(). They do not get the step that shows the kilometres at the coverage's
// request.
const std::vector<Group>& typeTwoSecondStage() {
  const Step paediatric = show(r.Pediatrico, "PACIENTE PEDIATRICO");
  const Step forFiscalNote = show(r.FacturaIVA);
  // Acts on new records, so reopening one does not tick the check again. Order matters in the row
  // of 7307: r.Transporte is first set to 0 on every layout, then to 1 when inserting. Reversed, a
  // new record would end up with 0.
  const Step transportOnInsert = onInsert(set(r.Transporte, 1));
  const Step implant = retitle(r.ColocacionCateter, "Módulo Implante Catéter Peritoneal");
  const Step simultaneous = retitle(r.ColocacionCateter, "Extracción y Recolocación de Cateter Simultánea");
  // Shared by 7324, 7325 and 7328; the row of 7329 extends a copy of it with one new caption.
  const Steps withoutTransport{showKms, show(r.Transporte, "El paciente NO factura transporte"), paediatric};
  // 5001 leaves the ambulance's controls of the general tab alone.
  std::vector<Reaction> internmentOf5001 = internmentReactions;
  // A reaction without a function acts as a marker. followChanges() finds it by field and tab and
  // then leaves out the general reaction on r.TipoTraslado, which would show or hide the
  // ambulance's reason and amount.
  internmentOf5001.push_back({Tab::General, r.TipoTraslado, nullptr});
  // A code may stand in one group of billing type 2 only, counting those of typeTwoGroups() as
  // well; billingTypes() checks this when it builds the table.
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
      row({7324, 7325, 7328}, withoutTransport),
      row({7329}, withSteps(withoutTransport, {retitle(r.RetiroCateter, "Ext.y Recol.de cateter")})),
      row(range(7330, 7349), {showKms, hide(r.Transporte), paediatric}),
      row({7350}, {showKms, show(r.Transporte, "El paciente NO factura transporte")}),
      row({7351, 7352}, {showKms, hide(r.Transporte), paediatric}),
      {.coverages = {5001},
       .steps = internment,
       .checks = checkInternment,
       .everyType = {.reactions = internmentOf5001}},
      {.coverages = {5002},
       .steps = internment,
       .checks = checkInternment,
       .everyType = {.reactions = internmentReactions}},
  };
  return groups;
}

// `first` runs before the group's steps, so a row can still hide or rename the treatments shown
// there for peritoneal dialysis. Coverages that neither stage names take `otherwise`.
BillingTypeRow typeTwo() {
  // A copy, so that adding the second stage does not change the static list that typeTwoGroups()
  // returns. Their order has no effect, because no coverage is named twice.
  std::vector<Group> groups = typeTwoGroups();
  std::ranges::copy(typeTwoSecondStage(), std::back_inserter(groups));
  return {
      .type = BillingType::Two,
      .tab = 7,
      .first = {when(peritoneal, showTreatments, {hideTreatments}),
                when([] { return MUT.OtroDatoB1 == 1; }, {show(r.SubIndiceCobertura), acuteOnly()})},
      .groups = std::move(groups),
      .otherwise = {kmsWhenAlwaysAsked},
      .last = {when([] { return MUT.FacturaIVA == 1; }, {show(r.FacturaIVA)})},
      .lastChecks =
          [](Verdict& verdict) {
            // Runs after the checks of the group, and for every coverage of this billing type.
            // Without an ambulance in the period there are no two counts to confirm.
            if (r.AmbulanciaEnPeriodo != 1) return;
            verdict.ask("ATENCIÓN !!!",
                        concat("Se facturarán: ", plain(r.SesionesAmbulancia), " sesiones por TRASLADOS EN AMBULANCIA",
                               "|y ", plain(r.SesionesNoAmbulancia), "  sesiones por TRASLADOS NO AMBULANCIA ",
                               "||ESTÁ UD. DE ACUERDO ?"),
                        YesCaption::Upper);
          },
  };
}

// Billing type 3.

/// The layout of the Ministry of Health's coverages, with the steps of one of them before its module concepts.
Steps ministryOfHealth(const Steps& own = {}) {
  // The tab has more than one control for r.VulnerableGeoReferenciado, so the step takes the first
  // by its index; the layout of coverage::Iosfa takes the second. r.TipoPac is set to 1 because
  // the checks refuse a patient type that is neither 1 nor 2.
  Steps steps{
      set(r.TipoPac, 1),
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
  };
  // Placed after the common steps so that a coverage can undo them. coverage::IncluirSalud hides
  // r.SinDistancia, which the list above has just shown; placed earlier, its steps would be
  // overridden.
  steps.insert(steps.end(), own.begin(), own.end());
  steps.insert(steps.end(), {lookUpConcept(r.Modulo), lookUpConcept(r.ModuloSinDistancia)});
  return steps;
}

/// What coverages 43, 60, 58 and 588 ask alike.
void checkModulesAndSessions(Verdict& verdict) {
  // The steps that these checks share come first in checkIosep() and for the Ministry's own
  // coverage, while coverage 60 tests the module against the dialysis before it calls this
  // function.
  checkPatientType(verdict);
  checkExtraSessions(verdict);
  checkAuthorisedDate(verdict, "Ingrese la Fecha de la Primera Diálisis del Periodo del Paciente...",
                      "La Fecha de la Primera Diálisis del Periodo del paciente supera la Actual ..", Focus::Field);
  checkExtraModule(verdict);
  // A blank module is allowed after a question, since the user may want to store the record before
  // the module is known. The messages about extra sessions need a module, so they are in the other
  // branch.
  if (r.Modulo.blank()) {
    verdict.ask("ATENCION",
                "Al no ingresar tipo de modulo alguno la facturación|de este paciente no se efectuará o lo hará "
                "en|forma incorrecta|DESEA CONTINUAR",
                YesCaption::AccessKey, verdict.lookUpOf(r.Modulo));
  } else if (r.SesionesAdicionales != 0) {
    // With module "1", extra sessions count only if r.FacturaAdicionales is set. Otherwise the
    // user is told, without a refusal, that they will not be billed.
    if (r.Modulo == "1" && r.FacturaAdicionales == 0) {
      verdict.inform("NO se facturarán sesiones por hemodiálisis");
    } else if (isModule(r.Modulo, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"})) {
      verdict.inform(concat("Se Facturarán: ", int{r.SesionesAdicionales}, " sesiones extras durante el periodo"));
    }
  }
  if (r.SinDistancia == 1 && r.SesionesSinDistancia == 0) {
    verdict.refuse("Especifique la cantidad de sesiones realizadas sin considerar distancia...",
                   verdict.at(r.SesionesSinDistancia));
  }
  // The case of 0 sessions belongs to the check above. With 3 sessions, modules "A" and "B" pass,
  // while "C" or a blank one is refused.
  if (r.SinDistancia == 1 && r.SesionesSinDistancia > 0 && !isModule(r.ModuloSinDistancia, {"A", "B"})) {
    verdict.refuse("Los Módulos autorizados sobre sesiones realizadas sin considerar distancia son el A o B",
                   verdict.lookUpOf(r.ModuloSinDistancia));
  }
  // This check changes the record: without the flag, a module left from an earlier choice is
  // removed. Validation must therefore run before the record is stored.
  if (r.SinDistancia == 0) r.ModuloSinDistancia.clear();
}

/// Coverages 58 and 588: the modules of each dialysis, the kilometres and IOSEP's numbers.
void checkIosep(Verdict& verdict) {
  checkModulesAndSessions(verdict);
  // "R" is accepted for either kind of dialysis; "P" and "M" go with codes 2, 3 and 6, and "Q"
  // with code 1.
  requireModuleOfDialysis(
      verdict, {{{2, 3, 6}, {"P", "M", "R"}, "El Tipo de Diálisis es HD... EL MÓDULO SELECCIONADO ES INCORRECTO"},
                {{1}, {"Q", "R"}, "El Tipo de Diálisis es DPCA/DPA... EL MÓDULO SELECCIONADO ES INCORRECTO"}});
  askWithoutKms(verdict);
  // The last two rows are text fields and carry asNumber, so they are tested by their numeric
  // value and not just for having some text.
  verdict.require({
      {always, r.MatriculaEfector, "Por favor ingrese el nro. de matrícula del profesional efector..."},
      {always, r.MatriculaPrescriptor, "Por favor ingrese el nro. de matrícula del profesional prescriptor..."},
      {always, r.NroSucursal, "Por favor ingrese el nro. de Sucursal de IOSEP...", Focus::Field, asNumber},
      {always, r.NroOrden, "Ingrese el Nro. de la Orden de Autorización...", Focus::Field, asNumber},
  });
}

/// A web validation number that the centre has already registered, for this patient or another.
void askAboutKnownWebNumber(Verdict& verdict) {
  // The lookup starts from an empty buffer with the centre and the number filled in, since KeyNro
  // is read from the buffer's fields. The centre is part of the search, so the same number at
  // another centre raises no question.
  CtrlWeb.clear();
  CTR2.CodCentro = r.CodCentro;
  CTR2.NroValidacionWeb = r.NroValidacionWeb;
  // A failed read lets the step pass, as one that finds nothing does; but the user is told that it was not checked.
  if (const Read known = CtrlWeb.get(CTR2.KeyNro); !known.found()) {
    if (known.failed()) {
      verdict.inform(
          concat("No se pudo comprobar si el Nro. de Registro Web ya fue registrado.|Error: ", lastErrorText()));
    }
    // Leaves no search values behind in the shared buffer when there is no record to show.
    CtrlWeb.clear();
    return;
  }
  // Read from the record just found, so the question shows the period, patient and name of the
  // earlier registration and not those on the form. The month is padded: 3 shows as "03".
  const Date period = CTR2.Periodo;
  verdict.ask("ATENCION",
              concat("Ud. yá posee un Nro. de Registro Web igual al ingresado|correspondiente al periodo: ",
                     padLeft(concat(period.month()), 2, '0'), "/", period.year(),
                     "|Paciente Nro.: ", padLeft(concat(CTR2.NroAfiliado.toInteger()), 14, '0'),
                     "|Nombre: ", padRight(CTR2.Nombre.text(), 50),
                     "|LA FACTURACIÓN PUEDE SER RECHAZADA Y/O DEBITADA...", "||ESTÁ UD. DE ACUERDO ?"),
              YesCaption::Si);
}

// Three separate notices, shown one after another. The function hangs on beforeSave, so they come
// at each save and cannot stop it.
void remindMinistryRules() {
  notice(
      "El VALOR MENSUAL será abonado si se completan|las sesiones del CRONOGRAMA MENSUAL que en la |mayoria de "
      "los meses es de 13 sesiones. En |caso de no completar las 13 sesiones o las que sean se pagará por "
      "sesión.");
  notice(
      "NO OLVIDAR ADJUNTAR A LA FACTURACION DE CADA|PACIENTE LA COPIA DE FACTURA DE TRANSPORTE |DE DICHO "
      "PACIENTE (esto no es necesario si es Módulo Base)");
  notice(
      "EL INFORME SOCIOECONOMICO  PARA EL ALTA DEL| PACIENTE DEBE SER CONFECCIONADO POR ASISTENTE SOCIAL DEL "
      "HOSPITAL PUBLICO");
}

// Several groups have checks without steps, and a coverage with no group gets neither; the check
// on r.SoloInternado in lastChecks still runs for all of them. Hooks under everyType, such as the
// notices before saving, do not depend on this billing type being the current one.
BillingTypeRow typeThree() {
  return {
      .type = BillingType::Three,
      .tab = 10,
      .groups =
          {
              {.coverages = {coverage::MinisterioDeSalud},
               .steps = ministryOfHealth(),
               .checks =
                   [](Verdict& verdict) {
                     checkModulesAndSessions(verdict);
                     // r.CampoPorLasDudas is text that holds a date as its day number here, hence
                     // the conversion before it is compared with today's number. A blank field is
                     // left alone, and today's date passes.
                     if (!r.CampoPorLasDudas.blank() &&
                         Value{r.CampoPorLasDudas.text()}.toInteger() > today().number()) {
                       verdict.refuse(
                           "La Fecha ingresada como de AUTORIZACIÓN a facturar NO puede ser superior a la corriente "
                           "... ");
                     }
                     // For an acute patient "K" is the one module accepted, so a blank module is
                     // refused too.
                     if (PAC.Tipo == PatientType::Acute && !(r.Modulo == "K")) {
                       verdict.refuse(
                           "El paciente es agudo ...EL MÓDULO ESPECIFICADO NO CORRESPONDE CON ESTE TIPO DE PACIENTES "
                           "...");
                     }
                   },
               .everyType = {.beforeSave = remindMinistryRules}},
              {.coverages = {60},
               .steps = ministryOfHealth(),
               .checks =
                   [](Verdict& verdict) {
                     // Concerns chronic and in-transit patients on anything but haemodialysis.
                     // They may have modules 1, 2, 3 or "Q": on peritoneal dialysis "2" passes and
                     // "A" is refused. The numbers are compared by value and the letter as text.
                     if (oneOf(PAC.Tipo, PatientType::Chronic, PatientType::InTransit) &&
                         PAC.TipoDialisis != DialysisType::Haemodialysis && !oneOf(number(r.Modulo), 1, 2, 3) &&
                         !(r.Modulo == "Q")) {
                       verdict.refuse("El Tipo de Diálisis no es HD... EL MÓDULO SELECCIONADO ES INCORRECTO",
                                      verdict.at(r.Modulo));
                     }
                     checkModulesAndSessions(verdict);
                   },
               .everyType = {.beforeSave = remindMinistryRules}},
              {.coverages = {coverage::IncluirSalud},
               .steps = ministryOfHealth({hide({r.NroValidacionWeb, r.SinDistancia, r.SesionesSinDistancia,
                                                r.TrasladoAmbulancia, r.ImporteAmbulancia, r.CampoPorLasDudas}),
                                          hideModule(r.ModuloSinDistancia), hideString("ambulance note")})},
              {.coverages = {58}, .checks = checkIosep},
              {.coverages = {588}, .checks = checkIosep, .everyType = {.onInsert = [] { r.TratamientoMensual = 0; }}},
              {.coverages = {coverage::Iosfa},
               .steps = {set(r.TipoPac, 1), showKms, showLookUpButton(r.Modulo), show(r.Pediatrico),
                         show(r.ColocacionCateter), show(r.RetiroCateter), show(r.RecolocacionCateter),
                         show(r.FacturaIVA), show(r.CateterHemodialisis),
                         [](Scene& scene) { scene.page.all(r.VulnerableGeoReferenciado)[1].show(); },
                         show(r.Transporte, "Traslado Cx Vascular incluye asistencia de Enfermeria x Km."),
                         show(r.NroOrden), show(r.Modulo), show(r.TrasladoAmbulancia), show(r.ImporteAmbulancia),
                         lookUpConcept(r.Modulo)},
               .checks =
                   [](Verdict& verdict) {
                     askWithoutKms(verdict);
                     // The three rules have no dialysis code in common, so one rule at most
                     // applies to a patient. With code 6, module "A" skips the first rule and is
                     // refused by the second, which takes only "M".
                     requireModuleOfDialysis(
                         verdict, {{{2, 3},
                                    {"A", "G", "K"},
                                    "El Tipo de Diálisis es HD... EL MÓDULO SELECCIONADO ES INCORRECTO"},
                                   {{6},
                                    {"M"},
                                    "El Tipo de Diálisis es HEMODIAFILTRACIÓN... EL MÓDULO SELECCIONADO ES INCORRECTO"},
                                   {{1},
                                    {"B", "C", "D", "E", "F", "H"},
                                    "El Tipo de Diálisis es DPCA/DPA... EL MÓDULO SELECCIONADO ES INCORRECTO"}});
                   },
               .everyType = {.checks =
                                 [](Verdict& verdict) {
                                   // Kept under everyType and not under checks, so it also runs
                                   // when the coverage is currently billed under another type.
                                   if (r.TrasladoAmbulancia == 1 && r.ImporteAmbulancia == 0) {
                                     verdict.refuse(
                                         "Por favor ingrese el importe del traslado en ambulancia ... muchas gracias ");
                                   }
                                 }}},
              {.coverages = {coverage::Apross, coverage::AprossCosppra}, .checks = askAboutKnownWebNumber},
          },
      .lastChecks =
          [](Verdict& verdict) {
            // Asked for every coverage of this billing type, after the checks of its group. The
            // field is read through number(), which tests its value and not its text.
            if (number(r.SoloInternado) == 1) {
              verdict.ask("ATENCIÓN !!", "Solo se facturarán sesiones por internación..||ESTÁ UD. DE ACUERDO ?",
                          YesCaption::Si);
            }
          },
      .reactions = {{Tab::Own, r.SinDistancia,
                     [](Sheet& sheet) {
                       // Keeps the form in step with the layout, which shows this check only while
                       // r.SinDistancia is 1.
                       Page& typeThree = pageOf(sheet, BillingType::Three);
                       typeThree[r.SoloInternado].show(r.SinDistancia == 1);
                     }}},
  };
}

// Billing type 4.

BillingTypeRow typeFour() {
  // The fixed patient types come from the layout: 0 for 6002 and 2 for 5702. Coverages without a
  // group keep the tab as it is, since this row has no steps for all.
  return {
      .type = BillingType::Four,
      .tab = 9,
      .groups =
          {
              {{6002}, {set(r.TipoPac, 0), showKms, show(r.Transporte)}},
              {.coverages = {5702},
               .steps = {set(r.TipoPac, 2), showKms, show(r.AmbulanciaEnPeriodo), show(r.SesionesAmbulancia),
                         show(r.SesionesNoAmbulancia), show(r.RecolocacionCateter),
                         onPeritoneal({show(r.TratamientoMensual), show(r.ColocacionCateter), show(r.RetiroCateter),
                                       show(r.SoloInternado), show(r.SesionesSinDistancia)}),
                         show(r.SinDistancia), show(r.SubIndiceCobertura), show(r.TrasladoAmbulancia),
                         show(r.ModuloSinDistancia), show(r.VulnerableGeoReferenciado), show(r.Transporte),
                         show(r.NroOrden)},
               .checks =
                   [](Verdict& verdict) {
                     if (r.AmbulanciaEnPeriodo == 1) {
                       if (r.SesionesAmbulancia == 0) {
                         // alert() puts up the message itself, so the verdict is then failed
                         // without a text of its own.
                         alert(
                             "No ha especificado la cantidad de sesiones a facturar por traslados en AMBULANCIA, por "
                             "favor indíquelas .... muchas gracias");
                         verdict.fail({});
                       }
                       if (r.SesionesNoAmbulancia == 0) {
                         verdict.ask("ATENCIÓN !!", onlyAmbulanceSessions, YesCaption::Upper);
                       }
                       // Shows both counts for a last confirmation, so that the user sees them
                       // side by side before the record is accepted.
                       verdict.ask("ATENCIÓN !!",
                                   concat("SE FACTURARÁN:||", plain(r.SesionesAmbulancia),
                                          " Sesiones por traslados en AMBULANCIA", "|y ", plain(r.SesionesNoAmbulancia),
                                          " Sesiones por traslados COMUNES", "||ESTÁ UD. DE ACUERDO?"),
                                   YesCaption::Upper);
                     }
                     // Field names mislead for this coverage: r.SesionesSinDistancia counts bags
                     // of icodextrin when r.SoloInternado is 1, and r.SubIndiceCobertura counts
                     // inpatient sessions when r.SinDistancia is 1.
                     verdict.require({
                         {number(r.SoloInternado) == 1, r.SesionesSinDistancia,
                          "Indique la catidad de bolsas a facturar de extraneal Icodextrina ... muchas gracias "},
                         {r.SinDistancia == 1, r.SubIndiceCobertura,
                          "Especifique la cantidad de sesiones realizadas como INTERNADO "},
                     });
                   }},
              {{coverage::Osecac}, {showKms, show(r.Pediatrico), onPeritoneal(showTreatments)}},
          },
  };
}

// Billing type 6.

BillingTypeRow typeSix() {
  // Works on tab 1, the general one, and turns showsOnlyItsTab off, so applyLayout() leaves the
  // visibility of all tabs as it finds it. With no groups, the same steps and checks serve every
  // coverage.
  return {
      .type = BillingType::Six,
      .tab = 1,
      .showsOnlyItsTab = false,
      .first = {[](Scene& scene) { scene.sheet.swornStatement.show(); },
                show(r.KMS, "Kms.distantes entre el domicilio del paciente y el  Centro más próximo (SOLO DE IDA):",
                     "@n_6.2b")},
      .firstChecks =
          [](Verdict& verdict) {
            // Any other distance passes without a word; 0 needs a confirmation because it means
            // that the patient lives within the recognised radius.
            if (r.KMS != 0) return;
            verdict.ask("Atención",
                        "Si la cantidad de Kms es 0(Cero) se considera|que el paciente vive dentro del radio de "
                        "factu-|ración reconocido por la Cobertura|ESTA UD. DE ACUERDO ?",
                        YesCaption::AccessKey, verdict.at(r.KMS));
          },
  };
}

// Billing type 7, PAMI and PNC.

BillingTypeRow typePamiPnc() {
  return {
      .type = BillingType::PamiPnc,
      .tab = 6,
      .groups = {{.coverages = {coverage::Pnc},
                  .checks =
                      [](Verdict& verdict) {
                        // The lowest distance accepted is 1: a patient at 0.5 km must be declared
                        // with 1, as the message tells the user.
                        if (r.KMS < 1) {
                          verdict.refuse(
                              "Especifique los Kms. (SOLO DE IDA) que distan entre| el domicilio del paciente y el "
                              "Centro|Si el paciente vive a menos de un(1) km, DECLARE 1 KM.",
                              verdict.at(r.KMS));
                        }
                      }}},
      .firstChecks =
          [](Verdict& verdict) {
            // Runs for all coverages of this type, before the group's checks or `otherwiseChecks`.
            // The dates and sessions of the ambulance matter only if the flag is set.
            if (r.AmbulanciaEnPeriodo == 1) {
              if (!r.AmbulanciaDesde || !r.AmbulanciaHasta) {
                verdict.refuse("Debe ingresar la Fecha Desde/hasta que se efectuó el traslado en ambulancia ...");
              }
              // A transfer that starts and ends on the same day passes.
              if (r.AmbulanciaHasta < r.AmbulanciaDesde) {
                verdict.refuse("La Fecha Hasta del traslado en ambulancia NO puede ser Menor que la Fecha Desde");
              }
              if (r.SesionesAmbulancia == 0) {
                verdict.refuse("Especifique cantidad de sesiones relacionadas con el traslado en ambulancia",
                               verdict.at(r.SesionesAmbulancia));
              }
              if (r.SesionesNoAmbulancia == 0) verdict.ask("ATENCIÓN !!", onlyAmbulanceSessions, YesCaption::Upper);
            }
            // r.CampoPorLasDudas stands for the date of the last dialysis before the interruption
            // here, while for the Ministry's coverage of billing type 3 it holds the date of
            // authorisation.
            if (r.InterrumpioTratamiento == 1 && r.CampoPorLasDudas.blank()) {
              verdict.refuse(
                  "Ha indicado que el paciente interrumpió el tratamiento pero |NO ha especificado la fecha de la "
                  "última diálisis realizada |con anterioridad a la interrupción");
            }
          },
      .otherwiseChecks =
          [](Verdict& verdict) {
            // Applies to coverages without a group, so not to coverage::Pnc. Value 3 is also the
            // one for which the general reaction shows the reason and the amount, so the fields
            // required here are visible.
            const bool byAmbulance = r.TipoTraslado == 3;
            verdict.require({
                {always, r.TipoTraslado, "Especifique el Tipo de Traslado del Paciente...Muchas Gracias"},
                {byAmbulance, r.MotivoAmbulancia,
                 "Ingrese el Motivo por el cual el paciente debe trasladarse en ambulancia..."},
                {byAmbulance, r.ValorAmbulancia, "Ingrese el importe (SOLO IDA) del traslado en ambulancia..."},
            });
          },
  };
}

// Billing type 8.

BillingTypeRow typeEight() {
  // The groups give the same fields different uses: r.SinDistancia means a chronic inpatient for
  // 5701 and 5704, and r.TipoTraslado is the kind of discharge for 41. Read the captions in a
  // group's steps before changing its checks.
  return {
      .type = BillingType::Eight,
      .tab = 4,
      .groups =
          {
              {.coverages = {5701, 5704},
               .steps = {set(r.TipoPac, 2), hide({r.TratamientoMensual, r.ColocacionCateter, r.RetiroCateter}),
                         show(r.RecolocacionCateter, "El paciente factura Acceso Vascular Transitorio"),
                         retitle(r.KMS,
                                 "Kms.distantes entre el domicilio del Paciente y el RADIO URBANO (SOLO DE IDA):"),
                         show(r.VulnerableGeoReferenciado, "NO REALIZÓ PRÁCTICAS AMBULATORIAS"),
                         show(r.SinDistancia, "El paciente se dializó como CRÓNICO INTERNADO"),
                         show(r.SesionesSinDistancia, "Cantidad sesiones efectuadas como Crónico Internado: "),
                         show(r.Transporte), showPicture(r.NroOrden, "@n_2b"), show(r.TrasladoAmbulancia),
                         show(r.SubIndiceCobertura), onPeritoneal({show(r.TratamientoMensual)}),
                         hide(r.FacturaAdicionales), when(acute, {hide({r.SinDistancia, r.SesionesSinDistancia})})},
               .checks =
                   [](Verdict& verdict) {
                     if (r.SinDistancia == 1 && r.SesionesSinDistancia == 0) {
                       verdict.refuse("Especifique la cantidad de sesiones realizadas como INTERNADO ",
                                      verdict.at(r.SesionesSinDistancia));
                     }
                   }},
              {{7304},
               {show(r.FacturaAdicionales), show(r.CampoPorLasDudas),
                show(r.Transporte, "Facturar bajo módulo con transporte - SOLO PACIENTES URBANOS"),
                onPeritoneal(showTreatments)}},
              {.coverages = {25},
               .steps = {show(r.NroOrden, "Total Ses.Traslados:", "@n_2b"), show(r.Transporte), show(r.Pediatrico),
                         hide(r.FacturaAdicionales), onPeritoneal(showTreatments)},
               .checks =
                   [](Verdict& verdict) {
                     // Evaluated from left to right: nothing is asked for 0 sessions, and the
                     // limit is tested only after a Yes. 14 sessions pass and 15 are refused.
                     if (number(r.NroOrden) > 0 && askTransferSessions(verdict) && number(r.NroOrden) > 14) {
                       verdict.refuse(moreThanFourteen);
                     }
                   }},
              {.coverages = {41},
               .steps = {show(r.TipoTraslado), showString("Tipo de Alta:"), show(r.AmbulanciaDesde),
                         show(r.AmbulanciaHasta), show(r.SesionesAdicionales), show(r.SesionesAmbulancia),
                         hide(r.FacturaAdicionales),
                         when([] { return r.TipoTraslado == 1; }, {}, {hide({r.AmbulanciaDesde, r.AmbulanciaHasta})}),
                         when(
                             [] {
                               // Spelled out with two of the dialysis types, so that the transfer
                               // fields show for these and the monthly treatment shows on
                               // peritoneal dialysis.
                               return oneOf(PAC.TipoDialisis, DialysisType::Haemodialysis,
                                            DialysisType::Haemodiafiltration);
                             },
                             {show(r.VulnerableGeoReferenciado), show(r.Transporte), show(r.NroOrden)}),
                         onPeritoneal({show(r.TratamientoMensual)})},
               .checks =
                   [](Verdict& verdict) {
                     // Three cases: 0 means that nothing was chosen and is refused, 1 is a
                     // provisional discharge and needs both dates, and any other value needs none,
                     // as the layout hides the dates then.
                     if (r.TipoTraslado == 0) {
                       verdict.refuse("Especifique si el Paciente posee alta PROVISORIA o DEFINITIVA, muchas gracias");
                     } else if (r.TipoTraslado == 1) {
                       if (!r.AmbulanciaDesde || !r.AmbulanciaHasta) {
                         verdict.refuse("Especifique la fecha Desde y Hasta del ALTA PROVISORIA, Muchas gracias");
                       }
                       // Equal dates pass, so a provisional discharge can last a single day.
                       if (r.AmbulanciaDesde > r.AmbulanciaHasta) {
                         verdict.refuse("La Fecha desde NO puede ser superior que la Fecha hasta");
                       }
                     }
                   }},
          },
      .reactions =
          {
              {Tab::General, r.TipoPac,
               [](Sheet& sheet) {
                 Page& general = sheet.page(1);
                 if (r.TipoPac == 2) {
                   Controls{general[r.KMS], general.named("Kms.")}.show();
                 } else {
                   // The field is about to be hidden, and its number would otherwise stay in the
                   // record unseen.
                   r.MatriculaEfector = 0;
                   Controls{general[r.KMS], general.named("Kms."), general.named("Kms.2"), general[r.MatriculaEfector]}
                       .hide();
                 }
                 // Stands outside the branches because the transport check applies to both patient
                 // types.
                 general[r.Transporte].show();
               }},
              {Tab::Own, r.TipoTraslado,
               [](Sheet& sheet) {
                 Page& typeEight = pageOf(sheet, BillingType::Eight);
                 // The same condition as in the layout of coverage 41, applied again when the user
                 // accepts another kind of discharge.
                 Controls{typeEight[r.AmbulanciaDesde], typeEight[r.AmbulanciaHasta]}.show(r.TipoTraslado == 1);
               }},
          },
  };
}

// Billing type 9.

BillingTypeRow typeNine() {
  // Shares tab 1 with billing type 6, which shows the sworn statement, so this row hides it.
  // r.NroSucursal and r.NroOrden get captions as counts of sessions here; neither holds a branch
  // or an order.
  return {
      .type = BillingType::Nine,
      .tab = 1,
      .first =
          {
              [](Scene& scene) { scene.sheet.swornStatement.hide(); },
              hide(r.MatriculaEfector),
              set(r.MatriculaEfector, 0),
              set(r.TipoPac, 2),
              show(r.FechaAutorizada, "Fecha a partir de la cual se autoriza al Pte. a facturar: ", "@D6"),
              show(r.NroSucursal, "TOTAL Ses.Periodo Ing/Re-Ing:", "@n_2b"),
              show(r.Transporte, " El Paciente NO factura Adicional por Transporte Urbano"),
              show(r.KMS, "Distancia entre Domicilio del Paciente y el Centro (SOLO DE IDA): ", "@n_6.2b"),
              showString("Kms."),
              show(r.NroOrden, "Total Ses.Traslados:", "@n_2b"),
          },
      .firstChecks =
          [](Verdict& verdict) {
            // Focus::None goes with the refusal of a later date, while a missing date still leads
            // the user to the field.
            checkAuthorisedDate(verdict, "Ingrese la fecha de la 1ra. diálisis o de Retorno al Centro...",
                                billedAfterToday, Focus::None);
            if (r.NroSucursal.blank()) {
              verdict.refuse(
                  "Especifique el TOTAL (100 %) de sesiones que el paciente |se hubiese realizado sobre el periodo de "
                  "ingreso a diálisis (12 /13 ó 14)");
            }
            // Zero is refused here, unlike billing type 6, which only asks. Any other distance is
            // shown back to the user, since entering the way there and back would double it.
            if (r.KMS == 0) {
              verdict.refuse(
                  "Especifique los Kms. (SOLO DE IDA) que distan entre| el domicilio del paciente y el Centro",
                  verdict.at(r.KMS));
            } else {
              verdict.inform(concat("UD. HA DECLARADO: ", padLeft(r.KMS.toString(2), 6),
                                    " kms. ...  ||RECUERDE QUE DEBEN SER ¡¡¡ SOLO DE IDA  !!! || ¡¡¡¡ EVITE DÉBITOS "
                                    "!!!! ||muchas gracias "));
            }
            // The answer is not used: the limit is tested after a No as well. 13 sessions pass and
            // 14 are refused.
            if (number(r.NroOrden) > 0) {
              askTransferSessions(verdict);
              if (number(r.NroOrden) > 13) {
                verdict.refuse("La cantidad máxima de sesiones no puede superar las 13 ... muchas gracias ",
                               verdict.at(r.NroOrden));
              }
            }
          },
  };
}

// Billing type 10.

/// The patient step that 7301, 7313 and 7316 share.
const Step chronicSteps = when(chronicOrInTransit,
                               {when(onHaemodialysis, {show(r.FacturaPorSesion)}), set(r.Pediatrico, 0),
                                show(r.Transporte), showModule(r.Modulo), lookUpConcept(r.Modulo)},
                               {when([] { return acute() && onHaemodialysis(); }, {show(r.Pediatrico)})});

/// The module of a patient of 7301, 7305, 7313 and 7316, against the dialysis and the distance, and what goes with it.
void checkModuleOfPatient(Verdict& verdict) {
  // Such a coverage has no module to check, because ValidarFacturacionEspecial() has emptied
  // r.Modulo and set r.TipoPac to 0 just before this runs. Without the exception, each of its
  // records would be refused for a missing module.
  const bool halfModule = MUT.MedioModulo == 1;
  // The form itself has emptied or hidden these, so they cannot be asked for.
  const bool moduleHidden =
      MUT.TipoFacturacion == BillingType::Ten && !pageOf(verdict.sheet(), BillingType::Ten)[r.Modulo].shown();
  // A module already present is still tested below, even if its control is hidden; this line is
  // only about a missing one.
  if (!halfModule && !moduleHidden && r.Modulo.blank()) {
    verdict.refuse("Especifique Módulo de facturación del paciente", verdict.at(r.Modulo));
  }
  // Lists what is refused and not what is accepted, so a dialysis code without a row passes with
  // any module. Code 2 with module "3" is refused, while the same code with "A" goes on to the
  // check of the distance.
  const struct {
    int dialysis;
    std::vector<int> numbers;
    std::vector<std::string_view> letters;
    const char* text;
  } refused[] = {
      {2, {1, 2, 3, 4, 5}, {"C", "D"}, "El paciente es HD ... El Módulo especificado es incorrecto"},
      {1, {4}, {"A", "B", "C", "D"}, "El paciente es DPCA/DPA ... El Módulo especificado es incorrecto"},
      {5, {2}, {"A", "B", "C", "D"}, "El paciente es DPA ... El Módulo especificado es incorrecto"},
  };
  for (const auto& rule : refused) {
    if (PAC.TipoDialisis.code() != rule.dialysis) continue;
    // toInteger() drops the fraction, so a module of "2.5" would pass for 2. The second comparison
    // prevents that by asking that the value equal its whole part.
    const bool byNumber = std::ranges::count(rule.numbers, number(r.Modulo).toInteger()) > 0 &&
                          number(r.Modulo) == Decimal{number(r.Modulo).toInteger()};
    bool byLetter = false;
    for (const std::string_view letter : rule.letters) byLetter = byLetter || r.Modulo == letter;
    if (byNumber || byLetter) verdict.refuse(rule.text);
  }
  if (isModule(r.Modulo, {"A", "B"})) {
    if (r.KMS == 0) {
      verdict.refuse("Especifique los kms que vive el paciente respecto del Centro ", verdict.at(r.KMS));
    }
    // The border is 5 km and belongs to "A": 5 km fits "A" and not "B", and 5.01 km fits "B" and
    // not "A".
    if ((r.Modulo == "A" && r.KMS > 5) || (r.Modulo == "B" && r.KMS <= 5)) {
      verdict.refuse("La cantidad de Kms. especificado está fuera del rango permitido para el módulo",
                     verdict.at(r.KMS));
    }
  }
  // With half a module the patient type has been set to 0, which this check would refuse.
  if (!halfModule) checkPatientType(verdict);
  checkExtraSessions(verdict);
  checkExtraModule(verdict);
  if (r.SinDistancia == 0) r.ModuloSinDistancia.clear();
  checkAuthorisedDate(verdict, "Ingrese la fecha a partir de la cual se autoriza a facturar al paciente...",
                      billedAfterToday, Focus::None);
}

/// Registers a web validation number the first time the centre uses it, once the record is stored.
void registerWebNumber() {
  // Zero means that the patient has no number, so there is nothing to register.
  if (r.NroValidacionWeb == 0) return;
  CtrlWeb.clear();
  CTR2.CodCentro = r.CodCentro;
  CTR2.NroValidacionWeb = r.NroValidacionWeb;
  const Read known = CtrlWeb.get(CTR2.KeyNro);
  // A failed read does not show that the number is new, so adding is given up here to avoid
  // registering it twice.
  if (known.failed()) return notice(concat("Error al agregar Registro de Control de Altas Web...", known.code()));
  // The first registration stays as it is; a later use of the number does not overwrite its period
  // or patient.
  if (known.found()) return;
  // The buffer has been through a search, so it is emptied and the key fields are set again before
  // the new record is built.
  CtrlWeb.clear();
  CTR2.CodCentro = r.CodCentro;
  CTR2.NroValidacionWeb = r.NroValidacionWeb;
  // Becomes the period that askAboutKnownWebNumber() later shows as month and year.
  CTR2.Periodo = r.FechaAutorizada;
  CTR2.NroAfiliado = r.NroAfiliado;
  CTR2.Nombre = PAC.NOMBRE.text();
  // The billing record is already stored by now, so a failure can only be reported and does not
  // undo the save.
  if (const Status added = CtrlWeb.add(); !added) {
    notice(concat("Error al agregar Registro de Control de Altas Web...", added.code()));
  }
}

void checkAprossTransfers(Verdict& verdict) {
  if (number(r.NroOrden) > 0) {
    // Refuses on No, as the same question does on billing types 8 and 9.
    const bool agreed = verdict.ask(
        "ATENCION !!",
        concat("Ha especificado: ", clip(r.NroOrden.text()), " SESIONES DE DIALISIS POR TRASLADOS ... Este ",
               "item solo se utiliza cuando el paciente se realizó una cantidad de ",
               "traslados INFERIOR a la cantidad de DIALISIS que se efectuó durante ",
               "el periodo y a los efectos de diferenciarlas de las mismas ...", "||ESTA UD. DE ACUERDO ?"),
        YesCaption::Upper);
    // Tested only after a Yes: 14 sessions pass and 15 are refused.
    if (agreed && number(r.NroOrden) > 14) verdict.refuse(moreThanFourteen);
  }
  if (r.AmbulanciaEnPeriodo == 1) {
    if (!r.AmbulanciaDesde) {
      verdict.refuse("Ha especificado que el paciente se trasladó en ambulancia pero no ha indicado el periodo ...",
                     verdict.at(r.AmbulanciaDesde));
    }
    // The amounts are looked at only once there are sessions to go with them, so the user is not
    // asked for both at the same time.
    if (r.SesionesAmbulancia == 0) {
      verdict.refuse(
          "Ha especificado que el paciente se trasladó en ambulancia pero no ha indicado la cantidad de sesiones "
          "correspondientes a esos traslados...",
          verdict.at(r.SesionesAmbulancia));
    } else if (ControlarMontosAmbulancia() > 0) {
      verdict.refuse("No ha especificado importe/s de facturación del traslado en ambulancia");
    }
    // A month is kept as its first day; no date stays no date.
    if (r.AmbulanciaDesde) r.AmbulanciaDesde = Date{r.AmbulanciaDesde}.firstOfMonth();
  }
}

BillingTypeRow typeTen() {
  // One value shared by four groups. Placed under everyType, the check follows these coverages to
  // any billing type, which is why checkModuleOfPatient() tests for type 10 before it asks whether
  // the module's control is shown.
  const EveryType moduleOfPatient{.checks = checkModuleOfPatient};
  return {
      .type = BillingType::Ten,
      .tab = 8,
      .groups =
          {
              {.coverages = {7305},
               .steps = {lookUpConcept(r.Modulo),
                         onInsert(when([] { return MUT.ConSesionesPeriodo != 0; },
                                       {[](Scene&) { r.NroSucursal = concat(int{MUT.SesionesPeriodo}); }})),
                         show(r.TipoPac), show(r.FechaAutorizada), show(r.Transporte), show(r.FacturaPorSesion),
                         show(r.NroSucursal), showModule(r.Modulo), showKms},
               .everyType = moduleOfPatient},
              {.coverages = {coverage::Apross, coverage::AprossCosppra},
               .steps = {show(r.TipoPac), show(r.AmbulanciaDesde), show(r.SesionesAmbulancia),
                         show(r.SesionesNoAmbulancia), showString("amounts"), show(r.AmbulanciaEnPeriodo),
                         when(chronicOrInTransit,
                              {set(r.Pediatrico, 0), show(r.Transporte), showModule(r.Modulo), lookUpConcept(r.Modulo),
                               show(r.VulnerableGeoReferenciado), show(r.NroOrden)})},
               .checks = checkAprossTransfers,
               .everyType = {.afterSave = registerWebNumber}},
              {.coverages = {7301},
               .steps = {show(r.FechaAutorizada), showKms, show(r.InterrumpioTratamiento), show(r.NroOrden),
                         chronicSteps},
               .checks =
                   [](Verdict& verdict) {
                     // Two cases that differ in weight: no ambulance sessions contradicts the flag
                     // and is refused, while no ordinary sessions is possible and is only asked
                     // about.
                     if (r.AmbulanciaEnPeriodo == 0) return;
                     if (r.SesionesAmbulancia == 0) {
                       verdict.refuse(
                           "No ha indicado la cantidad de sesiones que el paciente| realizó durante el periodo de "
                           "traslado en ambulancia");
                     }
                     if (r.SesionesNoAmbulancia == 0) {
                       verdict.ask("ATENCIÓN !!",
                                   "se ha especificado que el paciente se trasladó en ambulancia pero  ha indicado que "
                                   "el paciente no realizó sesiones comunes...||Está Ud. de acuerdo?",
                                   YesCaption::Upper);
                     }
                   },
               .everyType = moduleOfPatient},
              {.coverages = {7313},
               .steps = {show(r.FechaAutorizada), showKms, show(r.CodigoAutorizacion), chronicSteps},
               .everyType = moduleOfPatient},
              {.coverages = {7316},
               .steps = {show(r.FechaAutorizada), showKms, chronicSteps, show(r.NroOrden)},
               .everyType = moduleOfPatient},
          },
  };
}

/// The reactions of the general tab that every coverage of every billing type has.
const std::vector<Reaction>& generalReactions() {
  // followChanges() installs these first, except where a coverage has a reaction without a
  // function for the same field and tab, as 5001 has for this one.
  static const std::vector<Reaction> reactions{
      {Tab::General, r.TipoTraslado,
       [](Sheet& sheet) {
         Page& general = sheet.page(1);
         Controls{general[r.MotivoAmbulancia], general[r.ValorAmbulancia]}.show(r.TipoTraslado == 3);
       }},
  };
  return reactions;
}

// The table.

const std::vector<BillingTypeRow>& billingTypes() {
  // Built on the first call and kept, so pointers into the rows that rowOf(), groupOf() and
  // everyTypeOf() return stay valid.
  static const std::vector<BillingTypeRow> rows = [] {
    std::vector<BillingTypeRow> all{typeTwo(),     typeThree(), typeFour(), typeSix(),
                                    typePamiPnc(), typeEight(), typeNine(), typeTen()};
    for (const BillingTypeRow& row : all) {
      std::vector<int> named;
      for (const Group& group : row.groups) named.insert(named.end(), group.coverages.begin(), group.coverages.end());
      // Sorting brings equal codes together, which is all that adjacent_find can detect. If 5006
      // were also added to the second stage of type 2, the two would meet here and the requirement
      // would fail. A code may still appear under different billing types.
      std::ranges::sort(named);
      require(std::ranges::adjacent_find(named) == named.end(), "a billing type's groups name a coverage once");
    }
    return all;
  }();
  return rows;
}

// Null for a billing type without a row. Callers must test for it, and they then do nothing or
// fall back to tab 1.
const BillingTypeRow* rowOf(BillingType type) {
  const auto found = std::ranges::find(billingTypes(), type, &BillingTypeRow::type);
  return found == billingTypes().end() ? nullptr : &*found;
}

// Null when the row does not name the coverage; the caller then takes the row's `otherwise` part.
// The check in billingTypes() ensures that there is no second match.
const Group* groupOf(const BillingTypeRow& row, int coverage) {
  const auto found = std::ranges::find_if(
      row.groups, [coverage](const Group& group) { return std::ranges::count(group.coverages, coverage) > 0; });
  return found == row.groups.end() ? nullptr : &*found;
}

/// What the coverage keeps in the groups of every billing type that names it.
std::vector<const EveryType*> everyTypeOf(int coverage) {
  // Searches all the rows and not just the current one. A coverage named under types 3 and 10
  // gives two entries, in the order of the table, and either may have empty hooks, so callers test
  // each hook before calling it.
  std::vector<const EveryType*> found;
  for (const BillingTypeRow& row : billingTypes()) {
    if (const Group* group = groupOf(row, coverage)) found.push_back(&group->everyType);
  }
  return found;
}

// Falls back to the general tab, so pageOf() asks for page 1 when a type has no row.
int tabOf(BillingType type) {
  const BillingTypeRow* row = rowOf(type);
  return row ? row->tab : 1;
}

}  // namespace

Page& pageOf(Sheet& sheet, BillingType type) { return sheet.page(tabOf(type)); }

// Lets code that holds the sheet as const, such as the checks that go through verdict.sheet(),
// look at a page.
const Page& pageOf(const Sheet& sheet, BillingType type) { return sheet.page(tabOf(type)); }

// The billing type comes from the coverage record and the group from the patient's billing record,
// so MUT must be the coverage of r.CodigoMutual. Without a row the sheet is left untouched.
void applyLayout(Sheet& sheet, bool inserting) {
  const BillingTypeRow* row = rowOf(MUT.TipoFacturacion);
  if (!row) return;
  Page& own = sheet.page(row->tab);
  if (row->showsOnlyItsTab) {
    // Pages are compared by address, so exactly the row's own tab stays visible and the others are
    // hidden.
    for (Page& page : sheet.pages()) page.tab.show(&page == &own);
  }
  Scene scene{sheet, own, inserting};
  // The order is part of the design: a group can override what `first` did, and `last` has the
  // final word over both, as with the r.FacturaIVA check of billing type 2.
  run(row->first, scene);
  const Group* group = groupOf(*row, r.CodigoMutual);
  // A group replaces `otherwise` completely, even if it has no steps of its own.
  run(group ? group->steps : row->otherwise, scene);
  run(row->last, scene);
}

void followChanges(Sheet& sheet) {
  // A reaction names its tab only as general or own; the number depends on the row it comes from,
  // so it is worked out while that row is at hand.
  const auto tabOfReaction = [](const Reaction& reaction, int ownTab) {
    return reaction.tab == Tab::General ? 1 : ownTab;
  };
  // The coverage's own reactions, each with the number of its tab.
  std::vector<std::pair<const Reaction*, int>> own;
  // Goes through every billing type, because a coverage keeps its reactions when it is billed
  // under another one. They are collected before anything is installed, so that the markers among
  // them can hold back the shared reactions.
  for (const BillingTypeRow& row : billingTypes()) {
    const Group* group = groupOf(row, r.CodigoMutual);
    if (!group) continue;
    for (const Reaction& reaction : group->everyType.reactions) {
      own.emplace_back(&reaction, tabOfReaction(reaction, row.tab));
    }
  }
  // True if the coverage has an entry without a function for this field on this tab. Fields are
  // compared by address, since two different fields may hold equal values. For 5001 it is true for
  // r.TipoTraslado on tab 1.
  const auto keptStill = [&own](const Reaction& reaction, int tab) {
    return std::ranges::any_of(own, [&reaction, tab](const auto& each) {
      return !each.first->follows && each.second == tab && &each.first->field == &reaction.field;
    });
  };
  const auto install = [&sheet](const Reaction& reaction, int tab) {
    // The handler copies the function but refers to the sheet, so the sheet must live as long as
    // its controls can call back.
    sheet.page(tab)[reaction.field].onAccept([&sheet, follows = reaction.follows] { follows(sheet); });
  };
  // From the general to the particular: the reactions for all, then those of the billing type,
  // then the coverage's own.
  for (const Reaction& reaction : generalReactions()) {
    if (!keptStill(reaction, 1)) install(reaction, 1);
  }
  if (const BillingTypeRow* row = rowOf(MUT.TipoFacturacion)) {
    for (const Reaction& reaction : row->reactions) {
      const int tab = tabOfReaction(reaction, row->tab);
      if (!keptStill(reaction, tab)) install(reaction, tab);
    }
  }
  for (const auto& [reaction, tab] : own) {
    // Entries without a function have done their work in keptStill() and have nothing to install.
    if (reaction->follows) install(*reaction, tab);
  }
}

// Besides judging the record it changes it: it empties the module fields of a half-module
// coverage, and some checks clear fields too. It therefore has to run before the record is stored.
// The verdict gathers the results of all the checks called here.
bool ValidarFacturacionEspecial(const Sheet& sheet) {
  Verdict verdict{sheet};
  if (const BillingTypeRow* row = rowOf(MUT.TipoFacturacion)) {
    const Group* group = groupOf(*row, r.CodigoMutual);
    // A group without checks leaves an empty entry, which is skipped; `otherwiseChecks` stands in
    // only when there is no group at all. So coverage::Pnc is not asked for the type of transfer
    // that others of its billing type must give.
    for (const Check& check : {row->firstChecks, group ? group->checks : row->otherwiseChecks, row->lastChecks}) {
      if (check) check(verdict);
    }
  }
  // A coverage that bills half a module has none.
  if (MUT.MedioModulo == 1) {
    // Comes after the billing type's checks and before those of everyType, so
    // checkModuleOfPatient() finds these fields already empty and makes its exceptions by the same
    // MUT.MedioModulo.
    r.Modulo.clear();
    r.ModuloAdicional.clear();
    r.TipoPac = 0;
    r.SesionesPrescriptas = 0;
    r.DatoModulo = 0;
    r.SesionesAdicionales = 0;
  }
  for (const EveryType* rules : everyTypeOf(r.CodigoMutual)) {
    if (rules->checks) rules->checks(verdict);
  }
  return verdict.passed();
}

// Takes the coverage as an argument and does not read r.CodigoMutual, unlike the hooks around
// saving. For 588 it sets r.TratamientoMensual to 0.
void primeNewRecord(int coverage) {
  for (const EveryType* rules : everyTypeOf(coverage)) {
    if (rules->onInsert) rules->onInsert();
  }
}

// The hooks return nothing, so they cannot stop the save; whatever must prevent it belongs in the
// checks.
void beforeSaving() {
  for (const EveryType* rules : everyTypeOf(r.CodigoMutual)) {
    if (rules->beforeSave) rules->beforeSave();
  }
}

// To be called once the record is stored and while r and PAC still hold it, since
// registerWebNumber() copies the centre, number, date and name from them.
void afterSaving() {
  for (const EveryType* rules : everyTypeOf(r.CodigoMutual)) {
    if (rules->afterSave) rules->afterSave();
  }
}

}  // namespace cuvela::billing
