/*
 * Applies a discharge or a readmission to the patient's records and stores the movement, all in
 * one transaction. AplicarMovimiento reads the patient again by key, closes or reactivates the
 * record, may continue it under a new key, and adds the movement last. The steps hand data on
 * through the shared buffers PAC, EGR, NUM and APA, so their order matters.
 * updateSessionsAfterChange stands apart: it serves the change of a stored movement and reaches
 * the patient through an alias.
 */
#include <optional>

#include "discharges/movement_form.h"
#include "discharges/record_copies.h"
#include "dorvane/files.h"
#include "peltrix/tables.h"
#include "shared/patient_key.h"
#include "shared/transact.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

std::int64_t whole(const Decimal& number) { return number.truncated().toInteger(); }

PatientKey withCentre(PatientKey patient, int centre) {
  patient.centre = centre;
  return patient;
}

Status removeServiceOrders(const PatientKey& patient) {
  return reported(PractIndicadasOP.removeAll(belongsTo(PRA.patient, patient)),
                  "Error al eliminar OPs relacionadas ... ABORTANDO");
}

/// The counter of the current centre, advanced; the first discharge of a centre takes 2000.
Status advanceCounter() {
  Numerador.clear();
  NUM.CodigoCentro = GLO.Cuenta;
  const Read found = Numerador.get(NUM.KeyNumerador);
  // A failed read must not pass for a missing record, or an existing counter would be started
  // again at 2000.
  if (found.failed()) return found;
  // Centre and name are filled in again after the read, so that a record added on a miss carries
  // them too. A counter at 2000 goes to 2001 on the next discharge.
  NUM.CodigoCentro = GLO.Cuenta;
  NUM.Nombre = "CUITS";
  if (found.missing()) {
    NUM.Valor = 2000;
    return Numerador.add();
  }
  NUM.Valor += 1;
  return Numerador.put();
}

/// The key of the record that continues the patient, or nothing when the discharge opens none.
std::optional<PatientKey> continuingKey(const DischargeReason& reason, const PatientKey& discharged, bool both,
                                        const std::string& originalLetter) {
  PatientKey key = discharged;
  const auto newNumber = [&](bool correctionOf5002) {
    const NewNumber split = splitNewNumber(EGR.NuevoNroAfiliado, correctionOf5002);
    key.affiliate = split.number;
    key.letter = split.letter;
  };
  // The first switch decides whether a record is opened at all, the second which part of the key
  // changes; the rest stays as in the discharged key. A move from centre 3 to centre 5 changes the
  // centre alone.
  switch (reason.newRecord) {
    case NewRecord::Never: return std::nullopt;
    case NewRecord::BothModalities:
      if (!both) return std::nullopt;
      break;
    case NewRecord::WithCentre:
      if (EGR.NuevoCentro == 0) return std::nullopt;
      break;
    case NewRecord::WithCoverage:
      if (EGR.NuevaCobertura == Coverage::None) return std::nullopt;
      break;
    case NewRecord::Always: break;
  }
  switch (reason.copies) {
    case Copies::ToCentre: key.centre = static_cast<int>(whole(EGR.NuevoCentro)); break;
    case Copies::ToCoverage:
      key.coverage = EGR.NuevaCobertura;
      newNumber(false);
      break;
    case Copies::ToAffiliate: newNumber(coverage::lettersInAffiliate(EGR.CodigoMutual)); break;
    case Copies::None:
      // The discharged record has moved to letter "1"; the clinical records stay with the patient's own letter.
      key.letter = originalLetter == "1" ? "" : originalLetter;
      break;
  }
  return key;
}

// PAC serves twice: it is first written as the discharged record, then given the continuing key
// and added as a new one. Fields not set in between pass to the second record unchanged.
Status dischargePatient(const MovementState& state, const std::string& provisionalCuil) {
  const DischargeReason& reason = dischargeReason(EGR.MotivoEgreso);
  // Kept because PAC changes below: the letter may become "1" and the CUIL a provisional one,
  // which the continuing record must not inherit.
  const std::string originalLetter = PAC.Letra;
  const std::string realCuil = PAC.CUIL;
  if (reason.provisionalCuil) PAC.CUIL = provisionalCuil;
  if (reason.removesServiceOrders) {
    notice("POR RAZONES TÉCNICAS SE ELIMINARAN LAS OPs. RELACIONADAS CON ESTE PACIENTE ... ");
    if (state.bothModalities) PAC.Letra = "1";
    EGR.Letra = PAC.Letra;
    // The key comes from state.patient and not from PAC, whose letter may just have become "1";
    // orders under that letter are left to settleLetterOne.
    RETURN_IF_ERROR(removeServiceOrders(withCentre(state.patient, GLO.Cuenta)));
  }
  PAC.SESIONES = whole(EGR.SesionesFacturar);
  PAC.Facturar = 2;
  PAC.Estado = PatientState::Discharged;
  // A plain write: what belongs to the patient stays under the key it has.
  RETURN_IF_ERROR(reported(Pacientes.put(), "Error al Actualizar Estado del Paciente.."));

  const std::optional<PatientKey> continuing =
      continuingKey(reason, keyOf(PAC.patient), state.bothModalities, originalLetter);
  if (!continuing) return {};
  if (reason.copies != Copies::None) {
    RETURN_IF_ERROR(copyPatientRecords(keyOf(PAC.patient), *continuing, reason.copies == Copies::ToAffiliate));
  }
  // The copying has to come before this line, since it takes the old key from PAC.
  setKey(PAC.patient, *continuing);
  PAC.Estado = PatientState::Active;
  PAC.Facturar = 1;
  PAC.CUIL = realCuil;
  PAC.MotivoAlta = reason.admissionReason;
  if (reason.dialysis) PAC.TipoDialisis = *reason.dialysis;
  return reported(Pacientes.add(), "Error al Agregar Nuevo Registro..");
}

Status readmitPatient() {
  if (const auto dialysis = dialysisOnReadmission(EGR.MotivoReingreso)) PAC.TipoDialisis = *dialysis;
  PAC.Estado = PatientState::Active;
  PAC.Facturar = 1;
  notice("CONTROLE EL NRO. DE CUIL...GRACIAS");
  return reported(Pacientes.put(), "Error al Actualizar Estado del Paciente..");
}

/// The record left under letter "1" by a discharge billed under both modalities is a discharged one.
Status settleLetterOne(const MovementState& state, bool& settled) {
  AliasPacientes.clear();
  setKey(APA.patient, {state.patient.coverage, state.patient.affiliate, "1", int(GLO.NroCentro.toInteger())});
  const Read found = AliasPacientes.get(APA.KeyMutualAfi);
  if (found.failed()) return found;
  // A missing record is no error: settled stays false and the service orders are removed all the
  // same.
  if (found.found()) {
    APA.Estado = PatientState::Discharged;
    RETURN_IF_ERROR(reported(AliasPacientes.put(), "Error al Actualizar Estado del Paciente.."));
    settled = true;
  }
  return removeServiceOrders({state.patient.coverage, state.patient.affiliate, "1", GLO.Cuenta});
}

/// Everything but the movement.
Status applyToPatient(const MovementState& state, bool& letterOneSettled) {
  // Reading the patient afresh inside the transaction means that fields the movement does not
  // touch come from the file, not from what the form left in PAC.
  Pacientes.clear();
  setKey(PAC.patient, withCentre(state.patient, GLO.Cuenta));
  const Read found = Pacientes.get(PAC.KeyMutualAfi);
  if (found.missing()) {
    notice("Error al localizar Paciente.... ABORTANDO");
    return setLastError(found, Pacientes.label());
  }
  RETURN_IF_ERROR(found);
  if (state.kind == MovementForm::Readmission) return readmitPatient();

  // The counter advances on a discharge whether or not the reason takes a provisional CUIL. It
  // must come first, as that CUIL joins centre and counter: 7 and 2001 give 72001.
  RETURN_IF_ERROR(reported(advanceCounter(), "Error al numerar Numerador de Cuits "));
  RETURN_IF_ERROR(dischargePatient(state, concat(GLO.Cuenta, NUM.Valor)));
  return state.bothModalities ? settleLetterOne(state, letterOneSettled) : Status{};
}

}  // namespace

Status AplicarMovimiento(Form& form, MovementState& state) {
  // Taken before the first change to either buffer, so that any outcome but a commit can put back
  // what the form showed.
  const Snapshot movement = EGR.snapshot();
  const Snapshot patient = PAC.snapshot();
  const auto restore = [&] {
    EGR.restore(movement);
    PAC.restore(patient);
  };
  if (EGR.MotivoEgreso == reason::CoverageChange && EGR.NuevaCobertura != Coverage::None) {
    std::string name;
    const Read named = tables::coverages().nameOf(EGR.NuevaCobertura, name);
    // Nothing is written yet: the form reports the failed insert and stays open to try again.
    if (named.failed()) return named;
    EGR.NombreNuevaCobertura = name;
  }

  bool letterOneSettled = false;
  const Transacted applied = transact(
      [&]() -> WorkStatus {
        RETURN_IF_ERROR(applyToPatient(state, letterOneSettled));
        // A movement that cannot be added leaves everything as it was, and the form open to mend it.
        const Status added = Egresos.add();
        return added ? WorkStatus{} : refused(added);
      },
      {.notBegun = concat("Error al loguear Tablas... ", Pacientes.label(), "  El Proceso abortará ")});
  if (!applied.committed()) {
    restore();
    // A refused add has another outcome than Failed and so leaves the form open; the buffers are
    // restored either way.
    if (applied.outcome == Transacted::Failed) form.close();
    return applied.status;
  }
  if (letterOneSettled) EstadoModificado = 1;
  const DischargeReason& reason = dischargeReason(EGR.MotivoEgreso);
  // Without both modalities the transaction opened no continuing record for such a reason; WIN9_10
  // is called once the discharge is stored.
  if (state.kind == MovementForm::Discharge && reason.newRecord == NewRecord::BothModalities && !state.bothModalities) {
    WIN9_10();
  }
  return {};
}

void updateSessionsAfterChange(const MovementState& state) {
  if (EGR.SesionesFacturar <= 0) return;
  Alias<PacientesRecord> patient{Pacientes};
  setKey(patient.patient, withCentre(state.patient, GLO.NroCentro.toInteger()));
  const Read found = patient.file.get(patient.KeyMutualAfi);
  if (found.missing()) return;
  patient.SESIONES = whole(EGR.SesionesFacturar);
  // The failed read is tested first, so nothing is written from a buffer that was not filled.
  // Either failure ends in a notice and the caller goes on.
  if (found.failed() || !patient.file.put()) notice("Error al actualizar SESIONES DEL paciente POST BAJA...");
}

}  // namespace cuvela
