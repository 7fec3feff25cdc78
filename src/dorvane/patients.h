#pragma once

#include <vector>

#include "dorvane/codes.h"
#include "dorvane/patient_link.h"
#include "runtime/store/data_file.h"

namespace cuvela {

/// What is kept about a patient. Unless a field says otherwise, its `Byte` holds an `answer`.
struct PatientFields : Record {
  // Coverage and standing at the centre
  Coded<Coverage> CodigoMutual{this, "CodigoMutual"};
  Numeric<15> NroAfiliado{this, "NroAfiliado"};
  Text<3> Letra{this, "Letra"};
  Text<20> CUIL{this, "CUIL"};  // eleven digits without dashes, or the provisional number of a discharge
  Numeric<11> RegistroNacionalDialisis{this, "RegistroNacionalDialisis"};
  Short CodigoCentro{this, "CodigoCentro"};
  Coded<PatientState> Estado{this, "Estado"};
  Short MotivoAlta{this, "MotivoAlta"};
  Coded<PatientType> Tipo{this, "Tipo"};
  Short Categoria{this, "Categoria"};
  Byte Facturar{this, "Facturar"};  // 1 billed; anything else (0 from the form, 2 from a discharge) not billed

  // Identity and address
  Name<50> NOMBRE{this, "NOMBRE"};
  Byte Sexo{this, "Sexo"};  // 1 male, 2 female
  Short TipoDoc{this, "TipoDoc"};
  Text<20> NroDoc{this, "NroDoc"};
  DateField FechaNacimiento{this, "FechaNacimiento"};
  Short Edad{this, "Edad"};                 // years, or months or days for a young child; the unit is not kept
  Byte Nacionalidad{this, "Nacionalidad"};  // 1 Argentine, 2 foreign, 3 Argentine by option
  Short EstadoCivil{this, "EstadoCivil"};
  Text<50> Direccion{this, "Direccion"};
  Text<30> Barrio{this, "Barrio"};
  Short Departamento{this, "Departamento"};
  Short CodPostal{this, "CodPostal"};
  Byte OrdenCodPostal{this, "OrdenCodPostal"};
  Text<50> Telefono{this, "Telefono"};
  Text<50> Localidad{this, "Localidad"};

  // Treatment
  DateField PrimeraDialisis{this, "PrimeraDialisis"};
  DateField DIALISISCUNO{this, "DIALISISCUNO"};  // first dialysis at this centre
  DateField PrimeraDialisisObraSocial{this, "PrimeraDialisisObraSocial"};
  Short SESIONES{this, "SESIONES"};  // prescribed for the month
  Coded<DialysisType> TipoDialisis{this, "TipoDialisis"};

  // Transplant waiting list
  Byte InscriptoTrasplante{this, "InscriptoTrasplante"};
  DateField FechaInscripcion{this, "FechaInscripcion"};
  Text<15> NroInscripcion{this, "NroInscripcion"};
  Text<500> MotivoNoTrasplante{this, "MotivoNoTrasplante"};

  // Diagnosis and medication
  Byte MutualSolicitoHC{this, "MutualSolicitoHC"};
  Byte EcografiaRenal{this, "EcografiaRenal"};
  Short Etiologia{this, "Etiologia"};
  Text<300> Diagnostico{this, "Diagnostico"};
  Byte ConfirmadoBiopsia{this, "ConfirmadoBiopsia"};
  Byte AtencionRenalPrevia{this, "AtencionRenalPrevia"};
  Short TiempoAtencionRenalPrevia{this, "TiempoAtencionRenalPrevia"};  // months
  Byte RecibeAntiHipertensivos{this, "RecibeAntiHipertensivos"};
  Text<50> Medicacion1{this, "Medicacion1"};
  Text<50> Medicacion2{this, "Medicacion2"};
  Text<50> Medicacion3{this, "Medicacion3"};
  Text<50> Medicacion4{this, "Medicacion4"};
  Text<20> DosisDiaria1{this, "DosisDiaria1"};
  Text<20> DosisDiaria2{this, "DosisDiaria2"};
  Text<20> DosisDiaria3{this, "DosisDiaria3"};
  Text<20> DosisDiaria4{this, "DosisDiaria4"};

  // Serology: 1 positive, 2 negative, 3 unknown
  DateField FechaSerologia{this, "FechaSerologia"};
  Byte SerologiaHBsAg{this, "SerologiaHBsAg"};
  Byte SerologiaAnticore{this, "SerologiaAnticore"};
  Byte SerologiaAntiHBsAg{this, "SerologiaAntiHBsAg"};
  Byte SerologiaHVC{this, "SerologiaHVC"};
  Byte SerologiaHIV{this, "SerologiaHIV"};
  Byte SerologiaChagas{this, "SerologiaChagas"};
  Byte SerologiaCMV{this, "SerologiaCMV"};
  Byte SerologiaToxoplasmosis{this, "SerologiaToxoplasmosis"};
  Byte SerologiaVDRL{this, "SerologiaVDRL"};

  // Comorbidities, each with its month of diagnosis: heart and lungs
  Byte Angina{this, "Angina"};
  DateField FechaAngina{this, "FechaAngina"};
  Byte Hipertension{this, "Hipertension"};
  Short EdadHipertension{this, "EdadHipertension"};
  DateField FechaHipertension{this, "FechaHipertension"};
  Byte Arritmia{this, "Arritmia"};
  DateField FechaArritmia{this, "FechaArritmia"};
  Byte InsuficienciaCardiaca{this, "InsuficienciaCardiaca"};
  DateField FechaInsuficienciaCardiaca{this, "FechaInsuficienciaCardiaca"};
  Byte Pericarditis{this, "Pericarditis"};
  DateField FechaPericarditis{this, "FechaPericarditis"};
  Byte HipertrofiaVI{this, "HipertrofiaVI"};
  DateField FechaHipertrofiaVI{this, "FechaHipertrofiaVI"};
  Byte HipertrofiaRXTorax{this, "HipertrofiaRXTorax"};  // check
  Byte HipertrofiaECG{this, "HipertrofiaECG"};          // check
  Byte HipertrofiaECO{this, "HipertrofiaECO"};          // check
  Byte Asma{this, "Asma"};
  DateField FechaAsma{this, "FechaAsma"};
  Byte EPOC{this, "EPOC"};
  DateField FechaEPOC{this, "FechaEPOC"};

  // Diabetes
  Short EdadDiabetes{this, "EdadDiabetes"};
  Byte Hipoglucemiantes{this, "Hipoglucemiantes"};
  DateField FechaHipoglucemiantes{this, "FechaHipoglucemiantes"};
  Byte Insulina{this, "Insulina"};
  DateField FechaInsulina{this, "FechaInsulina"};
  Byte Retinopatia{this, "Retinopatia"};
  DateField FechaRetinopatia{this, "FechaRetinopatia"};
  Byte HipotensionOrtostatica{this, "HipotensionOrtostatica"};
  DateField FechaHipotensionOrtostatica{this, "FechaHipotensionOrtostatica"};
  Byte Gastroparesis{this, "Gastroparesis"};
  DateField FechaGastroparesis{this, "FechaGastroparesis"};
  Byte Cistopatia{this, "Cistopatia"};
  DateField FechaCistopatia{this, "FechaCistopatia"};
  Byte DiarreaConstipacion{this, "DiarreaConstipacion"};
  DateField FechaDiarreaConstipacion{this, "FechaDiarreaConstipacion"};

  // Nerves and vessels
  Byte NeuropatiaPeriferica{this, "NeuropatiaPeriferica"};
  DateField FechaNeuropatiaPeriferica{this, "FechaNeuropatiaPeriferica"};
  Byte EnfermedadCerebrovascular{this, "EnfermedadCerebrovascular"};
  DateField FechaEnfermedadCerebrovascular{this, "FechaEnfermedadCerebrovascular"};
  Byte EnfermedadDegenerativaCentral{this, "EnfermedadDegenerativaCentral"};
  DateField FechaEnfermedadDegenerativaCentral{this, "FechaEnfermedadDegenerativaCentral"};
  Byte Coma{this, "Coma"};
  DateField FechaComa{this, "FechaComa"};
  Byte DeterioroEncefalico{this, "DeterioroEncefalico"};
  DateField FechaDeterioroEncefalico{this, "FechaDeterioroEncefalico"};
  Byte DeficitPulsoSinAmputacion{this, "DeficitPulsoSinAmputacion"};
  DateField FechaDeficitPulsoSinAmputacion{this, "FechaDeficitPulsoSinAmputacion"};
  Byte DeficitPulsoConAmputacion{this, "DeficitPulsoConAmputacion"};
  DateField FechaDeficitPulsoConAmputacion{this, "FechaDeficitPulsoConAmputacion"};

  // Infections and others
  Byte Tuberculosis{this, "Tuberculosis"};
  DateField FechaTuberculosis{this, "FechaTuberculosis"};
  Byte TuberculosisActiva{this, "TuberculosisActiva"};  // 1 active, 2 past
  Byte HIV{this, "HIV"};
  DateField FechaHIV{this, "FechaHIV"};
  Byte Chagas{this, "Chagas"};
  DateField FechaChagas{this, "FechaChagas"};
  Byte Paraproteinemia{this, "Paraproteinemia"};
  DateField FechaParaproteinemia{this, "FechaParaproteinemia"};
  Byte Neoplasia{this, "Neoplasia"};
  DateField FechaNeoplasia{this, "FechaNeoplasia"};
  Text<50> CualNeoplasia{this, "CualNeoplasia"};
  Byte Tabaquismo{this, "Tabaquismo"};
  DateField FechaTabaquismo{this, "FechaTabaquismo"};

  // Functional capacity, 1 to 5
  Byte CapacidadMayores{this, "CapacidadMayores"};  // aged 16 or more
  Byte CapacidadMenores{this, "CapacidadMenores"};

  // Vascular access and infection risk
  Byte AccesoVascular{this, "AccesoVascular"};  // 0 none, 1 transitory, 2 definitive
  // 1 fistula, 2 prosthesis, 3 permanent catheter, 4 curved and 5 straight peritoneal catheter
  Byte AccesoVascularDefinitivo{this, "AccesoVascularDefinitivo"};
  Short CantidadAccesosVasculares{this, "CantidadAccesosVasculares"};
  Byte Transfusiones{this, "Transfusiones"};
  Byte Cirugias{this, "Cirugias"};
  Byte VacunacionHepatitisB{this, "VacunacionHepatitisB"};
  Byte DosisHepatitisB{this, "DosisHepatitisB"};  // 1 complete, 2 incomplete
  Short NroCateteres{this, "NroCateteres"};
  Short NroPeritonitisAnio{this, "NroPeritonitisAnio"};
  Short NroPeritonitisMes{this, "NroPeritonitisMes"};
  Short DiasInternacionMes{this, "DiasInternacionMes"};
  Short DiasInternacionAnio{this, "DiasInternacionAnio"};

  // Sworn statement and the rest
  DateField FechaDeclaracionJurada{this, "FechaDeclaracionJurada"};
  Long MedicoRenal{this, "MedicoRenal"};  // a Profesionales code
  Short Provincia{this, "Provincia"};
  Numeric<7, 2> MotivoNoIncucai{this, "MotivoNoIncucai"};  // a MotivosNoIncucai code
  Text<100> OTROTEXTO1{this, "OTROTEXTO1"};                // path of the photo
  Text<100> NroExpediente{this, "NroExpediente"};
  Text<100> Email{this, "Email"};

  PatientLink patient{CodigoMutual, NroAfiliado, Letra, CodigoCentro};
};
/// A copy of each patient as first entered.
struct DRIRecord : PatientFields {
  // Its patient's copy is found without reading every other one.
  Key ByPatient{this, "ByPatient", {CodigoMutual, NroAfiliado, Letra, CodigoCentro}};
};
extern DRIRecord DRICopy;
extern DataFile DRIFile;

/// Patients, one record per patient and centre.
struct PacientesRecord : PatientFields {
  UniqueKey KeyMutualAfi{this, "KeyMutualAfi", {CodigoMutual, NroAfiliado, Letra, CodigoCentro}};
  UniqueKey KeyMutualCuilCentro{this, "KeyMutualCuilCentro", {CodigoMutual, CUIL, CodigoCentro}};
  Key KeyNombre{this, "KeyNombre", {NOMBRE}};
  Key KeyCodigoCentro{this, "KeyCodigoCentro", {CodigoCentro}};

  // The patient list's filters and orders, always within one centre.
  Key ByCentreAndName{this, "ByCentreAndName", {CodigoCentro, NOMBRE}};
  Key ByCentreAndState{this, "ByCentreAndState", {CodigoCentro, Estado}};
  Key ByCentreStateAndName{this, "ByCentreStateAndName", {CodigoCentro, Estado, NOMBRE}};
  Key ByCentreAndCoverage{this, "ByCentreAndCoverage", {CodigoCentro, CodigoMutual}};
  Key ByCentreCoverageAndName{this, "ByCentreCoverageAndName", {CodigoCentro, CodigoMutual, NOMBRE}};
  Key ByCentreAndType{this, "ByCentreAndType", {CodigoCentro, Tipo}};
  Key ByCentreTypeAndName{this, "ByCentreTypeAndName", {CodigoCentro, Tipo, NOMBRE}};
  Key ByCentreAndAffiliate{this, "ByCentreAndAffiliate", {CodigoCentro, NroAfiliado}};
  Key ByCuil{this, "ByCuil", {CUIL}};  // the search for a repeated CUIL spans all centres
  Key ByType{this, "ByType", {Tipo}};  // the patients in transit, in every centre
};
extern PacientesRecord PAC;
extern DataFile Pacientes;
extern PacientesRecord APA;
extern DataFile AliasPacientes;

/// One of the nine serology results. The table keeps them in the order in which the patient form shows them, the DRI
/// prints them and the registry's export numbers them.
struct SerologyTest {
  Byte PatientFields::*result;
  const char* formCaption;
  const char* driCaption;

  Byte& of(PatientFields& patient) const { return patient.*result; }
  const Byte& of(const PatientFields& patient) const { return patient.*result; }
};
const std::vector<SerologyTest>& serologyTests();
/// Whether every result is given, as positive, negative or unknown.
bool serologyComplete(const PatientFields& patient);

}  // namespace cuvela
