/*
 * Builds, on the first call of `ties`, one constant list that pairs a parent's key fields with the
 * fields of a child that must hold the same values. Two small helpers fill in the parent side for
 * patients and centres; ties that fit neither are spelled out whole.
 */
#include "support/ties.h"

#include <utility>

namespace cuvela::test {
namespace {

using Fields = std::vector<std::string>;

const Fields patientKey{"CodigoMutual", "NroAfiliado", "Letra", "CodigoCentro"};
// Most of a patient's records call the centre so.
const Fields ofPatient{"CodigoMutual", "NroAfiliado", "Letra", "CodCentro"};

// Both field lists pair up by position, so an override must keep the order of `patientKey`: for
// "OPTMov", "AFILIADO" stands against "NroAfiliado".
Tie toPatient(std::string child, Fields fields = ofPatient) {
  return {"Pacientes", patientKey, std::move(child), std::move(fields)};
}
Tie toCentre(std::string child, std::string field = "CodigoCentro") {
  return {"Centros", {"CodigoCentro"}, std::move(child), {std::move(field)}};
}

}  // namespace

// The reference stays good until the program ends, as the list is a local static.
const std::vector<Tie>& ties() {
  static const std::vector<Tie> all{
      toPatient("CPDMov", patientKey),
      toPatient("Ecografia"),
      toPatient("Egresos"),
      toPatient("FacCue", patientKey),
      toPatient("FacCueAsoc", patientKey),
      toPatient("FacCueConf", patientKey),
      toPatient("HClinicas"),
      toPatient("InfAmb"),
      toPatient("InfSico"),
      toPatient("OPTMov", {"CodigoMutual", "AFILIADO", "Letra", "CodCentro"}),
      toPatient("PacLab"),
      toPatient("PacModul"),
      toPatient("PacRelevamientos"),
      {"HClinicas", ofPatient, "HClinicasC", ofPatient},
      // A special billing record without a module hangs off none.
      {"Modulos", {"Cobertura", "MODULO", "TipoPac"}, "PacModul", {"CodigoMutual", "Modulo", "TipoPac"}, "Modulo = ''"},
      toCentre("Auditoria"),
      toCentre("CPDMov"),
      toCentre("CentrosAux"),
      toCentre("FacCueConf"),
      toCentre("FactAsoc"),
      toCentre("FactCab"),
      toCentre("FactConf"),
      toCentre("IMPFacCue"),
      toCentre("OPTMov", "CentroOrigen"),
      toCentre("Pacientes"),
  };
  return all;
}

}  // namespace cuvela::test
