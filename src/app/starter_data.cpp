#include "app/starter_data.h"

namespace cuvela {

void addStarterData() {}

}  // namespace cuvela
