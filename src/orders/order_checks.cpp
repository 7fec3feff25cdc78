/*
 * Checks the order held in PRA against the patient's dialysis type, the ticked practices and the
 * order that PAMI issued. checkOrder first finds that PAMI order, because later checks compare
 * with the fields of PAM9, and then stops at the first check that fails. Some checks refuse
 * outright, while others put a question and let the user go on. The practices come from one table,
 * which the checks search by kind, code or authorisation.
 */
#include "orders/order_checks.h"

#include <algorithm>
#include <functional>

#include "cuvela/cuvela.h"
#include "orders/practices.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

// Tests ticked practices only, so the result is false when none is ticked. std::invoke accepts a
// lambda as well as a member function such as &Practice::isTreatment.
bool anyTicked(auto test) {
  return std::ranges::any_of(practices(),
                             [&](const Practice& each) { return each.ticked() && std::invoke(test, each); });
}

bool anyOfKind(PracticeKind kind) {
  return anyTicked([kind](const Practice& each) { return each.kind == kind; });
}

std::string shortDate(const Date& date) { return format(date.number(), "d17"); }

/// A question whose buttons read as given.
bool agrees(std::string text, std::string caption, std::string yes, std::string no = "&No") {
  // Only the Yes button lets the order go on; any other answer counts as a refusal.
  return ask({.text = std::move(text),
              .caption = std::move(caption),
              .sign = Sign::Exclamation,
              .buttons = {{Answer::Yes, std::move(yes)}, {Answer::No, std::move(no)}},
              .preferred = Answer::Yes,
              .beeps = true}) == Answer::Yes;
}

/// The order that PAMI issued with this number for this member and centre.
bool findPamiOrder() {
  // The number alone is not enough: an order with the same number for another member or centre
  // counts as not found.
  const Filter own = is(PAM9.NroOP, PRA.NROOP.value()) && is(PAM9.NroAfiliado, PRA.NroAfiliado.value()) &&
                     is(PAM9.CodigoCentro, PRA.CodigoCentro.value());
  const Read order = PAMIOPS.first({.order = PAM9.KeyOP, .where = own, .memos = Memos::Skip});
  if (order.found()) return true;
  // A read that failed does not show that the order is absent, so the advice below is kept for an
  // order that was looked for and not found.
  if (failedAndTold(order, PAMIOPS)) return false;
  alert(
      "Existe un problema en la OP que está intentando agregar:||Soluciones:||1. Actualice el archivo de OPs. Pami. "
      "Para ello dirijase al Menú: Archivos/Órdenes de Prestación Pami /  Botón 'Actualizar Ops'||2. Contáctese con "
      "Vorix para verificar que la misma fué gestionada y actualizada||Muchas Gracias",
      "ATENCIÓN ...");
  return false;
}

// The module and the patient's dialysis type must agree in both directions. A module without the
// type is always refused; the type without a module is accepted when a session is ticked or the
// order is for transit.
bool checkHaemodiafiltration() {
  const bool haemodiafiltration = TipoDialisisActual == DialysisType::Haemodiafiltration;
  const bool module = anyOfKind(PracticeKind::HaemodiafiltrationModule);
  if (module && !haemodiafiltration) {
    notice(
        "Ha especificado un módulo de tratamiento para hemodiafiltración sobre un paciente cuyo tipo de diálisis no es "
        "hemodiafiltración..");
    return false;
  }
  // A transit order has a module of its own.
  if (!module && haemodiafiltration && !anyOfKind(PracticeKind::Session) && !PRA.PracticaTransito) {
    notice(
        "NO Ha especificado un módulo de tratamiento para hemodiafiltración sobre un paciente cuyo tipo de diálisis es "
        "hemodiafiltración..");
    return false;
  }
  return true;
}

/// Only the first peritoneal practice ticked, in this order, is compared.
bool checkPeritoneal() {
  // With 960193 and 270213 both ticked, only the dialysis type of 960193 is compared. With none of
  // the four ticked, the check passes.
  for (const int code : {960193, 960192, 270213, 270214}) {
    const Practice& peritoneal = practice(code);
    if (!peritoneal.ticked()) continue;
    if (TipoDialisisActual == peritoneal.dialysis) return true;
    notice(
        "Ha seleccionado como práctica una no correspondiente con el tipo de Diálisis especificado sobre el paciente "
        "...");
    return false;
  }
  return true;
}

// Attention dates are required only when a session is ticked, and then only the first must be
// filled in. Repeated dates are refused, whereas dates out of order are left to the user's
// decision.
bool checkAttentionDates(Form& form) {
  if (!anyOfKind(PracticeKind::Session)) return true;
  if (!PRA.FechaAtencion[0]) {
    return form.refuse(PRA.FechaAtencion[0],
                       "Ingrese la Primer Fecha sobre la cual el paciente efectivizó la diálisis  ..");
  }
  switch (sequenceOf(PRA.FechaAtencion)) {
    case DateSequence::Repeated: notice("Existen Fechas correlativas idénticas"); return false;
    case DateSequence::OutOfOrder:
      return agrees("Existen Fechas NO CORRELATIVAS ....|¿Desea Continuar?", "ATENCIÓN!", "Si");
    case DateSequence::InOrder: return true;
  }
  return true;
}

// The predicate accepts everything, so a single ticked practice of whatever kind is enough.
bool checkSomePractice() {
  if (anyTicked([](const Practice&) { return true; })) return true;
  notice(
      "No ha especificado MODULO alguno ... por favor especifique el determinado en la OP del paciente, muchas "
      "gracias");
  return false;
}

// The lambda picks out ticked practices that lack authorisation, and one is enough to refuse the
// order. A practice that matches only Practica2 is refused if it is marked First and accepted if
// it is marked FirstOrSecond.
bool checkAuthorised() {
  const bool authorised = !anyTicked([](const Practice& each) {
    switch (each.authorisedBy) {
      case AuthorisedBy::First: return !each.matches(PAM9.Practica1);
      case AuthorisedBy::FirstOrSecond: return !each.matches(PAM9.Practica1) && !each.matches(PAM9.Practica2);
      // Such a practice needs no authorisation, so it never causes a refusal.
      case AuthorisedBy::Nobody: return false;
    }
    // A value without a case of its own counts as not authorised.
    return true;
  });
  if (!authorised) notice("LA PRACTICA ESPECIFICADA NO CORRESPONDE CON LA AUTORIZADA...");
  return authorised;
}

// A transit order needs both its final date and a number of sessions other than 0; other orders
// pass untouched.
bool checkTransit(Form& form) {
  if (!PRA.PracticaTransito) return true;
  if (!PRA.FechaVencimiento) return form.refuse(PRA.FechaVencimiento, "Ingrese la fecha tope del tránsito");
  return PRA.SesionesTransito != 0 ||
         form.refuse(PRA.SesionesTransito, "especifique cantidad de sesiones realizadas durante el tránsito ....");
}

bool checkAuthorisationDate(Form& form) {
  if (Date{PRA.FECHAAUTORIZACION} == Date{PAM9.FechaAutorizacion}) return true;
  return form.refuse(PRA.FECHAAUTORIZACION,
                     concat("La Fecha de Autorización ingresada: ", shortDate(PRA.FECHAAUTORIZACION),
                            " no coincide con la fecha de Autorización Pami: ", shortDate(PAM9.FechaAutorizacion)));
}

// Compares months only and ignores the days. It runs after checkAuthorisationDate, so the date in
// PRA already equals the one in PAM9, which is why the message can quote the PAMI date.
bool checkTransitMonth() {
  if (!PRA.FechaVencimiento) return true;
  // Counting months from year 0 keeps the difference right across a year's end: December 2023
  // gives 24288 and January 2024 gives 24289, a difference of 1.
  const auto monthOf = [](const Date& date) { return date.year() * 12 + date.month(); };
  const int difference = monthOf(PRA.FechaVencimiento) - monthOf(PRA.FECHAAUTORIZACION);
  if (difference == 0) return true;
  return agrees(concat("La Fecha de Vencimiento ingresada: ", shortDate(PRA.FechaVencimiento),
                       difference > 0 ? " es superior a la fecha de Autorización Pami: "
                                      : " es inferior a la fecha de Autorización Pami: ",
                       shortDate(PAM9.FechaAutorizacion), "|Desea Continuar?"),
                "ATENCÓN!", "Si");
}

// Stricter than checkSomePractice, since the ticked practices must include a treatment. The user
// may still go on, because another order may cover it.
bool checkSomeTreatment() {
  if (anyTicked(&Practice::isTreatment)) return true;
  return agrees(
      "NO HA INGRESADO NINGUNO DE LOS MÓDULOS CORRESPONDIENTES AL TRATAMIENTO DE LA FUNCIÓN RENAL||POSIBLEMENTE POSEA "
      "OTRA OP PARA EL MISMO... ||ESTÁ UD. DE ACUERDO ?",
      "ATENCION !!", "SI", "NO");
}

// Only a reminder: it returns nothing and cannot stop the order.
void remindOfInpatientSessions() {
  if (!PRA.SesionAgudoInternado && !PRA.SesionCronicoInternado) return;
  notice(
      "Si el paciente es CRONICO AMBULATORIO y las últimas sesiones del periodo|fueron realizadas en condición de "
      "internado NO OLVIDE ESPECIFICAR: |1.Interrución del tratamiento por internación|2. Fecha de la ÚLTIMA "
      "DIÁLISIS como Paciente Ambulatorio|| Para ello diríjase al MODULO ESPECIAL DE FACTURACIÓN DEL PACIENTE, "
      "muchas gracias");
}

}  // namespace

// Blank dates are skipped. A repetition is returned at once, but disorder is only remembered,
// because a later repetition outweighs it: for days 3, 5, 4, 5 the 4 is out of order, yet the
// second 5 makes the result Repeated.
DateSequence sequenceOf(const Repeated<DateField, 30>& dates) {
  bool outOfOrder = false;
  for (std::size_t k = 1; k < dates.size(); ++k) {
    if (!dates[k]) continue;
    const Date date = dates[k];
    // Looks at all the earlier dates, not just the previous one, since equal dates need not be
    // neighbours when the list is out of order.
    if (std::any_of(dates.begin(), dates.begin() + k, [&](const Date& earlier) { return earlier == date; })) {
      return DateSequence::Repeated;
    }
    outOfOrder = outOfOrder || date < Date{dates[k - 1]};
  }
  return outOfOrder ? DateSequence::OutOfOrder : DateSequence::InOrder;
}

bool checkOrder(Form& form) {
  if (!findPamiOrder()) return false;
  // Runs once the PAMI order is found, whether or not the checks below succeed.
  WINNOOLVIDAR();
  // The || operators stop at the first failure, so the user sees one problem at a time. Keep
  // checkAuthorisationDate ahead of checkTransitMonth, which relies on the two authorisation dates
  // being equal.
  if (!checkHaemodiafiltration() || !checkPeritoneal() || !checkAttentionDates(form) || !checkSomePractice() ||
      !checkAuthorised() || !checkTransit(form) || !checkAuthorisationDate(form) || !checkTransitMonth() ||
      !checkSomeTreatment()) {
    return false;
  }
  // Reached only by an order that passed every check, so a refused one brings no reminder.
  remindOfInpatientSessions();
  return true;
}

}  // namespace cuvela
