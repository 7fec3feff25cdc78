/*
 * Lists the orders of one patient from `PractIndicadasOP`, with the patient's name above them. The
 * patient's key and the two types go into shared state before the list is built, because the form
 * opened from it, `UPPAUTPOROP`, takes no arguments and reads all three from there.
 */
#include "cuvela/cuvela.h"
#include "dorvane/patients.h"
#include "orders/practices.h"
#include "shared/browse.h"
#include "shared/patient_key.h"

namespace cuvela {

void PAMIOPPACIENTES(const PatientKey& patient, DialysisType dialysisType, PatientType patientType) {
  handOver(patient);
  TipoDialisisActual = dialysisType;
  TipoPacienteActual = patientType;
  // The list and its form both go by what was handed over, which keeps two characters of the letter.
  const PatientKey handedOver = handedOverPatient();

  // The filter keeps its own copy of the key, so a later handover cannot change which orders this
  // list shows. The form writes the same handed-over key into a new order, which is why the order
  // then belongs here.
  Browse browse{PractIndicadasOP,
                {.caption = "OPs. PACIENTE",
                 .form = UPPAUTPOROP,
                 .orders = {{.through = [] { return &PRA.KeyPaciente; }}},
                 .filter = [handedOver] { return belongsTo(PRA.patient, handedOver); },
                 .files = {Pacientes},
                 .patient = handedOver},
                {
                    column("Fecha\n Autorizacion", PRA.FECHAAUTORIZACION, "d17b").width(11),
                    column("Nro OP", PRA.NROOP, "n_12b"),
                    column("Prácticas Autorizadas", 100, authorisedPractices),
                }};
  browse.runLayout(Rows{
      display("", PAC.NOMBRE, "s50").style(Style::Data),
      browse.listWithButtons(),
      Line{label("EL ORDEN DE REGISTRACIÓN ES MUY IMPORTANTE ... REGISTRE").style(Style::Heading),
           label("SIEMPRE ").style(Style::Heading).colour(Colour::Red),
           label("EN PRIMERA INSTANCIA LA OP DE CRÓNICO AMBULATORIO").style(Style::Heading)},
  });
}

}  // namespace cuvela
