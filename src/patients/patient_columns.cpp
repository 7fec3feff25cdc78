/*
 * Defines the columns of the patient list and the texts and colours that they show. Some columns
 * are bound to a PAC field, others to a function that reads PAC when called, so the row to be
 * drawn must be in the buffer by then. patientColumns() only puts these together; the small
 * functions turn stored codes into words.
 */
#include "patients/patient_columns.h"

#include "dorvane/patients.h"
#include "shared/cuit.h"

namespace cuvela {
namespace {

std::string stateText() {
  switch (PAC.Estado) {
    case PatientState::Active: return "Activo";
    case PatientState::Discharged: return "De Baja";
    default: return "Desconocido";
  }
}

// A type without a text here shows as blank, unlike state and dialysis type, which show as
// unknown.
std::string patientTypeText() {
  switch (PAC.Tipo) {
    case PatientType::Chronic: return "Crónico (amb/Int.)";
    case PatientType::InTransit: return "En Tránsito";
    case PatientType::Acute: return "Agudo";
    case PatientType::AcuteInHospital: return "Agudo Internado";
    case PatientType::ChronicInHospital: return "Crónico Internado";
    default: return "";
  }
}

std::string dialysisTypeText() {
  switch (PAC.TipoDialisis) {
    case DialysisType::Dpca: return "DPCA - DPNV";
    case DialysisType::Haemodialysis: return "HEMODIALISIS";
    case DialysisType::Dpa: return "DPA - DPV";
    case DialysisType::Haemodiafiltration: return "HEMODIAFILTRACIÓN";
    case DialysisType::PeritonealBiocompatible: return "DPLC";
    case DialysisType::PeritonealPaediatric: return "DPP(<15 años)";
    default: return "DESCONOCIDO";
  }
}

// Red marks discharged patients only; an unknown state keeps the default colour.
Colour stateColour() { return PAC.Estado == PatientState::Discharged ? Colour::Red : Colour::Default; }

}  // namespace

// The state appears twice, as a word from stateText() and as the stored number. The icon is Accept
// only when Facturar is exactly 1.
std::vector<ListColumn> patientColumns() {
  return {
      iconColumn("", [] { return PAC.Facturar == 1 ? Icon::Accept : Icon::Cancel; }),
      column("Nombre", PAC.NOMBRE).width(32).colouredBy(stateColour),
      column("Ses", PAC.SESIONES, "n2b"),
      column("C.U.I.T", PAC.CUIL, cuitPicture).colouredBy(stateColour),
      column("Dialisis Ctro", PAC.DIALISISCUNO, "d6b").under("Primera"),
      column("", PAC.Letra).under("Nro Afiliado"),
      column("", PAC.NroAfiliado, "n_14").under("Nro Afiliado").colouredBy(stateColour),
      column("Estado", 10, stateText).colouredBy(stateColour),
      column("Tipo Paciente", 15, patientTypeText).colouredBy(stateColour),
      column("Tipo Diálisis", 19, dialysisTypeText),
      column("", PAC.CodigoMutual, "n_5"),
      column("Estado", PAC.Estado, "n1b"),
      column("", PAC.OTROTEXTO1).width(10),
  };
}

}  // namespace cuvela
