#pragma once

#include <string>
#include <vector>

#include "dorvane/codes.h"
#include "dorvane/orders.h"

namespace cuvela {

enum class PracticeKind {
  Module,                    ///< a treatment module
  HaemodiafiltrationModule,  ///< a treatment module for haemodiafiltration patients only
  Session,                   ///< a treatment module that needs the attention dates
  Access,                    ///< a vascular access, which is no treatment module
};

/// Which of the practices of PAMI's order must be this one.
enum class AuthorisedBy { First, FirstOrSecond, Nobody };

/// One of the PAMI practices that a service order may cover.
struct Practice {
  int code;
  /// The code that PAMI used before, which still authorises it; 0 when none.
  int formerCode;
  Byte& flag;
  PracticeKind kind;
  AuthorisedBy authorisedBy;
  /// The one that a peritoneal practice is for.
  DialysisType dialysis;
  /// Where its text goes among the order's practices in the list.
  int listPlace;
  /// Of the check box; "\n" breaks the line.
  const char* label;
  /// In the list; "\n" stands where the list shows a blank.
  const char* listText;

  bool ticked() const { return flag == 1; }
  bool isTreatment() const { return kind != PracticeKind::Access; }
  bool matches(double pamiCode) const { return pamiCode == code || (formerCode != 0 && pamiCode == formerCode); }
};

/// The sixteen, in the order of the form's check boxes.
const std::vector<Practice>& practices();
const Practice& practice(int code);

/// The texts of the practices ticked in `PRA`, as the list shows them.
std::string authorisedPractices();

}  // namespace cuvela
