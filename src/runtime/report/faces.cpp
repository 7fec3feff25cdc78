/*
 * Chooses the face to print in for a name that a report gives: that face if it is installed, then
 * a lookalike from a fixed table, then a Liberation face guessed from words in the name. The
 * caller supplies the test for what is installed. The last choice is returned without that test.
 */
#include "runtime/report/faces.h"

#include <array>

#include "runtime/values/strings.h"

namespace cuvela {
namespace {

/// Faces of the users' desktops, each with the free faces drawn after it, closest first.
struct Likeness {
  // Compared with the lowered name, so a capital here would never match.
  std::string_view face;  ///< in lower case
  std::array<std::string_view, 2> closest;
};

constexpr Likeness likenesses[] = {
    {"bookman old style", {"URW Bookman", "TeX Gyre Bonum"}},
    {"century schoolbook", {"C059", "TeX Gyre Schola"}},
    {"book antiqua", {"P052", "TeX Gyre Pagella"}},
    {"palatino linotype", {"P052", "TeX Gyre Pagella"}},
    {"century gothic", {"URW Gothic", "TeX Gyre Adventor"}},
    {"arial narrow", {"Liberation Sans Narrow", "Nimbus Sans Narrow"}},
};

/// The Liberation face of the kind that the name suggests.
std::string_view liberationFace(std::string_view name) {
  const auto has = [&](std::string_view part) { return name.find(part) != std::string_view::npos; };
  // The order matters: "sans serif" also contains "serif", and "century gothic" also contains
  // "century", so the serif words come last.
  if (has("courier") || has("mono") || has("consol")) return "Liberation Mono";
  if (has("sans") || has("gothic")) return "Liberation Sans";
  for (const char* serif :
       {"times", "roman", "serif", "georgia", "garamond", "bookman", "century", "palatino", "antiqua"}) {
    if (has(serif)) return "Liberation Serif";
  }
  return "Liberation Sans";
}

}  // namespace

std::string closestFace(std::string_view wanted, const std::function<bool(std::string_view)>& installed) {
  if (installed(wanted)) return std::string{wanted};
  const std::string name = lower(wanted);
  for (const Likeness& likeness : likenesses) {
    // The whole name must match: "Arial Narrow Bold" finds no row and ends as Liberation Sans.
    if (likeness.face != name) continue;
    for (const std::string_view face : likeness.closest) {
      if (installed(face)) return std::string{face};
    }
  }
  return std::string{liberationFace(name)};
}

}  // namespace cuvela
