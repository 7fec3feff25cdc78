#include "shared/relations.h"

#include "dorvane/files.h"

namespace cuvela {
namespace {

using enum Relation::OnDelete;

FieldList linksOf(const PatientLink& patient) {
  return {patient.coverage, patient.affiliate, patient.letter, patient.centre};
}

Relation ofPatient(DataFile& child, const PatientLink& link, Relation::OnDelete onDelete = Restrict) {
  return {Pacientes, linksOf(PAC.patient), child, linksOf(link), onDelete};
}

Relation ofCentre(DataFile& child, Field& centre) { return {Centros, {CEN.CodigoCentro}, child, {centre}}; }

}  // namespace

const std::vector<Relation>& relations() {
  static const std::vector<Relation> table{
      ofPatient(CPDMov, CPD.patient),
      ofPatient(Ecografia, ECO.patient),
      ofPatient(Egresos, EGR.patient),
      ofPatient(FacCue, FAC1.patient, Leave),
      ofPatient(FacCueAsoc, FAC11.patient),
      ofPatient(FacCueConf, FCCU.patient),
      ofPatient(HClinicas, HCL.patient),
      ofPatient(InfAmb, AMB.patient),
      ofPatient(InfSico, INF.patient),
      ofPatient(OPTMov, OPT.patient),
      ofPatient(PacLab, PAC1.patient),
      ofPatient(PacModul, PAC3.patient),
      ofPatient(PacRelevamientos, PAC2.patient),

      {HClinicas, linksOf(HCL.patient), HClinicasC, linksOf(HCL3.patient)},

      {.parent = Modulos,
       .parentLinks = {MOD.Cobertura, MOD.MODULO, MOD.TipoPac},
       .child = PacModul,
       .childLinks = {PAC3.CodigoMutual, PAC3.Modulo, PAC3.TipoPac},
       .frozenLink = &MOD.Cobertura},

      ofCentre(Auditoria, AUD.CodigoCentro),
      ofCentre(CPDMov, CPD.CodigoCentro),
      ofCentre(CentrosAux, CEN7.CodigoCentro),
      ofCentre(FacCueConf, FCCU.CodigoCentro),
      ofCentre(FactAsoc, FAC2.CodigoCentro),
      ofCentre(FactCab, FAC.CodigoCentro),
      ofCentre(FactConf, FCC.CodigoCentro),
      ofCentre(IMPFacCue, FCCU1.CodigoCentro),
      // The centre that issued a transit order lists it, under its code of the day.
      ofCentre(OPTMov, OPT.CentroOrigen),
      ofCentre(Pacientes, PAC.CodigoCentro),
  };
  return table;
}

std::vector<const Relation*> relationsOf(const DataFile& parent) {
  std::vector<const Relation*> found;
  for (const Relation& relation : relations()) {
    if (&relation.parent == &parent) found.push_back(&relation);
  }
  return found;
}

Filter Relation::childrenOf(const std::vector<Value>& values) const {
  Filter children;
  for (std::size_t i = 0; i < childLinks.size(); ++i) children &= is(*childLinks[i], values[i]);
  return children;
}

Links KEEPLINKS(const DataFile& file) {
  const auto found = relationsOf(file);
  Links links;
  for (const Field* field : found.empty() ? FieldList{} : found.front()->parentLinks) links.push_back(field->value());
  return links;
}

}  // namespace cuvela
