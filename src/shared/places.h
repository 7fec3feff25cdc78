#pragma once

#include "runtime/store/status.h"

// The reads of a locality and of a province by their codes, into the buffers of their files, which must be open.
namespace cuvela {

/// Reads into `CIU` the locality that a postal code and its order among the code's localities name.
Read readLocality(int order, int postalCode);
/// Reads into `PRO` the province of that code.
Read readProvince(int code);

}  // namespace cuvela
