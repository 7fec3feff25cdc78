#include "patients/patient_deletion.h"

#include "dorvane/files.h"
#include "shared/open_files.h"
#include "shared/patient_key.h"
#include "shared/transact.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

struct PatientFile {
  DataFile& file;
  const PatientLink& link;
  const char* text;
};

/// In the order of deletion, each with what is said when that fails.
std::vector<PatientFile> filesDeleted() {
  return {
      {CPDMov, CPD.patient, " Error cuando se intentaba borrar Continuidad de Práctica Dialítica..."},
      {PacModul, PAC3.patient, " Error cuando se intentaba borrar Modulo Especial..."},
      {OPTMov, OPT.patient, " Error cuando se intentaba borrar OPT..."},
      {Egresos, EGR.patient, " Error cuando se intentaba borrar EGRESOS..."},
      {PacLab, PAC1.patient, " Error cuando se intentaba borrar LABORATORIO..."},
      {InfAmb, AMB.patient, " Error cuando se intentaba borrar Informe Ambiental..."},
      {Ecografia, ECO.patient, " Error cuando se intentaba borrar Ecografía..."},
      {HClinicas, HCL.patient, " Error cuando se intentaba borrar Historia Clinica..."},
      {InfSico, INF.patient, " Error cuando se intentaba borrar Informe Psicológico..."},
      {PacRelevamientos, PAC2.patient, "Error al Borrar Relevamientos.."},
  };
}

/// The main program's files, which are not ours to delete from, although their records need their patient.
std::vector<PatientFile> filesKept() {
  return {
      {HClinicasC, HCL3.patient, "Complementos de la Historia Clínica"},
      {FacCueAsoc, FAC11.patient, "Facturación (FacCueAsoc)"},
      {FacCueConf, FCCU.patient, "Facturación (FacCueConf)"},
  };
}

bool confirmDeletion() {
  return confirm(
      "A continuación se eliminará el Paciente seleccionado|PERDERÁ INFORMACIÓN IMPORTANTE|Realmente desea eliminar el "
      "Registro",
      "ATENCION !!");
}

bool confirmOrphans(const PatientKey& patient) {
  std::string orphans;
  for (const auto& [file, link, description] : filesKept()) {
    const OpenFiles open{file};
    const Read found = file.exists(belongsTo(link, patient));
    if (reportIfFailed(found, file)) return false;
    if (found.found()) orphans += concat("|  - ", description);
  }
  return orphans.empty() || confirm(concat("Estos registros no se eliminan y quedarán sin su Paciente:", orphans,
                                           "||Desea eliminar el Paciente de todos modos ?"),
                                    "ATENCION !!");
}

bool deleteWithRecords(const PatientKey& patient) {
  FileList files;
  for (const PatientFile& each : filesDeleted()) files.emplace_back(each.file);
  const OpenFiles open{files};
  const Transacted deleted = transact(
      [&] {
        for (const auto& [file, link, failure] : filesDeleted()) {
          RETURN_IF_ERROR(reported(file.removeAll(belongsTo(link, patient)), failure));
        }
        return reported(Pacientes.remove(), " Error cuando se intentaba borrar Paciente...");
      },
      {.notBegun = " Error al loguear Tablas..."});
  return deleted.committed();
}

}  // namespace

void deleteHighlightedPatient(Browse& browse) {
  if (!ChkPass_(Right::Patients, Request::None, "No posee permisos para realizar esta operación!")) return;
  // Read again after the question: another station may have changed the patient's key meanwhile.
  if (!confirmDeletion() || !browse.pick()) return;
  const PatientKey patient = keyOf(PAC.patient);
  if (!confirmOrphans(patient)) return;
  deleteWithRecords(patient) ? browse.reread() : browse.close();
}

}  // namespace cuvela
