/*
 * Checks an Argentine tax number by length, digits and check digit, and attaches that check to an
 * entry, which keeps the field by reference.
 */
#include "shared/cuit.h"

#include <array>

namespace cuvela {

CuitFault faultOfCuit(std::string_view digits) {
  digits = clip(digits);
  if (digits.size() != 11) return CuitFault::Length;
  // Must precede the sum, which takes each character for a digit; a letter is reported as a wrong
  // check digit.
  if (!allDigits(digits)) return CuitFault::CheckDigit;

  constexpr std::array weights{5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  int sum = 0;
  // A sum of 148 leaves 5 and asks for 6; a sum of 143 leaves 0, and the outer remainder turns 11
  // into 0.
  for (std::size_t i = 0; i < weights.size(); ++i) sum += weights[i] * (digits[i] - '0');
  // A remainder of 1 asks for 10, which no digit is.
  return (11 - sum % 11) % 11 == digits.back() - '0' ? CuitFault::None : CuitFault::CheckDigit;
}

bool checkCuit(Window& window, TextField& cuit, const CuitTexts& texts) {
  const CuitFault fault = cuit.blank() ? CuitFault::None : faultOfCuit(cuit);
  if (fault == CuitFault::None) return true;
  notice(fault == CuitFault::Length ? texts.length : texts.checkDigit, {}, Sign::Exclamation);
  return window.refuse(cuit);
}

Control cuitEntry(std::string prompt, TextField& cuit, CuitTexts texts) {
  const Control control = entry(std::move(prompt), cuit, cuitPicture);
  return control.onAccept([control, &cuit, texts = std::move(texts)] { checkCuit(control.window(), cuit, texts); });
}

}  // namespace cuvela
