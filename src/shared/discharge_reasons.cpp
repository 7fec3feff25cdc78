/*
 * Keeps a fixed table of discharge codes in which whatever a row leaves out takes the default of
 * `DischargeReason`. The table is built on first use and never changes, so lookups can hand out
 * references into it. The death filter is gathered from the same rows, while readmission codes
 * have a mapping of their own.
 */
#include "shared/discharge_reasons.h"

#include <algorithm>
#include <vector>

namespace cuvela {
namespace {

using enum ReasonLayout;
using enum DialysisType;

// Alone among the rows, deaths leave `provisionalCuil` false. They still write the defaults into
// the movement: kind 5, donor 3 and modality Dpa.
DischargeReason death(int code) { return {.code = code, .death = true}; }

DischargeReason plainWithCuil(int code, bool printsExitForm = false) {
  return {.code = code, .provisionalCuil = true, .printsExitForm = printsExitForm};
}

// `modality` is emptied on purpose: left out, it would default to Dpa and be written into the
// movement.
DischargeReason transplant(int code, int donor) {
  return {.code = code,
          .layout = Transplant,
          .kind = change::Transplant,
          .donor = donor,
          .modality = std::nullopt,
          .provisionalCuil = true,
          .printsExitForm = true};
}

// The one modality goes both into the movement and, as `dialysis`, into the new record. Only the
// pointer of `sameModality` is kept, so the text must outlive the table, as a literal does.
DischargeReason modalityChange(int code, DialysisType modality, const char* sameModality) {
  return {.code = code,
          .layout = ModalityChange,
          .kind = change::Modality,
          .modality = modality,
          .provisionalCuil = true,
          .removesServiceOrders = true,
          .newRecord = NewRecord::BothModalities,
          .admissionReason = 6,
          .dialysis = modality,
          .printsExitForm = true,
          .sameModality = sameModality};
}

// Rows are found by their code, not by their place, so their order is free; of two with the same
// code the first would win.
const std::vector<DischargeReason>& table() {
  static const std::vector<DischargeReason> reasons{
      death(1),
      death(2),
      death(3),
      death(4),
      death(5),
      death(6),
      transplant(7, 1),
      transplant(8, 2),
      modalityChange(9, Dpca, "El paciente se encuentra en modalidad DPCA e intenta cambiarlo a DPCA"),
      modalityChange(10, Haemodialysis,
                     "El paciente se encuentra en modalidad HEMODIALISIS e intenta cambiarlo a HEMODIALISIS"),
      plainWithCuil(11, true),
      plainWithCuil(12, true),
      plainWithCuil(13),
      {.code = reason::Transfer,
       .layout = Transfer,
       .kind = change::Centre,
       .modality = std::nullopt,
       .provisionalCuil = true,
       .newRecord = NewRecord::WithCentre,
       .admissionReason = 1,
       .copies = Copies::ToCentre},
      {.code = reason::CoverageChange,
       .layout = CoverageChange,
       .kind = change::Coverage,
       .provisionalCuil = true,
       .newRecord = NewRecord::WithCoverage,
       .admissionReason = 5,
       .copies = Copies::ToCoverage},
      {.code = reason::NumberCorrection,
       .layout = NumberCorrection,
       .provisionalCuil = true,
       .newRecord = NewRecord::Always,
       .admissionReason = 7,
       .copies = Copies::ToAffiliate},
      plainWithCuil(17),
      plainWithCuil(18),
      {.code = reason::CompanyChange,
       .layout = CompanyChange,
       .kind = change::Centre,
       .modality = std::nullopt,
       .provisionalCuil = true,
       .newRecord = NewRecord::Always,
       .admissionReason = 9,
       .copies = Copies::ToCentre},
      modalityChange(20, Haemodiafiltration,
                     "El paciente se encuentra bajo la modalidad HEMODIAFILTRACIÓN e intenta cambiarlo a "
                     "HEMODIALIAFILTRACIÓN"),
      modalityChange(21, Dpa, "El paciente se encuentra bajo la modalidad DPA e intenta cambiarlo a DPA"),
      {.code = reason::TwoOrders,
       .layout = TwoOrders,
       .kind = change::TwoOrders,
       .provisionalCuil = true,
       .removesServiceOrders = true,
       .newRecord = NewRecord::Always,
       .admissionReason = 6},
  };
  return reasons;
}

}  // namespace

// The fallback row has code 0, not the code asked for: `dischargeReason(99).code` is 0.
const DischargeReason& dischargeReason(int code) {
  static const DischargeReason other{};
  const auto& reasons = table();
  const auto found = std::ranges::find(reasons, code, &DischargeReason::code);
  return found == reasons.end() ? other : *found;
}

// With the present rows this accepts codes 1 to 6; a row newly marked as a death joins by itself.
Filter isDeath(const Field& reason) {
  Filter deaths{.test = Filter::Test::Any};
  for (const DischargeReason& each : table()) {
    if (each.death) deaths = std::move(deaths) || is(reason, each.code);
  }
  return deaths;
}

// These codes are not those of the discharge table: 20 means Dpca here but Haemodiafiltration
// there, and 21 changes nothing here.
std::optional<DialysisType> dialysisOnReadmission(int readmissionReason) {
  switch (readmissionReason) {
    case 19: return Haemodialysis;
    case 20: return Dpca;
    case 22: return Haemodiafiltration;
    case 23: return Dpa;
    default: return std::nullopt;
  }
}

}  // namespace cuvela
