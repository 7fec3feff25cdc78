#pragma once

#include "dorvane/patient_link.h"
#include "runtime/store/data_file.h"

namespace cuvela {

/// Two registers in one file: acute patients, and the consultations billed to IOSFA.
struct PacientesAgudosRecord : Record {
  Long NROREGISTRO{this, "NROREGISTRO"};
  Coded<Coverage> CODIGOMUTUAL{this, "CODIGOMUTUAL"};
  Numeric<15> NROAFILIADO{this, "NROAFILIADO"};
  Text<3> Letra{this, "Letra"};
  Text<20> CUIT{this, "CUIT"};
  Short CodigoCentro{this, "CodigoCentro"};
  Byte FACTURAR{this, "FACTURAR"};  // check

  Name<50> NOMBRE{this, "NOMBRE"};
  Byte Sexo{this, "Sexo"};  // 1 male, 2 female
  Short TipoDoc{this, "TipoDoc"};
  Text<20> NroDoc{this, "NroDoc"};
  DateField FechaNacimiento{this, "FechaNacimiento"};
  Text<30> Direccion{this, "Direccion"};
  Short CodPostal{this, "CodPostal"};
  Text<30> Localidad{this, "Localidad"};

  Byte TipoDialisis{this, "TipoDialisis"};  // the acute treatments, 1 to 6: not the codes of DialysisType
  Short SESIONES{this, "SESIONES"};         // or consultations
  Text<300> Comentarios{this, "Comentarios"};
  DateField FechaPrimeraDialisis{this, "FechaPrimeraDialisis"};
  Real FacturaIVA{this, "FacturaIVA"};                // check
  Real KmsDeclarados{this, "KmsDeclarados"};          // one way
  Byte FacturaTraslados{this, "FacturaTraslados"};    // check
  Byte OtroDatoB1{this, "OtroDatoB1"};                // the register: 0 acute patients, 1 consultations
  Byte Pediatrico{this, "Pediatrico"};                // check
  Byte FacturaFlebotomia{this, "FacturaFlebotomia"};  // check

  UniqueKey KeyVarios{this, "KeyVarios", {CodigoCentro, NROREGISTRO}};
  UniqueKey KeyNroRegistro{this, "KeyNroRegistro", {NROREGISTRO}};
  Key KeyNombre{this, "KeyNombre", {NOMBRE}};
  Key ByCoverage{this, "ByCoverage", {CODIGOMUTUAL}};
  // The list of one register at one centre.
  Key ByCentreRegisterAndName{this, "ByCentreRegisterAndName", {CodigoCentro, OtroDatoB1, NOMBRE}};
};
extern PacientesAgudosRecord PAG;
extern DataFile PacientesAgudos;

/// A patient's PAMI service orders.
struct PractIndicadasOPRecord : Record {
  Coded<Coverage> CodigoMutual{this, "CodigoMutual"};
  Numeric<15> NroAfiliado{this, "NroAfiliado"};
  Text<3> Letra{this, "Letra"};
  Short CodigoCentro{this, "CodigoCentro"};
  Real NROOP{this, "NROOP"};
  DateField FECHAAUTORIZACION{this, "FECHAAUTORIZACION"};
  DateField FechaVencimiento{this, "FechaVencimiento"};  // last day of a transit
  Repeated<DateField, 30> FechaAtencion{this, "FechaAtencion"};

  // The practices that the order covers, all checks but the count of sessions
  Byte ModuloHD{this, "ModuloHD"};
  Byte ModuloHDVulnerable{this, "ModuloHDVulnerable"};
  Byte ModuloHDF{this, "ModuloHDF"};
  Byte ModuloHDFVulnerable{this, "ModuloHDFVulnerable"};
  Byte SesionAgudo{this, "SesionAgudo"};
  Byte AccesoFistula{this, "AccesoFistula"};
  Byte AccesoProtesis{this, "AccesoProtesis"};
  Byte AccesoCateterPeritoneal{this, "AccesoCateterPeritoneal"};
  Byte PracticaTransito{this, "PracticaTransito"};
  Byte SesionAgudoInternado{this, "SesionAgudoInternado"};
  Byte SesionCronicoInternado{this, "SesionCronicoInternado"};
  Byte ModuloDP{this, "ModuloDP"};
  Byte ModuloDPVulnerable{this, "ModuloDPVulnerable"};
  Byte SesionDPBiocompatible{this, "SesionDPBiocompatible"};
  Byte SesionDPPediatrica{this, "SesionDPPediatrica"};
  Byte SesionesTransito{this, "SesionesTransito"};  // a count
  Byte SesionHDFCritica{this, "SesionHDFCritica"};

  PatientLink patient{CodigoMutual, NroAfiliado, Letra, CodigoCentro};

  UniqueKey KeyUnica{this, "KeyUnica", {CodigoMutual, NroAfiliado, Letra, CodigoCentro, NROOP}};
  Key KeyPaciente{this, "KeyPaciente", {CodigoMutual, NroAfiliado, Letra, CodigoCentro}};
};
extern PractIndicadasOPRecord PRA;
extern DataFile PractIndicadasOP;

/// Service orders as PAMI issued them. A number may repeat for another member or centre.
struct PAMIOPSRecord : Record {
  Real NroOP{this, "NroOP"};
  Numeric<15> NroAfiliado{this, "NroAfiliado"};
  DateField FechaAutorizacion{this, "FechaAutorizacion"};
  Real Practica1{this, "Practica1"};
  Real Practica2{this, "Practica2"};
  Short CodigoCentro{this, "CodigoCentro"};

  Key KeyOP{this, "KeyOP", {NroOP}};
  Key ByAffiliate{this, "ByAffiliate", {NroAfiliado}};
};
extern PAMIOPSRecord PAM9;
extern DataFile PAMIOPS;

}  // namespace cuvela
