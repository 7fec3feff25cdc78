#include "app/catalogue.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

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
  EXPECT_EQ(catalogued, declared);
}

}  // namespace
}  // namespace cuvela::test
