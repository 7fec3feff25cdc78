#include "app/demo/records.h"

namespace cuvela::demo {

void addTariffs() {}

}  // namespace cuvela::demo
