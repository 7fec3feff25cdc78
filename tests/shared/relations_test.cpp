#include "shared/relations.h"

#include "support/fixture.h"
#include "support/ties.h"

namespace cuvela::test {
namespace {

using testing::UnorderedElementsAreArray;

std::string described(const std::string& parent, const std::vector<std::string>& parentFields, const std::string& child,
                      const std::vector<std::string>& childFields) {
  return concat(parent, "(", join(parentFields, ", "), ") <- ", child, "(", join(childFields, ", "), ")");
}

std::vector<std::string> namesOf(const FieldList& fields) {
  std::vector<std::string> names;
  for (const Field* field : fields) names.push_back(field->name());
  return names;
}

TEST(Relations, TieTheFilesThatTheTestsExpectAndNoOthers) {
  std::vector<std::string> tied;
  for (const Relation& relation : relations()) {
    tied.push_back(described(relation.parent.label(), namesOf(relation.parentLinks), relation.child.label(),
                             namesOf(relation.childLinks)));
  }
  std::vector<std::string> expected;
  for (const Tie& tie : ties()) expected.push_back(described(tie.parent, tie.parentFields, tie.child, tie.childFields));
  EXPECT_THAT(tied, UnorderedElementsAreArray(expected));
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
