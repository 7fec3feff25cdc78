#include "shared/patient_files.h"

#include <algorithm>

#include "dorvane/files.h"
#include "runtime/values/require.h"

namespace cuvela {
namespace {

using enum Relation::OnDelete;

/// Stops the program unless the orders of each walk run from 1 without a gap or a repeat, and a file left out is in
/// none of them.
void requireEachWalkInOrder(const std::vector<PatientFile>& table) {
  for (Step PatientFile::*step :
       {&PatientFile::deleted, &PatientFile::kept, &PatientFile::copied, &PatientFile::counted}) {
    std::vector<int> orders;
    for (const PatientFile& row : table) {
      if ((row.*step).order == 0) continue;
      require(row.leftOut == nullptr && row.link != nullptr, "a file in a walk is tied to its patient");
      orders.push_back((row.*step).order);
    }
    std::ranges::sort(orders);
    for (std::size_t i = 0; i < orders.size(); ++i) {
      require(orders[i] == static_cast<int>(i) + 1, "a walk's orders run from 1 without a gap or a repeat");
    }
  }
}

std::vector<PatientFile> inOrder(std::vector<PatientFile> table) {
  requireEachWalkInOrder(table);
  return table;
}

}  // namespace

const std::vector<PatientFile>& patientFiles() {
  static const std::vector<PatientFile> table = inOrder({
      {.file = CPDMov,
       .link = &CPD.patient,
       .deleted = {1, " Error cuando se intentaba borrar Continuidad de Práctica Dialítica..."}},
      {.file = Ecografia,
       .link = &ECO.patient,
       .deleted = {7, " Error cuando se intentaba borrar Ecografía..."},
       .copied = {6, "Error al agregar Ecografía..."},
       .counted = {5}},
      {.file = Egresos, .link = &EGR.patient, .deleted = {4, " Error cuando se intentaba borrar EGRESOS..."}},
      // The main program's billing lines: a patient's deletion leaves them, and does not ask for them.
      {.file = FacCue, .link = &FAC1.patient, .onDelete = Leave},
      {.file = FacCueAsoc, .link = &FAC11.patient, .kept = {2, "Facturación (FacCueAsoc)"}},
      {.file = FacCueConf, .link = &FCCU.patient, .kept = {3, "Facturación (FacCueConf)"}},
      {.file = HClinicas,
       .link = &HCL.patient,
       .deleted = {8, " Error cuando se intentaba borrar Historia Clinica..."},
       .copied = {1, "Error al agregar Nueva Historia Clínica..."},
       .counted = {6}},
      {.file = HClinicasC,
       .link = &HCL3.patient,
       .under = &HClinicas,
       .kept = {1, "Complementos de la Historia Clínica"}},
      {.file = InfAmb,
       .link = &AMB.patient,
       .deleted = {6, " Error cuando se intentaba borrar Informe Ambiental..."},
       .copied = {2, "Error al agregar Nuevo Informe Ambiental..."},
       .counted = {3}},
      {.file = InfSico,
       .link = &INF.patient,
       .deleted = {9, " Error cuando se intentaba borrar Informe Psicológico..."},
       .copied = {3, "Error al agregar Nuevo Informe Psicológico..."},
       .counted = {4}},
      {.file = OPTMov, .link = &OPT.patient, .deleted = {3, " Error cuando se intentaba borrar OPT..."}},
      {.file = PacLab,
       .link = &PAC1.patient,
       .deleted = {5, " Error cuando se intentaba borrar LABORATORIO..."},
       .copied = {4, "Error al agregar Nuevo Informe de Laboratorio..."},
       .counted = {1}},
      {.file = PacModul,
       .link = &PAC3.patient,
       .deleted = {2, " Error cuando se intentaba borrar Modulo Especial..."},
       .copied = {7, "Error al agregar NUEVO MODULO DEL PACIENTE..."},
       .copiedOnCorrectionOnly = true,
       .counted = {7}},
      {.file = PacRelevamientos,
       .link = &PAC2.patient,
       .deleted = {10, "Error al Borrar Relevamientos.."},
       .copied = {5, "Error al agregar Nuevo Relevamiento..."},
       .counted = {2}},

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
  std::vector<const PatientFile*> files;
  for (const PatientFile& row : patientFiles()) {
    if ((row.*step).order != 0) files.push_back(&row);
  }
  std::ranges::sort(files, {}, [step](const PatientFile* row) { return (row->*step).order; });
  return files;
}

}  // namespace cuvela
