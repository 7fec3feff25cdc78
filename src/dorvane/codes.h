#pragma once

#include <cstdint>

#include "cuvela/cuvela.h"

namespace cuvela {

enum class PatientState : std::uint8_t { None = 0, Active = 1, Discharged = 2 };

enum class MovementKind : std::uint8_t { None = 0, Discharge = 1, Readmission = 2 };

/// How a patient travels to the sessions.
enum class TransferType : std::uint8_t { None = 0, SingleCar = 1, SharedCar = 2, Ambulance = 3, OwnMeans = 4 };

/// Answers to a question. A field described as a check holds 1 when ticked and 0 when not.
namespace answer {
inline constexpr int None = 0;
inline constexpr int Yes = 1;
inline constexpr int No = 2;
inline constexpr int Unknown = 3;
}  // namespace answer

/// Codes in Mutuales of the coverages that have rules of their own and are known by name.
namespace coverage {
inline constexpr Coverage Osecac{26};
inline constexpr Coverage Pami{27};
inline constexpr Coverage MinisterioDeSalud{43};
inline constexpr Coverage Apross{52};
inline constexpr Coverage AprossCosppra{54};
inline constexpr Coverage IncluirSalud{5003};
inline constexpr Coverage ParqueSalud{5004};
inline constexpr Coverage Iosfa{5703};
inline constexpr Coverage Pnc{2728};  // billed on the "PAMI / PNC" tab
/// Known here only by its affiliate numbers, which end in two letters.
inline constexpr Coverage TwoLetterAffiliates{5002};

/// PAMI, and PNC, which the patient form and the movements treat as PAMI.
constexpr bool treatedAsPami(Coverage code) { return code == Pami || code == Pnc; }
/// The one coverage whose affiliate numbers end in two letters, sixteen characters in all.
constexpr bool lettersInAffiliate(Coverage code) { return code == TwoLetterAffiliates; }
}  // namespace coverage

/// A coverage's billing type: its tab of the special billing form, the layout there and the checks on accept. One
/// without a layout, General among them, keeps the tabs as they are drawn and has no checks of its own.
enum class BillingType : std::uint8_t {
  General = 0,
  Two = 2,
  Three = 3,
  Four = 4,
  Six = 6,
  PamiPnc = 7,
  Eight = 8,
  Nine = 9,
  Ten = 10,
};

}  // namespace cuvela
