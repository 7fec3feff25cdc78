/*
 * Returns the process-wide state that windows share to its starting point by calling each owner's
 * own reset function in turn.
 */
#include "app/session.h"

#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "runtime/qt/printing.h"
#include "runtime/store/database.h"
#include "shared/form.h"
#include "shared/warnings.h"

namespace cuvela {

void resetSession() {
  resetGlobals();
  clearAllBuffers();
  Form::forgetAll();
  forgetKeptError();
  (void)setLastError({});
  qt::printInto(std::nullopt);
  waitForOtherStationsAgain();
}

}  // namespace cuvela
