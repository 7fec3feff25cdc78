/*
 * Holds one table of the files that name a patient, and the separate orders in which four walks
 * visit them. A row's steps decide whether a walk takes the file, and walkOrders() decides when.
 * The first call to patientFiles() checks the two against each other before the table is handed
 * out, and walk() joins them into the list that a procedure follows. Adding a file to a walk thus
 * takes two changes: a step in its row and a place in that walk's order.
 */
#include "shared/patient_files.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "dorvane/files.h"
#include "runtime/values/require.h"

namespace cuvela {
namespace {

using enum Relation::OnDelete;

/// Each walk's files, first to last. A file's row says what the walk does with it; this says when.
struct WalkOrder {
  // Points to the member of PatientFile that belongs to this walk. It serves both to find the
  // order in walk() and to read the step from any row.
  Step PatientFile::*step;
  std::vector<std::reference_wrapper<const DataFile>> files;
};

// A file may stand at a different point in each walk: HClinicas is eighth when records are deleted
// but first when they are copied. The position here is what counts, whatever the row's position in
// the table.
const std::vector<WalkOrder>& walkOrders() {
  static const std::vector<WalkOrder> orders{
      {&PatientFile::deleted,
       {CPDMov, PacModul, OPTMov, Egresos, PacLab, InfAmb, Ecografia, HClinicas, InfSico, PacRelevamientos}},
      {&PatientFile::kept, {HClinicasC, FacCueAsoc, FacCueConf}},
      {&PatientFile::copied, {HClinicas, InfAmb, InfSico, PacLab, PacRelevamientos, Ecografia, PacModul}},
      {&PatientFile::counted, {PacLab, PacRelevamientos, InfAmb, InfSico, Ecografia, HClinicas, PacModul}},
  };
  return orders;
}

/// Stops the program unless each walk's order names, once each, the files whose rows the walk takes, and those are
/// tied to their patient.
void requireEachWalkInOrder(const std::vector<PatientFile>& table) {
  for (const WalkOrder& order : walkOrders()) {
    std::vector<const DataFile*> taken;
    for (const PatientFile& row : table) {
      // The flag is tested and not the text, because a file taken `silently` has a null text and
      // still belongs to the walk.
      if (!(row.*order.step).taken) continue;
      // A file in a walk needs its link, which names the fields that hold the patient's key, and
      // cannot also carry a reason for being left out.
      require(row.leftOut == nullptr && row.link != nullptr, "a file in a walk is tied to its patient");
      taken.push_back(&row.file);
    }
    std::vector<const DataFile*> ordered;
    for (const DataFile& file : order.files) ordered.push_back(&file);
    // Both lists are sorted by address, so only their contents are compared. For `kept` the table
    // gives FacCueAsoc, FacCueConf, HClinicasC and the order starts with HClinicasC, yet they
    // match. A file that is missing, extra or named twice in the order makes them differ.
    std::ranges::sort(taken);
    std::ranges::sort(ordered);
    require(taken == ordered, "a walk's order names each file that the walk takes, once");
  }
}

// Passes the table through once it has been checked, so that the check is part of initialising the
// static table in patientFiles() and runs once.
std::vector<PatientFile> inOrder(std::vector<PatientFile> table) {
  requireEachWalkInOrder(table);
  return table;
}

}  // namespace

const std::vector<PatientFile>& patientFiles() {
  // The fields in a row must keep the order of their declaration in PatientFile, as designated
  // initialisers require; those not named keep their defaults, so an unnamed step leaves the file
  // out of that walk.
  static const std::vector<PatientFile> table = inOrder({
      {.file = CPDMov,
       .link = &CPD.patient,
       .deleted = " Error cuando se intentaba borrar Continuidad de Práctica Dialítica..."},
      {.file = Ecografia,
       .link = &ECO.patient,
       .deleted = " Error cuando se intentaba borrar Ecografía...",
       .copied = "Error al agregar Ecografía...",
       .counted = silently},
      {.file = Egresos, .link = &EGR.patient, .deleted = " Error cuando se intentaba borrar EGRESOS..."},
      // The main program's billing lines: a patient's deletion leaves them, and does not ask for them.
      {.file = FacCue, .link = &FAC1.patient, .onDelete = Leave},
      {.file = FacCueAsoc, .link = &FAC11.patient, .kept = "Facturación (FacCueAsoc)"},
      {.file = FacCueConf, .link = &FCCU.patient, .kept = "Facturación (FacCueConf)"},
      {.file = HClinicas,
       .link = &HCL.patient,
       .deleted = " Error cuando se intentaba borrar Historia Clinica...",
       .copied = "Error al agregar Nueva Historia Clínica...",
       .counted = silently},
      {.file = HClinicasC, .link = &HCL3.patient, .under = &HClinicas, .kept = "Complementos de la Historia Clínica"},
      {.file = InfAmb,
       .link = &AMB.patient,
       .deleted = " Error cuando se intentaba borrar Informe Ambiental...",
       .copied = "Error al agregar Nuevo Informe Ambiental...",
       .counted = silently},
      {.file = InfSico,
       .link = &INF.patient,
       .deleted = " Error cuando se intentaba borrar Informe Psicológico...",
       .copied = "Error al agregar Nuevo Informe Psicológico...",
       .counted = silently},
      {.file = OPTMov, .link = &OPT.patient, .deleted = " Error cuando se intentaba borrar OPT..."},
      {.file = PacLab,
       .link = &PAC1.patient,
       .deleted = " Error cuando se intentaba borrar LABORATORIO...",
       .copied = "Error al agregar Nuevo Informe de Laboratorio...",
       .counted = silently},
      {.file = PacModul,
       .link = &PAC3.patient,
       .deleted = " Error cuando se intentaba borrar Modulo Especial...",
       .copied = "Error al agregar NUEVO MODULO DEL PACIENTE...",
       .copiedOnCorrectionOnly = true,
       .counted = silently},
      {.file = PacRelevamientos,
       .link = &PAC2.patient,
       .deleted = "Error al Borrar Relevamientos..",
       .copied = "Error al agregar Nuevo Relevamiento...",
       .counted = silently},

      {.file = CtrlWeb,
       .leftOut = "a web validation number keeps the patient who first used it, as that patient was then"},
      {.file = DRIFile, .leftOut = "each patient as first entered"},
      {.file = PacientesAgudos,
       .leftOut = "registers of people treated outside the chronic programme, apart from the "
                  "patients"},
      {.file = PAMIOPS,
       .leftOut = "what PAMI issued, matched by member number and centre: filled and read, never "
                  "re-keyed"},
      {.file = PractIndicadasOP,
       .leftOut = "a service order matches PAMI's own in PAMIOPS by member number and centre"},
      {.file = SVITRADITUM,
       .leftOut = "the validation codes stand under the key that the validation service issued them for, and the "
                  "month's bill rests on them"},
  });
  return table;
}

std::vector<const PatientFile*> walk(Step PatientFile::*step) {
  // Fetching the table first also runs its check, so by the loop below each file in an order is
  // known to have a row. The pointers returned lead into that static table and stay valid after
  // the call.
  const std::vector<PatientFile>& table = patientFiles();
  std::vector<const PatientFile*> files;
  for (const DataFile& file : mustFind(walkOrders(), step, &WalkOrder::step).files) {
    files.push_back(&mustFind(table, &file, [](const PatientFile& row) { return &row.file; }));
  }
  return files;
}

}  // namespace cuvela
