#pragma once

// The reads of a locality and of a province by their codes, into the buffers of their files, which must be open.
namespace cuvela {

/// Reads into `CIU` the locality that a postal code and its order among the code's localities name.
[[nodiscard]] bool readLocality(int order, int postalCode);
/// Reads into `PRO` the province of that code.
[[nodiscard]] bool readProvince(int code);

}  // namespace cuvela
