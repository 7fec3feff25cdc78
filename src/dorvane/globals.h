#pragma once

#include <filesystem>

#include "dorvane/codes.h"
#include "runtime/ui/toolbar.h"
#include "runtime/values/field.h"

// The variables through which the main program and the windows hand values to one another. None is stored, and each
// keeps its last value whichever window wrote it, until `resetGlobals`.
namespace cuvela {

enum class Request { None = 0, Insert = 1, Change = 2, Delete = 3, Select = 4 };
enum class Response { None = 0, Completed = 1, Cancelled = 2 };

/// What the window about to be called is to do.
inline Request GlobalRequest{};
/// The answer of the window that has just returned.
inline Response GlobalResponse{};
/// The toolbar move that a form leaves for its list to make.
inline Tool VCRRequest{};

struct Globals {
  // Set by the main program.
  Short Cuenta;                        ///< the centre that the user works in
  std::filesystem::path PathArchivos;  ///< the data folder
  Byte Centro;                         ///< 1 while the installation has no centre yet

  std::filesystem::path Auditor;

  // The patient whose list is calling its form.
  Coded<Coverage> NroMutual;
  Numeric<17> NroAfiliado;
  Text<3> Letra;  // as wide as the letter of a key, so that a new record is never filed under a cut one
  Numeric<9> NroCentro;

  DateField periodoSVI;  ///< the validation month; 0 when its window was cancelled
};
inline Globals GLO;

inline Long NroAyuda;  ///< the topic that AYUDA shows
inline Byte ConfirmaNroAfiliado;
inline DateField PeriodoPrimeraDialisis;
inline Text<10'000> TextoSeleccionadoHC;

// The registry import.
inline Byte ResultadoImportacion;  ///< 1 once it has been committed
inline Short CentroImportacion;

// What the movements windows leave for the patient list.
inline Byte RecalcularEstado;  ///< 1: the patients' states must be worked out again from their movements
inline Byte EstadoModificado;  ///< 1: a movement has already rewritten the patient

// What a patient's lists hand to their forms besides the key.
inline Coded<PatientState> EstadoPacienteEgreso;
inline Coded<DialysisType> TipoDialisisActual;
inline Coded<PatientType> TipoPacienteActual;
inline Short SesionesPrescriptasActual;

// Check boxes of the tariff list, which its form obeys when it saves.
inline Byte ActualizaVoluntario;
inline Byte ActualizaCosppra;
inline Byte ActualizaMinisterio;
inline Byte ActualizaIncluirSalud;
inline Byte HistoriarValores;

/// Gives every variable above its first value, as a new session finds them.
void resetGlobals();

}  // namespace cuvela
