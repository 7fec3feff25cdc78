#pragma once

#include <vector>

#include "runtime/values/record.h"

namespace cuvela {

class DataFile;

/// A condition on records, built from the functions below and `&&`, `||`. The values are those at the time it is built,
/// and reach the database only as bound parameters. An empty filter passes every record.
struct Filter {
  enum class Test { All, Any, Equal, Different, Less, AtMost, Greater, AtLeast, Among };

  Test test = Test::All;
  std::vector<Filter> parts;
  std::vector<const Field*> fields;
  Value value;
  const DataFile* source = nullptr;
  std::vector<const Field*> sourceFields;
};

Filter is(const Field& field, Value value);
Filter isNot(const Field& field, Value value);
Filter below(const Field& field, Value value);
Filter atMost(const Field& field, Value value);
Filter above(const Field& field, Value value);
Filter atLeast(const Field& field, Value value);

/// Every one of the fields has the value that it has now.
Filter sameAs(const FieldList& fields);
/// The fields equal `sourceFields` of some record of `source` that passes `where`.
Filter among(const FieldList& fields, const DataFile& source, const FieldList& sourceFields, Filter where);

Filter operator&&(Filter a, Filter b);
Filter operator||(Filter a, Filter b);
Filter& operator&=(Filter& filter, Filter condition);

}  // namespace cuvela
