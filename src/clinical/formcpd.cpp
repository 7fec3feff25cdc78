#include "cuvela/cuvela.h"
#include "dorvane/clinical.h"
#include "shared/form.h"

namespace cuvela {

// Only the patient form adds monthly records; this one corrects or deletes them. A code that has no radio button of
// its own shows none and is kept.
void FORMCPD() {
  Form form{CPDMov,
            {.caption = GlobalRequest == Request::Change ? "" : "Update Records...",
             .canInsert = false,
             .reopens = Reopens::WhereFirstOpened}};
  const Control admission = entry("Fecha Ing Centro:", CPD.FechaIngresoCentro, "d6b");
  form.run(Rows{
      entry("Periodo:", CPD.Periodo, "d14b"),
      entry("Region Sanitaria:", CPD.RegionSanitaria, "s50")
          .tip("Puede que este dato este guardado entre los datos del Centro"),
      entry(" Ocupación:", CPD.Ocupacion, "s50"),
      Group{" Tipo Movimiento",
            Rows{
                Row{options("", CPD.TipoMovimiento, {{" Ingreso", 1}, {" Egreso-CambioCentro", 2}})
                        .vertical()
                        .tip("Movimientos del Mes"),
                    Rows{admission, entry("Fecha Egreso:", CPD.FechaEgreso, "d6b"),
                         // Keyed right after the admission, though it stands below the discharge.
                         entry("Fecha de Re-Ingreso:", CPD.FechaReingreso, "d6")
                             .tip("Fecha de Re-Ingreso")
                             .after(admission)}},
                Group{"Situación del Paciente",
                      options("", CPD.Situacion, {{" Continua en Centro", 1}, {" No Continúa", 2}})
                          .tip("Situacion del paciente")},
            }},
  });
}

}  // namespace cuvela
