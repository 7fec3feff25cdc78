/*
 * Asks closestFace for one face at a time under two sets of installed faces and compares the name
 * it returns. The set reaches it as a yes-or-no function, so it has to propose candidates by
 * itself. With urw, Bookman Old Style becomes URW Bookman; with bare, which lacks that face, it
 * falls to Liberation Serif.
 */
#include "runtime/report/faces.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

TEST(Faces, AMissingFacePrintsInTheClosestInstalledOneAndInLiberationAtWorst) {
  const std::vector<std::string> urw{"Liberation Sans", "Liberation Serif", "Liberation Mono", "URW Bookman", "C059"};
  const std::vector<std::string> bare{"Liberation Sans", "Liberation Serif", "Liberation Mono"};
  struct Case {
    const char* wanted;
    const std::vector<std::string>& installed;
    const char* printed;
  };
  for (const Case& each : {Case{"Bookman Old Style", urw, "URW Bookman"},
                           {"bookman old style", urw, "URW Bookman"},
                           {"Bookman Old Style", bare, "Liberation Serif"},
                           {"Century Schoolbook", urw, "C059"},
                           {"Century Schoolbook", bare, "Liberation Serif"},
                           {"Arial", urw, "Liberation Sans"},
                           {"Courier New", bare, "Liberation Mono"},
                           {"Times New Roman", bare, "Liberation Serif"},
                           {"Tahoma", bare, "Liberation Sans"},
                           {"Liberation Serif", bare, "Liberation Serif"}}) {
    // Compares letter for letter, so closestFace must ask with the installed spelling even when
    // the wanted name comes in lower case.
    const auto installed = [&](std::string_view face) {
      return std::ranges::find(each.installed, face) != each.installed.end();
    };
    EXPECT_EQ(closestFace(each.wanted, installed), each.printed) << each.wanted;
  }
}

}  // namespace
}  // namespace cuvela::test
