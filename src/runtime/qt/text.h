#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "runtime/values/strings.h"

namespace cuvela::qt {

inline QString toQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

/// A caption without the blanks around it, which would only push it out of line with its neighbours.
inline QString captionToQt(std::string_view caption) { return toQt(trim(caption)); }

}  // namespace cuvela::qt
