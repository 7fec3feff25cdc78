#pragma once

#include "dorvane/clinical.h"

namespace cuvela {

/// A professional's report on a patient: a date, who signs it, and its text.
struct WrittenReport {
  DataFile& file;
  WrittenReportRecord& record;
  const char* title;
  /// The environmental report starts with who signs it; the psychological one with the date.
  bool signedFirst;
};

void runWrittenReportForm(const WrittenReport& report);

}  // namespace cuvela
