#include "dorvane/reference.h"
#include "peltrix/peltrix.h"
#include "peltrix/reference_table.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

constexpr int codesPerCentre = 10'000;

/// The centre's code followed by its next running number. Should another station save that one first, the unique key
/// refuses the second.
void proposeCode() {
  const int first = GLO.Cuenta * codesPerCentre;
  Alias<ProfesionalesRecord> last{Profesionales};
  const Filter ofCentre = above(last.CodigoInterno, first) && below(last.CodigoInterno, first + codesPerCentre);
  const Read found = last.file.last({.order = last.KeyCodigoInterno, .where = ofCentre});
  if (failedAndTold(found, Profesionales)) return;
  PRO1.CodigoInterno = (found.found() ? int{last.CodigoInterno} : first) + 1;
}

Controls licenceAndDocument(Form&) {
  return {
      entry("Matrícula:", PRO1.Matricula, "s15"),
      options("Tipo de matrícula:", PRO1.TipoMatricula, {{"Provincial", 1}, {"Nacional", 2}}),
      Line{entry("Tipo de documento:", PRO1.TipoDoc, "s5"), entry("Nro.:", PRO1.NroDoc, "s15")},
  };
}

}  // namespace

// Biochemists are not told apart from the others, so the laboratory gets the same list.
void PROFESIONALES(bool /*forLaboratory*/) {
  browseTable({
      .caption = "Profesionales",
      .file = Profesionales,
      .code = {PRO1.KeyCodigoInterno, "Código", "n_10b"},
      .name = PRO1.ByName,
      .moreColumns = {column("Matrícula", PRO1.Matricula, "s15")},
      .prime = proposeCode,
      .moreRows = licenceAndDocument,
  });
}

}  // namespace cuvela
