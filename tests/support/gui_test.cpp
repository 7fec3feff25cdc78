#include "support/gui.h"

#include <gmock/gmock.h>

#include <QEventLoop>

#include "runtime/qt/desktop.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

// Neither of these can ever come back to the script, so the harness must say so at once rather than hang.
TEST(Harness, StopsAtAGestureThatCouldNeverEnd) {
  EXPECT_DEATH(onGui([] { QEventLoop{}.exec(); }), "waits inside itself");
  EXPECT_DEATH(onGui([] { desktop().post([] { onGui([] {}); }); }), "program's own thread");
}

TEST(Harness, ReachesTheScreenOnlyOnItsOwnThread) {
  EXPECT_THROW(desktop(), std::logic_error);
  EXPECT_EQ(fromGui([] { return desktop().frames().size(); }), 0);
}

}  // namespace
}  // namespace cuvela::test
