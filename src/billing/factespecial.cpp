/*
 * Opens the browse of special billing records for the given coverage, affiliate and letter at the
 * centre the user works in, with the update form behind it. Just before the form opens, the
 * sessions and the dialysis type passed in are stored in globals, because the form's layouts
 * choose controls by that dialysis type instead of asking for a parameter.
 */
#include "cuvela/cuvela.h"
#include "dorvane/billing.h"
#include "dorvane/patients.h"
#include "shared/browse.h"
#include "shared/patient_key.h"

namespace cuvela {

void FACTESPECIAL(const PatientKey& patient, int prescribedSessions, DialysisType dialysisType) {
  // The record listed is the one of the centre the user works in, whatever the patient's own.
  const PatientKey here{patient.coverage, patient.affiliate, patient.letter, GLO.Cuenta};
  Browse browse{PacModul,
                {.caption = "Módulo Especial de Facturación ",
                 .form = UPDMODESPCIAL,
                 .filter = [here] { return belongsTo(PAC3.patient, here); },
                 .files = {Pacientes},
                 .selects = false,
                 .patient = patient,
                 .opensForm = true,
                 .beforeForm =
                     [prescribedSessions, dialysisType] {
                       SesionesPrescriptasActual = prescribedSessions;
                       TipoDialisisActual = dialysisType;
                     }},
                {column("Nro Afiliado", PAC3.NroAfiliado, "n_14"), column("Kms Declarados", PAC3.KMS, "n_8.2")}};
  browse.runLayout(Rows{label(std::string{clip(PAC.NOMBRE.text())}).style(Style::Heading), browse.listWithButtons()});
}

}  // namespace cuvela
