#pragma once

#include <string>
#include <string_view>

#include "runtime/ui/window.h"

namespace cuvela {

/// The picture of a CUIT or CUIL, whose field holds only the digits.
inline constexpr const char* cuitPicture = "p##-########-#pb";

enum class CuitFault { None, Length, CheckDigit };

CuitFault faultOfCuit(std::string_view digits);

struct CuitTexts {
  std::string length = "El Número de C.U.I.L. es Incorrecto.";
  std::string checkDigit = "Error Digito Verificador.|El Numero de C.U.I.T. es Incorrecto.";
};

/// A blank one passes. A wrong one is reported and keeps the focus; it stays as typed, so that the user sees what stops
/// the save and can correct it or blank it.
bool checkCuit(Window& window, TextField& cuit, const CuitTexts& texts = {});

/// An entry that checks what is typed into it, and does so again in the accept-all pass.
Control cuitEntry(std::string prompt, TextField& cuit, CuitTexts texts = {});

}  // namespace cuvela
