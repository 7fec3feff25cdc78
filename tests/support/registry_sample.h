#pragma once

#include <string>

namespace cuvela::test {

/// A registry export with every type of line, in Windows-1252 with CRLF. Its patient is "DE LA MUÑECA FICTICIA MARÍA",
/// affiliate 15000000000100, of the city with code 9001.
std::string sampleRegistryExport();

/// A valid CUIT to import it with.
inline constexpr const char* sampleCuit = "27000000014";

}  // namespace cuvela::test
