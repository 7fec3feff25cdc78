/*
 * Deletes the highlighted patient together with the records in the files marked for deletion.
 * Before that, the user must have the right, confirm the deletion, and accept that records in
 * other files will be left without their patient. All removals run in one transaction.
 */
#include "patients/patient_deletion.h"

#include "dorvane/files.h"
#include "shared/open_files.h"
#include "shared/patient_files.h"
#include "shared/patient_key.h"
#include "shared/transact.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

bool confirmDeletion() {
  return confirm(
      "A continuación se eliminará el Paciente seleccionado|PERDERÁ INFORMACIÓN IMPORTANTE|Realmente desea eliminar el "
      "Registro",
      "ATENCION !!");
}

// Lists the files that still hold records of the patient and asks once for all of them; with none,
// no question is put. A failed read gives up the deletion, as the list would be incomplete.
bool confirmOrphans(const PatientKey& patient) {
  std::string orphans;
  // The main program's files, which are not ours to delete from, although their records need their patient.
  for (const PatientFile* kept : walk(&PatientFile::kept)) {
    const OpenFiles open{kept->file};
    const Read found = kept->file.exists(belongsTo(*kept->link, patient));
    if (failedAndTold(found, kept->file)) return false;
    if (found.found()) orphans += concat("|  - ", kept->kept.text);
  }
  return orphans.empty() || confirm(concat("Estos registros no se eliminan y quedarán sin su Paciente:", orphans,
                                           "||Desea eliminar el Paciente de todos modos ?"),
                                    "ATENCION !!");
}

// True only if the transaction was committed.
bool deleteWithRecords(const PatientKey& patient) {
  const std::vector<const PatientFile*> children = walk(&PatientFile::deleted);
  FileList files;
  for (const PatientFile* child : children) files.emplace_back(child->file);
  const OpenFiles open{files};
  const Transacted deleted = transact(
      [&] {
        // Children go first and the patient last; the first error ends the work and is reported
        // with that file's own text.
        for (const PatientFile* child : children) {
          RETURN_IF_ERROR(reported(child->file.removeAll(belongsTo(*child->link, patient)), child->deleted.text));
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
  // After a deletion the list is reread; if it did not go through, the list closes.
  deleteWithRecords(patient) ? browse.reread() : browse.close();
}

}  // namespace cuvela
