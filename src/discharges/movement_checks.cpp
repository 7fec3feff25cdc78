/*
 * Decides whether the movement form may be saved and fills in the fields that follow from the
 * entries. VerificarMovimiento runs the checks in a fixed order and stops at the first that
 * returns false. A change of a stored movement takes a short path through checkChange, while a new
 * one goes through the modality, the reason and then the checks of its kind. Besides the yes or
 * no, the checks leave results for later steps: names and dates in EGR, the answer on both
 * modalities in the state, and RecalcularEstado.
 */
#include <algorithm>

#include "discharges/movement_form.h"
#include "dorvane/files.h"
#include "peltrix/tables.h"
#include "runtime/values/clock.h"
#include "runtime/values/picture.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

constexpr const char* onlyNumbers = "Solo se permiten números|NO INGRESE GUIONES NI ESPACIOS...";

// Only an explicit Yes gives true; any other answer counts as a refusal. The preferred answer is
// passed by each caller, and No is preferred where a hasty confirmation would cost most, such as a
// transfer.
bool question(std::string text, std::string caption, std::string yes, Answer preferred, std::string no = "No") {
  return ask({.text = std::move(text),
              .caption = std::move(caption),
              .sign = Sign::Exclamation,
              .buttons = {{Answer::Yes, std::move(yes)}, {Answer::No, std::move(no)}},
              .preferred = preferred,
              .beeps = true}) == Answer::Yes;
}

// Returns false so that a check can tell the user and stop in one statement. Unlike form.refuse it
// names no field.
bool stop(std::string text) {
  notice(std::move(text));
  return false;
}

std::int64_t code(const Decimal& number) { return number.truncated().toInteger(); }

const DischargeReason& reasonTaken() { return dischargeReason(EGR.MotivoEgreso); }

// Informs and blocks nothing: both paths return true. The second notice, on a corrected number, is
// also reached for this coverage only, because others have left at the first line.
bool pamiNotice() {
  if (EGR.CodigoMutual != coverage::Pami) return true;
  notice(
      "RECUERDE: |Al momento de generar una BAJA DE PACIENTE ingresar como fecha de baja, la correspondiente, y "
      "realizarla ANTES de generar la facturación. |Esta solicitud se realiza a los efectos de evitar DEBITOS por "
      "parte de PAMI, debido a que como es de su conocimiento, a partir de la nueva modalidad de facturación PAMI, "
      "con vigencia a partir del 01 de Octubre de 2015, la OS hace un prorrateo de los días que dializó el "
      "paciente, entre la 1ra. Diálisis del mes y la fecha de la última diálisis del mismo, por ende ese periodo NO "
      "abona el módulo completo. |                A su vez, no olvidar chequear el item:  'El Paciente factura "
      "durante el periodo de baja' para que el sistema incorpore al mismo durante ese último periodo.| NO OLVIDAR "
      "INDICAR LA FECHA DE LA ÚLTIMA DIÁLISIS ... EVITE DÉBITOS !!!!  |  Muchas Gracias",
      "ATENCIÓN - MUY IMPORTANTE ...", Sign::Exclamation);
  if (EGR.MotivoEgreso == reason::NumberCorrection) {
    notice(
        "Si la rectificación del Nro. de Afiliado se produce a mediados de mes |se recuerda que el sistema debe "
        "facturar al paciente con AMBOS nros. de afiliado..EL MONTO A FACTURAR sobre el NUEVO NÚMERO debe "
        "corresponder con los días|que el paciente se dializó BAJO ESE NUEVO NÚMERO DE AFILIADO|| Muchas Gracias");
  }
  return true;
}

bool checkLastDialysis(Form& form, const MovementState& state) {
  if (state.kind != MovementForm::Discharge || !asksLastDialysis(EGR.CodigoMutual)) return true;
  // A blank date is refused only once a reason has been chosen; a missing reason is reported later
  // by checkDischarge.
  if (EGR.MotivoEgreso >= 1 && EGR.OTROSTRING2.blank()) {
    return form.refuse(EGR.OTROSTRING2, "NO HA INGRESADO LA FECHA DE LA ÚLTIMA DIÁLISIS ....");
  }
  const Date lastDialysis = EGR.OTROSTRING2.value().toDate();
  // Differing dates are first a question and then, in one direction, a stop. With the last
  // dialysis on the 10th, a discharge on the 12th passes after a Yes, while one on the 8th is
  // stopped even after a Yes.
  if (EGR.FECHAMOVIMIENTO != lastDialysis &&
      !question("La fecha de la BAJA y la de la ÚLTIMA diálisis difieren ... ||ESTÁ UD. DE ACUERDO ?", "ATENCIÓN !!",
                "SI", Answer::Yes, "NO")) {
    return false;
  }
  if (EGR.FECHAMOVIMIENTO < lastDialysis) {
    return stop("La fecha de la BAJA no puede ser inferior que la fecha de la última diálisis...");
  }
  return true;
}

bool checkModalityInUse() {
  const DischargeReason& reason = reasonTaken();
  // sameModality is both the switch and the message: a reason without that text has no such rule.
  // Otherwise the reason is stopped when its modality is the one the patient already has.
  if (reason.sameModality && reason.modality == DialysisType{PAC.TipoDialisis}) return stop(reason.sameModality);
  return true;
}

void askBothModalities(MovementState& state) {
  // Reset first, because the checks can run again on the same state after a stop and an earlier
  // Yes must not survive a change of reason.
  state.bothModalities = false;
  // Two orders imply both modalities, so nothing is asked. For a change of modality the answer
  // decides whether the transaction opens a continuing record.
  if (EGR.MotivoEgreso == reason::TwoOrders) {
    state.bothModalities = true;
  } else if (reasonTaken().newRecord == NewRecord::BothModalities) {
    state.bothModalities = question(
        "El paciente:  se encuentra de baja por Cambio de Modalidad ..||Necesita que durante este periodo el paciente "
        "facture bajo ambas modalidades ?",
        "ATENCIÓN !!", "SI", Answer::Yes, "NO");
  }
}

/// The centre of this administration that the patient goes to; its name goes into the movement.
bool checkOwnCentre(Form& form, const char* missing) {
  if (EGR.NuevoCentro == 0) return form.refuse(EGR.NuevoCentro, missing);
  const Read centre = tables::centres().read(code(EGR.NuevoCentro));
  // A failed read and a missing centre both return to the field, but only the missing one gets the
  // caller's text, since the failure has been told already.
  if (failedAndTold(centre, Centros)) return form.refuse(EGR.NuevoCentro);
  if (centre.missing()) return form.refuse(EGR.NuevoCentro, missing);
  // Code and name are joined for the movement, as in "12 - Centro Norte" for centre 12. The read
  // leaves the centre in CEN, and checkTransfer relies on that for its question.
  EGR.NombreNuevoCentro = concat(code(EGR.NuevoCentro), " - ", clip(CEN.NOMBREEST));
  if (code(EGR.NuevoCentro) == GLO.Cuenta) {
    return form.refuse(EGR.NuevoCentro, "El nuevo código de Centro NO puede ser igual al vigente");
  }
  return true;
}

// A mark of 1 means a centre of this administration, which must exist in the table and leads to a
// new record. Without it the destination is free text and the patient is only discharged.
bool checkTransfer(Form& form, const MovementState& state) {
  if (state.marcaDestino == 1) {
    if (!checkOwnCentre(form,
                        "Ha especificado que el paciente se traslada a Otro Centro |de esta administración pero "
                        "NO ha especificado el código del Centro Destino")) {
      return false;
    }
    if (!question(concat("Ud. ha especificado que el paciente se traslada al |CENTRO CODIGO: ", code(EGR.NuevoCentro),
                         "-", clip(CEN.NOMBREEST), "|PERTENECIENTE A ESTA ADMINISTRACIÓN", "||POR LO TANTO:",
                         "|  1.SE DARÁ DE BAJA AL PACIENTE ", "|  2.SE GENERARÁ UN NUEVO REGISTRO BAJO ",
                         "|    EL CODIGO DEL CENTRO ESPECIFICADO", "||ESTA UD. DE ACUERDO"),
                  "Atención !!", "Si", Answer::No)) {
      return false;
    }
    notice(
        "Si esta Operación genera algún error significa|que el paciente que desea trasladar de Centro|yá se "
        "encuentra registrado en el mismo|Por lo tanto, REVISE los registros del otro Centro,|borre el paciente y "
        "intente nuevamente esta|operación ....MUCHAS GRACIAS",
        "Atención !!", Sign::Exclamation);
    return true;
  }
  if (EGR.NombreNuevoCentro.blank()) {
    return form.refuse(EGR.NombreNuevoCentro,
                       "Ha especificado que el paciente se traslada a Otro Centro |no "
                       "perteneciente a esta administración pero NO ha especificado los datos "
                       "del Centro Destino");
  }
  const std::string& name = EGR.NombreNuevoCentro;
  // Counts digits anywhere in the name as a sign that a code was typed with it. "Centro Sur 123"
  // holds three and brings up the question; "Centro Sur 1234" holds four and passes without it. A
  // Yes lets the shorter entry through.
  if (std::ranges::count_if(name, isDigit) < 4 &&
      !question("Ud. solo ha especificado el NOMBRE del Centro destino|Vorix requiere tambien el CÓDIGO del "
                "mismo...||Desea continuar ?",
                "ATENCIÓN", "Si", Answer::Yes)) {
    return false;
  }
  return question(
      concat("Ud. ha especificado que el Paciente se traslada|al Centro: ", clip(name),
             "|NO PERTENECIENTE a esta Administración ", "||POR LO TANTO:", "| 1.SE DARÁ DE BAJA AL PACIENTE ",
             "| 2.NO SE GENERARÁ NINGÚN NUEVO REGISTRO ", "||ESTA UD. DE ACUERDO"),
      "Atención !!", "Si", Answer::No);
}

/// Asks about the new number as it will be split; `plainText` is the question for a number without a letter.
bool confirmNewNumber(Form& form, bool correctionOf5002, const char* plainText) {
  // The split is the one the transaction makes later, so the user confirms the number and letter
  // that will go into the key. Changing the flag here without changing it in continuingKey would
  // make the two differ.
  const NewNumber split = splitNewNumber(EGR.NuevoNroAfiliado, correctionOf5002);
  if (!split.valid) return form.refuse(EGR.NuevoNroAfiliado, onlyNumbers);
  std::string text;
  if (correctionOf5002) {
    text = concat("El nro de Afiliado rectificado es el siguiente:  ", split.number, "-", split.letter);
  } else if (!split.letter.empty()) {
    text = concat("El Primer dígito de Nro. de Afiliado es una letra : ", split.letter,
                  "|y el nro es el siguiente: ", split.number);
  } else {
    text = concat(plainText, format(Value{split.number}, "N_17"));
  }
  return question(text + "|Está Ud. de Acuerdo ?", "Atención", "Si", Answer::Yes);
}

// The new coverage is given either by code or by name, not both and not neither. A code leads to a
// new record under that coverage; a name leads to a discharge alone.
bool checkCoverageChange(Form& form, const MovementState& state) {
  if (EGR.NuevaCobertura == PAC.CodigoMutual) {
    return stop("Esta intentando efectuar un cambio de cobertura a la misma cobertura...");
  }
  // The new number matters only with a code, since a name opens no record that would need a key.
  if (EGR.NuevaCobertura != Coverage::None &&
      !confirmNewNumber(form, false, "El Nuevo Nro. de Afiliado es el siguiente:  ")) {
    return false;
  }
  const bool named = !EGR.NombreNuevaCobertura.blank();
  if (named && EGR.NuevaCobertura != Coverage::None) {
    return form.refuse(EGR.NuevaCobertura,
                       "Debe especificar o el nombre de la nueva cobertura o el Código de la nueva cobertura");
  }
  if (EGR.CoberturaAnterior.blank()) return form.refuse(EGR.CoberturaAnterior, "Ingrese Cobertura anterior...");
  // Together with the refusal of both entries above, this leaves exactly one of them filled, which
  // the branches below depend on.
  if (!named && EGR.NuevaCobertura == Coverage::None) {
    return form.refuse(EGR.NombreNuevaCobertura,
                       "Debe especificar por lo menos el nombre o el código de la Nueva Cobertura");
  }
  if (named) {
    if (!question("Ud. ha ingresado el NOMBRE de la nueva cobertura, por lo|tanto se dará de baja al paciente pero NO "
                  "se generará un |nuevo registro bajo la nueva Cobertura|Está Ud. de acuerdo ?",
                  "Atención !!", "&Si", Answer::Yes)) {
      // Declining drops the entry and moves the focus to the other one, so the user can switch
      // from name to code; the branch for the code does the reverse.
      EGR.NombreNuevaCobertura.clear();
      return form.refuse(EGR.NuevaCobertura);
    }
    EGR.NuevaCobertura = Coverage::None;
  } else {
    if (!question("Ud. ha ingresado el CODIGO  de la nueva cobertura, por lo|tanto se dará de baja al paciente y  se "
                  "generará un |nuevo registro bajo la nueva Cobertura|Está Ud. de acuerdo ?",
                  "Atención !!", "&Si", Answer::Yes)) {
      EGR.NuevaCobertura = Coverage::None;
      return form.refuse(EGR.NombreNuevaCobertura);
    }
    // Its name is written only once every check has passed, so that a stop further on leaves the form as it was.
    const Read coverage = tables::coverages().read(EGR.NuevaCobertura);
    if (failedAndTold(coverage, Mutuales)) return form.refuse(EGR.NuevaCobertura);
    if (coverage.missing()) {
      return form.refuse(EGR.NuevaCobertura,
                         "La cobertura sobre la cual desea actualizar el paciente |NO "
                         "EXISTE...Por favor diríjase al Menú Tablas/Coberturas|y agréguela.."
                         "Muchas Gracias.");
    }
  }
  // Reached with a name but no code. Under this mark the coverage must be identified, so the form
  // is closed instead of returning to a field.
  if (EGR.NuevaCobertura == Coverage::None && state.marcaDestino == 1) {
    notice("CODIGO NUEVA COBERTURA NO IDENTIFICADO ... ABORTANDO");
    form.close();
    return false;
  }
  return true;
}

bool checkByReason(Form& form, const MovementState& state) {
  switch (EGR.MotivoEgreso) {
    case reason::Transfer: return checkTransfer(form, state);
    case reason::NumberCorrection: {
      // The same test steers the split in continuingKey: for these coverages a correction carries
      // its letters at the end of the number, for others a letter can only stand in front.
      const bool twoLetters = coverage::lettersInAffiliate(EGR.CodigoMutual);
      // Elsewhere a blank number is asked for once the discharge's own checks are reached.
      return (EGR.NuevoNroAfiliado.blank() && !twoLetters) ||
             confirmNewNumber(form, twoLetters, "El nro de Afiliado rectificado es el siguiente:  ");
    }
    case reason::CoverageChange: return checkCoverageChange(form, state);
    case reason::CompanyChange:
      // Only the centre is checked here; the confirmations of a transfer are not asked.
      return checkOwnCentre(form,
                            "Ha especificado que el paciente se traslada a Otro Centro |por CAMBIO DE RAZÓN "
                            "SOCIAL pero NO ha especificado el código del Centro Destino");
    default: return true;
  }
}

// The movement's date goes into the field for the kind of change at hand. The fields of the other
// kinds keep what they hold.
void copyDateOfKind() {
  switch (EGR.TipoCambio) {
    case change::Transplant: EGR.FechaTrasplante = EGR.FECHAMOVIMIENTO; break;
    case change::Centre: EGR.FechaCambioCentro = EGR.FECHAMOVIMIENTO; break;
    case change::Modality: EGR.FechaCambioModalidad = EGR.FECHAMOVIMIENTO; break;
    default: break;
  }
}

bool checkDischarge(Form& form) {
  // A number correction skips the question on billing. For other reasons any DIALISISPERIODO above
  // zero is worded as billed, and No is the preferred answer either way.
  if (EGR.MotivoEgreso != reason::NumberCorrection) {
    const std::string text = EGR.DIALISISPERIODO > 0
                                 ? "Ha especificado que el paciente FACTURARÁ durante este periodo|ESTA UD. DE ACUERDO"
                                 : "Ha especificado que el paciente |NO FACTURARÁ |durante este periodo ...|ESTA UD. "
                                   "DE ACUERDO ?";
    if (!question(text, "ATENCION !!", "Si", Answer::No)) return false;
  }
  // Today itself is accepted; only a later date is refused.
  if (EGR.FECHAMOVIMIENTO > today()) {
    return form.refuse(EGR.FECHAMOVIMIENTO, "La Fecha de baja no puede ser superior a la corriente...");
  }
  if (EGR.MotivoEgreso == 0) return form.refuse(EGR.MotivoEgreso, "Ingrese Motivo de la baja del paciente...");
  if (EGR.MotivoEgreso == reason::NumberCorrection && EGR.NuevoNroAfiliado.blank()) {
    return form.refuse(EGR.NuevoNroAfiliado, "Ingrese el nuevo Nro de afiliado....");
  }
  copyDateOfKind();
  // Set after the last refusal, so a movement that was stopped has not yet been given its kind.
  EGR.TipoMovimiento = MovementKind::Discharge;
  return true;
}

bool checkReadmission(Form& form) {
  if (EGR.FECHAMOVIMIENTO > today()) {
    return form.refuse(EGR.FECHAMOVIMIENTO, "La fecha de reingreso no puede ser superior a la corriente...");
  }
  if (EGR.MotivoReingreso == 0) {
    return form.refuse(EGR.MotivoReingreso, "Ingrese el motivo de reingreso del paciente..");
  }
  EGR.TipoMovimiento = MovementKind::Readmission;
  return true;
}

bool checkChange(const MovementState& state) {
  // Starts from 0, so that only a confirmed change of date in this very check asks for the
  // patient's state to be recalculated. Saving other fields leaves the state alone.
  RecalcularEstado = 0;
  if (EGR.FECHAMOVIMIENTO != state.originalDate) {
    if (!question("Ha modificado la fecha del movimiento...|Esto puede alterar el Estado del Paciente...|Desea "
                  "Continuar ?",
                  "ATENCION !!", "&Si", Answer::No)) {
      return false;
    }
    RecalcularEstado = 1;
  }
  if (EGR.TipoMovimiento == MovementKind::Discharge) {
    if (EGR.MotivoEgreso == reason::CoverageChange && EGR.NuevaCobertura != Coverage::None)
      EGR.NombreNuevaCobertura.clear();
    copyDateOfKind();
  }
  return true;
}

}  // namespace

bool asksLastDialysis(Coverage coverage) { return coverage::treatedAsPami(coverage); }

// A correction for 5002 cuts at position 14: "12345678901234AB" gives number 12345678901234 and
// letter "AB". Otherwise only the first character can be a letter: "A123" gives "A" and 123, and
// "123" gives no letter. The result starts as invalid and turns valid at the end, so callers must
// look at valid before they use the number.
NewNumber splitNewNumber(std::string_view typed, bool correctionOf5002) {
  typed = clip(typed);
  NewNumber split;
  std::string_view digits = typed;
  if (correctionOf5002) {
    digits = clip(left(typed, 14));
    split.letter = trim(dropLeft(typed, 14));
  } else if (!typed.empty() && !isDigit(typed.front())) {
    split.letter = left(typed, 1);
    digits = dropLeft(typed, 1);
  }
  // This test must stay ahead of the parse, whose result is used without asking whether there is
  // one. An entry such as "12-34" leaves here as invalid.
  if (!allDigits(digits)) return split;
  const Decimal number = *Decimal::parse(digits);
  // A key holds fifteen digits; more would be cut.
  split.valid = number.wholeDigits() <= 15 && !(correctionOf5002 && number == 0);
  // The number stays 0 when the entry is refused, for instance with sixteen digits.
  if (split.valid) split.number = number.toInteger();
  return split;
}

bool VerificarMovimiento(Form& form, MovementState& state) {
  // The entries first, so that nothing is asked about a value that is about to be refused.
  if (!form.acceptAll()) return false;
  pamiNotice();
  if (!checkLastDialysis(form, state)) return false;
  // A stored movement leaves here: the order of dates, the modality and the reason are checked
  // only when a movement is new.
  if (!form.inserting()) return checkChange(state);

  // The new movement must be strictly later than the last one. After a movement on the 10th, the
  // 10th is refused and the 11th passes.
  if (EGR.FECHAMOVIMIENTO <= state.lastMovement) {
    return stop("La fecha del movimiento NO puede ser MENOR O IGUAL a la fecha del último registro...");
  }
  if (!checkModalityInUse()) return false;
  // With two orders the affiliate number does not change, so the patient's present one is entered
  // as the new one.
  if (EGR.MotivoEgreso == reason::TwoOrders) EGR.NuevoNroAfiliado = concat(PAC.NroAfiliado);
  askBothModalities(state);
  if (!question("SON CORRECTOS LOS DATOS INGRESADOS...", "ATENCION !!", "Si", Answer::Yes)) return false;
  // The checks by reason come before checkDischarge, and the kind of movement is set by the last
  // call, once nothing else can stop it.
  if (state.kind == MovementForm::Discharge && !checkByReason(form, state)) return false;
  return state.kind == MovementForm::Discharge ? checkDischarge(form) : checkReadmission(form);
}

}  // namespace cuvela
