#pragma once

#include <string>

#include "dorvane/codes.h"
#include "runtime/ui/control.h"

namespace cuvela {

/// The two registers that the acute-patients file keeps, each in a list and a form of its own.
struct Register {
  /// What the records of this register hold in `PAG.OtroDatoB1`.
  int kind;
  std::string listCaption;
  std::string formTitle;
  /// Tells its form apart from the other register's.
  std::string formName;
  /// Given to a new record.
  Coverage coverage;
  Handler form;
  /// The patients of this register are dialysed: the form asks for the treatment, and lets the user choose the
  /// coverage, which is otherwise fixed.
  bool dialysed;
};

extern const Register acuteRegister;
extern const Register consultationsRegister;

void browseRegister(const Register& kept);
void editRegister(const Register& kept);

}  // namespace cuvela
