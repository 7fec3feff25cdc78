#include "shared/relations.h"

#include <algorithm>

#include "dorvane/files.h"
#include "runtime/values/require.h"
#include "shared/patient_files.h"

namespace cuvela {
namespace {

FieldList linksOf(const PatientLink& patient) {
  return {patient.coverage, patient.affiliate, patient.letter, patient.centre};
}

/// The patient's files that are tied to a parent: the patient, or the file whose records they hang off.
std::vector<Relation> ofPatients() {
  std::vector<Relation> tied;
  for (const PatientFile& row : patientFiles()) {
    if (row.leftOut != nullptr) continue;
    const PatientLink* parentLink = &PAC.patient;
    DataFile* parent = &Pacientes;
    if (row.under != nullptr) {
      const auto above =
          std::ranges::find(patientFiles(), row.under, [](const PatientFile& each) { return &each.file; });
      require(above != patientFiles().end(), "a patient's file hangs off another of them");
      parentLink = above->link;
      parent = &above->file;
    }
    tied.push_back({*parent, linksOf(*parentLink), row.file, linksOf(*row.link), row.onDelete});
  }
  return tied;
}

Relation ofCentre(DataFile& child, Field& centre) { return {Centros, {CEN.CodigoCentro}, child, {centre}}; }

std::vector<Relation> followable(std::vector<Relation> table, const std::vector<Relation>& more) {
  for (const Relation& relation : more) table.push_back(relation);
  requireOneSetOfLinks(table);
  return table;
}

}  // namespace

// Files that name a centre and stay out of the table on purpose, so that neither a new code nor a delete reaches them
// (the patient's files say why they are left out in their own table):
// - Numerador: a centre's count of provisional CUILs, which begin with the centre code, so a new code starts afresh.
// - Parametros: a centre's settings, which the main program keeps.
const std::vector<Relation>& relations() {
  static const std::vector<Relation> table =
      followable(ofPatients(), {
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
