#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "support/gui.h"
#include "support/station.h"

namespace {

/// In a shuffled run, the command that plays the same tests in the same order: at the start, for a crash or a hang,
/// and again after a failure, where it is easily found.
class Replay : public testing::EmptyTestEventListener {
  void OnTestIterationStart(const testing::UnitTest& tests, int) override {
    if (!GTEST_FLAG_GET(shuffle)) return;
    // The seed moves on when the iteration ends, so the line is made now.
    line_ = "This order replays with: ";
    for (const char* variable : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"}) {
      if (const char* value = std::getenv(variable)) line_ += std::string{variable} + "=" + value + " ";
    }
    line_ += "cuvela_tests --gtest_shuffle --gtest_random_seed=" + std::to_string(tests.random_seed()) +
             " --gtest_filter='" + GTEST_FLAG_GET(filter) + "'\n";
    std::fputs(line_.c_str(), stderr);
  }
  void OnTestProgramEnd(const testing::UnitTest& tests) override {
    if (tests.Failed()) std::fputs(line_.c_str(), stderr);
  }

  std::string line_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace cuvela::test;
  if (argc > 1 && std::string_view{argv[1]} == "--station") {
    return runScript(argc, argv, [&] { return Station::play({argv + 2, argv + argc}); });
  }
  testing::InitGoogleMock(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Not in the process that a death test starts, whose output is the test's own.
  if (GTEST_FLAG_GET(internal_run_death_test).empty()) testing::UnitTest::GetInstance()->listeners().Append(new Replay);
  return runScript(argc, argv, [] { return RUN_ALL_TESTS(); });
}

// The font and graphics libraries keep caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libcups\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
