#pragma once

#include <span>

#include "dorvane/billing.h"
#include "dorvane/centres.h"
#include "dorvane/clinical.h"
#include "dorvane/codes.h"
#include "dorvane/discharges.h"
#include "dorvane/invoices.h"
#include "dorvane/orders.h"
#include "dorvane/patient_link.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"

namespace cuvela {

/// Every physical file; aliases are left out.
std::span<DataFile* const> allDataFiles();
/// Empties every record buffer: the files', their aliases' and the export's.
void clearAllBuffers();

}  // namespace cuvela
