#pragma once

#include "dorvane/codes.h"
#include "runtime/store/data_file.h"

namespace cuvela {

/// Coverages: the insurers and funds that pay for a patient's treatment.
struct MutualesRecord : Record {
  Coded<Coverage> CODIGO{this, "CODIGO"};
  Name<100> NOMBRE{this, "NOMBRE"};

  // Affiliate numbers
  Byte LlevaLetra{this, "LlevaLetra"};  // 1: a letter completes the number
  Short DigitosAfiliado{this, "DigitosAfiliado"};
  Text<20> MascaraAfiliado{this, "MascaraAfiliado"};  // a pattern picture without its "@p" and "pb"

  // Billing
  Coded<BillingType> TipoFacturacion{this, "TipoFacturacion"};
  Byte ConSesionesPeriodo{this, "ConSesionesPeriodo"};  // not 0: SesionesPeriodo is the default total
  Byte SesionesPeriodo{this, "SesionesPeriodo"};
  Numeric<7, 2> RadioUrbanoKm{this, "RadioUrbanoKm"};
  Numeric<7, 2> MedioModulo{this, "MedioModulo"};    // 1: bills only half a module
  Numeric<7, 2> OtroDecimal1{this, "OtroDecimal1"};  // not 0: billing type 2 shows one more control
  Byte OtroDatoB1{this, "OtroDatoB1"};               // 1: billing type 2 shows two more controls
  Byte FacturaIVA{this, "FacturaIVA"};               // check
  Real PorcentajeIVA{this, "PorcentajeIVA"};

  cuvela::Memo Memo{this, "Memo"};

  UniqueKey KeyCodigoMutual{this, "Key:CodigoMutual", {CODIGO}};
  Key ByName{this, "ByName", {NOMBRE}};
};
extern MutualesRecord MUT;
extern DataFile Mutuales;
extern MutualesRecord ALI1;
extern DataFile AliasMutuales;

/// Localities.
struct CiudadRecord : Record {
  Byte ORDEN{this, "ORDEN"};  // tells apart the localities that share a postal code
  Short CODPOSTAL{this, "CODPOSTAL"};
  Name<80> LOCALIDAD{this, "LOCALIDAD"};
  Short CodProvincia{this, "CodProvincia"};

  UniqueKey KeyOrdenCodPostal{this, "KeyOrdenCodPostal", {ORDEN, CODPOSTAL}};
  Key KeyCodPostal{this, "KeyCodPostal", {CODPOSTAL}};
  Key ByName{this, "ByName", {LOCALIDAD}};
};
extern CiudadRecord CIU;
extern DataFile Ciudad;

/// Cities by the national registry's codes.
struct CiudadesSintraRecord : Record {
  Long Codigo{this, "Codigo"};
  Name<60> Localidad{this, "Localidad"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {Codigo}};
  Key ByName{this, "ByName", {Localidad}};
};
extern CiudadesSintraRecord CIU3;
extern DataFile CiudadesSintra;

/// Provinces.
struct ProvinciasRecord : Record {
  Short CodProvincia{this, "CodProvincia"};
  Name<30> Provincia{this, "Provincia"};

  UniqueKey KeyCodProvincia{this, "KeyCodProvincia", {CodProvincia}};
  Key ByName{this, "ByName", {Provincia}};
};
extern ProvinciasRecord PRO;
extern DataFile Provincias;

/// Physicians, biochemists and the other professionals who sign records.
struct ProfesionalesRecord : Record {
  Long CodigoInterno{this, "CodigoInterno"};  // the centre's code followed by a running number
  Text<15> Matricula{this, "Matricula"};
  Byte TipoMatricula{this, "TipoMatricula"};  // 1 provincial, 2 national
  Text<5> TipoDoc{this, "TipoDoc"};           // the abbreviation itself, not a code
  Text<15> NroDoc{this, "NroDoc"};
  Name<50> Nombre{this, "Nombre"};

  UniqueKey KeyCodigoInterno{this, "KeyCodigoInterno", {CodigoInterno}};
  Key ByName{this, "ByName", {Nombre}};
};
extern ProfesionalesRecord PRO1;
extern DataFile Profesionales;

/// Departments of the province of San Juan.
struct DepartamentosRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<50> DEPARTAMENTO{this, "DEPARTAMENTO"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DEPARTAMENTO}};
};
extern DepartamentosRecord DEP1;
extern DataFile Departamentos;

/// Kinds of identity document.
struct TipoDocRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<5> DOCUMENTO{this, "DOCUMENTO"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DOCUMENTO}};
};
extern TipoDocRecord TIP1;
extern DataFile TipoDoc;

/// Civil statuses.
struct EstadoCivilRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<25> ESTADO{this, "ESTADO"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {ESTADO}};
};
extern EstadoCivilRecord EST;
extern DataFile EstadoCivil;

/// Aetiologies of renal disease.
struct EtiologiasRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<40> DESCRIPCION{this, "DESCRIPCION"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DESCRIPCION}};
};
extern EtiologiasRecord ETI;
extern DataFile Etiologias;

/// Admission reasons.
struct MotivosAltaRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<60> DESCRIPCION{this, "DESCRIPCION"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DESCRIPCION}};
};
extern MotivosAltaRecord MOT1;
extern DataFile MotivosAlta;

/// Discharge reasons.
struct MotivosEgresosRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<40> DESCRIPCION{this, "DESCRIPCION"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DESCRIPCION}};
};
extern MotivosEgresosRecord MOT;
extern DataFile MotivosEgresos;

/// Readmission reasons.
struct MotivosReIngresoRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<40> DESCRIPCION{this, "DESCRIPCION"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DESCRIPCION}};
};
extern MotivosReIngresoRecord MOT2;
extern DataFile MotivosReIngreso;

/// Reasons for not being on the transplant waiting list.
struct MotivosNoIncucaiRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<100> DESCRIPCION{this, "DESCRIPCION"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DESCRIPCION}};
};
extern MotivosNoIncucaiRecord MOT4;
extern DataFile MotivosNoIncucai;

/// Kinds of job training.
struct CapacitacionRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<40> DESCRIPCION{this, "DESCRIPCION"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DESCRIPCION}};
};
extern CapacitacionRecord CAP;
extern DataFile Capacitacion;

/// Companies that run centres.
struct EmpresasRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<50> EMPRESA{this, "EMPRESA"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key KeyEmpresa{this, "KeyEmpresa", {EMPRESA}};
};
extern EmpresasRecord EMP;
extern DataFile Empresas;

/// Bodies that bill on behalf of centres.
struct ConductoresRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<100> DESCRIPCION{this, "DESCRIPCION"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DESCRIPCION}};
};
extern ConductoresRecord CON;
extern DataFile Conductores;

/// Dependencies to which a centre may belong.
struct DependenciasRecord : Record {
  Short CODIGO{this, "CODIGO"};
  Name<40> DEPENDENCIA{this, "DEPENDENCIA"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DEPENDENCIA}};
};
extern DependenciasRecord DEP;
extern DataFile Dependencias;

/// Local management units.
struct UGLRecord : Record {
  Text<7> CODIGO{this, "CODIGO"};
  Name<50> DESCRIPCION{this, "DESCRIPCION"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {CODIGO}};
  Key ByName{this, "ByName", {DESCRIPCION}};
};
extern UGLRecord UGL;
extern DataFile UGLFile;  // the label is also the prefix, and the buffer keeps that name

/// The normal range of each laboratory analysis.
struct RangosLaboratorioRecord : Record {
  Short Codigo{this, "Codigo"};  // 1 to 13, in the order of the results in PacLab
  Name<60> Descripcion{this, "Descripcion"};
  Numeric<7, 2> Minimo{this, "Minimo"};
  Numeric<9, 2> Maximo{this, "Maximo"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {Codigo}};
  Key ByName{this, "ByName", {Descripcion}};
};
extern RangosLaboratorioRecord RAN;
extern DataFile RangosLaboratorio;

/// Settings of a centre. Code 1 names the person responsible, who signs some printed forms.
struct ParametrosRecord : Record {
  Real Codigo{this, "Codigo"};
  Short CodigoCentro{this, "CodigoCentro"};
  Real ImprimeResponsable{this, "ImprimeResponsable"};  // check
  Real Matricula{this, "Matricula"};
  Name<100> Responsable{this, "Responsable"};
  Text<100> ArchivoImagen{this, "ArchivoImagen"};

  UniqueKey KeyCodigo{this, "KeyCodigo", {Codigo, CodigoCentro}};
  Key ByCentre{this, "ByCentre", {CodigoCentro}};
  Key ByName{this, "ByName", {Responsable}};
};
extern ParametrosRecord PAR;
extern DataFile Parametros;

/// Help topics.
struct AyudaRecord : Record {
  Long Orden{this, "Orden"};
  Name<50> Titulo{this, "Titulo"};
  Text<5000> Texto{this, "Texto"};

  UniqueKey KeyOrden{this, "KeyOrden", {Orden}};
  Key ByName{this, "ByName", {Titulo}};
};
extern AyudaRecord AYU;
extern DataFile Ayuda;

}  // namespace cuvela
