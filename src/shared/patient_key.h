#pragma once

#include "cuvela/cuvela.h"
#include "dorvane/patient_link.h"

namespace cuvela {

PatientKey keyOf(const PatientLink& link);
void setKey(const PatientLink& link, const PatientKey& patient);
/// Passes the patient's records: `Egresos.exists(belongsTo(EGR.patient, key))`.
Filter belongsTo(const PatientLink& link, const PatientKey& patient);

/// Leaves the key for the form about to be called.
void handOver(const PatientKey& patient);
PatientKey handedOverPatient();

}  // namespace cuvela
