/*
 * Checks the patient in the PAC buffer before it is accepted. checkPatient() chains the rules with
 * &&, so the first one that fails tells the user and stops the rest, and the order of the chain is
 * the order in which problems are reported. Reminders sit in the same chain but answer true.
 * CHECKAFFILIATELENGTH() and checkCuilIsNew() stand apart and use other buffers, MUT for the
 * coverage and APA for another patient with the same CUIL.
 */
#include "patients/patient_checks.h"

#include <algorithm>

#include "dorvane/codes.h"
#include "dorvane/comorbidities.h"
#include "dorvane/patients.h"
#include "peltrix/tables.h"
#include "runtime/values/clock.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

// Codes of MotivosNoIncucai.
constexpr int otherReason = 20;
// Written by checkWaitingList() for a patient who is registered, and refused as a reason for one
// who is not.
constexpr int onWaitingList = 50;

// A birth date of today is accepted; tomorrow's is not.
bool checkBirthDate() {
  if (PAC.FechaNacimiento <= today()) return true;
  notice("La fecha de Nacimiento del paciente es superior a la presente..");
  return false;
}

/// The coverages whose agreement pays the transfers of thirteen sessions a month at most.
bool transfersUpToThirteenSessions(Coverage code) {
  return oneOf(code, Coverage{7301}, Coverage{7302}, Coverage{7303}, Coverage{7313});
}

// Answers true whatever it finds, so a reminder never keeps the patient from being saved. With 13
// sessions nothing is said about transfers; with 14 the notice appears.
bool remindOfSessionsAndRegistry() {
  if (transfersUpToThirteenSessions(PAC.CodigoMutual) && PAC.SESIONES > 13) {
    notice("Se recuerda que según convenio con la O.S. se efectivizarán los traslados hasta 13 sesiones inclusive !! ");
  }
  if (PAC.RegistroNacionalDialisis == 0) notice("No Olvide cargar el Nro. del Registro Nacional a Diálisis");
  return true;
}

// A Yes needs the date and number of registration. A No needs a real reason, and reason 20 also a
// written explanation. Another answer is left to demand() alone.
bool checkWaitingList(Window& form) {
  constexpr const char* noReason = "Especifique el motivo de NO TRASPLANTE..";
  switch (PAC.InscriptoTrasplante) {
    case answer::Yes:
      if (!form.demand(PAC.FechaInscripcion, "Ingrese la fecha de inscripción.....")) return false;
      if (!form.demand(PAC.NroInscripcion, "Ingrese Nro. de inscripción")) return false;
      // Replaces whatever reason was there. If the answer is later changed to No, this 50 is still
      // in the field, which is why that branch refuses 50 as well as 0.
      PAC.MotivoNoIncucai = onWaitingList;
      return true;
    case answer::No:
      if (oneOf(PAC.MotivoNoIncucai, 0, onWaitingList)) return form.refuse(PAC.MotivoNoIncucai, noReason);
      return PAC.MotivoNoIncucai != otherReason || form.demand(PAC.MotivoNoTrasplante, noReason);
    default: return form.demand(PAC.InscriptoTrasplante, "Especifique si el paciente puede trasplantarse o no ");
  }
}

// Stops at the first field that fails. The serology date is only kept from lying ahead of today;
// its absence is left to remindOfSerology(), which does not block.
bool checkGeneralData(Window& form) {
  // Today itself passes. When the date is ahead, refuse() gives the text and its answer becomes
  // the result.
  const auto notAhead = [&](const DateField& date, const char* text) {
    return date <= today() || form.refuse(date, text);
  };
  return form.demand(PAC.FechaDeclaracionJurada, "Ingrese fecha de la declaración jurada") &&
         notAhead(PAC.FechaDeclaracionJurada,
                  "La fecha de la declaración jurada no puede ser superior a la presente...") &&
         notAhead(PAC.FechaSerologia, "La fecha de la Serología no puede ser superior a la presente..") &&
         form.demand(PAC.Direccion, "Ingrese la dirección del Paciente") &&
         form.demand(PAC.DIALISISCUNO, "Ingrese fecha 1ra. diálisis en este Centro ") &&
         form.demand(PAC.PrimeraDialisisObraSocial, "Ingrese fecha 1ra. diálisis en esta Obra Social") &&
         form.demand(PAC.Tipo, "Determine el tipo de Paciente...") &&
         form.demand(PAC.Sexo, "Determine Sexo del Paciente...") &&
         form.demand(PAC.TipoDialisis, "Determine Tipo de Diálisis...") &&
         form.demand(PAC.EcografiaRenal, "Determine una opción...") &&
         form.demand(PAC.MutualSolicitoHC, "Determine una opción...");
}

// Only asks that each question has an answer. What a Yes has to come with is checked afterwards by
// checkComorbidity(), so the user first completes the answers.
bool checkAllAnswered(Window& form) {
  const auto answered = [&](const Byte& answer) { return form.demand(answer, "Especifique una opción..."); };
  return std::ranges::all_of(comorbidities(), [&](const Comorbidity& each) { return answered(each.answerOf(PAC)); }) &&
         answered(PAC.Transfusiones) && answered(PAC.Cirugias) && answered(PAC.VacunacionHepatitisB);
}

// Anything but a Yes passes at once. A Yes needs its month and, where the entry has a detail, at
// least one of the detail fields: with three of them, two blank and one filled is enough.
// beforeMonth only decides which of the two is asked for first.
bool checkComorbidity(Window& form, const Comorbidity& comorbidity) {
  if (comorbidity.answerOf(PAC) != answer::Yes) return true;
  const auto hasMonth = [&] { return form.demand(comorbidity.monthOf(PAC), comorbidity.monthMissing); };
  if (!comorbidity.detail) return hasMonth();

  const Comorbidity::Detail& detail = *comorbidity.detail;
  const FieldList fields = comorbidity.detailOf(PAC);
  const auto hasDetail = [&] {
    // The refusal points at the first field, so a detail must list at least one.
    return !std::ranges::all_of(fields, &Field::blank) || form.refuse(*fields.front(), detail.missing);
  };
  return detail.beforeMonth ? hasDetail() && hasMonth() : hasMonth() && hasDetail();
}

// The months of earlier care are demanded only after a Yes.
bool checkEarlierCare(Window& form) {
  return form.demand(PAC.AtencionRenalPrevia, "Indique Si el Paciente posee Tiempo de Atención Nefrológica...") &&
         (PAC.AtencionRenalPrevia != answer::Yes ||
          form.demand(PAC.TiempoAtencionRenalPrevia, "Indique los meses de Atención Nefrológica..."));
}

// A Yes needs the first medicine and its dose; otherwise only the question itself has to be
// answered.
bool checkMedication(Window& form) {
  if (PAC.RecibeAntiHipertensivos != answer::Yes) {
    return form.demand(PAC.RecibeAntiHipertensivos, "Indique si el paciente recibe medicación Anti-Hipertensiva...");
  }
  return form.demand(PAC.Medicacion1, "Indique la medicación Hipertensiva recibida por el Paciente...") &&
         form.demand(PAC.DosisDiaria1, "Indique la Dosis de medicación anti-hipertensiva recibida por el paciente...");
}

// One of the two capacities other than zero is enough. They are entered behind a button, so the
// focus goes to that button instead of a field.
bool checkCapacity(const Control& capacityButton) {
  if (PAC.CapacidadMayores != 0 || PAC.CapacidadMenores != 0) return true;
  notice("Especifique la CAPACIDAD DEL PACIENTE...(Planilla Varios - Botón Capacidad) ");
  capacityButton.focus();
  return false;
}

// Both reminders can appear one after the other, and neither stops the saving.
bool remindOfSerology() {
  if (!PAC.FechaSerologia) notice("NO OLVIDE CARGAR FECHA DEL ESTUDIO: SEROLOGIA");
  if (!serologyComplete(PAC)) notice("NO OLVIDE COMPLETAR LOS RESULTADOS DEL ESTUDIO: SEROLOGIA");
  return true;
}

}  // namespace

// The coverage sets how many digits an affiliate number may have. With 11, a number of 12 digits
// is refused while 11 or 9 pass, so it is an upper limit only.
bool CHECKAFFILIATELENGTH(Window& form) {
  // The failed read has already been reported, so the refusal carries no text.
  if (failedAndTold(tables::coverages().read(PAC.CodigoMutual), Mutuales)) return form.refuse(PAC.NroAfiliado);
  const int digits = MUT.DigitosAfiliado;
  // Lengths outside 4 to 20 switch the check off: a coverage with 3 or 25 accepts a number of any
  // length.
  if (digits < 4 || digits > 20 || PAC.NroAfiliado.wholeDigits() <= digits) return true;
  return form.refuse(
      PAC.NroAfiliado,
      "El Total de Caracteres ingresados sobre el Nro. de Afiliado difiere del pre-establecido para esta Cobertura");
}

// Searches through the alias, so the patient being entered stays untouched in PAC. The notice
// depends on whether the other patient is active or discharged.
bool checkCuilIsNew() {
  const Read twin = AliasPacientes.first({.order = APA.ByCuil, .where = is(APA.CUIL, PAC.CUIL)});
  if (twin.failed()) SHOWWARNING(Warning::ReadFailed, Pacientes.label());
  if (twin.found() && APA.Estado == PatientState::Active) {
    notice(concat("Existe otro Paciente: ", APA.NOMBRE,
                  " ESTADO: DE ALTA, que posee el mismo nro de Cuil que el Paciente que esta instentando ingresar"));
  } else if (twin.found() && APA.Estado == PatientState::Discharged) {
    notice(concat("Existe otro Paciente: ", APA.NOMBRE,
                  " ESTADO: DE BAJA, que posee el mismo nro de Cuil que el Paciente que esta instentando ingresar"));
  }
  // True only when the search found nobody; a failed read counts as a refusal too.
  return twin.missing();
}

// Even when a later check fails, the reason that checkWaitingList() wrote stays in the buffer. The
// comorbidity details come after checkAllAnswered(), so no question is still open by then.
bool checkPatient(Window& form, const Control& capacityButton) {
  const auto complete = [&](const Comorbidity& each) { return checkComorbidity(form, each); };
  return checkBirthDate() && remindOfSessionsAndRegistry() && checkWaitingList(form) && checkGeneralData(form) &&
         checkAllAnswered(form) && std::ranges::all_of(comorbidities(), complete) && checkEarlierCare(form) &&
         checkMedication(form) && checkCapacity(capacityButton) && remindOfSerology();
}

// The same age passes: 44 is accepted for a patient of 44, and 45 is refused. The alert has said
// why, so refuse() gets no text.
bool checkHypertensionAge(Window& form) {
  if (PAC.EdadHipertension <= PAC.Edad) return true;
  alert(concat("La edad de declaración de la hipertensión: ", PAC.EdadHipertension, " años, no puede ser superior ",
               "a la edad actual del paciente: ", PAC.Edad, " años"),
        "ATENCION !!", {Answer::Ok, "Aceptar"});
  return form.refuse(PAC.EdadHipertension);
}

}  // namespace cuvela
