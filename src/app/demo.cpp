#include "app/demo.h"

namespace cuvela {

void fillWithDemoData() {}

}  // namespace cuvela
