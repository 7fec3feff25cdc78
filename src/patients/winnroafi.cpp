#include "cuvela/cuvela.h"
#include "dorvane/codes.h"
#include "peltrix/tables.h"
#include "shared/dialog.h"
#include "shared/open_files.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

/// With as many digits as the coverage uses. What is not a plain number, or is longer, is shown as it was typed.
std::string spelledOut(std::string_view number, Coverage coverage) {
  number = trim(left(number, 20));
  tellIfFailed(tables::coverages().read(coverage), Mutuales);
  const int digits = coverage::lettersInAffiliate(MUT.CODIGO) ? 16 : int{MUT.DigitosAfiliado};
  return allDigits(number) && digits >= 6 && digits <= 20 ? padLeft(number, digits, '0') : std::string{number};
}

}  // namespace

void WINNROAFI(std::string_view affiliateNumber, Coverage coverage) {
  Dialog window{""};
  const OpenFiles files{Mutuales};
  ConfirmaNroAfiliado = 0;
  const auto agree = [&] {
    ConfirmaNroAfiliado = 1;
    window.close();
  };
  window.run(
      Rows{
          heading("El Nro. de Beneficiario ingresado es:").align(Align::Centre),
          label(spelledOut(affiliateNumber, coverage)).style(Style::Banner).align(Align::Centre),
          heading("Está Ud. de acuerdo ? ").align(Align::Centre),
      },
      Buttons{stretch(), button("SI", Icon::Accept, agree), closeButton("NO", Icon::Cancel), stretch()});
}

}  // namespace cuvela
