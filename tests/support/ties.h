#pragma once

#include <string>
#include <vector>

namespace cuvela::test {

/// Records of one file that hang off a record of another, by fields of the same values, written down apart from the
/// program's relations: the orphan check stands on these, so a relation lost or tied by the wrong fields shows there.
struct Tie {
  std::string parent;
  std::vector<std::string> parentFields;
  std::string child;
  std::vector<std::string> childFields;
  /// A condition on the child under which it hangs off nothing.
  std::string untiedWhen = "0";
};

const std::vector<Tie>& ties();

}  // namespace cuvela::test
