#include "discharges/transit_batch.h"

#include "dorvane/files.h"
#include "runtime/ui/message.h"
#include "runtime/values/clock.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/transact.h"

namespace cuvela {
namespace {

/// Issued by today, and today is after its last day; a blank last day counts as ended.
Filter endedOrderOf(const PatientKey& patient) {
  return belongsTo(OPT.patient, patient) && below(OPT.FechaHasta, today()) && atMost(OPT.FECHA, today());
}

Filter runningOrderOf(const PatientKey& patient) {
  return belongsTo(OPT.patient, patient) && atLeast(OPT.FechaHasta, today());
}

Status restoreEach() {
  // Only a patient in transit changes, so the walk passes over those alone and reads no more than their key; the
  // orders, which are never deleted, are looked up by patient.
  Alias<PacientesRecord> patients{Pacientes};
  return patients.file.forEach(
      {.order = patients.ByType,
       .where = is(patients.Tipo, PatientType::InTransit),
       .only = patients.KeyMutualAfi.fields()},
      [&]() -> Status {
        const PatientKey patient = keyOf(patients.patient);
        // Once one of its orders has ended and none still covers it.
        const Read ended = OPTMov.exists(endedOrderOf(patient));
        if (!ended.found()) return ended.missing() ? Status{} : Status{ended};
        const Read covered = OPTMov.exists(runningOrderOf(patient));
        if (!covered.missing()) return covered.failed() ? Status{covered} : Status{};
        return patients.file.updateAll(belongsTo(patients.patient, patient), {{patients.Tipo, PatientType::Chronic}});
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
