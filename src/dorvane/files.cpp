#include "dorvane/files.h"

#include <array>

#include "dorvane/export.h"

namespace cuvela {

std::span<DataFile* const> allDataFiles() {
  static constexpr auto files = std::to_array<DataFile*>({
      &Auditoria,        &Ayuda,
      &Capacitacion,     &CateAfi,
      &Centros,          &CentrosAux,
      &Ciudad,           &CiudadesSintra,
      &Conductores,      &CPDMov,
      &CtrlWeb,          &Departamentos,
      &Dependencias,     &DRIFile,
      &Ecografia,        &Egresos,
      &Empresas,         &EstadoCivil,
      &Etiologias,       &FacCue,
      &FacCueAsoc,       &FacCueConf,
      &FactAsoc,         &FactCab,
      &FactConf,         &HClinicas,
      &HClinicasC,       &IMPFacCue,
      &InfAmb,           &InfSico,
      &Modulos,          &MotivosAlta,
      &MotivosEgresos,   &MotivosNoIncucai,
      &MotivosReIngreso, &MutHistoricos,
      &Mutuales,         &Numerador,
      &OPTMov,           &Pacientes,
      &PacientesAgudos,  &PacLab,
      &PacModul,         &PacRelevamientos,
      &PAMIMotOP,        &PAMIOPS,
      &PAMIPracticas,    &Parametros,
      &PractIndicadasOP, &Profesionales,
      &Provincias,       &RangosLaboratorio,
      &SucPami,          &SVITRADITUM,
      &TipoDoc,          &UGLFile,
  });
  return files;
}

void clearAllBuffers() {
  for (DataFile* file : allDataFiles()) file->clear();
  for (DataFile* other : {&AliasCategorias, &AliasCentros, &AliasEgresos, &AliasModulos, &AliasMutuales,
                          &AliasPacientes, &TEMPacientes, &TEMPReleva}) {
    other->clear();
  }
}

}  // namespace cuvela
