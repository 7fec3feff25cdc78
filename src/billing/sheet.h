#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/ui/control.h"

namespace cuvela::billing {

/// The controls of one tab of the special billing form, found by their field or by a name of their own. It stays in
/// its place in the sheet, where the handlers of its buttons find it.
class Page {
 public:
  Page(int number, std::string caption, bool hiddenAtOpen) : number{number}, caption{std::move(caption)} {
    hidden = hiddenAtOpen;
  }
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  /// The first control bound to the field on this tab; nothing when there is none.
  Control operator[](const Field& field) const;
  /// Every control bound to it, in window order.
  Controls all(const Field& field) const;
  /// A string or button of the tab, by the name it was declared with.
  Control named(const std::string& name) const;
  /// The look-up button and the concept string beside a module entry.
  Control lookUp(const Field& module) const { return named("lookUp:" + module.name()); }
  Control conceptOf(const Field& module) const { return named("concept:" + module.name()); }

  const int number;
  const std::string caption;
  bool hidden;
  Control tab;
  std::vector<Control> controls;

 private:
  friend class Sheet;
  std::multimap<const Field*, Control> byField_;
  std::map<std::string, Control> byName_;
};

/// The sheet of the form: every tab, each drawn as it is before any layout. A field may have a control on several tabs,
/// each with its own caption and picture. It knows its tabs by number: which tab is a billing type's is for the table
/// of billing types to say, which lays the sheet out.
class Sheet {
 public:
  /// What the look-up button beside a module entry does, and the button of the ambulance amounts on a tab.
  using ModuleChooser = std::function<void(Page&, Field& module)>;
  using AmountsButton = std::function<void(int tab)>;
  Sheet(const ModuleChooser& chooseModule, const AmountsButton& amounts);

  Control body() const { return body_; }
  /// The tab of that number, which the sheet must have.
  Page& page(int number);
  const Page& page(int number) const;
  std::deque<Page>& pages() { return pages_; }
  /// The control of the field on a tab that the user can see.
  Control visible(const Field& field) const;
  /// The look-up button beside a module entry that the user can see.
  Control visibleLookUp(const Field& module) const;

  /// Above the sheet: who the record belongs to.
  const Control header = label("Paciente: ").style(Style::Heading);
  const Control swornStatement = label("DECLARACIÓN JURADA").style(Style::Heading);

 private:
  /// A deque, so that a page added never moves the others.
  std::deque<Page> pages_;
  Control body_;
};

}  // namespace cuvela::billing
