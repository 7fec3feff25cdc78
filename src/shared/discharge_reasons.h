#pragma once

#include <optional>

#include "dorvane/codes.h"
#include "runtime/store/filter.h"

// What each discharge reason does to the movement form and to the patient's records, and what the exit form prints of
// it. The codes are fixed: the texts of the reasons table may say anything.
namespace cuvela {

/// Which controls of the movement form a reason shows.
enum class ReasonLayout {
  Plain,             ///< nothing more; the reason is locked once taken
  Transplant,        ///< date and donor
  ModalityChange,    ///< the new modality
  Transfer,          ///< another centre, of this administration or not
  CompanyChange,     ///< a centre of this administration, chosen with its list
  CoverageChange,    ///< previous and new coverage
  NumberCorrection,  ///< the new affiliate number
  TwoOrders,         ///< billed with two outpatient service orders, under the same number
};

/// When a discharge opens a new patient record under a new key.
enum class NewRecord {
  Never,
  BothModalities,  ///< when the patient is billed under both modalities in the discharge period
  WithCentre,      ///< when a centre of this administration is given
  WithCoverage,    ///< when the new coverage is given by its code
  Always,
};

/// Which records a new patient record takes with it.
enum class Copies { None, ToCentre, ToCoverage, ToAffiliate };

/// The kind of discharge, in the movement's `TipoCambio`.
namespace change {
inline constexpr int Transplant = 1;
inline constexpr int Centre = 2;
inline constexpr int Modality = 3;
inline constexpr int Coverage = 4;
inline constexpr int Other = 5;
inline constexpr int TwoOrders = 6;
}  // namespace change

inline constexpr int noDonor = 3;

struct DischargeReason {
  int code = 0;
  ReasonLayout layout = ReasonLayout::Plain;

  // What taking it writes into the movement.
  int kind = change::Other;
  int donor = noDonor;
  /// Nothing: the movement keeps what it had.
  std::optional<DialysisType> modality = DialysisType::Dpa;

  // What it does to the patient.
  bool death = false;
  bool provisionalCuil = false;
  bool removesServiceOrders = false;
  NewRecord newRecord = NewRecord::Never;
  /// The admission reason of the new record.
  int admissionReason = 0;
  /// The dialysis type of the new record; nothing keeps the patient's.
  std::optional<DialysisType> dialysis;
  Copies copies = Copies::None;
  /// Whether the discharge form can be printed for it.
  bool printsExitForm = false;
  /// The refusal of a change to the modality that the patient is on already.
  const char* sameModality = nullptr;
};

/// Any code: one outside the table is a plain discharge.
const DischargeReason& dischargeReason(int code);

/// The records whose discharge reason, held in `reason`, is a death.
Filter isDeath(const Field& reason);

namespace reason {
inline constexpr int Transfer = 14;
inline constexpr int CoverageChange = 15;
inline constexpr int NumberCorrection = 16;
inline constexpr int CompanyChange = 19;
inline constexpr int TwoOrders = 22;
}  // namespace reason

/// The dialysis type that a readmission reason puts the patient on; nothing keeps the patient's.
std::optional<DialysisType> dialysisOnReadmission(int readmissionReason);

}  // namespace cuvela
