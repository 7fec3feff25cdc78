/*
 * Carries a patient's key, made of coverage, affiliate number, letter and centre, between a
 * record's linked fields, a filter and the global fields that pass it from form to form. All four
 * parts must match for a record to belong to the patient.
 */
#include "shared/patient_key.h"

#include "dorvane/globals.h"
#include "dorvane/patients.h"

namespace cuvela {

PatientKey keyOf(const PatientLink& link) {
  return {link.coverage, link.affiliate.toInteger(), link.letter, link.centre};
}

void setKey(const PatientLink& link, const PatientKey& patient) {
  link.coverage = patient.coverage;
  link.affiliate = patient.affiliate;
  link.letter = patient.letter;
  link.centre = patient.centre;
}

Filter belongsTo(const PatientLink& link, const PatientKey& patient) {
  return is(link.coverage, patient.coverage) && is(link.affiliate, patient.affiliate) &&
         is(link.letter, patient.letter) && is(link.centre, patient.centre);
}

Read readPatient(const PatientKey& patient, Memos memos) {
  Pacientes.clear();
  setKey(PAC.patient, patient);
  return Pacientes.get(PAC.KeyMutualAfi, memos);
}

// The globals hold a single key, so a second call replaces the first; handedOverPatient() reads it
// without clearing it.
void handOver(const PatientKey& patient) {
  GLO.NroMutual = patient.coverage;
  GLO.NroAfiliado = patient.affiliate;
  GLO.Letra = patient.letter;
  GLO.NroCentro = patient.centre;
}

PatientKey handedOverPatient() {
  return {GLO.NroMutual, GLO.NroAfiliado.toInteger(), GLO.Letra, static_cast<int>(GLO.NroCentro.toInteger())};
}

}  // namespace cuvela
