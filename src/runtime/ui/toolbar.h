#pragma once

#include <string_view>

namespace cuvela {

/// The buttons of the main window's toolbar, which serves whichever window is on top.
enum class Tool {
  None = 0,
  Insert = 2000,
  Change = 2001,
  Delete = 2002,
  Select = 2003,
  Last = 2004,
  First = 2005,
  PageDown = 2006,
  PageUp = 2007,
  Next = 2008,
  Previous = 2009,
  Locate = 2010,
  Ditto = 2011,
  Help = 2012,
};

struct ToolState {
  bool enabled = false;
  std::string_view tip;
};

}  // namespace cuvela
