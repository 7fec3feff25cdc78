#pragma once

#include <string>

#include "runtime/ui/window.h"

namespace cuvela {

/// The postal code and the order among its localities that name one locality, with the button that lists them and the
/// locality's name. A postal code that is typed anew, or a pair that names no locality, takes the first locality of
/// the code; one that stays as it was keeps the locality chosen for it.
struct LocalityLookUp : Line {
  enum class Named {
    AtOnce,
    OnceAccepted,  ///< the name stays hidden until the code is accepted or chosen
  };
  LocalityLookUp(std::string prompt, Field& postalCode, Field& order, Picture picture, Named named = Named::AtOnce);

  Control code;
  Control chooser;
  Control name;
};

}  // namespace cuvela
