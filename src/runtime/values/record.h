#pragma once

#include <string_view>
#include <vector>

#include "runtime/values/field.h"

namespace cuvela {

class Key;

/// The values of all the fields of a record, in their order.
using Snapshot = std::vector<Value>;

/// Base of a struct whose members are fields and keys. Each registers itself, so one line declares it for the table,
/// for copies and for comparisons.
class Record {
 public:
  Record() = default;
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

  const FieldList& fields() const { return fields_; }
  const std::vector<const Key*>& keys() const { return keys_; }
  Field* find(std::string_view name) const;

  void clear();
  Snapshot snapshot() const;
  void restore(const Snapshot& snapshot);
  /// Takes the value of every field of `other` that has the name of one of its own.
  void copyFrom(const Record& other);

 private:
  friend class Field;
  friend class Key;

  FieldList fields_;
  std::vector<const Key*> keys_;
};

/// An order of a file's records and the index that serves it. Records with equal values follow the file's own order.
class Key {
 public:
  struct Component {
    Component(Field& field) : field{&field} {}
    Field* field;
    bool descending = false;
  };

  Key(Record* record, std::string name, std::initializer_list<Component> components)
      : Key{record, std::move(name), components, false} {}
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  const std::string& name() const { return name_; }
  const FieldList& fields() const { return fields_; }
  bool unique() const { return unique_; }
  bool descending() const { return descending_; }

 protected:
  Key(Record* record, std::string name, std::initializer_list<Component> components, bool unique);

 private:
  std::string name_;
  FieldList fields_;
  bool unique_;
  bool descending_;
};

class UniqueKey : public Key {
 public:
  UniqueKey(Record* record, std::string name, std::initializer_list<Component> components)
      : Key{record, std::move(name), components, true} {}
};

Key::Component descending(Field& field);

}  // namespace cuvela
