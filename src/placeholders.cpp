// Stand-ins for the procedures that are not built yet, so that their callers link.
#include <string>
#include <string_view>

#include "cuvela/cuvela.h"
#include "runtime/ui/message.h"

namespace cuvela {
namespace {

[[maybe_unused]] void notBuiltYet(std::string_view name) {
  notice(std::string{name} + ": todavía no está disponible.");
}

}  // namespace

// clang-format off

// centres
// end of centres

// reports
// end of reports

// discharges
// end of discharges

// orders
// end of orders

// clang-format on

}  // namespace cuvela
