#pragma once

#include <functional>
#include <string>
#include <string_view>

// The reports name the faces of the users' desktops; a station that lacks one prints in the closest face it has.
namespace cuvela {

/// `wanted` itself when it is installed; otherwise the installed face that looks most like it, and at worst the
/// Liberation face of its kind, which every station has.
std::string closestFace(std::string_view wanted, const std::function<bool(std::string_view)>& installed);

}  // namespace cuvela
