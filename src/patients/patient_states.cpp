/*
 * Derives patients' states from their movements, on the strength of two shared flags.
 * rewriteStates recalculates everyone when RecalcularEstado is 1, then settles the highlighted
 * patient unless EstadoModificado was set, and finally rereads the list. Each of the two steps
 * runs in its own transaction, so the first stays done if the second fails.
 */
#include "patients/patient_states.h"

#include <optional>
#include <utility>

#include "dorvane/discharges.h"
#include "dorvane/patients.h"
#include "runtime/store/view.h"
#include "runtime/ui/message.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/transact.h"

namespace cuvela {
namespace {

/// For every patient who has movements, in any centre.
Status applyLatestMovements() {
  View movements{
      Egresos,
      {.order = EGR.KeyMutAfiFecha,
       .joins = {{Pacientes, PAC.KeyMutualAfi, {EGR.CodigoMutual, EGR.NroAfiliado, EGR.Letra, EGR.CodCentro}}},
       .only = {EGR.CodigoMutual, EGR.NroAfiliado, EGR.Letra, EGR.CodCentro, EGR.TipoMovimiento, PAC.Estado}}};
  std::optional<PatientKey> patient;
  Read read = movements.previous();
  // Backwards, so that each patient's latest movement is the first one met.
  for (; read.found(); read = movements.previous()) {
    // Remembering one patient is enough as long as the key keeps a patient's movements together.
    if (patient == keyOf(EGR.patient)) continue;
    patient = keyOf(EGR.patient);
    const auto state = EGR.TipoMovimiento == MovementKind::Discharge ? PatientState::Discharged : PatientState::Active;
    if (PAC.Estado != state)
      RETURN_IF_ERROR(Pacientes.updateAll(belongsTo(PAC.patient, *patient), {{PAC.Estado, state}}));
  }
  // A failed read ends the loop just as the last movement does; here the two are told apart.
  return read.failed() ? Status{read} : Status{};
}

bool recalculateAll() {
  const BusyCursor busy;
  return transact(applyLatestMovements).committed();
}

Status activateUnlessMoved() {
  // Only a certain absence of movements leads to the write. A movement found leaves the state
  // alone, and a failed read is handed on to transact.
  const Read movement = Egresos.exists(belongsTo(EGR.patient, keyOf(PAC.patient)));
  if (!movement.missing()) return movement;
  PAC.Estado = PatientState::Active;
  return Pacientes.put();
}

bool settleHighlighted(Browse& browse) {
  if (!browse.pick() || PAC.Estado == PatientState::Active) return true;
  return transact(activateUnlessMoved).committed();
}

}  // namespace

void rewriteStates(Browse& browse) {
  const OpenFiles open{Egresos};
  // The flag is read and reset in one go, before anything can fail, so it counts for one call
  // only.
  const bool alreadySettled = std::exchange(EstadoModificado, 0) != 0;
  if (RecalcularEstado == 1 && !recalculateAll()) return browse.close();
  if (!alreadySettled && !settleHighlighted(browse)) return browse.close();
  browse.reread();
  browse.list.focus();
}

}  // namespace cuvela
