#pragma once

#include "cuvela/cuvela.h"
#include "dorvane/patient_link.h"

namespace cuvela {

PatientKey keyOf(const PatientLink& link);
void setKey(const PatientLink& link, const PatientKey& patient);
/// Passes the patient's records: `Egresos.exists(belongsTo(EGR.patient, key))`.
Filter belongsTo(const PatientLink& link, const PatientKey& patient);
/// Reads the patient of the key into `PAC`, whatever it held before; `Pacientes` must be open.
Read readPatient(const PatientKey& patient, Memos memos = Memos::Read);

/// Leaves the key for the form about to be called.
void handOver(const PatientKey& patient);
PatientKey handedOverPatient();

}  // namespace cuvela
