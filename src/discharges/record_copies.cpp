#include "discharges/record_copies.h"

#include <vector>

#include "dorvane/files.h"
#include "runtime/ui/message.h"
#include "shared/patient_key.h"

namespace cuvela {
namespace {

struct CopiedFile {
  DataFile& file;
  const PatientLink& link;
  const char* failure;
};

/// In the order of copying; the special billing record comes last.
std::vector<CopiedFile> copiedFiles() {
  return {
      {HClinicas, HCL.patient, "Error al agregar Nueva Historia Clínica..."},
      {InfAmb, AMB.patient, "Error al agregar Nuevo Informe Ambiental..."},
      {InfSico, INF.patient, "Error al agregar Nuevo Informe Psicológico..."},
      {PacLab, PAC1.patient, "Error al agregar Nuevo Informe de Laboratorio..."},
      {PacRelevamientos, PAC2.patient, "Error al agregar Nuevo Relevamiento..."},
      {Ecografia, ECO.patient, "Error al agregar Ecografía..."},
      {PacModul, PAC3.patient, "Error al agregar NUEVO MODULO DEL PACIENTE..."},
  };
}

Status copy(const CopiedFile& copied, const PatientKey& from, const PatientKey& to) {
  const auto& [file, link, failure] = copied;
  const Read existing = file.exists(belongsTo(link, to));
  if (!existing.missing()) return existing.failed() ? Status{existing} : Status{};
  const Read found = file.get(belongsTo(link, from));
  if (!found.found()) return found.missing() ? Status{} : Status{found};
  setKey(link, to);
  const Status added = file.add();
  if (!added) notice(concat(failure, added.code(), " Archivo: ", file.label()));
  return added;
}

}  // namespace

Status copyPatientRecords(const PatientKey& from, const PatientKey& to, bool withSpecialBilling) {
  std::vector<CopiedFile> files = copiedFiles();
  if (!withSpecialBilling) files.pop_back();
  for (const CopiedFile& file : files) RETURN_IF_ERROR(copy(file, from, to));
  return {};
}

}  // namespace cuvela
