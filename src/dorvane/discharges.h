#pragma once

#include "dorvane/codes.h"
#include "dorvane/patient_link.h"
#include "runtime/store/data_file.h"

namespace cuvela {

/// Discharges and readmissions, at most one per patient and day.
struct EgresosRecord : PatientChildRecord {
  Coded<MovementKind> TipoMovimiento{this, "TipoMovimiento"};
  DateField FECHAMOVIMIENTO{this, "FECHAMOVIMIENTO"};
  Short MotivoEgreso{this, "MotivoEgreso"};

  // 1 transplant, change of 2 centre, 3 modality or 4 coverage, 5 other, 6 billing with two service orders
  Byte TipoCambio{this, "TipoCambio"};
  DateField FechaTrasplante{this, "FechaTrasplante"};
  Byte TipoDonante{this, "TipoDonante"};  // 1 living, 2 cadaveric, 3 none
  Text<50> NombreNuevoCentro{this, "NombreNuevoCentro"};
  DateField FechaCambioCentro{this, "FechaCambioCentro"};
  Coded<DialysisType> NuevaModalidad{this, "NuevaModalidad"};  // also Dpa when the modality does not change
  DateField FechaCambioModalidad{this, "FechaCambioModalidad"};
  Text<50> CoberturaAnterior{this, "CoberturaAnterior"};
  Text<100> NombreNuevaCobertura{this, "NombreNuevaCobertura"};
  Text<100> NuevoNroAfiliado{this, "NuevoNroAfiliado"};  // as typed, perhaps with a leading letter

  Short MotivoReingreso{this, "MotivoReingreso"};
  Text<40> DescMotivoReingreso{this, "DescMotivoReingreso"};

  Coded<Coverage> NuevaCobertura{this, "NuevaCobertura"};  // 0 when it is given only by name
  Short DIALISISPERIODO{this, "DIALISISPERIODO"};          // check: the patient is billed in the month of the discharge
  Numeric<9, 2> NuevoCentro{this, "NuevoCentro"};          // a Centros code
  Numeric<9, 2> SesionesFacturar{this, "SesionesFacturar"};
  Text<100> OTROSTRING2{this, "OTROSTRING2"};  // last outpatient dialysis: a day number kept as text

  UniqueKey KeyMutAfiFecha{this, "KeyMutAfiFecha", {CodigoMutual, NroAfiliado, Letra, CodCentro, FECHAMOVIMIENTO}};
  Key KeyMutualAfi{this, "KeyMutualAfi", {CodigoMutual, NroAfiliado, Letra, CodCentro}};
  Key KeyFechaAsc{this, "KeyFechaAsc", {FECHAMOVIMIENTO}};
  Key KeyFechaDes{this, "KeyFechaDes", {descending(FECHAMOVIMIENTO)}};
};
extern EgresosRecord EGR;
extern DataFile Egresos;
extern EgresosRecord AEg;
extern DataFile AliasEgresos;

/// Each centre's counter, from which provisional CUILs are made.
struct NumeradorRecord : Record {
  Long CodigoCentro{this, "CodigoCentro"};
  Text<30> Nombre{this, "Nombre"};
  Long Valor{this, "Valor"};  // the last one given

  UniqueKey KeyNumerador{this, "KeyNumerador", {CodigoCentro}};
};
extern NumeradorRecord NUM;
extern DataFile Numerador;

/// Transit orders: sessions that a patient is authorised to take at another centre.
struct OPTMovRecord : Record {
  Long NroMov{this, "NroMov"};
  Short CentroOrigen{this, "CentroOrigen"};  // the issuing centre; not part of the patient key
  DateField FECHA{this, "FECHA"};

  // The patient
  Coded<Coverage> CodigoMutual{this, "CodigoMutual"};
  Numeric<15> AFILIADO{this, "AFILIADO"};
  Text<3> Letra{this, "Letra"};
  Short CodCentro{this, "CodCentro"};

  // The transit centre
  Short CodCentroTransito{this, "CodCentroTransito"};
  Text<100> NOMBRE{this, "NOMBRE"};
  Text<20> CUIT{this, "CUIT"};
  Text<50> Direccion{this, "Direccion"};
  Text<3> Piso{this, "Piso"};
  Text<3> Depto{this, "Depto"};
  Byte OrdenCodPostal{this, "OrdenCodPostal"};
  Short CodPostal{this, "CodPostal"};
  Text<50> Conductor{this, "Conductor"};

  // The authorisation
  Long CodProfesional{this, "CodProfesional"};
  Short Sesiones{this, "Sesiones"};
  DateField PERIODO{this, "PERIODO"};
  DateField FechaDesde{this, "FechaDesde"};
  DateField FechaHasta{this, "FechaHasta"};
  Numeric<7, 2> ValorUnitario{this, "ValorUnitario"};
  Numeric<9, 2> ValorTraslado{this, "ValorTraslado"};  // per session
  Numeric<9, 2> Total{this, "Total"};

  PatientLink patient{CodigoMutual, AFILIADO, Letra, CodCentro};

  UniqueKey KeyNroMovimiento{this, "KeyNroMovimiento", {NroMov}};
  Key KeyFecha{this, "KeyFecha", {FECHA}};
  Key KeyAfiliado{this, "KeyAfiliado", {CodigoMutual, AFILIADO, Letra, CodCentro}};
  Key ByOriginAndDate{this, "ByOriginAndDate", {CentroOrigen, FECHA}};  // the list of one centre's orders
};
extern OPTMovRecord OPT;
extern DataFile OPTMov;

}  // namespace cuvela
