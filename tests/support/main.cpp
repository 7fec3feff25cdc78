#include <gmock/gmock.h>

#include <string_view>

#include "support/gui.h"
#include "support/station.h"

int main(int argc, char** argv) {
  using namespace cuvela::test;
  if (argc > 1 && std::string_view{argv[1]} == "--station") {
    return runScript(argc, argv, [&] { return Station::play({argv + 2, argv + argc}); });
  }
  testing::InitGoogleMock(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  return runScript(argc, argv, [] { return RUN_ALL_TESTS(); });
}

// The font and graphics libraries keep caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libcups\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
