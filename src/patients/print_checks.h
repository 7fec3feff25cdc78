#pragma once

namespace cuvela {

/// Whether the patient in `PAC` has all that PAMI asks for in printed forms; tells the user the first thing missing.
[[nodiscard]] bool readyToPrint();

}  // namespace cuvela
