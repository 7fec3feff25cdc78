/*
 * Keeps up the coverages through one function that serves two pairs of file and record buffer,
 * Mutuales with MUT and AliasMutuales with ALI1. The list, the form's extra rows and the checks
 * all work on the pair passed in. On saving, the digit count is checked before the mask, and a
 * code still held by patients, modules or the other files in `uses` can be neither changed nor
 * deleted.
 */
#include "dorvane/centres.h"
#include "dorvane/orders.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "peltrix/peltrix.h"
#include "peltrix/reference_table.h"

namespace cuvela {
namespace {

Control affiliateNumbers(MutualesRecord& coverage) {
  return Group{"Nro. de Afiliado",
               Rows{
                   Line{entry("Cantidad de dígitos:", coverage.DigitosAfiliado, "n_2b"),
                        label("De 4 a 20; en blanco no se controla")},
                   Line{entry("Máscara:", coverage.MascaraAfiliado, "s20"), label("Un # por dígito: ####-####/##")},
                   check("Lleva letra", coverage.LlevaLetra),
               }};
}

Control billing(MutualesRecord& coverage) {
  using enum BillingType;
  const std::vector<Choice> types{{"General", General}, {"Tipo 2", Two},  {"Tipo 3", Three},
                                  {"Tipo 4", Four},     {"Tipo 6", Six},  {"Tipo 7 (PAMI / PNC)", PamiPnc},
                                  {"Tipo 8", Eight},    {"Tipo 9", Nine}, {"Tipo 10", Ten}};
  // Builds a condition that reads the billing type when it is called, not when the form is built,
  // so a row can follow the type chosen on the form. `type` is captured by value because the
  // parameter is gone by the time the condition runs; `coverage` is captured by reference and must
  // outlive the form.
  const auto ofType = [&coverage](BillingType type) {
    return [&coverage, type] { return coverage.TipoFacturacion == type; };
  };
  return Group{"Facturación",
               Rows{
                   dropList("Tipo de facturación:", coverage.TipoFacturacion, types),
                   Line{check("Factura con I.V.A.", coverage.FacturaIVA),
                        entry("Porcentaje:", coverage.PorcentajeIVA, "n_5.2b")},
                   check("Factura solo medio módulo", coverage.MedioModulo),
                   entry("Radio urbano (km):", coverage.RadioUrbanoKm, "n_8.2b"),
                   check("Pide siempre los kilómetros (tipo 2)", coverage.OtroDecimal1).enabledWhen(ofType(Two)),
                   check("Pide subíndice y prácticas de agudos (tipo 2)", coverage.OtroDatoB1).enabledWhen(ofType(Two)),
                   Line{check("Propone el total de sesiones (tipo 10)", coverage.ConSesionesPeriodo),
                        entry("Sesiones:", coverage.SesionesPeriodo, "n_3b")}
                       .enabledWhen(ofType(Ten)),
               }};
}

/// The patient form would take no affiliate number under any other count.
bool checkDigitCount(Form& form, const Short& digits) {
  // Zero is the blank entry and switches the control off. So 0, 4 and 20 pass, while 3 and 21
  // reach the refusal, whose result stops the save.
  return digits == 0 || (digits >= 4 && digits <= 20) ||
         form.refuse(digits, "La cantidad de dígitos debe estar entre 4 y 20, o quedar en blanco.");
}

/// The mask becomes part of a picture, where a letter or a digit would be read as something else.
bool checkMask(Form& form, const TextField& mask) {
  // Two conditions must hold: no character outside the allowed set, and at least one place for a
  // digit. "####-####/##" meets both, "A###" fails the first and "--/" the second.
  const bool sound = mask.text().find_first_not_of("#<-/. ") == std::string::npos &&
                     mask.text().find_first_of("#<") != std::string::npos;
  // The blank mask has to be let through separately, because it has no digit place and so doesn't
  // count as sound.
  return mask.blank() || sound ||
         form.refuse(mask, "La máscara lleva un # por cada dígito y, entre ellos, solo guiones, barras o puntos.");
}

// `coverage` must be the record buffer of `file`. With a mismatched pair the list would read one
// buffer while the form's rows and checks used another.
void browseCoverages(DataFile& file, MutualesRecord& coverage) {
  browseTable({
      .caption = "Coberturas",
      .file = file,
      .code = coverage.KeyCodigoMutual,
      .name = coverage.ByName,
      .moreColumns = {column("Tipo Fact.", coverage.TipoFacturacion, "n_2b")},
      .recodable = true,
      .uses = {{Pacientes, PAC.CodigoMutual},
               {PacientesAgudos, PAG.CODIGOMUTUAL},
               {Modulos, MOD.Cobertura},
               {MutHistoricos, MTV.CODIGO},
               {CateAfi, CAT.Cobertura}},
      .moreRows =
          [&](Form&) {
            return Controls{affiliateNumbers(coverage), billing(coverage)};
          },
      .checks =
          [&](Form& form) {
            // The mask is looked at only once the digit count has passed, so one refusal is shown
            // at a time.
            return checkDigitCount(form, coverage.DigitosAfiliado) && checkMask(form, coverage.MascaraAfiliado);
          },
  });
}

}  // namespace

void ABMMUTUALES() { browseCoverages(Mutuales, MUT); }

void SELECTALIASMUTUALES() { browseCoverages(AliasMutuales, ALI1); }

}  // namespace cuvela
