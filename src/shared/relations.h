#pragma once

#include <span>
#include <vector>

#include "runtime/store/data_file.h"

namespace cuvela {

/// A child record belongs to the parent whose link fields have the values of its own. A change of the parent's is
/// carried into its children.
struct Relation {
  enum class OnDelete { Restrict, Leave };

  DataFile& parent;
  FieldList parentLinks;
  DataFile& child;
  FieldList childLinks;
  OnDelete onDelete = OnDelete::Restrict;
  /// A link that must not change while there are children, because it also ties them to another parent.
  const Field* frozenLink = nullptr;

  /// Passes the children of the parent whose links are `values`.
  Filter childrenOf(const std::vector<Value>& values) const;
};

/// Every relation, each parent's in the order in which its children are visited.
const std::vector<Relation>& relations();
/// Stops the program unless all the relations of each parent link by the same fields, paired one to one with the
/// child's: a parent keeps one set of link values, which its snapshot takes and every cascade compares.
void requireOneSetOfLinks(std::span<const Relation> relations);
std::vector<const Relation*> relationsOf(const DataFile& parent);

/// The values of a parent's link fields; none for a file without children.
using Links = std::vector<Value>;

/// The links of the record in the buffer. A form takes them before the user edits.
Links KEEPLINKS(const DataFile& file);

}  // namespace cuvela
