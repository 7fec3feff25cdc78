#include "clinical/patient_records.h"
#include "dorvane/clinical.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "shared/form.h"

namespace cuvela {

void UPDATEECORENAL() {
  // A second report of the patient is refused as any other failed add.
  Form form{Ecografia, {.files = {Pacientes, Profesionales}, .keys = std::vector<KeyLabel>{}, .patient = &ECO.patient}};
  const Control number = entry("Informe Nro:", ECO.NroInforme, "n_4b");
  form.run(Rows{
      heading("ECOGRAFIA RENAL").style(Style::Title).colour(Colour::Red),
      // Keyed from the date, though the professional stands first.
      Line{professional("Profesional Efector:", ECO.CodProfesional).after(number), stretch(),
           entry("Fecha Informe:", ECO.FechaInforme, "d6b"), number},
      Line{Group{"Tamaño Renal",
                 options("", ECO.TamanioRenal, {{"Normal", 1}, {"Reducido", 2}, {"Aumentado", 3}}).tip("Tamaño renal")},
           Group{"Ecogenicidad", options("", ECO.Ecogenicidad, {{"Normal", 1}, {"Aumentada", 2}})}},
      display("", [] { return concat("Paciente: ", PAC.NOMBRE); }).style(Style::Data),
      label("Informe"),
      textBox("", ECO.Informe).lines(14).width(110),
  });
}

}  // namespace cuvela
