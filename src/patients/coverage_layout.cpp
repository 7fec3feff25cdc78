/*
 * Adapts the patient form to the coverage in PAC.CodigoMutual. The first group that lists the
 * coverage, or others if none does, says what becomes of the choices in transit and acute in
 * hospital, with separate rules for opening the window and for changing the coverage. apply()
 * carries these out; the captions and extra peritoneal choices depend on treatedAsPami() instead.
 */
#include "patients/coverage_layout.h"

#include <algorithm>
#include <vector>

#include "dorvane/codes.h"
#include "dorvane/patients.h"

namespace cuvela {
namespace {

// AsItWas does not touch the choice, so it stays as the form or an earlier call left it.
enum Offer {
  AsItWas,
  Shown,
  Hidden,
  Dropped,  ///< hidden, and a patient of that type is left without one
};

struct Offers {
  Offer inTransit;
  Offer acuteInHospital;
};

// A group that gives one pair of offers uses it at both moments. Coverage 7306 gives two: in
// transit is left alone on opening but hidden on a change.
struct CoverageGroup {
  std::vector<Coverage> coverages;
  Offers whenOpened;
  Offers whenChanged = whenOpened;
};

const CoverageGroup others{{}, {Dropped, Dropped}};

const std::vector<CoverageGroup> groups{
    {{coverage::Pami, coverage::Pnc}, {Shown, Shown}},
    {{coverage::Apross, coverage::AprossCosppra}, {AsItWas, Dropped}},
    {{Coverage{5701}, Coverage{5702}, coverage::Iosfa}, {Shown, Hidden}},
    {{Coverage{7306}}, {AsItWas, Shown}, {Hidden, Shown}},
    {{Coverage{7333}, Coverage{7334}}, {AsItWas, Shown}},
    {{coverage::TwoLetterAffiliates}, {Dropped, Dropped}, {AsItWas, AsItWas}},
};

// Hiding a choice does not alter the patient's type; only Dropped resets it, and only if it is the
// type being hidden.
void apply(const Window& form, PatientType type, Offer offer) {
  if (offer != AsItWas) form[PAC.Tipo].choice(type).show(offer == Shown);
  if (offer == Dropped && PAC.Tipo == type) PAC.Tipo = PatientType::None;
}

}  // namespace

void offerTypesOfCoverage(const Window& form, Moment moment) {
  const auto listed = std::ranges::find_if(groups, [](const CoverageGroup& group) {
    return std::ranges::count(group.coverages, Coverage{PAC.CodigoMutual}) > 0;
  });
  const CoverageGroup& group = listed == groups.end() ? others : *listed;
  const Offers& offers = moment == Moment::WindowOpens ? group.whenOpened : group.whenChanged;
  apply(form, PatientType::InTransit, offers.inTransit);
  apply(form, PatientType::AcuteInHospital, offers.acuteInHospital);

  const bool pami = coverage::treatedAsPami(PAC.CodigoMutual);
  const Control types = form[PAC.TipoDialisis];
  types.choice(DialysisType::Dpca).caption(pami ? "  1. DPCA - Diálisis Peritoneal No Vulnerable" : "  1. DPCA");
  types.choice(DialysisType::Dpa).caption(pami ? "  5. DPA  - Diálisis Peritoneal Vulnerable" : "  5. DPA");
  types.choice(DialysisType::PeritonealBiocompatible).show(pami);
  types.choice(DialysisType::PeritonealPaediatric).show(pami);
}

}  // namespace cuvela
