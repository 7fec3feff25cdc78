/*
 * Decides whether the current patient's forms may be printed. Only active PAMI patients who are
 * not acute are checked; for the others the answer is yes at once. The records kept in other files
 * are looked up first, then the serology held in PAC, and the first failure ends the checks.
 */
#include "patients/print_checks.h"

#include <algorithm>

#include "dorvane/clinical.h"
#include "dorvane/patients.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

using Complaint = void (*)(std::string);

void complain(std::string text) { alert(std::move(text)); }
void askForReport(std::string text) { alert(std::move(text), "ATENCION !!", {Answer::Ok, "Aceptar"}); }

struct RequiredRecord {
  // False makes the requirement count as met, without opening the file.
  bool applies;
  DataFile& file;
  Filter record;
  Complaint complaint;
  const char* text;
};

bool isOnFile(const RequiredRecord& required) {
  if (!required.applies) return true;
  const OpenFiles open{required.file};
  const Read found = required.file.exists(required.record);
  // A read can succeed, find nothing or fail. Failure gives a warning and a missing record gives
  // its own complaint, but both return false, so printing does not go ahead on an unreadable file.
  if (found.failed()) SHOWWARNING(Warning::ReadFailed, required.file.label());
  if (found.missing()) required.complaint(required.text);
  return found.found();
}

bool hasClinicalRecords() {
  const PatientKey patient = keyOf(PAC.patient);
  const bool onDpca = PAC.TipoDialisis == DialysisType::Dpca;
  // The order is the order in which the user is asked. The laboratory record must also have a
  // biochemist and a report number other than 0; a mere row is not enough.
  const RequiredRecord records[] = {
      {true, HClinicas, belongsTo(HCL.patient, patient), complain,
       "Ingrese la HISTORIA CLÍNICA|del Paciente...gracias"},
      {PAC.EcografiaRenal == answer::Yes, Ecografia, belongsTo(ECO.patient, patient), askForReport,
       "Por Favor ingrese el informe de Ecografía Renal ... "},
      {true, PacRelevamientos, belongsTo(PAC2.patient, patient), askForReport,
       "Por Favor ingrese el informe de Relevamiento del Paciente ... "},
      {onDpca, InfSico, belongsTo(INF.patient, patient), askForReport,
       "Por favor ingrese el informe Psicológico del Paciente ... "},
      {onDpca, InfAmb, belongsTo(AMB.patient, patient), askForReport,
       "Por favor ingrese el informe Ambiental del Paciente ... "},
      {true, PacLab, belongsTo(PAC1.patient, patient) && isNot(PAC1.CodBioquimico, 0) && isNot(PAC1.NroInforme, 0),
       complain, "Por favor, complete EL INFORME DEL LABORATORIO, GRACIAS"},
  };
  // all_of stops at the first false, which is why the user sees one message and not a series.
  return std::ranges::all_of(records, isOnFile);
}

bool hasSerology() {
  if (PAC.FechaSerologia.blank()) {
    complain("Por favor, ingrese FECHA DEL ESTUDIO: SEROLOGIA, GRACIAS");
    return false;
  }
  // Reached only with a date present, so a missing date is reported before missing results.
  if (serologyComplete(PAC)) return true;
  complain("Por favor,complete LOS RESULTADOS DEL ESTUDIO: SEROLOGIA, GRACIAS");
  return false;
}

}  // namespace

bool readyToPrint() {
  const bool checked = PAC.Estado == PatientState::Active && PAC.CodigoMutual == coverage::Pami &&
                       !oneOf(PAC.Tipo, PatientType::Acute, PatientType::AcuteInHospital);
  return !checked || (hasClinicalRecords() && hasSerology());
}

}  // namespace cuvela
