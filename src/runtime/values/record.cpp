/*
 * Works on a record through the list of field pointers that its fields filled as they were
 * constructed. Snapshots pair values with fields by position, copies between records pair them by
 * name, and keys add themselves to their record in the same way as fields.
 */
#include "runtime/values/record.h"

#include <algorithm>

#include "runtime/values/require.h"

namespace cuvela {

Field* Record::find(std::string_view name) const {
  // Names are compared exactly, and the first match wins.
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found == fields_.end() ? nullptr : *found;
}

void Record::clear() {
  for (Field* field : fields_) field->clear();
}

Snapshot Record::snapshot() const {
  Snapshot snapshot;
  snapshot.reserve(fields_.size());
  for (const Field* field : fields_) snapshot.push_back(field->value());
  return snapshot;
}

void Record::restore(const Snapshot& snapshot) {
  // Only the count is checked; a record with as many fields but another order would take the
  // values into the wrong ones.
  require(snapshot.size() == fields_.size(), "a snapshot goes back into a record of its own kind");
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->assign(snapshot[i]);
}

void Record::copyFrom(const Record& other) {
  for (Field* field : fields_) {
    // Fields without a namesake keep their value; the others convert what they are given.
    if (const Field* source = other.find(field->name())) field->assign(source->value());
  }
}

// The direction comes from the first component, so the list must not be empty.
Key::Key(Record* record, std::string name, std::initializer_list<Component> components, bool unique)
    : name_{std::move(name)}, unique_{unique}, descending_{components.begin()->descending} {
  for (const Component& component : components) {
    require(component.descending == descending_, "all the components of a key run in one direction");
    fields_.push_back(component.field);
  }
  record->keys_.push_back(this);
}

Key::Component descending(Field& field) {
  Key::Component component{field};
  component.descending = true;
  return component;
}

}  // namespace cuvela
