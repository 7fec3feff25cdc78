/*
 * Edits the dated tariff of a coverage: what it pays for sessions, catheters and kilometres, and
 * the dates between which the amounts apply. The controls that must be keyed out of their place on
 * the screen are made first and chained with after(), then laid out among the rows. One prompt
 * depends on the coverage's code, so the form is made before the prompt is chosen and run at the
 * end.
 */
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "shared/form.h"

namespace cuvela {
namespace {

/// For these coverages the haemodiafiltration value pays for a temporary vascular access.
bool paysVascularAccess() { return oneOf(MTV.CODIGO, Coverage{5701}, Coverage{5702}, Coverage{5704}); }

}  // namespace

void UPMUTUALESHIST() {
  Form form{MutHistoricos,
            {.caption = "Update Records...",
             .onClose = OnClose::AskToSave,
             .reopens = Reopens::WhereFirstOpened,
             .prime = [] { MTV.OtroDatoB1 = MTV.OtroDatoB2 = MTV.OtroDatoB3 = 0; }}};
  // Gives the amounts one picture. A tip is set only where there is one, so the others keep the
  // control as entry() made it.
  const auto amount = [](std::string prompt, Field& field, std::string tip = {}) {
    const Control control = entry(std::move(prompt), field, "n15.2b");
    return tip.empty() ? control : control.tip(std::move(tip));
  };
  // Decided on the record as it comes, not as its code is typed.
  const char* const haemodiafiltration = paysVascularAccess() ? "Acceso Vascular Transitorio" : "Hemodiafiltración:";
  // Head of the keying chain: the kilometre value, the inpatient and acute COVID-19 sessions, then
  // the two dates. Each link names the control before it, so taking one out means joining its
  // neighbours again.
  const Control kilometre = entry("Valor del Km.:", MTV.KMVALOR, "n-14.2b").tip("Valor del Km");
  // The two columns are keyed in their own order: the COVID-19 sessions and the dates come after the last amount.
  const Control inpatientCovid =
      amount("Importe Sesión Pac. Crónico Internado Covid 19:", MTV.ValorSesionInternadoCovid,
             "Hemofiltración Venovenosa Continua")
          .after(kilometre);
  const Control acuteCovid =
      amount("Importe Sesión Pac. Agudo Covid 19:", MTV.ValorSesionAgudoCovid, "Ultrafiltración Continua Venovenosa")
          .after(inpatientCovid);
  // Placed beside the catheter extraction, yet keyed after the acute COVID-19 session.
  const Control from = entry("Importes Vigentes Desde Fecha :", MTV.FECHAVIGDESDE, "d17")
                           .tip("Fecha desde la cual se encuentra vigentes los valores detallados")
                           .after(acuteCovid);
  const Control to =
      entry("Hasta Fecha:", MTV.FECHAVIGHASTA, "d17").tip("Fecha Hasta la cual se aplican estos valores").after(from);
  // The rows settle only where things stand. The amount under the chosen prompt goes to
  // MTV.ValorHDF in both cases: a record that comes with 5701 asks for vascular access, one with
  // 5703 for haemodiafiltration.
  form.run(Rows{
      Row{entry("Codigo Mutual:", MTV.CODIGO, "n_5b").tip("Codigo de Mutuales"),
          entry("Nombre:", MTV.NOMBRE, "s100").width(50)},
      Row{amount("Importe Capita:", MTV.IMPORTECAPITA),
          amount("Sesión Crónico Internado:", MTV.ValorSesionCronicoInternado,
                 "Hemodiálisis Venovenosa Continua Extendida")},
      Row{amount("Valor Sesion Hemodiálisis:", MTV.VALORSESIONH, "Valor de la la sesión para hemodialisi"),
          inpatientCovid},
      Row{amount("Importe DPCA:", MTV.VALORSESIOND, "Valor de la Sesión en casos de DPCA"), acuteCovid},
      Row{amount("Importe DPA:", MTV.IMPORTEDPA),
          amount("Valor Km. Paciente Urbano (por sesión):", MTV.ValorKmUrbano,
                 "Adicional Coberturas PROFE - Pacientes con distancias inferiores a los 30 kms.")},
      Row{amount("Colocación de  Cateter:", MTV.COLOCACATETER,
                 "Importe que abona la Cobertura por la colocación de Cateteres")},
      Row{amount("Extracción de Cateter:", MTV.EXTRECATETER,
                 "Importe que abona la cobertura por la extracción de cateteres"),
          from},
      Row{amount("Hemodiálisis Aguda:", MTV.ValorHDAguda, "Hemodialisis Aguda por sesión"), to},
      Row{amount(haemodiafiltration, MTV.ValorHDF, "Hemodiafiltracion Continua")},
      Row{kilometre},
      separator(),
  });
}

}  // namespace cuvela
