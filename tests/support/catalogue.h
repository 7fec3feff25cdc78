#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/catalogue.h"
#include "cuvela/cuvela.h"

namespace cuvela::test {

/// The procedures of the catalogue of one kind, in its order.
std::vector<Procedure> proceduresOf(Kind kind);

/// Reads into the record buffers what the procedure needs, as the window that opens it would leave them: the patient,
/// the patient's centre, or one of the patient's transit orders.
testing::AssertionResult leaveFor(const Procedure& procedure, const PatientKey& patient);

}  // namespace cuvela::test
