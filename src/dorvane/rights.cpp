/*
 * Decides whether the user may carry out an operation by looking for it in a list of denials kept
 * in the settings. ChkPass_ shows the refusal itself, so a caller has only to stop when it returns
 * false.
 */
#include "dorvane/rights.h"

#include <algorithm>

#include "runtime/system/ini_file.h"
#include "runtime/ui/message.h"

namespace cuvela {
namespace {

// Whatever is neither an insertion nor a change is checked as a deletion, including Request::None,
// which is the default of ChkPass_.
std::string_view wordFor(Request operation) {
  if (operation == Request::Insert) return "agregar";
  if (operation == Request::Change) return "cambiar";
  return "borrar";  // the deletion of a patient names no operation
}

}  // namespace

bool ChkPass_(Right option, Request operation, std::string_view refusal) {
  // The text is lowercased, split at commas and trimmed before it is compared: "Agregar, Borrar"
  // under 2 refuses inserting and deleting patients but lets a change through.
  const std::string denied = lower(settings().get("Denegado", concat(option)));
  const auto denies = [&](std::string_view word) { return oneOf(trim(word), "todo", wordFor(operation)); };
  if (std::ranges::none_of(split(denied, ','), denies)) return true;
  alert(std::string{refusal.empty() ? "No posee permisos para realizar esta operación!" : refusal});
  return false;
}

}  // namespace cuvela
