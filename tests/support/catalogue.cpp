/*
 * Picks the catalogue's procedures of one kind, and reads into the shared record buffers the
 * record that a procedure expects to find there, so that a test can open it directly.
 */
#include "support/catalogue.h"

#include <algorithm>

#include "dorvane/centres.h"
#include "dorvane/discharges.h"
#include "dorvane/patients.h"
#include "shared/patient_key.h"

namespace cuvela::test {

std::vector<Procedure> proceduresOf(Kind kind) {
  std::vector<Procedure> chosen;
  std::ranges::copy_if(catalogue(), std::back_inserter(chosen), [kind](const Procedure& p) { return p.kind == kind; });
  return chosen;
}

// A failure names the procedure and the record it lacks, which helps when one test runs through
// many procedures.
testing::AssertionResult leaveFor(const Procedure& procedure, const PatientKey& patient) {
  const auto found = [&](const Read& read, const char* what) {
    if (read.found()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << procedure.name << " needs " << what << ", and there is none";
  };
  switch (procedure.needs) {
    case Needs::Nothing:
    case Needs::CurrentCentre: return testing::AssertionSuccess();
    case Needs::Patient: return found(Pacientes.get(belongsTo(PAC.patient, patient)), "the patient");
    case Needs::Centre: return found(Centros.get(is(CEN.CodigoCentro, patient.centre)), "the patient's centre");
    case Needs::TransitOrder: return found(OPTMov.get(belongsTo(OPT.patient, patient)), "a transit order");
  }
  // Reached only by a value that the switch does not list. Having no default lets the compiler
  // warn about a new one.
  return testing::AssertionFailure() << procedure.name << " needs what nobody knows";
}

}  // namespace cuvela::test
