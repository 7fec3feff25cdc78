#include "shared/relations.h"

#include <algorithm>

#include "support/fixture.h"

namespace cuvela::test {
namespace {

using testing::ElementsAreArray;
using Fields = std::vector<std::string>;
using enum Relation::OnDelete;

/// A relation as the records' rules give it, written apart from the program's table.
struct Tie {
  std::string parent;
  Fields parentFields;
  std::string child;
  Fields childFields;
  Relation::OnDelete onDelete = Restrict;
};

std::string described(const Tie& tie) {
  return concat(tie.parent, "(", join(tie.parentFields, ", "), ") <- ", tie.child, "(", join(tie.childFields, ", "),
                ")", tie.onDelete == Leave ? ", left on delete" : "");
}

Fields namesOf(const FieldList& fields) {
  Fields names;
  for (const Field* field : fields) names.push_back(field->name());
  return names;
}

const Fields patientKey{"CodigoMutual", "NroAfiliado", "Letra", "CodigoCentro"};
// Most of a patient's records call the centre so.
const Fields ofPatient{"CodigoMutual", "NroAfiliado", "Letra", "CodCentro"};

Tie toPatient(std::string child, Fields fields = ofPatient, Relation::OnDelete onDelete = Restrict) {
  return {"Pacientes", patientKey, std::move(child), std::move(fields), onDelete};
}
Tie toCentre(std::string child, std::string field = "CodigoCentro") {
  return {"Centros", {"CodigoCentro"}, std::move(child), {std::move(field)}};
}

// Each parent's children in the order in which the restrict checks and the cascades visit them: their labels' byte
// order. The orphan checks stand on the program's table, so this is where a relation lost or mistied shows.
TEST(Relations, TieEachParentToItsChildrenInVisitingOrder) {
  const std::vector<Tie> expected{
      toPatient("CPDMov", patientKey),
      toPatient("Ecografia"),
      toPatient("Egresos"),
      toPatient("FacCue", patientKey, Leave),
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
      {"Modulos", {"Cobertura", "MODULO", "TipoPac"}, "PacModul", {"CodigoMutual", "Modulo", "TipoPac"}},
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
  std::vector<std::string> written;
  for (const Tie& tie : expected) written.push_back(described(tie));

  std::vector<const DataFile*> parents;
  for (const Relation& relation : relations()) {
    if (std::ranges::find(parents, &relation.parent) == parents.end()) parents.push_back(&relation.parent);
  }
  std::vector<std::string> tied;
  for (const DataFile* parent : parents) {
    for (const Relation* relation : relationsOf(*parent)) {
      tied.push_back(described({relation->parent.label(), namesOf(relation->parentLinks), relation->child.label(),
                                namesOf(relation->childLinks), relation->onDelete}));
    }
  }
  EXPECT_THAT(tied, ElementsAreArray(written));
}

// A parent keeps one set of link values for all its children, and each child's links pair with the parent's.
TEST(Relations, StopAtLinksThatTheCascadeCouldNotFollow) {
  const FieldList patient{PAC.CodigoMutual, PAC.NroAfiliado, PAC.Letra, PAC.CodigoCentro};
  const Relation byKey{Pacientes, patient, PacLab, {PAC1.CodigoMutual, PAC1.NroAfiliado, PAC1.Letra, PAC1.CodCentro}};
  const Relation byCentre{Pacientes, {PAC.CodigoCentro}, Ecografia, {ECO.CodCentro}};
  const Relation unpaired{Pacientes, patient, InfAmb, {AMB.CodigoMutual, AMB.NroAfiliado, AMB.Letra}};
  EXPECT_DEATH(requireOneSetOfLinks(std::vector{byKey, byCentre}), "by the same fields");
  EXPECT_DEATH(requireOneSetOfLinks(std::vector{unpaired}), "one to one");
  requireOneSetOfLinks(relations());
}

}  // namespace
}  // namespace cuvela::test
