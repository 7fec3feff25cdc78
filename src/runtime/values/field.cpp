/*
 * Enters fields into their record in order of construction, and decides what real and text fields
 * can hold.
 */
#include "runtime/values/field.h"

#include <cmath>

#include "runtime/values/record.h"

namespace cuvela {

Field::Field(Type type, Record* record, std::string name) : type_{type}, record_{record}, name_{std::move(name)} {
  record->fields_.push_back(this);
}

bool Real::holds(const Value& value) const {
  if (const auto* real = value.as<double>()) return std::isfinite(*real);
  // The value must survive a trip through double: 9007199254740993 comes back as 9007199254740992
  // and is refused.
  return value.numeric() && Decimal::fromReal(value.toReal()) == value.toDecimal();
}

TextField& TextField::operator=(std::string_view text) {
  // Cut first, then clipped, because the cut can leave a blank at the end.
  text_ = clip(left(text, type().width));
  return *this;
}

bool TextField::holds(const Value& value) const { return length(clip(value.toText())) <= type().width; }

}  // namespace cuvela
