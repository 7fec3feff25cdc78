#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/values/strings.h"
#include "runtime/values/value.h"

namespace cuvela {

class Record;

/// A typed variable that controls can be bound to. Declared with a record and a name it is one of that record's
/// fields; declared without, it stands alone. Copying a field copies only its value.
///
/// Text is cut to its width and decimals are rounded, but a number is never wrapped: one that is too large stays as it
/// is, `fits` says so, and the store refuses to write it.
class Field {
 public:
  enum class Kind { Integer, Real, Decimal, Text, Name, Memo };
  struct Type {
    Kind kind;
    int width = 0;  ///< characters, or digits in all
    int decimals = 0;
  };

  virtual ~Field() = default;

  const std::string& name() const { return name_; }
  const Record* record() const { return record_; }
  const Type& type() const { return type_; }
  bool textual() const { return type_.kind >= Kind::Text; }

  virtual Value value() const = 0;
  /// Takes a value of any type, converting it.
  virtual void assign(const Value& value) = 0;
  /// Whether `assign` would keep all of the value, rounding aside.
  virtual bool holds(const Value& value) const = 0;

  bool fits() const { return holds(value()); }
  bool blank() const { return value().blank(); }
  void clear() { assign(textual() ? Value{""} : Value{}); }

 protected:
  explicit Field(Type type) : type_{type} {}
  Field(Type type, Record* record, std::string name);
  Field(const Field& other) : type_{other.type_} {}
  // Assigning a value leaves the field its own record and name.
  Field& operator=(const Field&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)

 private:
  Type type_;
  Record* record_ = nullptr;
  std::string name_;
};

/// Some fields, written as a brace list: `{PAC.NOMBRE, PAC.CUIL}`.
class FieldList : public std::vector<Field*> {
  struct Item {
    Item(Field& field) : field{&field} {}
    Field* field;
  };

 public:
  FieldList() = default;
  FieldList(std::initializer_list<Item> items) {
    for (const Item& item : items) push_back(item.field);
  }
};

template <class>
struct MemberOf;
template <class Type, class Class>
struct MemberOf<Type Class::*> {
  using Owner = Class;
};

/// Reaches one field of any record of a type, whatever the field's type: a `FieldOf<R>` made as `fieldOf<&R::Name>`.
template <class Owner>
using FieldOf = Field& (*)(Owner& record);
template <auto member>
Field& fieldOf(typename MemberOf<decltype(member)>::Owner& record) {
  return record.*member;
}

template <std::int64_t Lowest, std::int64_t Highest>
class Integer : public Field {
 public:
  Integer(int number = 0) : Field{{Kind::Integer}}, number_{number} {}
  Integer(Record* record, std::string name) : Field{{Kind::Integer}, record, std::move(name)} {}

  operator int() const { return static_cast<int>(number_); }
  Integer& operator=(std::int64_t number) {
    number_ = number;
    return *this;
  }
  Integer& operator+=(std::int64_t amount) { return *this = number_ + amount; }

  Value value() const override { return number_; }
  void assign(const Value& value) override { number_ = value.toInteger(); }
  bool holds(const Value& value) const override {
    return value.numeric() && value.toInteger() >= Lowest && value.toInteger() <= Highest;
  }

 private:
  std::int64_t number_ = 0;
};

using Byte = Integer<0, UINT8_MAX>;
using Short = Integer<INT16_MIN, INT16_MAX>;
using Long = Integer<INT32_MIN, INT32_MAX>;

/// A number whose values have names, stored as wide as the code's type. It keeps a stored code that has none.
template <class Code>
class Coded : public Field {
 public:
  Coded(Code code = {}) : Field{{Kind::Integer}}, code_{static_cast<int>(code)} {}
  Coded(Record* record, std::string name) : Field{{Kind::Integer}, record, std::move(name)} {}

  operator Code() const { return static_cast<Code>(code()); }
  int code() const { return code_; }
  Coded& operator=(Code code) {
    assign(code);
    return *this;
  }

  Value value() const override { return code_; }
  void assign(const Value& value) override { code_.assign(value); }
  bool holds(const Value& value) const override { return code_.holds(value); }

 private:
  using Number = std::underlying_type_t<Code>;
  Integer<std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()> code_;
};

class Real : public Field {
 public:
  Real(double number = 0) : Field{{Kind::Real}}, number_{number} {}
  Real(Record* record, std::string name) : Field{{Kind::Real}, record, std::move(name)} {}

  operator double() const { return number_; }
  Real& operator=(double number) {
    number_ = number;
    return *this;
  }

  Value value() const override { return number_; }
  void assign(const Value& value) override { number_ = value.toReal(); }
  bool holds(const Value& value) const override;

 private:
  double number_ = 0;
};

/// An exact decimal of `Digits` digits, of which `Decimals` follow the point.
template <int Digits, int Decimals = 0>
class Numeric : public Field, public Decimal {
 public:
  Numeric(Decimal number = {}) : Field{{Kind::Decimal, Digits, Decimals}}, Decimal{number.rounded(Decimals)} {}
  Numeric(Record* record, std::string name) : Field{{Kind::Decimal, Digits, Decimals}, record, std::move(name)} {}

  Numeric& operator=(const Decimal& number) {
    Decimal::operator=(number.rounded(Decimals));
    return *this;
  }
  Numeric& operator=(std::integral auto whole) { return *this = Decimal{whole}; }
  Numeric& operator+=(const Decimal& amount) { return *this = *this + amount; }

  Value value() const override { return Decimal{*this}; }
  void assign(const Value& value) override { *this = value.toDecimal(); }
  bool holds(const Value& value) const override {
    return value.numeric() && value.toDecimal().rounded(Decimals).wholeDigits() <= Digits - Decimals;
  }
};

/// A `Date` or a `Time`, stored as its number.
template <class Moment>
class MomentField : public Field, public Moment {
 public:
  MomentField(Moment moment = {}) : Field{{Kind::Integer}}, Moment{moment} {}
  MomentField(Record* record, std::string name) : Field{{Kind::Integer}, record, std::move(name)} {}

  MomentField& operator=(const Moment& moment) {
    Moment::operator=(moment);
    return *this;
  }

  Value value() const override { return this->number(); }
  void assign(const Value& value) override { *this = Moment{static_cast<std::int32_t>(value.toInteger())}; }
  bool holds(const Value& value) const override { return Long{}.holds(value); }
};

using DateField = MomentField<Date>;
using TimeField = MomentField<Time>;

/// Text of a limited width, kept without trailing blanks.
class TextField : public Field {
 public:
  const std::string& text() const { return text_; }
  operator const std::string&() const { return text_; }
  operator std::string_view() const { return text_; }
  TextField& operator=(std::string_view text);

  friend bool operator==(const TextField& a, std::string_view b) { return a.text_ == clip(b); }
  friend bool operator==(const TextField& a, const TextField& b) { return a.text_ == b.text_; }

  Value value() const override { return text_; }
  void assign(const Value& value) override { *this = value.toText(); }
  bool holds(const Value& value) const override;

  TextField(const TextField&) = default;
  TextField& operator=(const TextField& other) { return *this = std::string_view{other.text_}; }

 protected:
  explicit TextField(Type type) : Field{type} {}
  TextField(Type type, Record* record, std::string name) : Field{type, record, std::move(name)} {}

 private:
  std::string text_;
};

template <int Width, Field::Kind TextKind = Field::Kind::Text>
class Text : public TextField {
 public:
  Text() : TextField{Type{TextKind, Width}} {}
  explicit Text(std::string_view text) : Text{} { *this = text; }
  Text(Record* record, std::string name) : TextField{{TextKind, Width}, record, std::move(name)} {}

  using TextField::operator=;
};

/// A text that keys and lists sort alphabetically.
template <int Width>
using Name = Text<Width, Field::Kind::Name>;

/// A long text that lists and existence checks do not read.
using Memo = Text<64'000, Field::Kind::Memo>;

/// How the fields of a `Repeated` are named: Name1 to NameN, or Name, Name2 to NameN.
enum class Numbering { FromFirst, FromSecond };

/// `Count` fields of one type.
template <class Element, std::size_t Count>
class Repeated : public std::array<Element, Count> {
 public:
  Repeated(Record* record, const std::string& name, Numbering numbering = Numbering::FromFirst)
      : Repeated{record, name, numbering, std::make_index_sequence<Count>{}} {}

 private:
  template <std::size_t... Index>
  Repeated(Record* record, const std::string& name, Numbering numbering, std::index_sequence<Index...>)
      : std::array<Element, Count>{Element{record, nameOf(name, numbering, Index)}...} {}

  static std::string nameOf(const std::string& name, Numbering numbering, std::size_t index) {
    return index == 0 && numbering == Numbering::FromSecond ? name : name + std::to_string(index + 1);
  }
};

/// Whether a field or value equals one of the others: `oneOf(PAC.CodigoMutual, 52, 54)`.
template <class Subject, class... Candidates>
bool oneOf(const Subject& subject, const Candidates&... candidates) {
  return ((subject == candidates) || ...);
}

}  // namespace cuvela
