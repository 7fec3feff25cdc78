#include "app/demo/records.h"

namespace cuvela::demo {

void addOrders() {}

}  // namespace cuvela::demo
