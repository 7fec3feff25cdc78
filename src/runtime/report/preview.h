#pragma once

#include "runtime/report/page.h"

namespace cuvela {

enum class PreviewAnswer { Print = 1, Closed = 2 };

/// Shows the pages, with paging and zoom, until the user chooses to print them or closes the window.
PreviewAnswer PRINTPREVIEW(const Document& document, int zoom = 100);

}  // namespace cuvela
