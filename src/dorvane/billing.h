#pragma once

#include "dorvane/patient_link.h"
#include "runtime/store/data_file.h"

namespace cuvela {

/// What the coverages that bill by distance keep in a special billing record's plan: where the patient lives.
namespace distance {
inline constexpr int Urban = 1;
inline constexpr int InterUrban = 2;  // beyond the coverage's urban radius
}  // namespace distance

/// What the coverages that bill an internment keep there: whether the patient is in hospital.
namespace stay {
inline constexpr int Ambulatory = 1;
inline constexpr int Inpatient = 2;
}  // namespace stay

/// What coverage 41 keeps in a special billing record's transfer type: the kind of the patient's discharge.
namespace discharge {
inline constexpr int Provisional = 1;
inline constexpr int Definitive = 2;
}  // namespace discharge

/// A patient's special billing parameters. Each coverage's layout gives some of the fields a meaning of its own;
/// the names and comments tell the general one.
struct PacModulRecord : PatientChildRecord {
  // Modules and sessions
  Text<2> Modulo{this, "Modulo"};
  // As in Modulos; the coverages that bill by distance or by internment keep here a meaning of their own.
  Coded<ModulePlan> TipoPac{this, "TipoPac"};
  Short SesionesPrescriptas{this, "SesionesPrescriptas"};
  Numeric<9, 2> DatoModulo{this, "DatoModulo"};
  Byte FacturaAdicionales{this, "FacturaAdicionales"};  // check
  Short SesionesAdicionales{this, "SesionesAdicionales"};
  Text<2> ModuloAdicional{this, "ModuloAdicional"};
  Numeric<7, 2> KMS{this, "KMS"};           // one way
  Byte SinDistancia{this, "SinDistancia"};  // check
  Text<2> ModuloSinDistancia{this, "ModuloSinDistancia"};
  Short SesionesSinDistancia{this, "SesionesSinDistancia"};

  // Authorisation
  DateField FechaAutorizada{this, "FechaAutorizada"};
  Long MatriculaEfector{this, "MatriculaEfector"};          // for an internment, the day number of the admission
  Long MatriculaPrescriptor{this, "MatriculaPrescriptor"};  // on one layout, a count of sessions
  Text<60> NroSucursal{this, "NroSucursal"};      // a number kept as text; also the period's total of sessions
  Text<60> NroOrden{this, "NroOrden"};            // a number kept as text; mostly the sessions with transfer
  Text<60> SoloInternado{this, "SoloInternado"};  // check: "1" when ticked

  // Practices
  Byte TratamientoMensual{this, "TratamientoMensual"};    // check
  Byte ColocacionCateter{this, "ColocacionCateter"};      // check
  Byte RetiroCateter{this, "RetiroCateter"};              // check
  Byte RecolocacionCateter{this, "RecolocacionCateter"};  // check
  Byte Transporte{this, "Transporte"};                    // check
  Numeric<9> NroValidacionWeb{this, "NroValidacionWeb"};
  Numeric<9, 2> ImporteAmbulancia{this, "ImporteAmbulancia"};
  Numeric<9, 2> Pediatrico{this, "Pediatrico"};              // check
  Numeric<9, 2> FacturaPorSesion{this, "FacturaPorSesion"};  // check
  Text<50> DiasSesiones{this, "DiasSesiones"};
  Text<50> CodigoAutorizacion{this, "CodigoAutorizacion"};

  // Transfers
  Byte TrasladoAmbulancia{this, "TrasladoAmbulancia"};  // check
  // Coverage 41 keeps here the kind of discharge, and 5001 and 5002 the kind of internment.
  Coded<TransferType> TipoTraslado{this, "TipoTraslado"};
  Byte SubIndiceCobertura{this, "SubIndiceCobertura"};
  Byte FacturaIVA{this, "FacturaIVA"};  // check
  Text<500> MotivoAmbulancia{this, "MotivoAmbulancia"};
  Numeric<9, 2> ValorAmbulancia{this, "ValorAmbulancia"};  // one way
  Text<50> NombreProfesional{this, "NombreProfesional"};

  // Vouchers
  Text<10> Bono1{this, "Bono1"};
  Text<10> Bono2{this, "Bono2"};
  Text<10> Bono3{this, "Bono3"};
  Text<10> BonoCovid{this, "BonoCovid"};
  Text<10> BonoAgudos{this, "BonoAgudos"};
  Byte SesionesBono1{this, "SesionesBono1"};
  Byte SesionesBono2{this, "SesionesBono2"};
  Byte SesionesBono3{this, "SesionesBono3"};
  Byte SesionesBonoCovid{this, "SesionesBonoCovid"};
  Byte SesionesBonoAgudos{this, "SesionesBonoAgudos"};
  DateField FechaBono1{this, "FechaBono1"};
  DateField FechaBono2{this, "FechaBono2"};
  DateField FechaBono3{this, "FechaBono3"};
  DateField FechaBonoCovid{this, "FechaBonoCovid"};
  DateField FechaBonoAgudos{this, "FechaBonoAgudos"};
  TimeField HoraBono1{this, "HoraBono1"};
  TimeField HoraBono2{this, "HoraBono2"};
  TimeField HoraBono3{this, "HoraBono3"};
  TimeField HoraBonoCovid{this, "HoraBonoCovid"};
  TimeField HoraBonoAgudos{this, "HoraBonoAgudos"};
  Numeric<21, 2> ImporteBono1{this, "ImporteBono1"};
  Numeric<21, 2> ImporteBono2{this, "ImporteBono2"};
  Numeric<21, 2> ImporteBono3{this, "ImporteBono3"};
  Numeric<21, 2> ImporteBonoCovid{this, "ImporteBonoCovid"};

  // Missed sessions and the person in charge
  Short SesionesNoRealizadas{this, "SesionesNoRealizadas"};
  Text<1000> CausaNoRealizadas{this, "CausaNoRealizadas"};
  Text<100> PersonaACargo{this, "PersonaACargo"};
  Text<80> DomicilioPersonaACargo{this, "DomicilioPersonaACargo"};
  Text<60> TelefonoPersonaACargo{this, "TelefonoPersonaACargo"};

  // The billed period
  Text<100> CampoPorLasDudas{this, "CampoPorLasDudas"};               // a day number kept as text
  Byte VulnerableGeoReferenciado{this, "VulnerableGeoReferenciado"};  // check
  Byte CateterHemodialisis{this, "CateterHemodialisis"};              // check
  Byte InterrumpioTratamiento{this, "InterrumpioTratamiento"};        // check
  Byte AmbulanciaEnPeriodo{this, "AmbulanciaEnPeriodo"};              // check
  DateField AmbulanciaDesde{this, "AmbulanciaDesde"};
  DateField AmbulanciaHasta{this, "AmbulanciaHasta"};
  Numeric<9, 2> SesionesAmbulancia{this, "SesionesAmbulancia"};
  Numeric<9, 2> SesionesNoAmbulancia{this, "SesionesNoAmbulancia"};
  Numeric<9, 2> CateterDobleLumen{this, "CateterDobleLumen"};             // check
  Repeated<Numeric<21, 2>, 15> MontoAmbulancia{this, "MontoAmbulancia"};  // agreed for each transfer

  UniqueKey KeyMutualAfiCentro{this, "KeyMutualAfiCentro", {CodigoMutual, NroAfiliado, Letra, CodCentro}};
  Key KeyModTipoPac{this, "KeyModTipoPac", {CodigoMutual, Modulo, TipoPac}};
};
extern PacModulRecord PAC3;
extern DataFile PacModul;

/// The web validation numbers that each centre has used, and for whom.
struct CtrlWebRecord : Record {
  Short CodCentro{this, "CodCentro"};
  Numeric<9> NroValidacionWeb{this, "NroValidacionWeb"};
  DateField Periodo{this, "Periodo"};
  Numeric<15> NroAfiliado{this, "NroAfiliado"};
  Name<50> Nombre{this, "Nombre"};

  UniqueKey KeyNro{this, "KeyNro", {CodCentro, NroValidacionWeb}};
};
extern CtrlWebRecord CTR2;
extern DataFile CtrlWeb;

/// A patient's validation codes of one month: a row is two codes, numbers kept as text, and their date.
struct SVITRADITUMRecord : PatientChildRecord {
  DateField Periodo{this, "Periodo"};  // first day of the month
  Repeated<Text<20>, 20> ValidacionDialisis{this, "ValidacionDialisis"};
  Repeated<Text<20>, 20> ValidacionTraslado{this, "ValidacionTraslado"};
  Repeated<DateField, 20> FechaPrestacion{this, "FechaPrestacion"};

  UniqueKey KeyMutualAfiCentro{this, "KeyMutualAfiCentro", {CodigoMutual, NroAfiliado, Letra, CodCentro, Periodo}};
};
extern SVITRADITUMRecord SVI;
extern DataFile SVITRADITUM;

}  // namespace cuvela
