/*
 * Keeps one continuity record per patient and month, filled from the stored patient and from the
 * history of discharges and readmissions. ActualizarContinuidadPractica() rereads the patient into
 * APA inside a transaction and passes it to writeMonth(). That looks for this month's record,
 * starts a new one from the month before if there is none, and then takes in the patient's data
 * and movements. These steps share the CPD buffer, so their order matters.
 */
#include "patients/continuity.h"

#include "dorvane/clinical.h"
#include "dorvane/discharges.h"
#include "dorvane/patients.h"
#include "runtime/ui/message.h"
#include "runtime/values/clock.h"
#include "shared/patient_key.h"
#include "shared/transact.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

struct Standing {
  int situacion;
  int tipoMovimiento;
};

constexpr Standing continuing{1, 3};
constexpr Standing discharged{2, 2};
constexpr Standing admittedThisMonth{3, 1};
constexpr Standing readmitted{1, 1};

// Leaves its result in the CPD buffer, replacing whatever was there; period has to be the first
// day of a month, as that is how records are stored.
Read readMonth(const PatientKey& patient, Date period) {
  CPDMov.clear();
  return CPDMov.get(belongsTo(CPD.patient, patient) && is(CPD.Periodo, period));
}

// Tells the user and passes the same status on, so that a caller can report and return in one
// step.
Status notStored(Status status, bool exists) {
  notice(concat(exists ? "Error al actualizar Continuidad de Práctica Dialítica..."
                       : "Error al agregar Continuidad de Práctica Dialítica...",
                status.code()));
  return status;
}

/// Only what is typed on the monthly form passes from one month to the next.
Status startFromMonthBefore(const PatientKey& patient, Date period) {
  // The day before the first falls in the previous month: 1 May gives 30 April, and so 1 April. A
  // month that is not found is no failure.
  if (const Read before = readMonth(patient, (period - 1).firstOfMonth()); before.failed()) return before;
  // Copied out because clear() empties the buffer they are in.
  const std::string region = CPD.RegionSanitaria;
  const std::string occupation = CPD.Ocupacion;
  CPDMov.clear();
  CPD.Periodo = period;
  CPD.RegionSanitaria = region;
  CPD.Ocupacion = occupation;
  return {};
}

// Each movement overwrites the one before, so the last in key order decides latest and the dates.
Status takeMovements(const PatientKey& patient) {
  MovementKind latest = MovementKind::None;
  RETURN_IF_ERROR(Egresos.forEach({.order = EGR.KeyMutAfiFecha, .where = belongsTo(EGR.patient, patient)}, [&] {
    latest = EGR.TipoMovimiento;
    if (latest == MovementKind::Discharge) CPD.FechaEgreso = EGR.FECHAMOVIMIENTO;
    if (latest == MovementKind::Readmission) CPD.FechaReingreso = EGR.FECHAMOVIMIENTO;
  }));

  // Later lines override earlier ones: a final readmission wins over admission this month, which
  // wins over an earlier discharge. Discharged in March and readmitted in April gives 1 and 1,
  // although FechaEgreso is still set.
  Standing standing = CPD.FechaEgreso ? discharged : continuing;
  if (CPD.FechaIngresoCentro.firstOfMonth() == CPD.Periodo) standing = admittedThisMonth;
  if (latest == MovementKind::Readmission) standing = readmitted;
  CPD.Situacion = standing.situacion;
  CPD.TipoMovimiento = standing.tipoMovimiento;
  return {};
}

Status writeMonth(const PacientesRecord& patient) {
  const PatientKey key = keyOf(patient.patient);
  const Date period = today().firstOfMonth();
  const Read month = readMonth(key, period);
  if (month.failed()) return notStored(month, true);
  const bool exists = month.found();
  // Has to be taken before the patient's data is copied in, or the comparison below would find no
  // difference.
  const Snapshot stored = CPD.snapshot();
  Status filled = exists ? Status{} : startFromMonthBefore(key, period);
  if (filled) {
    CPD.copyFrom(patient);
    CPD.FechaIngresoCentro = patient.DIALISISCUNO;
    filled = takeMovements(key);
  }
  if (!filled) return notStored(filled, exists);
  // A needless write would count as a change for a station that has the record open.
  if (exists && CPD.snapshot() == stored) return {};

  const Status written = exists ? CPDMov.put() : CPDMov.add();
  return written ? written : notStored(written, exists);
}

}  // namespace

void ActualizarContinuidadPractica(RowId patientRow) {
  const auto work = [&] {
    // As stored, so that nothing the user discarded gets in, and nothing is left for a patient who is gone.
    const Read patient = AliasPacientes.reget(patientRow);
    if (failedAndTold(patient, AliasPacientes)) return Status{patient};
    return patient.found() ? writeMonth(APA) : Status{};
  };
  (void)transact(work, {.notBegun = "Error al loguear Tablas... ", .failed = ""});
}

}  // namespace cuvela
