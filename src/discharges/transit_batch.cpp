#include "discharges/transit_batch.h"

#include "dorvane/files.h"
#include "runtime/ui/message.h"
#include "runtime/values/clock.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/transact.h"

namespace cuvela {
namespace {

/// Today is after its last day; a blank last day counts as ended.
Filter ended() { return below(OPT.FechaHasta, today()) && atMost(OPT.FECHA, today()); }

Status restoreEach() {
  Alias<OPTMovRecord> running{OPTMov};
  return OPTMov.forEach({.order = OPT.KeyFecha, .where = ended()}, [&]() -> Status {
    const PatientKey patient = keyOf(OPT.patient);
    Pacientes.clear();
    setKey(PAC.patient, patient);
    const Read found = Pacientes.get(PAC.KeyMutualAfi);
    if (!found.found()) return found.missing() ? Status{} : Status{found};
    // Only a patient in transit, and only once no other order still covers the transit.
    if (PAC.Tipo != PatientType::InTransit) return {};
    const Read covered =
        running.file.exists(belongsTo(running.patient, patient) && atLeast(running.FechaHasta, today()));
    if (!covered.missing()) return covered.failed() ? Status{covered} : Status{};
    PAC.Tipo = PatientType::Chronic;
    return Pacientes.put();
  });
}

}  // namespace

bool ActualizarEstadoPacientes() {
  if (!confirm("Se controlarán  los registros de Pacientes...|Si la fecha de Tránsito del paciente a culminado|se "
               "restituirá el estado del mismo a PERMANENTE.|Desea Continuar ?",
               "ATENCION !!")) {
    return true;
  }
  return restorePermanentTypes();
}

bool restorePermanentTypes() {
  const OpenFiles files{OPTMov, Pacientes};
  return transact(restoreEach, {.failed = "Error de Transacción - Registros No Actualizados "}).committed();
}

}  // namespace cuvela
