#include "app/catalogue.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace cuvela::test {
namespace {

// A procedure left out of the catalogue is on no menu, in no scene of the gallery and in none of the tests that go
// through every list, window or report.
TEST(Catalogue, HoldsEveryProcedureOfTheLibraryOnce) {
  const std::regex procedure{R"(^void ([A-Z][A-Z0-9_]*)\()"};
  std::set<std::string> declared;
  for (const char* header : {"include/cuvela/cuvela.h", "src/peltrix/peltrix.h", "src/sombral/sombral.h"}) {
    std::ifstream in{std::filesystem::path{CUVELA_SOURCE_DIR} / header};
    ASSERT_TRUE(in) << header;
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
      if (std::regex_search(line, match, procedure)) declared.insert(match[1]);
    }
  }
  std::set<std::string> catalogued;
  for (const Procedure& listed : catalogue()) {
    EXPECT_TRUE(catalogued.emplace(listed.name).second) << listed.name << " is listed twice";
    EXPECT_EQ(listed.open == nullptr, listed.kind == Kind::Form) << listed.name;
  }
  std::vector<std::string> missing;
  std::vector<std::string> unknown;
  std::ranges::set_difference(declared, catalogued, std::back_inserter(missing));
  std::ranges::set_difference(catalogued, declared, std::back_inserter(unknown));
  EXPECT_THAT(missing, testing::IsEmpty()) << "declared without a row in the catalogue";
  EXPECT_THAT(unknown, testing::IsEmpty()) << "in the catalogue, but declared nowhere";
}

}  // namespace
}  // namespace cuvela::test
