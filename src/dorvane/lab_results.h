#pragma once

#include <optional>
#include <vector>

#include "dorvane/clinical.h"

namespace cuvela {

/// One result of a laboratory report, as each window and report shows it. The table keeps the analyses in the order
/// of their codes, in which the protocol prints them, and then the two measures; the form and the registry entry form
/// lay them out in their own order.
struct LabResult {
  /// A caption, the picture of the value and the unit after it.
  struct Shown {
    const char* caption;
    const char* picture;
    const char* unit;
  };
  /// Its code in RangosLaboratorio, and how the form checks a result against its range.
  struct Range {
    int code;
    bool tooLowCounts;  // some results only matter when they are too high
    const char* outOfRange;
  };

  FieldOf<PacLabRecord> field;
  /// None for weight and height, which are measured rather than analysed.
  std::optional<Range> range;
  /// Its item on the registry export's laboratory line, or on its measures line for a measure; 0 for none.
  int registryItem = 0;
  Shown entry;
  bool monthly = false;  // the form asks for it every month
  const char* tip = "";
  Shown protocol;
  /// No caption for one that the registry entry form leaves out.
  Shown dri{};

  Field& of(PacLabRecord& report) const { return field(report); }
  bool measured() const { return !range; }
};

const std::vector<LabResult>& labResults();
/// The one whose field that is, in that report.
const LabResult& labResultOf(PacLabRecord& report, const Field& field);

}  // namespace cuvela
