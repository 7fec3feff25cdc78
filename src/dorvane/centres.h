/*
 * Declares the tables for centres, affiliate categories, coverage values, billing modules and the
 * PAMI lists. Each field and key hands itself to its record through this, together with its name
 * as a string. Keys stand after the fields they list, since members are constructed in order of
 * declaration. Each extern record is one buffer shared by the whole program, paired with the data
 * file bound to it.
 */
#pragma once

#include "dorvane/codes.h"
#include "runtime/store/data_file.h"

namespace cuvela {

/// Dialysis centres.
struct CentrosRecord : Record {
  // Identity
  Short CodigoCentro{this, "CodigoCentro"};
  Text<60> NombreCentro{this, "NombreCentro"};  // the company group
  Name<60> NOMBREEST{this, "NOMBREEST"};        // the establishment: the name that lists and reports show
  Short Conductor{this, "Conductor"};
  Short Dependencia{this, "Dependencia"};
  Byte TipoCentro{this, "TipoCentro"};  // 1 independent, 2 depends on Empresa
  // Counts when TipoCentro is 2; an independent centre depends on no company.
  Short Empresa{this, "Empresa"};
  Long NroINCUCAI{this, "NroINCUCAI"};
  Text<20> CUIT{this, "CUIT"};  // eleven digits without dashes; "0" or blank when there is none
  Short NroSAN{this, "NroSAN"};
  Text<15> NroInscripcionSSS{this, "NroInscripcionSSS"};
  DateField VtoInscripcionSSS{this, "VtoInscripcionSSS"};

  // Address
  Text<50> Direccion{this, "Direccion"};
  Text<5> NroPuerta{this, "NroPuerta"};
  Text<3> Piso{this, "Piso"};
  Text<3> Depto{this, "Depto"};
  // Goes with CodPostal to tell the place, as it goes with LOCALIDAD in CateAfiRecord.
  Byte OrdenCodPostal{this, "OrdenCodPostal"};
  Short CodPostal{this, "CodPostal"};
  Text<50> PartidoDepartamento{this, "PartidoDepartamento"};
  Text<100> Telefonos{this, "Telefonos"};
  Text<100> Fax{this, "Fax"};
  Text<100> Email{this, "Email"};

  // Habilitation
  Text<100> HabilitacionOtorgadaPor{this, "HabilitacionOtorgadaPor"};
  Text<20> NroHabilitacion{this, "NroHabilitacion"};
  DateField FechaHabilitacion{this, "FechaHabilitacion"};
  Text<7> UGL{this, "UGL"};

  // Practices, all checks
  Byte PracticaHemodialisis{this, "PracticaHemodialisis"};
  Byte BanioBicarbonato{this, "BanioBicarbonato"};
  Byte BanioAcetato{this, "BanioAcetato"};
  Byte PracticaDPCA{this, "PracticaDPCA"};
  Byte Trasplantes{this, "Trasplantes"};
  Byte DialisisAdultos{this, "DialisisAdultos"};
  Byte DialisisPediatrica{this, "DialisisPediatrica"};

  // Medical directors; province, body and date are those of the specialist title
  Text<50> DirectorApellido{this, "DirectorApellido"};
  Text<50> DirectorNombre{this, "DirectorNombre"};
  Text<20> DirectorMatriculaNacional{this, "DirectorMatriculaNacional"};
  Text<20> DirectorMatriculaProvincial{this, "DirectorMatriculaProvincial"};
  Short DirectorProvincia{this, "DirectorProvincia"};
  Text<50> DirectorTitulo{this, "DirectorTitulo"};
  Text<100> DirectorEntidad{this, "DirectorEntidad"};
  DateField DirectorFecha{this, "DirectorFecha"};

  // The second and third directors repeat the first one's eight fields in the same order, so a
  // change to one group has to be made in all three.
  Text<50> Director2Apellido{this, "Director2Apellido"};
  Text<50> Director2Nombre{this, "Director2Nombre"};
  Text<20> Director2MatriculaNacional{this, "Director2MatriculaNacional"};
  Text<20> Director2MatriculaProvincial{this, "Director2MatriculaProvincial"};
  Short Director2Provincia{this, "Director2Provincia"};
  Text<50> Director2Titulo{this, "Director2Titulo"};
  Text<100> Director2Entidad{this, "Director2Entidad"};
  DateField Director2Fecha{this, "Director2Fecha"};

  Text<50> Director3Apellido{this, "Director3Apellido"};
  Text<50> Director3Nombre{this, "Director3Nombre"};
  Text<20> Director3MatriculaNacional{this, "Director3MatriculaNacional"};
  Text<20> Director3MatriculaProvincial{this, "Director3MatriculaProvincial"};
  Short Director3Provincia{this, "Director3Provincia"};
  Text<50> Director3Titulo{this, "Director3Titulo"};
  Text<100> Director3Entidad{this, "Director3Entidad"};
  DateField Director3Fecha{this, "Director3Fecha"};

  // Equipment
  Short NroPuestos{this, "NroPuestos"};
  Short MaquinasPreparacionCentral{this, "MaquinasPreparacionCentral"};
  Short MaquinasProporcionadora{this, "MaquinasProporcionadora"};
  Short MaquinasUltrafiltracion{this, "MaquinasUltrafiltracion"};
  Short MaquinasSodioVariable{this, "MaquinasSodioVariable"};
  Short PuestosFlotantes{this, "PuestosFlotantes"};
  Byte TratamientoAgua{this, "TratamientoAgua"};               // 1 none, 2 pretreatment, 3 pretreatment and osmosis
  // Not a check like its neighbours: 2 means no, so a test for non-zero would take both answers as
  // yes.
  Byte Desmineralizador{this, "Desmineralizador"};             // 1 yes, 2 no
  // The three membrane percentages are separate fields, and the record itself imposes no total on
  // them.
  Short MembranaCelulosica{this, "MembranaCelulosica"};        // percent
  Short MembranaSemisintetica{this, "MembranaSemisintetica"};  // percent
  Short MembranaSintetica{this, "MembranaSintetica"};          // percent
  Byte Formaldehido{this, "Formaldehido"};                     // check
  Byte AcidoPeracetico{this, "AcidoPeracetico"};               // check
  Byte OtrosGermicidas{this, "OtrosGermicidas"};               // check
  Text<500> DetalleGermicidas{this, "DetalleGermicidas"};
  Byte Reuso{this, "Reuso"};  // 1 automatic machine, 2 other procedures, 3 no reuse

  // Installation keys, supplements and the rest
  Numeric<11, 2> ClavePNC{this, "ClavePNC"};
  // Kept as a Numeric with decimals although it is a check, unlike the Byte checks of the other
  // practices.
  Numeric<11, 2> PracticaHemodiafiltracion{this, "PracticaHemodiafiltracion"};  // check
  Byte ZonaDesfavorable{this, "ZonaDesfavorable"};                              // check
  Byte PuestosAislados{this, "PuestosAislados"};
  Byte AdicionalMalargue{this, "AdicionalMalargue"};  // check
  Text<100> ClavePAMI{this, "ClavePAMI"};             // a number kept as text
  // Belongs with NroHabilitacion and FechaHabilitacion, further up.
  DateField VtoHabilitacion{this, "VtoHabilitacion"};
  Text<20> UsuarioPAMI{this, "UsuarioPAMI"};
  Text<100> Barrio{this, "Barrio"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CodigoCentro}};
  // CodigoCentro is unique by itself, so this key forbids nothing more; it serves to reach the
  // centres by Conductor.
  UniqueKey KeyConductorCentro{this, "KeyConductorCentro", {Conductor, CodigoCentro}};
  // Runs on NOMBREEST, the establishment, and not on NombreCentro, the company group. It is not
  // unique, so two establishments may bear the same name.
  Key KeyNombreCentro{this, "KeyNombreCentro", {NOMBREEST}};
};
extern CentrosRecord CEN;
extern DataFile Centros;
// A second buffer over the same table as CEN, so that two centres can be held at once.
extern CentrosRecord ALI;
extern DataFile AliasCentros;

/// A record of the main program of which the library knows only the centre it belongs to.
struct CentreChildRecord : Record {
  Short CodigoCentro{this, "CodigoCentro"};

  // Not unique: one centre may have several rows.
  Key KeyCodigoCentro{this, "KeyCodigoCentro", {CodigoCentro}};
};
// Auditoria and CentrosAux share this record type, so a field added to it would go into both
// tables.
extern CentreChildRecord AUD;
extern DataFile Auditoria;
extern CentreChildRecord CEN7;
extern DataFile CentrosAux;

/// Affiliate categories of each coverage.
struct CateAfiRecord : Record {
  Short CATEGORIA{this, "CATEGORIA"};
  Coded<Coverage> Cobertura{this, "Cobertura"};
  // Neither this nor LOCALIDAD is part of a key, so a category of a coverage has one place, not a
  // row for each.
  Byte OrdenCodPostal{this, "OrdenCodPostal"};
  Short LOCALIDAD{this, "LOCALIDAD"};  // the postal code
  Name<60> DESCRIPCION{this, "DESCRIPCION"};
  Numeric<9, 2> MONTO{this, "MONTO"};

  // A category code may be repeated under different coverages: category 3 of coverage 41 and
  // category 3 of coverage 5001 are two rows, but a second 3 under 41 is a duplicate.
  UniqueKey KeyCateCober{this, "KeyCateCober", {CATEGORIA, Cobertura}};
  // The same pair turned round, to find the categories of one coverage. It need not be declared
  // unique, because KeyCateCober already makes the pair so.
  Key CodCobertura{this, "CodCobertura", {Cobertura, CATEGORIA}};
};
extern CateAfiRecord CAT;
extern DataFile CateAfi;
extern CateAfiRecord ALI10;
extern DataFile AliasCategorias;

/// A coverage's billing values over a range of dates.
struct MutHistoricosRecord : Record {
  Coded<Coverage> CODIGO{this, "CODIGO"};
  DateField FECHAVIGDESDE{this, "FECHAVIGDESDE"};
  DateField FECHAVIGHASTA{this, "FECHAVIGHASTA"};
  Name<100> NOMBRE{this, "NOMBRE"};
  Byte OtroDatoB1{this, "OtroDatoB1"};
  Byte OtroDatoB2{this, "OtroDatoB2"};
  Byte OtroDatoB3{this, "OtroDatoB3"};

  // The amounts of this record are Real, except KMVALOR, while ModulosRecord keeps its amounts as
  // Numeric with two decimals; mind the rounding when the two are compared.
  Real IMPORTECAPITA{this, "IMPORTECAPITA"};
  Real VALORSESIONH{this, "VALORSESIONH"};  // haemodialysis
  Real VALORSESIOND{this, "VALORSESIOND"};  // DPCA
  Real COLOCACATETER{this, "COLOCACATETER"};
  Real EXTRECATETER{this, "EXTRECATETER"};
  Numeric<7, 2> KMVALOR{this, "KMVALOR"};
  Real IMPORTEDPA{this, "IMPORTEDPA"};
  Real ValorKmUrbano{this, "ValorKmUrbano"};
  Real ValorHDAguda{this, "ValorHDAguda"};
  Real ValorSesionCronicoInternado{this, "ValorSesionCronicoInternado"};
  // The meaning hangs on CODIGO, so look at the coverage before using the value.
  Real ValorHDF{this, "ValorHDF"};  // for coverages 5701, 5702 and 5704, a temporary vascular access
  Real ValorSesionInternadoCovid{this, "ValorSesionInternadoCovid"};
  Real ValorSesionAgudoCovid{this, "ValorSesionAgudoCovid"};

  // One row for each coverage and starting date. FECHAVIGHASTA takes no part, so the end of a
  // range can be moved without touching the key.
  UniqueKey KeyMutVigDesde{this, "KeyMutVigDesde", {CODIGO, FECHAVIGDESDE}};
  // The string has a colon, which a C++ name cannot have, so here the member and the string
  // differ.
  Key KeyCodigoMutual{this, "Key:CodigoMutual", {CODIGO}};
};
extern MutHistoricosRecord MTV;
extern DataFile MutHistoricos;

/// The tariff: each coverage's billing modules.
struct ModulosRecord : Record {
  Coded<Coverage> Cobertura{this, "Cobertura"};
  // A DialysisType value has to be translated to these codes before it is used in KeyUnica.
  Byte TIPODIALISIS{this, "TIPODIALISIS"};  // 1 DPCA, 2 HD, 3 HDF, 4 DPA: not the codes of DialysisType
  Coded<ModulePlan> TipoPac{this, "TipoPac"};
  Text<2> MODULO{this, "MODULO"};
  Long CODIGO{this, "CODIGO"};  // in the coverage's nomenclator
  Long CODIGODISTANCIA{this, "CODIGODISTANCIA"};
  Text<300> CONCEPTO{this, "CONCEPTO"};

  Numeric<19, 2> IMPORTE{this, "IMPORTE"};
  Numeric<19, 2> ImporteProvisorio{this, "ImporteProvisorio"};  // the amount in force before a complement was computed
  Numeric<19, 2> ImporteHistorico{this, "ImporteHistorico"};    // the amount already billed
  Numeric<19, 2> VALORDISTANCIA{this, "VALORDISTANCIA"};
  // The three distance amounts run parallel to the three IMPORTE ones: in force, provisional and
  // already billed.
  Numeric<19, 2> ValorDistanciaProvisorio{this, "ValorDistanciaProvisorio"};
  Numeric<19, 2> ValorDistanciaHistorico{this, "ValorDistanciaHistorico"};
  // With an IMPORTE of 1200 and 13 sessions, type 1 comes to 1200 and type 2 to 15600.
  Byte TipoImporte{this, "TipoImporte"};  // IMPORTE pays for 1 the whole module, 2 one session
  // The range of kilometres is in no key, so two ranges of one coverage, say 0 to 30 and 30 to 60,
  // must differ in MODULO or TipoPac.
  Numeric<7, 2> DESDEKM{this, "DESDEKM"};
  Numeric<7, 2> HASTAKM{this, "HASTAKM"};

  // Holds whenever KeyCobModTipo does, as it has the same three parts and two more.
  UniqueKey KeyUnica{this, "KeyUnica", {Cobertura, TIPODIALISIS, TipoPac, MODULO, CODIGO}};
  // The stricter key: coverage 41, module 02 and plan 1 can occur once, whatever the TIPODIALISIS
  // or CODIGO. PacModulRecord's KeyModTipoPac has the same parts in the same order, so a patient's
  // billing record leads to one module at most.
  UniqueKey KeyCobModTipo{this, "KeyCobModTipo", {Cobertura, MODULO, TipoPac}};
  Key KeyCobertura{this, "KeyCobertura", {Cobertura}};
};
extern ModulosRecord MOD;
extern DataFile Modulos;
extern ModulosRecord ALI29;
extern DataFile AliasModulos;

/// PAMI branch offices.
struct SucPamiRecord : Record {
  Real CODIGO{this, "CODIGO"};
  Name<40> DESCRIPCION{this, "DESCRIPCION"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  // Descriptions are unique too, so a branch office can be found by its name alone.
  UniqueKey Keydescripcion{this, "Keydescripcion", {DESCRIPCION}};
};
extern SucPamiRecord SUC;
extern DataFile SucPami;

/// Reasons for issuing a PAMI service order.
struct PAMIMotOPRecord : Record {
  Real CODIGO{this, "CODIGO"};
  Name<100> DESCRIPCION{this, "DESCRIPCION"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  UniqueKey KeyDescrip{this, "KeyDescrip", {DESCRIPCION}};
};
extern PAMIMotOPRecord PAM7;
extern DataFile PAMIMotOP;

/// PAMI practices.
struct PAMIPracticasRecord : Record {
  Real CODIGO{this, "CODIGO"};
  Name<100> DESCRIPCION{this, "DESCRIPCION"};

  // The codes are independent of those in PAMIMotOP: the same number may stand in both tables.
  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  UniqueKey Keydescirp{this, "Keydescirp", {DESCRIPCION}};
};
extern PAMIPracticasRecord PAM8;
extern DataFile PAMIPracticas;

}  // namespace cuvela
