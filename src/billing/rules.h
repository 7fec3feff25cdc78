#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "billing/sheet.h"
#include "dorvane/billing.h"
#include "dorvane/codes.h"

// The words in which the billing types' rows (billing/billing_types.cpp) are written.

namespace cuvela::billing {

// Layouts.

/// What a layout works on: the sheet, and the one tab of the billing type.
struct Scene {
  Sheet& sheet;
  Page& page;
  bool inserting;
};

using Step = std::function<void(Scene&)>;
using Steps = std::vector<Step>;

/// Shows the field's control, with its prompt, under a new caption and picture when they are given.
Step show(const Field& field, std::string caption = {}, std::string picture = {});
Step showPicture(const Field& field, std::string picture);
Step hide(std::initializer_list<std::reference_wrapper<const Field>> fields);
Step hide(const Field& field);
/// Changes the caption and leaves the control shown or hidden as it is.
Step retitle(const Field& field, std::string caption);
Step showString(std::string name, std::string text = {});
Step hideString(std::string name);
/// The module entry and the button that looks its module up.
Step showModule(const Field& module);
Step showLookUpButton(const Field& module);
Step hideModule(const Field& module);
Step lookUpConcept(const Field& module);
/// Shows the option with only these of its radios, each under its caption when one is given.
Step showRadios(const Field& field, std::vector<Choice> radios);
Step set(Field& field, Value value);
Step onInsert(Step step);
Step when(std::function<bool()> holds, Steps then, Steps otherwise = {});
void run(const Steps& steps, Scene& scene);

// The patient, as the layouts tell patients apart.
bool peritoneal();
bool acute();
bool chronicOrInTransit();
bool onHaemodialysis();

// Checks.

enum class YesCaption { AccessKey, Si, Upper };

/// Whether a refusal moves the focus to the control of its field.
enum class Focus { Field, None };

inline constexpr bool always = true;
/// A text kept as a number is missing also when it reads as 0.
inline constexpr bool asNumber = true;

/// A field that a check asks for where it applies, with the refusal when it is missing: 0 or a blank text.
struct Required {
  bool applies;
  const Field& field;
  const char* text;
  Focus focus = Focus::Field;
  bool readAsNumber = false;
};

/// Runs every check and keeps the verdict: whether any refused, and where the focus is to end.
class Verdict {
 public:
  explicit Verdict(const Sheet& sheet) : sheet_{sheet} {}

  void refuse(std::string text, const Control& focus = {});
  void inform(std::string text);
  /// Refuses, in order, each field that applies and is missing.
  void require(std::initializer_list<Required> fields);
  /// Yes lets the step pass; No refuses, and moves the focus when one is given. True for Yes.
  bool ask(std::string caption, std::string text, YesCaption yes, const Control& focus = {});

  /// The control of the field that the user can see.
  Control at(const Field& field) const { return sheet_.visible(field); }
  Control at(const Field& field, Focus focus) const { return focus == Focus::Field ? at(field) : Control{}; }
  Control lookUpOf(const Field& module) const { return sheet_.visibleLookUp(module); }
  const Sheet& sheet() const { return sheet_; }

  void fail(const Control& focus);
  /// False when a step refused; puts the focus where the last one that named a control left it.
  bool passed() const;

 private:
  const Sheet& sheet_;
  bool failed_ = false;
  Control focus_;
};

using Check = std::function<void(Verdict&)>;

/// A text field that holds a number; a text that is not one reads as 0.
Decimal number(const TextField& field);
/// A count or a distance as the messages write it: without padding, and without decimals when it is whole.
std::string plain(const Decimal& value);

// Rows.

/// The tab of a reaction's control: the general tab, or that of the billing type whose row declares it.
enum class Tab { General, Own };

/// A control that follows a change of its field while the form is open. One that follows nothing keeps the control
/// still for its coverages, where it follows for every other.
struct Reaction {
  Tab tab;
  const Field& field;
  std::function<void(Sheet&)> follows;
};

/// What a coverage keeps whatever billing type its record holds.
struct EveryType {
  /// Its own; they follow those of the billing types.
  std::vector<Reaction> reactions;
  /// The last of the checks on accept.
  Check checks;
  /// When a record is added, before the layout.
  std::function<void()> onInsert;
  /// When the checks on accept have passed, before the record is stored, and once it is.
  std::function<void()> beforeSave;
  std::function<void()> afterSave;
};

/// Coverages that a billing type treats apart. A billing type names a coverage in one group at most.
struct Group {
  std::vector<Coverage> coverages;
  /// Of the layout, between the billing type's first and last.
  Steps steps;
  /// On accept, after those of the billing type that run first.
  Check checks;
  EveryType everyType;
};

/// A billing type: its own tab, its layout there and its checks on accept, with its groups of coverages.
struct BillingTypeRow {
  BillingType type;
  int tab;
  /// Whether the layout hides every other tab.
  bool showsOnlyItsTab = true;
  Steps first;
  std::vector<Group> groups;
  /// For a coverage that no group names.
  Steps otherwise;
  Steps last;
  Check firstChecks;
  Check otherwiseChecks;
  Check lastChecks;
  /// Those that every coverage of the billing type has.
  std::vector<Reaction> reactions;
};

}  // namespace cuvela::billing
