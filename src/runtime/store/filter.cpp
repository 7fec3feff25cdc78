/*
 * Builds conditions as trees of `Filter` values, in which comparisons of one field with one value
 * are the leaves and the operators join them under `All` or `Any`.
 */
#include "runtime/store/filter.h"

namespace cuvela {
namespace {

using Test = Filter::Test;

Filter comparison(Test test, const Field& field, Value value) {
  return {.test = test, .fields = {&field}, .value = std::move(value)};
}

// A side with the same test gives up its parts instead of nesting, so `a && b && c` is one `All`
// of three parts, and an empty filter adds nothing to an `&&`.
Filter combination(Test test, Filter a, Filter b) {
  Filter whole{.test = test};
  for (Filter* side : {&a, &b}) {
    if (side->test != test) {
      whole.parts.push_back(std::move(*side));
      continue;
    }
    for (Filter& part : side->parts) whole.parts.push_back(std::move(part));
  }
  return whole;
}

}  // namespace

Filter is(const Field& field, Value value) { return comparison(Test::Equal, field, std::move(value)); }
Filter isNot(const Field& field, Value value) { return comparison(Test::Different, field, std::move(value)); }
Filter below(const Field& field, Value value) { return comparison(Test::Less, field, std::move(value)); }
Filter atMost(const Field& field, Value value) { return comparison(Test::AtMost, field, std::move(value)); }
Filter above(const Field& field, Value value) { return comparison(Test::Greater, field, std::move(value)); }
Filter atLeast(const Field& field, Value value) { return comparison(Test::AtLeast, field, std::move(value)); }

Filter sameAs(const FieldList& fields) {
  Filter filter;
  for (const Field* field : fields) filter.parts.push_back(is(*field, field->value()));
  return filter;
}

// The two field lists pair up by position, and `where` becomes the only part, which is where
// `conditionOf` looks for it.
Filter among(const FieldList& fields, const DataFile& source, const FieldList& sourceFields, Filter where) {
  return {.test = Test::Among,
          .parts = {std::move(where)},
          .fields = {fields.begin(), fields.end()},
          .source = &source,
          .sourceFields = {sourceFields.begin(), sourceFields.end()}};
}

Filter operator&&(Filter a, Filter b) { return combination(Test::All, std::move(a), std::move(b)); }
// An empty filter on either side stays a part that passes every record, and so the whole does too.
Filter operator||(Filter a, Filter b) { return combination(Test::Any, std::move(a), std::move(b)); }
Filter& operator&=(Filter& filter, Filter condition) { return filter = std::move(filter) && std::move(condition); }

}  // namespace cuvela
