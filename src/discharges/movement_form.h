#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cuvela/cuvela.h"
#include "shared/discharge_reasons.h"
#include "shared/form.h"

// The movement form's state, which its checks and its transaction share.
namespace cuvela {

enum class MovementForm { Undecided = 0, Discharge = 1, Readmission = 2 };

struct MovementState {
  /// The patient as the list handed it over.
  PatientKey patient;
  MovementForm kind = MovementForm::Undecided;
  /// The reason whose controls the window shows.
  int shownReason = 0;
  /// Reason 14: the centre belongs to this administration. Reason 15: the coverage bills through Quimbo.
  Byte marcaDestino;
  bool affiliateConfirmed = false;
  Date lastMovement;
  Date originalDate;
  /// Billed under both modalities in the discharge period.
  bool bothModalities = false;
};

/// A typed new affiliate number, split into the number and the letter of a patient key.
struct NewNumber {
  bool valid = false;
  std::int64_t number = 0;
  std::string letter;
};

/// Coverage 5002 keeps its letters in the last two of sixteen characters, but only on a correction of the number;
/// elsewhere a leading letter is the letter. What is left must be plain digits, blanks after them aside, and fit a key.
NewNumber splitNewNumber(std::string_view typed, bool correctionOf5002);

/// Whether the coverage asks for the date of the last outpatient dialysis.
bool asksLastDialysis(Coverage coverage);

/// The checks of "Aceptar", in their order. False stops, with the focus where it must be mended.
bool VerificarMovimiento(Form& form, MovementState& state);

/// Applies a new movement to the patient's records and adds it, all or nothing. A failure of the add leaves the buffers
/// as they were and the form open; any other failure has been reported and has closed the form.
Status AplicarMovimiento(Form& form, MovementState& state);

/// The change of a stored movement brings the patient's sessions along; false never stops the save.
void updateSessionsAfterChange(const MovementState& state);

}  // namespace cuvela
