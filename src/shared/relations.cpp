#include "shared/relations.h"

#include <algorithm>

#include "dorvane/files.h"
#include "runtime/values/require.h"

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

std::vector<Relation> followable(std::vector<Relation> table) {
  requireOneSetOfLinks(table);
  return table;
}

}  // namespace

// Files that name a patient or a centre and stay out of the table on purpose, so that neither a new key nor a delete
// reaches them:
// - SVITRADITUM: the validation codes stand under the key that the validation service issued them for, and the
//   month's bill rests on them.
// - PractIndicadasOP: a patient's service order matches PAMI's own in PAMIOPS by member number and centre, and PAMIOPS
//   holds what PAMI issued; it is filled and read, never re-keyed.
// - CtrlWeb: a web validation number keeps the patient who first used it, as that patient was then.
// - PacientesAgudos: registers of people treated outside the chronic programme, apart from the patients.
// - Numerador: a centre's count of provisional CUILs, which begin with the centre code, so a new code starts afresh.
// - Parametros: a centre's settings, which the main program keeps.
// - DRI: each patient as first entered.
const std::vector<Relation>& relations() {
  static const std::vector<Relation> table = followable({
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
  });
  return table;
}

void requireOneSetOfLinks(std::span<const Relation> relations) {
  for (const Relation& relation : relations) {
    require(relation.childLinks.size() == relation.parentLinks.size(), "a relation pairs its links one to one");
    const auto first =
        std::ranges::find(relations, &relation.parent, [](const Relation& each) { return &each.parent; });
    require(first->parentLinks == relation.parentLinks, "the relations of a parent link by the same fields");
  }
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
