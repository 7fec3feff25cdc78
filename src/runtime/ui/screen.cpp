/*
 * Keeps the one screen that windows and messages use, without owning it; setScreen must come
 * before screen().
 */
#include "runtime/ui/screen.h"

#include "runtime/values/require.h"

namespace cuvela {
namespace {

Screen* current = nullptr;

}  // namespace

Screen& screen() {
  require(current != nullptr, "the main window exists before anything is shown");
  return *current;
}

void setScreen(Screen* screen) { current = screen; }

}  // namespace cuvela
