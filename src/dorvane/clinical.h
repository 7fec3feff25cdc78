#pragma once

#include "dorvane/codes.h"
#include "dorvane/patient_link.h"
#include "runtime/store/data_file.h"

namespace cuvela {

/// A patient's laboratory report.
struct PacLabRecord : PatientChildRecord {
  DateField FechaInforme{this, "FechaInforme"};
  Long CodBioquimico{this, "CodBioquimico"};  // a Profesionales code
  Long NroInforme{this, "NroInforme"};
  Real Peso{this, "Peso"};     // kg
  Short Talla{this, "Talla"};  // cm

  // Results, in the order of their RangosLaboratorio codes
  Numeric<7, 2> Creatinina{this, "Creatinina"};
  Numeric<7, 2> ClearenceMedido{this, "ClearenceMedido"};
  Numeric<7, 2> ClearenceCalculado{this, "ClearenceCalculado"};
  Numeric<7, 2> UreaInicio{this, "UreaInicio"};
  Numeric<7, 2> UreaPostDialisis{this, "UreaPostDialisis"};
  Numeric<7, 2> Bicarbonato{this, "Bicarbonato"};
  Numeric<7, 2> Hematocrito{this, "Hematocrito"};
  Numeric<7, 2> Kalemia{this, "Kalemia"};
  Numeric<7, 2> Sodio{this, "Sodio"};
  Numeric<7, 2> Colesterol{this, "Colesterol"};
  Numeric<7, 2> VolumenUrinario{this, "VolumenUrinario"};
  Numeric<13, 2> EPO{this, "EPO"};
  Numeric<7, 2> Albumina{this, "Albumina"};

  Byte ReactivoAlbumina{this, "ReactivoAlbumina"};  // 1 bromocresol green, 2 purple, 3 electrophoresis, 4 other
  Text<100> ReactivoOtro{this, "ReactivoOtro"};
  Short TransfusionesMes{this, "TransfusionesMes"};
  Short TransfusionesAnio{this, "TransfusionesAnio"};

  UniqueKey KeyAfiliadoMutual{this, "KeyAfiliadoMutual", {CodigoMutual, NroAfiliado, Letra, CodCentro}};
};
extern PacLabRecord PAC1;
extern DataFile PacLab;

/// A patient's socio-labour survey.
struct PacRelevamientosRecord : PatientChildRecord {
  DateField FechaRelevamiento{this, "FechaRelevamiento"};
  Byte NivelEstudios{this, "NivelEstudios"};               // 1 none, 2 primary, 3 secondary, 4 tertiary, 5 university
  Byte EstudiosCompletos{this, "EstudiosCompletos"};       // 1 complete, 2 incomplete
  Byte IngresosFamiliares{this, "IngresosFamiliares"};     // 0 none, 1 up to 500 pesos, 2 up to 1000, 3 more
  Short CapacitacionLaboral{this, "CapacitacionLaboral"};  // a Capacitacion code
  Byte SituacionLaboral{this, "SituacionLaboral"};         // can work 1 full time, 2 part time, 3 not at all
  Byte OcupacionEfectiva{this, "OcupacionEfectiva"};       // works 1 full time, 2 part time, 3 not at all

  // Why the patient does not work, all checks
  Byte NoDeseaTrabajar{this, "NoDeseaTrabajar"};
  Byte NoConsigueTrabajo{this, "NoConsigueTrabajo"};
  Byte JubiladoEdad{this, "JubiladoEdad"};
  Byte JubiladoEnfermedad{this, "JubiladoEnfermedad"};
  Byte NoCorrespondeEdad{this, "NoCorrespondeEdad"};
  Byte Incapacidad{this, "Incapacidad"};

  // Dwelling
  Byte Vivienda{this, "Vivienda"};  // 1 brick, 2 precarious, 3 boarding house, hotel or other
  Short Habitaciones{this, "Habitaciones"};
  Short Ocupantes{this, "Ocupantes"};
  Byte BanioInterno{this, "BanioInterno"};  // check
  Byte RedAgua{this, "RedAgua"};            // check

  UniqueKey KeyMutualAfiliado{this, "KeyMutualAfiliado", {CodigoMutual, NroAfiliado, Letra, CodCentro}};
};
extern PacRelevamientosRecord PAC2;
extern DataFile PacRelevamientos;

/// A patient's clinical history.
struct HClinicasRecord : PatientChildRecord {
  DateField FechaInforme{this, "FechaInforme"};
  Text<20> NroHC{this, "NroHC"};
  Long CodProfesional{this, "CodProfesional"};
  Repeated<Memo, 15> Informe{this, "Informe", Numbering::FromSecond};  // the pages

  UniqueKey KeyCodigo{this, "KeyCodigo", {CodigoMutual, NroAfiliado, Letra, CodCentro}};
};
extern HClinicasRecord HCL;
extern DataFile HClinicas;

/// The main program's additions to a clinical history; the library only keeps their link.
struct HClinicasCRecord : PatientChildRecord {
  Key KeyCodigo{this, "KeyCodigo", {CodigoMutual, NroAfiliado, Letra, CodCentro}};
};
extern HClinicasCRecord HCL3;
extern DataFile HClinicasC;

/// A professional's written report on a patient.
struct WrittenReportRecord : PatientChildRecord {
  DateField FechaInforme{this, "FechaInforme"};
  Long CodProfesional{this, "CodProfesional"};
  Memo Informe{this, "Informe"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CodigoMutual, NroAfiliado, Letra, CodCentro}};
};
extern WrittenReportRecord INF;
extern DataFile InfSico;  // psychological
extern WrittenReportRecord AMB;
extern DataFile InfAmb;  // environmental

/// A patient's renal ultrasound report.
struct EcografiaRecord : PatientChildRecord {
  Short NroInforme{this, "NroInforme"};
  Long CodProfesional{this, "CodProfesional"};
  DateField FechaInforme{this, "FechaInforme"};
  Byte TamanioRenal{this, "TamanioRenal"};  // 1 normal, 2 reduced, 3 enlarged
  Byte Ecogenicidad{this, "Ecogenicidad"};  // 1 normal, 2 increased
  Memo Informe{this, "Informe"};

  UniqueKey KeyCod{this, "KeyCod", {CodigoMutual, NroAfiliado, Letra, CodCentro}};
};
extern EcografiaRecord ECO;
extern DataFile Ecografia;

/// Continuity of dialysis, one record per patient and month.
struct CPDMovRecord : Record {
  Coded<Coverage> CodigoMutual{this, "CodigoMutual"};
  Numeric<15> NroAfiliado{this, "NroAfiliado"};
  Text<3> Letra{this, "Letra"};
  Short CodigoCentro{this, "CodigoCentro"};
  DateField Periodo{this, "Periodo"};  // first day of the month
  Text<50> RegionSanitaria{this, "RegionSanitaria"};

  // The patient as of that month
  Text<20> CUIL{this, "CUIL"};
  Name<50> NOMBRE{this, "NOMBRE"};
  Short TipoDoc{this, "TipoDoc"};
  Text<20> NroDoc{this, "NroDoc"};
  Byte Nacionalidad{this, "Nacionalidad"};
  DateField FechaNacimiento{this, "FechaNacimiento"};
  Text<50> Ocupacion{this, "Ocupacion"};
  Text<50> Direccion{this, "Direccion"};
  Short CodPostal{this, "CodPostal"};
  Byte OrdenCodPostal{this, "OrdenCodPostal"};
  Text<50> Telefono{this, "Telefono"};
  Coded<DialysisType> TipoDialisis{this, "TipoDialisis"};
  Byte InscriptoTrasplante{this, "InscriptoTrasplante"};
  DateField FechaInscripcion{this, "FechaInscripcion"};
  Text<15> NroInscripcion{this, "NroInscripcion"};
  Text<500> MotivoNoTrasplante{this, "MotivoNoTrasplante"};

  // What happened in the month
  Byte Situacion{this, "Situacion"};            // 1 continues, 2 does not continue, 3 admitted in this month
  Byte TipoMovimiento{this, "TipoMovimiento"};  // 1 admission or readmission, 2 discharge or transfer, 3 none
  DateField FechaIngresoCentro{this, "FechaIngresoCentro"};
  DateField FechaEgreso{this, "FechaEgreso"};
  Long MedicoRenal{this, "MedicoRenal"};  // a Profesionales code
  DateField FechaReingreso{this, "FechaReingreso"};

  PatientLink patient{CodigoMutual, NroAfiliado, Letra, CodigoCentro};

  UniqueKey KeyUnica{this, "KeyUnica", {CodigoMutual, NroAfiliado, Letra, CodigoCentro, Periodo}};
  Key KeyRelPacientes{this, "KeyRelPacientes", {CodigoMutual, NroAfiliado, Letra, CodigoCentro}};
  Key KeyCentro{this, "KeyCentro", {CodigoCentro}};
};
extern CPDMovRecord CPD;
extern DataFile CPDMov;

}  // namespace cuvela
