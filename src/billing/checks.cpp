/*
 * Checks a special billing record, held in the global PAC3, against the patient in PAC and the
 * coverage in MUT before it is accepted. ValidarFacturacionEspecial() runs the group of checks of
 * the coverage's billing type and then tail(), all reporting to one Verdict that shows each
 * message at once and remembers failure and focus. A refusal does not end the run, so later checks
 * still see values that earlier ones refused. Several steps also empty or adjust fields of the
 * record, which makes their order matter. ValidarBonos() and ControlarMontosAmbulancia() know
 * nothing of the Verdict and answer through their return values.
 */
#include "billing/checks.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dorvane/billing.h"
#include "dorvane/globals.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "runtime/ui/message.h"
#include "runtime/values/clock.h"
#include "shared/warnings.h"

namespace cuvela::billing {
namespace {

// A reference to the global record, not a copy: the clears and assignments in the checks change
// the record itself, although the sheet is passed as const.
auto& r = PAC3;

/// A text field that holds a number; a text that is not one reads as 0.
Decimal number(const TextField& field) { return Value{field.text()}.toDecimal(); }

/// A count or a distance as the messages write it: without padding, and without decimals when it is whole.
std::string plain(const Decimal& value) {
  // Comparing the value with its own integer form tells whether it is whole: 12.00 is written
  // "12", while 12.50 goes through toString().
  return value == Decimal{value.toInteger()} ? concat(value.toInteger()) : value.toString();
}

// Compares as text, because a module can be a letter as well as a digit; number() would read every
// letter as 0.
bool isModule(const TextField& module, std::initializer_list<std::string_view> codes) {
  for (const std::string_view code : codes) {
    if (module == code) return true;
  }
  return false;
}

// Changes the wording of the buttons and not the meaning of the answer. AccessKey marks a letter
// of "Si" with "&", and Upper also turns "No" into "NO".
enum class YesCaption { AccessKey, Si, Upper };

/// Whether a refusal moves the focus to the control of its field.
enum class Focus { Field, None };

// Fills the condition column of a Required row that has no condition of its own.
constexpr bool always = true;
/// A text kept as a number is missing also when it reads as 0.
constexpr bool asNumber = true;

/// A field that a check asks for where it applies, with the refusal when it is missing: 0 or a blank text.
struct Required {
  // Worked out when the list is built, before require() shows its first message, so a row cannot
  // depend on what happened to an earlier one.
  bool applies;
  // Refers to the field itself, so that the test for a missing value and the search for its
  // control work on the same object.
  const Field& field;
  const char* text;
  Focus focus = Focus::Field;
  bool readAsNumber = false;
};

/// Runs every check and keeps the verdict: whether any refused, and where the focus is to end.
class Verdict {
 public:
  // Keeps a reference, so the sheet has to outlive the verdict.
  explicit Verdict(const Sheet& sheet) : sheet_{sheet} {}

  // Shows the message first and then records the failure. Without a control the refusal still
  // counts, but the focus stays with whichever earlier failure named one.
  void refuse(std::string text, const Control& focus = {}) {
    notice(std::move(text));
    fail(focus);
  }

  // Has no effect on the outcome: the record can still pass after it.
  void inform(std::string text) { notice(std::move(text)); }

  /// Refuses, in order, each field that applies and is missing.
  void require(std::initializer_list<Required> fields) {
    // Goes through the whole list even after a refusal, so one call can show several messages, and
    // the last refused row with a visible control gets the focus.
    for (const Required& each : fields) {
      const bool missing = each.readAsNumber ? each.field.value().toDecimal() == 0 : each.field.blank();
      if (each.applies && missing) refuse(each.text, at(each.field, each.focus));
    }
  }

  /// Yes lets the step pass; No refuses, and moves the focus when one is given. True for Yes.
  bool ask(std::string caption, std::string text, YesCaption yes, const Control& focus = {}) {
    const Message question{
        .text = std::move(text),
        .caption = std::move(caption),
        .sign = Sign::Exclamation,
        .buttons = {MessageButton{Answer::Yes, yes == YesCaption::AccessKey ? "&Si"
                                               : yes == YesCaption::Si      ? "Si"
                                                                            : "SI"},
                    MessageButton{Answer::No, yes == YesCaption::Upper ? "NO" : "No"}},
        .preferred = Answer::Yes,
        .beeps = true,
    };
    // Tested against No and not against Yes, so an answer that is neither would let the step pass.
    // The qualified name is needed because this member hides the free function ask().
    if (cuvela::ask(question) != Answer::No) return true;
    fail(focus);
    return false;
  }

  /// The control of the field that the user can see.
  Control at(const Field& field) const { return sheet_.visible(field); }
  // Focus::None gives an empty Control, which fail() ignores when it chooses the focus, though the
  // refusal still counts.
  Control at(const Field& field, Focus focus) const { return focus == Focus::Field ? at(field) : Control{}; }
  Control lookUpOf(const Field& module) const { return sheet_.visibleLookUp(module); }

  // Records a failure without a message, for callers that have already shown their own. An empty
  // control leaves the one remembered before in place, so a later failure without a control does
  // not erase it.
  void fail(const Control& focus) {
    failed_ = true;
    if (focus) focus_ = focus;
  }

  /// False when a step refused; puts the focus where the last one that named a control left it.
  bool passed() const {
    // The focus moves here, once, after all the messages have been shown. focus_ is set by fail()
    // alone, so a record that passes leaves the focus where it was.
    if (focus_) focus_.focus();
    return !failed_;
  }

 private:
  const Sheet& sheet_;
  bool failed_ = false;
  Control focus_;
};

/// The date of the first dialysis of the period, or from which the patient is billed: required, and not after today.
void checkAuthorisedDate(Verdict& verdict, const char* missing, const char* later, Focus laterFocus) {
  // An empty date and a late one exclude each other, so one message at most is shown. A missing
  // date asks for the focus whatever laterFocus says, as that governs the second refusal alone.
  // Today's date passes.
  if (!r.FechaAutorizada) {
    verdict.refuse(missing, verdict.at(r.FechaAutorizada));
  } else if (r.FechaAutorizada > today()) {
    verdict.refuse(later, verdict.at(r.FechaAutorizada, laterFocus));
  }
}

const char* const billedAfterToday =
    "La Fecha a partir de la cual se autoriza el paciente a facturar NO puede ser superior a la corriente...";

// Each rule holds dialysis codes, the modules accepted for them and the refusal. For coverage 58
// with dialysis code 2 and module "Q", the first rule lists 2 but accepts just P, M and R, so it
// refuses; the second lists 1 and is skipped. A dialysis code that no rule lists passes
// unexamined.
void requireModuleOfDialysis(
    Verdict& verdict,
    const std::vector<std::tuple<std::vector<int>, std::vector<std::string_view>, std::string>>& rules) {
  for (const auto& [dialysis, modules, text] : rules) {
    if (std::ranges::count(dialysis, PAC.TipoDialisis.code()) == 0) continue;
    bool accepted = false;
    for (const std::string_view module : modules) accepted = accepted || r.Modulo == module;
    if (!accepted) verdict.refuse(text, verdict.at(r.Modulo));
  }
}

// A question and not a refusal: Yes accepts the record with 0 km, and No fails it and points at
// the field.
void askWithoutKms(Verdict& verdict) {
  if (r.KMS == 0)
    verdict.ask("ATENCIÓN !!", "NO ha declarado Kms. ||ESTÁ UD. DE ACUERDO ?", YesCaption::Si, verdict.at(r.KMS));
}

// Depends on the FacturaAdicionales flag: when it is 1, both the number of sessions and their
// module are needed, and each has its own message.
void checkExtraSessions(Verdict& verdict) {
  const bool extras = r.FacturaAdicionales == 1;
  verdict.require({
      {extras, r.SesionesAdicionales, "Especifique la cantidad de sesiones extras efectuadas durante el periodo"},
      {extras, r.ModuloAdicional, "Especifique dentro de que módulo (extra) de facturación se enmarca al paciente"},
  });
}

// Starts from the number of sessions and ignores the flag, so it also covers a record with
// sessions but FacturaAdicionales at 0, which checkExtraSessions() lets through.
void checkExtraModule(Verdict& verdict) {
  if (r.SesionesAdicionales != 0 && r.ModuloAdicional.blank()) {
    verdict.refuse("Especifique sobre que módulo se calcularan |las sesiones extras efectuadas durante el periodo",
                   verdict.at(r.ModuloAdicional));
  }
}

// Only 1 and 2 are accepted, so a type still at 0 is refused.
void checkPatientType(Verdict& verdict) {
  if (!oneOf(r.TipoPac, 1, 2)) verdict.refuse("Especifique Tipo Paciente", verdict.at(r.TipoPac));
}

/// A web validation number that the centre has already registered, for this patient or another.
void askAboutKnownWebNumber(Verdict& verdict) {
  // Emptied before the key is filled, so that nothing from an earlier read remains in the record.
  // The key is made of centre and web number without the patient, which is why it can find another
  // patient's registration.
  CtrlWeb.clear();
  CTR2.CodCentro = r.CodCentro;
  CTR2.NroValidacionWeb = r.NroValidacionWeb;
  // A failed read lets the step pass, as one that finds nothing does; but the user is told that it was not checked.
  if (const Read known = CtrlWeb.get(CTR2.KeyNro); !known.found()) {
    if (known.failed()) {
      verdict.inform(
          concat("No se pudo comprobar si el Nro. de Registro Web ya fue registrado.|Error: ", lastErrorText()));
    }
    // Removes the key values just written, so that CTR2 does not look like a record that was read.
    CtrlWeb.clear();
    return;
  }
  // From here CTR2 holds the registration that was found, and the question describes that one and
  // not the record being entered. A period in March 2024 appears as "03/2024".
  const Date period = CTR2.Periodo;
  verdict.ask("ATENCION",
              concat("Ud. yá posee un Nro. de Registro Web igual al ingresado|correspondiente al periodo: ",
                     padLeft(concat(period.month()), 2, '0'), "/", period.year(),
                     "|Paciente Nro.: ", padLeft(concat(CTR2.NroAfiliado.toInteger()), 14, '0'),
                     "|Nombre: ", padRight(CTR2.Nombre.text(), 50),
                     "|LA FACTURACIÓN PUEDE SER RECHAZADA Y/O DEBITADA...", "||ESTÁ UD. DE ACUERDO ?"),
              YesCaption::Si);
}

// Billing type 3.

void groupA(Verdict& verdict) {
  // The local has the same name as the namespace of the constants. A name before "::" is looked up
  // without regard to variables, so coverage::Iosfa still finds the constant.
  const int coverage = r.CodigoMutual;
  if (oneOf(coverage, coverage::MinisterioDeSalud, 60, 58, 588)) {
    // For coverage 60, a chronic or in-transit patient whose dialysis is not haemodialysis must
    // have module 1, 2, 3 or "Q". The letter needs its own test because number() reads "Q" as 0,
    // so with the numeric test alone it would be refused.
    if (coverage == 60 && oneOf(PAC.Tipo, PatientType::Chronic, PatientType::InTransit) &&
        PAC.TipoDialisis != DialysisType::Haemodialysis && !oneOf(number(r.Modulo), 1, 2, 3) && !(r.Modulo == "Q")) {
      verdict.refuse("El Tipo de Diálisis no es HD... EL MÓDULO SELECCIONADO ES INCORRECTO", verdict.at(r.Modulo));
    }
    checkPatientType(verdict);
    checkExtraSessions(verdict);
    checkAuthorisedDate(verdict, "Ingrese la Fecha de la Primera Diálisis del Periodo del Paciente...",
                        "La Fecha de la Primera Diálisis del Periodo del paciente supera la Actual ..", Focus::Field);
    checkExtraModule(verdict);
    // A blank module is put to the user as a question here, and Yes lets it pass. The information
    // about extra sessions belongs to the other branch, so it appears only once there is a module.
    if (r.Modulo.blank()) {
      verdict.ask("ATENCION",
                  "Al no ingresar tipo de modulo alguno la facturación|de este paciente no se efectuará o lo hará "
                  "en|forma incorrecta|DESEA CONTINUAR",
                  YesCaption::AccessKey, verdict.lookUpOf(r.Modulo));
    } else if (r.SesionesAdicionales != 0) {
      if (r.Modulo == "1" && r.FacturaAdicionales == 0) {
        verdict.inform("NO se facturarán sesiones por hemodiálisis");
      } else if (isModule(r.Modulo, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"})) {
        verdict.inform(concat("Se Facturarán: ", int{r.SesionesAdicionales}, " sesiones extras durante el periodo"));
      }
    }
    // This test and the next exclude each other by the number of sessions: 0 asks for the number,
    // and a positive one asks for module A or B.
    if (r.SinDistancia == 1 && r.SesionesSinDistancia == 0) {
      verdict.refuse("Especifique la cantidad de sesiones realizadas sin considerar distancia...",
                     verdict.at(r.SesionesSinDistancia));
    }
    if (r.SinDistancia == 1 && r.SesionesSinDistancia > 0 && !isModule(r.ModuloSinDistancia, {"A", "B"})) {
      verdict.refuse("Los Módulos autorizados sobre sesiones realizadas sin considerar distancia son el A o B",
                     verdict.lookUpOf(r.ModuloSinDistancia));
    }
    // Drops a module left over from when the option was on. The record changes at once, even if
    // another check refuses it.
    if (r.SinDistancia == 0) r.ModuloSinDistancia.clear();
    if (oneOf(coverage, 58, 588)) {
      requireModuleOfDialysis(
          verdict, {{{2, 3, 6}, {"P", "M", "R"}, "El Tipo de Diálisis es HD... EL MÓDULO SELECCIONADO ES INCORRECTO"},
                    {{1}, {"Q", "R"}, "El Tipo de Diálisis es DPCA/DPA... EL MÓDULO SELECCIONADO ES INCORRECTO"}});
      askWithoutKms(verdict);
    }
  } else if (coverage == coverage::Iosfa) {
    askWithoutKms(verdict);
    requireModuleOfDialysis(
        verdict, {{{2, 3}, {"A", "G", "K"}, "El Tipo de Diálisis es HD... EL MÓDULO SELECCIONADO ES INCORRECTO"},
                  {{6}, {"M"}, "El Tipo de Diálisis es HEMODIAFILTRACIÓN... EL MÓDULO SELECCIONADO ES INCORRECTO"},
                  {{1},
                   {"B", "C", "D", "E", "F", "H"},
                   "El Tipo de Diálisis es DPCA/DPA... EL MÓDULO SELECCIONADO ES INCORRECTO"}});
  }
  // Comes after the branches above and adds to them: the ministry's coverage has already gone
  // through the first one.
  if (coverage == coverage::MinisterioDeSalud) {
    // The text field holds a date as a day number here, hence the comparison with
    // today().number(). Blank skips the check, and today passes.
    if (!r.CampoPorLasDudas.blank() && Value{r.CampoPorLasDudas.text()}.toInteger() > today().number()) {
      verdict.refuse("La Fecha ingresada como de AUTORIZACIÓN a facturar NO puede ser superior a la corriente ... ");
    }
    // An acute patient may have module "K" and no other, so a blank module is refused too.
    if (PAC.Tipo == PatientType::Acute && !(r.Modulo == "K")) {
      verdict.refuse("El paciente es agudo ...EL MÓDULO ESPECIFICADO NO CORRESPONDE CON ESTE TIPO DE PACIENTES ...");
    }
  }
  if (oneOf(coverage, coverage::Apross, coverage::AprossCosppra)) askAboutKnownWebNumber(verdict);
  const bool of58 = oneOf(coverage, 58, 588);
  // The last two fields are texts that hold numbers, so with asNumber a text that reads as 0 is
  // missing just as a blank one is. For other coverages no row applies.
  verdict.require({
      {of58, r.MatriculaEfector, "Por favor ingrese el nro. de matrícula del profesional efector..."},
      {of58, r.MatriculaPrescriptor, "Por favor ingrese el nro. de matrícula del profesional prescriptor..."},
      {of58, r.NroSucursal, "Por favor ingrese el nro. de Sucursal de IOSEP...", Focus::Field, asNumber},
      {of58, r.NroOrden, "Ingrese el Nro. de la Orden de Autorización...", Focus::Field, asNumber},
  });
  if (number(r.SoloInternado) == 1) {
    verdict.ask("ATENCIÓN !!", "Solo se facturarán sesiones por internación..||ESTÁ UD. DE ACUERDO ?", YesCaption::Si);
  }
}

// Billing type 2.

/// An inpatient of 5001 and 5002: the long fields hold the internment's dates.
void checkInternment(Verdict& verdict) {
  // MatriculaEfector holds the admission and MatriculaPrescriptor the discharge, both as day
  // numbers, so the date is converted before comparing. A first dialysis after the admission is
  // only questioned, but an admission after the discharge is refused; equal dates pass both tests.
  if (r.FechaAutorizada.number() > r.MatriculaEfector) {
    verdict.ask("ATENCION !!",
                "La fecha de la primera diálisis del periodo ES SUPERIOR que la fecha de ingreso a la internación "
                "...||Está Ud. de acuerdo ?",
                YesCaption::Upper);
  }
  if (r.MatriculaEfector > r.MatriculaPrescriptor) {
    verdict.refuse("La fecha de ingreso a la Internación no puede ser superior que la fecha de egreso de la misma ...");
  }
  // Holds the type of internment here, with 0 for none chosen.
  if (r.TipoTraslado == 0) verdict.refuse("Por favor, especifique el tipo de internación");
}

void groupB(Verdict& verdict) {
  // Takes the coverage from MUT, whereas groupA(), groupE(), groupF() and tail() read the code in
  // the record.
  const int coverage = MUT.CODIGO;
  if (oneOf(coverage, 5001, 5002)) {
    // Type 2 means an inpatient for these two coverages, while for 5006 below it means inter-urban
    // and 1 means urban.
    if (r.TipoPac == 2) checkInternment(verdict);
  } else if (coverage == 5320) {
    // ValidarBonos() has already shown its messages, so only the failure is recorded, without a
    // control.
    if (!ValidarBonos()) verdict.fail({});
  } else if (coverage == 5006) {
    // With a radius of 30, an urban patient at 35 km brings up a question, and an inter-urban one
    // at 30 km is refused below. A distance equal to the radius counts as urban.
    if (r.KMS > MUT.RadioUrbanoKm && r.TipoPac == 1) {
      verdict.ask("ATENCIÓN !!!",
                  concat("La totalidad de Kms. declarados superan los ", plain(MUT.RadioUrbanoKm), " Kms.",
                         "|pero ha declarado al  Paciente como urbano ...", "||Está Ud. de acuerdo?"),
                  YesCaption::Upper);
    }
    if (r.KMS <= MUT.RadioUrbanoKm && r.TipoPac == 2) {
      verdict.refuse(concat("La totalidad de kms. declarados es igual o inferior a los ", plain(MUT.RadioUrbanoKm),
                            " Kms.", "pero ha declarado al paciente como INTER-URBANO"));
    }
  }
  // Stands outside the branches, so it is asked for every coverage of this billing type when the
  // flag is 1.
  if (r.AmbulanciaEnPeriodo == 1) {
    verdict.ask(
        "ATENCIÓN !!!",
        concat("Se facturarán: ", plain(r.SesionesAmbulancia), " sesiones por TRASLADOS EN AMBULANCIA", "|y ",
               plain(r.SesionesNoAmbulancia), "  sesiones por TRASLADOS NO AMBULANCIA ", "||ESTÁ UD. DE ACUERDO ?"),
        YesCaption::Upper);
  }
}

const std::string onlyAmbulanceSessions =
    "No ha especificado cantidad de sesiones a facturar por traslados comunes (NO AMBULANCIA)...||SOLO SE "
    "FACTURARÁN LAS SESIONES INDICADAS EN AMBULANCIA ||ESTÁ UD. DE ACUERDO ?";

// Billing type 4.

void groupC(Verdict& verdict) {
  if (MUT.CODIGO != 5702) return;
  if (r.AmbulanciaEnPeriodo == 1) {
    // Does not end the group: after this failure the questions below are still asked, and the last
    // of them shows the 0 as entered.
    if (r.SesionesAmbulancia == 0) {
      alert(
          "No ha especificado la cantidad de sesiones a facturar por traslados en AMBULANCIA, por favor indíquelas "
          ".... muchas gracias");
      verdict.fail({});
    }
    if (r.SesionesNoAmbulancia == 0) verdict.ask("ATENCIÓN !!", onlyAmbulanceSessions, YesCaption::Upper);
    verdict.ask("ATENCIÓN !!",
                concat("SE FACTURARÁN:||", plain(r.SesionesAmbulancia), " Sesiones por traslados en AMBULANCIA", "|y ",
                       plain(r.SesionesNoAmbulancia), " Sesiones por traslados COMUNES", "||ESTÁ UD. DE ACUERDO?"),
                YesCaption::Upper);
  }
  // Fields take other meanings here: SesionesSinDistancia counts bags of icodextrin when
  // SoloInternado reads 1, and SubIndiceCobertura holds the inpatient sessions when SinDistancia
  // is 1.
  verdict.require({
      {number(r.SoloInternado) == 1, r.SesionesSinDistancia,
       "Indique la catidad de bolsas a facturar de extraneal Icodextrina ... muchas gracias "},
      {r.SinDistancia == 1, r.SubIndiceCobertura, "Especifique la cantidad de sesiones realizadas como INTERNADO "},
  });
}

// Billing type 6.

void groupD(Verdict& verdict) {
  // Any other distance passes without a message; 0 needs the user to confirm that the patient
  // lives within the radius.
  if (r.KMS != 0) return;
  verdict.ask("Atención",
              "Si la cantidad de Kms es 0(Cero) se considera|que el paciente vive dentro del radio de factu-|ración "
              "reconocido por la Cobertura|ESTA UD. DE ACUERDO ?",
              YesCaption::AccessKey, verdict.at(r.KMS));
}

// Billing type 7.

void groupE(Verdict& verdict) {
  if (r.AmbulanciaEnPeriodo == 1) {
    // One missing date is enough to refuse, since the transfer needs both ends of its period.
    if (!r.AmbulanciaDesde || !r.AmbulanciaHasta) {
      verdict.refuse("Debe ingresar la Fecha Desde/hasta que se efectuó el traslado en ambulancia ...");
    }
    if (r.AmbulanciaHasta < r.AmbulanciaDesde) {
      verdict.refuse("La Fecha Hasta del traslado en ambulancia NO puede ser Menor que la Fecha Desde");
    }
    if (r.SesionesAmbulancia == 0) {
      verdict.refuse("Especifique cantidad de sesiones relacionadas con el traslado en ambulancia",
                     verdict.at(r.SesionesAmbulancia));
    }
    if (r.SesionesNoAmbulancia == 0) verdict.ask("ATENCIÓN !!", onlyAmbulanceSessions, YesCaption::Upper);
  }
  // The same text field that holds an authorisation date for the ministry's coverage holds the
  // date of the last dialysis before the interruption here.
  if (r.InterrumpioTratamiento == 1 && r.CampoPorLasDudas.blank()) {
    verdict.refuse(
        "Ha indicado que el paciente interrumpió el tratamiento pero |NO ha especificado la fecha de la última "
        "diálisis "
        "realizada |con anterioridad a la interrupción");
  }
  // This coverage needs at least 1 km, so 0.5 is refused, and it leaves before the checks on the
  // type of transfer, which do not apply to it.
  if (r.CodigoMutual == 2728) {
    if (r.KMS < 1) {
      verdict.refuse(
          "Especifique los Kms. (SOLO DE IDA) que distan entre| el domicilio del paciente y el Centro|Si el paciente "
          "vive "
          "a menos de un(1) km, DECLARE 1 KM.",
          verdict.at(r.KMS));
    }
    return;
  }
  // Type 3 is the transfer by ambulance. The reason and the amount are asked for in that case
  // alone, while the type itself is required in every case that gets here.
  const bool byAmbulance = r.TipoTraslado == 3;
  verdict.require({
      {always, r.TipoTraslado, "Especifique el Tipo de Traslado del Paciente...Muchas Gracias"},
      {byAmbulance, r.MotivoAmbulancia, "Ingrese el Motivo por el cual el paciente debe trasladarse en ambulancia..."},
      {byAmbulance, r.ValorAmbulancia, "Ingrese el importe (SOLO IDA) del traslado en ambulancia..."},
  });
}

/// The question about the sessions with transfer of billing types 8 and 9. True for Yes.
bool askTransferSessions(Verdict& verdict) {
  // NroOrden holds the number of sessions with transfer here, not an order number; "7" is shown as
  // "07". No fails the record without moving the focus.
  return verdict.ask("ATENCIÓN ....",
                     concat("Ud. ha especificado que el paciente se TRASLADÓ por: |",
                            padLeft(concat(number(r.NroOrden).toInteger()), 2, '0'),
                            " sesiones durante el periodo a facturar...", "||ESTÁ UD. DE ACUERDO"),
                     YesCaption::Upper);
}

const std::string moreThanFourteen = "La cantidad de sesiones indicadas superan las 14  ....";

// Billing type 8.

void groupF(Verdict& verdict) {
  const int coverage = r.CodigoMutual;
  if (coverage == 25) {
    // The order of the conditions avoids a second message: with 16 sessions, Yes leads on to the
    // limit and is refused there, while No has already failed inside the question. Exactly 14
    // passes.
    if (number(r.NroOrden) > 0 && askTransferSessions(verdict) && number(r.NroOrden) > 14) {
      verdict.refuse(moreThanFourteen);
    }
  } else if (oneOf(coverage, 5701, 5704)) {
    if (r.SinDistancia == 1 && r.SesionesSinDistancia == 0) {
      verdict.refuse("Especifique la cantidad de sesiones realizadas como INTERNADO ",
                     verdict.at(r.SesionesSinDistancia));
    }
  } else if (coverage == 41) {
    // TipoTraslado tells the kind of discharge here: 0 is not chosen and 1 is provisional, which
    // needs its two dates. Other values need nothing more.
    if (r.TipoTraslado == 0) {
      verdict.refuse("Especifique si el Paciente posee alta PROVISORIA o DEFINITIVA, muchas gracias");
    } else if (r.TipoTraslado == 1) {
      if (!r.AmbulanciaDesde || !r.AmbulanciaHasta) {
        verdict.refuse("Especifique la fecha Desde y Hasta del ALTA PROVISORIA, Muchas gracias");
      }
      if (r.AmbulanciaDesde > r.AmbulanciaHasta) {
        verdict.refuse("La Fecha desde NO puede ser superior que la Fecha hasta");
      }
    }
  }
}

// Billing type 9.

void groupG(Verdict& verdict) {
  checkAuthorisedDate(verdict, "Ingrese la fecha de la 1ra. diálisis o de Retorno al Centro...", billedAfterToday,
                      Focus::None);
  // NroSucursal holds the total of sessions of the admission period here, not a branch number.
  if (r.NroSucursal.blank()) {
    verdict.refuse(
        "Especifique el TOTAL (100 %) de sesiones que el paciente |se hubiese realizado sobre el periodo de ingreso a "
        "diálisis (12 /13 ó 14)");
  }
  if (r.KMS == 0) {
    verdict.refuse("Especifique los Kms. (SOLO DE IDA) que distan entre| el domicilio del paciente y el Centro",
                   verdict.at(r.KMS));
  } else {
    // A reminder shown each time a record with a distance is accepted. It does not affect the
    // result; 7.5 is written with two decimals as "7.50" and padded to six characters.
    verdict.inform(concat("UD. HA DECLARADO: ", padLeft(r.KMS.toString(2), 6),
                          " kms. ...  ||RECUERDE QUE DEBEN SER ¡¡¡ SOLO DE IDA  !!! || ¡¡¡¡ EVITE DÉBITOS !!!! "
                          "||muchas gracias "));
  }
  // The answer is not used here: the limit is checked after Yes and after No alike. It is 13, so
  // 14 sessions fail here, although groupF() lets them pass for coverage 25.
  if (number(r.NroOrden) > 0) {
    askTransferSessions(verdict);
    if (number(r.NroOrden) > 13) {
      verdict.refuse("La cantidad máxima de sesiones no puede superar las 13 ... muchas gracias ",
                     verdict.at(r.NroOrden));
    }
  }
}

// Billing type 10.

void groupH(Verdict& verdict) {
  const int coverage = MUT.CODIGO;
  if (oneOf(coverage, coverage::Apross, coverage::AprossCosppra)) {
    if (number(r.NroOrden) > 0) {
      // Refuses on No, as the same question does on billing types 8 and 9.
      const bool agreed = verdict.ask(
          "ATENCION !!",
          concat("Ha especificado: ", clip(r.NroOrden.text()), " SESIONES DE DIALISIS POR TRASLADOS ... Este ",
                 "item solo se utiliza cuando el paciente se realizó una cantidad de ",
                 "traslados INFERIOR a la cantidad de DIALISIS que se efectuó durante ",
                 "el periodo y a los efectos de diferenciarlas de las mismas ...", "||ESTA UD. DE ACUERDO ?"),
          YesCaption::Upper);
      // After No the question has already failed the record, so the limit is checked for Yes only,
      // which spares the user a second message.
      if (agreed && number(r.NroOrden) > 14) verdict.refuse(moreThanFourteen);
    }
    if (r.AmbulanciaEnPeriodo == 1) {
      if (!r.AmbulanciaDesde) {
        verdict.refuse("Ha especificado que el paciente se trasladó en ambulancia pero no ha indicado el periodo ...",
                       verdict.at(r.AmbulanciaDesde));
      }
      // The amounts are looked at only when there are sessions, since their number tells how many
      // amounts to expect. A positive result means that one of them is still 0.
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
  } else if (coverage == 7301 && r.AmbulanciaEnPeriodo != 0) {
    if (r.SesionesAmbulancia == 0) {
      verdict.refuse(
          "No ha indicado la cantidad de sesiones que el paciente| realizó durante el periodo de traslado en "
          "ambulancia");
    }
    if (r.SesionesNoAmbulancia == 0) {
      verdict.ask("ATENCIÓN !!",
                  "se ha especificado que el paciente se trasladó en ambulancia pero  ha indicado que el paciente no "
                  "realizó sesiones comunes...||Está Ud. de acuerdo?",
                  YesCaption::Upper);
    }
  }
}

// For every billing type.

void tail(Verdict& verdict, const Sheet& sheet) {
  // These fields do not apply to a coverage with half modules, so they are emptied before the
  // checks below read them. The same flag then skips the demands for a module and for a patient
  // type, which the emptied fields could not meet.
  const bool halfModule = MUT.MedioModulo == 1;
  if (halfModule) {
    r.Modulo.clear();
    r.ModuloAdicional.clear();
    r.TipoPac = 0;
    r.SesionesPrescriptas = 0;
    r.DatoModulo = 0;
    r.SesionesAdicionales = 0;
  }
  const int coverage = r.CodigoMutual;
  // Placed before the return below because this coverage is not among the four that go on.
  if (coverage == coverage::Iosfa && r.TrasladoAmbulancia == 1 && r.ImporteAmbulancia == 0) {
    verdict.refuse("Por favor ingrese el importe del traslado en ambulancia ... muchas gracias ");
  }
  if (!oneOf(coverage, 7301, 7305, 7313, 7316)) return;

  // The form itself has emptied or hidden these, so they cannot be asked for.
  const bool moduleHidden = MUT.TipoFacturacion == 10 && !sheet.pageOf(10)[r.Modulo].shown();
  if (!halfModule && !moduleHidden && r.Modulo.blank()) {
    verdict.refuse("Especifique Módulo de facturación del paciente", verdict.at(r.Modulo));
  }
  // Each row lists what one dialysis code may not have. With code 2, modules "3" and "C" are
  // refused but "A" is not; with code 1, "4" and "A" are refused but "3" is not.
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
    // The second comparison keeps 2.5 from passing for 2 once its decimals are lost. A letter
    // reads as 0, which is in none of the lists, so letters are compared separately below.
    const bool byNumber = std::ranges::count(rule.numbers, number(r.Modulo).toInteger()) > 0 &&
                          number(r.Modulo) == Decimal{number(r.Modulo).toInteger()};
    bool byLetter = false;
    for (const std::string_view letter : rule.letters) byLetter = byLetter || r.Modulo == letter;
    if (byNumber || byLetter) verdict.refuse(rule.text);
  }
  // Module A covers up to 5 km and B anything above: 5 km passes with A and is refused with B. A
  // distance of 0 is refused for both, and with B it brings up both messages.
  if (isModule(r.Modulo, {"A", "B"})) {
    if (r.KMS == 0) {
      verdict.refuse("Especifique los kms que vive el paciente respecto del Centro ", verdict.at(r.KMS));
    }
    if ((r.Modulo == "A" && r.KMS > 5) || (r.Modulo == "B" && r.KMS <= 5)) {
      verdict.refuse("La cantidad de Kms. especificado está fuera del rango permitido para el módulo",
                     verdict.at(r.KMS));
    }
  }
  if (!halfModule) checkPatientType(verdict);
  checkExtraSessions(verdict);
  checkExtraModule(verdict);
  // Without the option a module has no use, so one left over from an earlier choice is dropped
  // before the record is stored.
  if (r.SinDistancia == 0) r.ModuloSinDistancia.clear();
  checkAuthorisedDate(verdict, "Ingrese la fecha a partir de la cual se autoriza a facturar al paciente...",
                      billedAfterToday, Focus::None);
}

// The vouchers.

struct Voucher {
  // The members refer to fields of the global record, so a Voucher is a view of it and copying one
  // copies no data. That is also why drop() can be const and still empty the record.
  const char* name;  ///< as the questions name it
  Text<10>& code;
  Byte& sessions;
  DateField& date;
  TimeField& time;
  // A pointer and not a reference, because the voucher for acute sessions has no amount; null
  // means there is none to reset.
  Numeric<21, 2>* amount;

  // Leaves out the code, so that it can detect data entered without a number. The amount does not
  // count either, here or in complete().
  bool hasData() const { return sessions != 0 || bool{date} || time.number() != 0; }
  bool complete() const { return !code.blank() && sessions != 0 && bool{date} && time.number() != 0; }
  void drop() const {
    code.clear();
    sessions = 0;
    date = Date{};
    time = Time{};
    if (amount) *amount = 0;
  }
};

std::array<Voucher, 4> ordinaryAndCovid() {
  return {{
      {"nro. 1", r.Bono1, r.SesionesBono1, r.FechaBono1, r.HoraBono1, &r.ImporteBono1},
      {"nro. 2", r.Bono2, r.SesionesBono2, r.FechaBono2, r.HoraBono2, &r.ImporteBono2},
      {"nro. 3", r.Bono3, r.SesionesBono3, r.FechaBono3, r.HoraBono3, &r.ImporteBono3},
      {"COVID-19", r.BonoCovid, r.SesionesBonoCovid, r.FechaBonoCovid, r.HoraBonoCovid, &r.ImporteBonoCovid},
  }};
}

/// ABORTAR refuses; CONTINUAR empties the voucher. True unless it refused.
bool askAboutVoucher(const Voucher& voucher, const std::string& text) {
  const Answer answer =
      ask({.text = text,
           .caption = "ATENCIÓN !!",
           .sign = Sign::Exclamation,
           .buttons = {MessageButton{Answer::Abort, "ABORTAR"}, MessageButton{Answer::Ignore, "CONTINUAR"}},
           .preferred = Answer::Abort,
           .beeps = true});
  // CONTINUAR discards what was entered for this voucher. ABORTAR keeps it, so that the user can
  // go back and complete it.
  if (answer == Answer::Ignore) voucher.drop();
  return answer != Answer::Abort;
}

}  // namespace

bool ValidarBonos() {
  bool passed = true;
  const auto refuse = [&passed](const std::string& text) {
    notice(text);
    passed = false;
  };
  const std::array vouchers = ordinaryAndCovid();
  for (const Voucher& voucher : vouchers) {
    // Looks for vouchers with data but no number. Whatever the answer, the code stays blank, so
    // the next loop does not ask about the same voucher again.
    if (!voucher.hasData() || !voucher.code.blank()) continue;
    // &= evaluates its right side even when passed is already false, so each voucher gets its
    // question; && would stop asking after the first refusal.
    passed &= askAboutVoucher(voucher, concat("Ha ingresado datos sobre el BONO ", voucher.name,
                                              " pero no ha completado el nro. de bono... ||Desea continuar?"));
  }
  Decimal sessions = 0;
  for (const Voucher& voucher : vouchers) {
    // Taken before the question, which may empty the voucher. The sum below then reads 0 sessions
    // from it, so a discarded voucher adds nothing.
    const bool numbered = !voucher.code.blank();
    if (numbered && !voucher.complete()) {
      // Turns "nro. 2" into "2", because this message already says "Número"; "COVID-19" has no
      // such prefix and stays whole.
      const std::string name = std::string_view{voucher.name}.starts_with("nro. ")
                                   ? std::string{std::string_view{voucher.name}.substr(5)}
                                   : std::string{voucher.name};
      passed &= askAboutVoucher(voucher, concat("Ha ingresado el Número de BONO ", name,
                                                " pero restan dato/s de completar ||Desea continuar?"));
    }
    // Recognises the COVID-19 voucher by the address of its code field and leaves it out, since
    // the sum is compared with the prescribed sessions of the ordinary vouchers.
    if (numbered && &voucher.code != &r.BonoCovid) sessions = sessions + Decimal{int{voucher.sessions}};
  }
  // For these vouchers the ambulance fields carry COVID-19 data: the flag marks the additional
  // billing, SesionesAmbulancia the sessions and SesionesNoAmbulancia the transfers. It has to
  // follow the loops, because a COVID-19 voucher discarded there must be seen as blank here.
  if (r.AmbulanciaEnPeriodo != 0) {
    if (r.BonoCovid.blank()) {
      refuse(
          "Ha especificado que el paciente factura adicional por COVID-19 pero no ha detallado el nro. de bono "
          "correspondiente...");
    }
    if (r.SesionesAmbulancia != Decimal{int{r.SesionesBonoCovid}}) {
      refuse(concat("La cantidad de sesiones COVID-19 especificadas: ", plain(r.SesionesAmbulancia),
                    "  difieren de la cantidad de sesiones detalladas sobre el bono correspondiente ",
                    int{r.SesionesBonoCovid}));
    }
    // Sessions and transfers may differ if the user agrees, unlike the mismatch with the voucher
    // above, which is refused outright.
    if (r.SesionesAmbulancia != r.SesionesNoAmbulancia) {
      const Answer answer =
          ask({.text = concat("La cantidad de sesiones COVID-19 especificadas: ", plain(r.SesionesAmbulancia),
                              "  difieren de la cantidad de traslados COVID-19 especificados ",
                              plain(r.SesionesNoAmbulancia), "||Está Ud. de acuerdo?"),
               .caption = "ATENCIÓN !!",
               .sign = Sign::Exclamation,
               .buttons = {MessageButton{Answer::Yes, "SI"}, MessageButton{Answer::No, "NO"}},
               .preferred = Answer::Yes,
               .beeps = true});
      if (answer == Answer::No) passed = false;
    }
  }
  // SesionesAdicionales holds the acute sessions here. Their voucher is not among the four of the
  // loops, so an incomplete one is refused directly, with no offer to empty it.
  if (r.SesionesAdicionales != 0) {
    const Voucher acute{"AGUDOS", r.BonoAgudos, r.SesionesBonoAgudos, r.FechaBonoAgudos, r.HoraBonoAgudos, nullptr};
    if (!acute.complete()) {
      refuse("Ha especificado DIALISIS AGUDAS pero no ha ingresado datos sobre el BONO AGUDOS destinado para tal fin");
    }
    if (r.SesionesAdicionales != r.SesionesBonoAgudos) {
      refuse(
          "El total de sesiones AGUDAS especificadas no coinciden con el total de sesiones indicadas sobre el BONO "
          "AGUDOS destinado para tal fin");
    }
  }
  // Vouchers of 6, 5 and 2 sessions match a prescription of 13. If the second was discarded above,
  // the sum is 8 and the record is refused. Acute patients are exempt.
  if (PAC.Tipo != PatientType::Acute && sessions != Decimal{int{PAC.SESIONES}}) {
    refuse(concat("La sumatoria de las sesiones detalladas sobre los módulos: ", padLeft(plain(sessions), 2),
                  " no coinciden con el total de sesiones prescriptas: ", padLeft(concat(int{PAC.SESIONES}), 2)));
  }
  return passed;
}

// Returns the number of transfers when one of their amounts is still 0, and 0 when there is
// nothing to object to. With 3 transfers and amounts of 100, 0 and 50 it returns 3; with 1
// transfer it looks at the 100 alone and returns 0. A count that is not a whole number from 1 to
// 15 also gives 0.
int ControlarMontosAmbulancia() {
  const Decimal count = r.SesionesAmbulancia;
  for (int transfers = 1; transfers <= 15; ++transfers) {
    if (count != Decimal{transfers}) continue;
    for (int amount = 0; amount < transfers; ++amount) {
      if (r.MontoAmbulancia[amount] == 0) return transfers;
    }
    return 0;
  }
  return 0;
}

bool ValidarFacturacionEspecial(const Sheet& sheet) {
  Verdict verdict{sheet};
  // A billing type without a group of its own goes straight on to the checks common to all.
  switch (MUT.TipoFacturacion) {
    case 2: groupB(verdict); break;
    case 3: groupA(verdict); break;
    case 4: groupC(verdict); break;
    case 6: groupD(verdict); break;
    case 7: groupE(verdict); break;
    case 8: groupF(verdict); break;
    case 9: groupG(verdict); break;
    case 10: groupH(verdict); break;
    default: break;
  }
  // Has to follow the groups: it may empty the module and the extra sessions, which groupA() still
  // needs to read.
  tail(verdict, sheet);
  // Called once and last, because besides giving the result it moves the focus.
  return verdict.passed();
}

}  // namespace cuvela::billing
