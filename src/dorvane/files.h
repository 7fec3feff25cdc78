#pragma once

#include <vector>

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

/// Every file of the main database, by its label; aliases and the export's files are left out.
std::vector<DataFile*> allDataFiles();
/// Empties every record buffer: the files', their aliases' and the export's.
void clearAllBuffers();

}  // namespace cuvela
