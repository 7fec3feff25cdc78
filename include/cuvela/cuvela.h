// The procedures of the library. Each one opens its files, shows its window and returns when the window closes.
//
// Lists and forms talk through three shared variables. The caller sets GlobalRequest (1 insert, 2 change, 3 delete,
// 4 select), clears VCRRequest and calls. Afterwards GlobalResponse is 1 (completed, or selected) or 2 (cancelled), and
// a selected record is in its file's record buffer. A form works on the record in that buffer, and leaves in VCRRequest
// the toolbar move, if any, that its list must make before calling it again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cuvela {

/// A date as a count of days; 0 is no date.
using DayNumber = std::int32_t;

/// A coverage by its code in Mutuales. The ones known by their meaning have names in the library; the rest are
/// written `Coverage{5302}`, so that a bare number never stands for one.
enum class Coverage : std::int16_t { None = 0 };

enum class PatientType : std::uint8_t { None = 0, Chronic = 1, InTransit, Acute, AcuteInHospital, ChronicInHospital };

enum class DialysisType : std::uint8_t {
  None = 0,
  Dpca = 1,  // continuous ambulatory peritoneal
  Haemodialysis = 2,
  HaemodialysisAcetate = 3,  // the patient form offers neither this nor Dpi; the registry import brings them
  Dpi = 4,                   // intermittent peritoneal
  Dpa = 5,                   // automated peritoneal
  Haemodiafiltration = 6,
  PeritonealBiocompatible = 7,
  PeritonealPaediatric = 8,
};

/// Whom a billing module is for: the affiliates of a coverage's obligatory or voluntary plan, or either.
enum class ModulePlan : std::uint8_t { None = 0, Obligatory = 1, Voluntary = 2, Either = 3 };

/// Identifies a patient, and every record that belongs to one.
struct PatientKey {
  Coverage coverage = Coverage::None;
  std::int64_t affiliate = 0;
  std::string letter;
  int centre = 0;

  bool operator==(const PatientKey&) const = default;
};

// Help

/// Shows the help topic whose number is in NroAyuda.
void AYUDA();

// Patient registry

/// List of the current centre's patients, from which most other windows open; also a selector.
void PACIENTES();
/// Patient form.
void UPDATEPACIENTES();
/// Form for a patient's address and sessions; it only changes, never inserts or deletes.
void UPDATEDIRPACIENTES();
/// Imports a new patient from the national registry's text export; answers in ResultadoImportacion.
void WINDATOSINICIALES();
/// Asks whether a typed affiliate number is right; answers in ConfirmaNroAfiliado.
void WINNROAFI(std::string_view affiliateNumber, Coverage coverage);
/// Grades the functional capacity of the patient in the record buffer; an adult is 16 or older.
void WINCAPACIDAD(bool adult);
/// Shows a patient's photo and name.
void WINIMAGENPACIENTE(std::string_view photoPath, std::string_view patientName);
/// Launcher of a patient's clinical records.
void VENTANAVARIOS(const PatientKey& patient);
/// Asks for the billing period of the first-dialysis date; answers in PeriodoPrimeraDialisis.
void WINPER1RADIAL();
/// In how many of the seven clinical and billing files, which must be open, the patient has no record. No window.
int VERIFICAALTA(const PatientKey& patient);

// Centres and reference tables

/// List of the centres; also a selector.
void CENTROS();
/// Centre form.
void UPDATECENTROS();
/// Selector of companies.
void EMPRESAS();
/// List of the affiliate categories of one coverage, or of all for 0; also a selector.
void CATEGORIAS(Coverage coverage = Coverage::None);
/// Affiliate category form.
void UPDATECATEGORIA();
/// List of the coverages' billing values by validity date.
void MUTHISTORICOS();
/// Form for a coverage's billing values over one period.
void UPMUTUALESHIST();
/// List of the billing modules' tariffs; also a selector. The coverage seeds its filter, the patient type does not.
void ABMMODULOS(ModulePlan plan = ModulePlan::None, Coverage coverage = Coverage::None);
/// Billing module form.
void UPDMODULOS();
/// List of PAMI's branch offices; also a selector.
void PAMISUCURSALES();
/// PAMI branch office form.
void UPSUCPAMI();
/// List of PAMI's reasons for issuing a service order; also a selector.
void PAMIMOTEMISION();
/// Form for a reason for issuing a service order.
void UPNOMEOP();
/// List of the practices transmitted to PAMI; also a selector.
void PAMIPRACTICAS();
/// PAMI practice form.
void UPPRACATRANS();

// Clinical records. The forms take a new record's patient from the shared variables that their list sets.

/// A patient's laboratory report; opens straight into its form.
void LABORATORIO(const PatientKey& patient);
/// Laboratory report form.
void UPDATELABORATORIO();
/// A patient's socio-labour survey; opens straight into its form.
void RELEVAMIENTO(const PatientKey& patient);
/// Socio-labour survey form.
void UPDATERELEVAMIENTOS();
/// A patient's clinical history; opens straight into its form.
void WINHC(const PatientKey& patient);
/// Clinical history form, with its fifteen pages.
void UPDATEHC();
/// A patient's psychological report; opens straight into its form.
void INFORMEPSICOLOGICO(const PatientKey& patient);
/// Psychological report form.
void UPDATEINFPSICOLOGICO();
/// A patient's environmental (social) report; opens straight into its form.
void INFORMEAMBIENTAL(const PatientKey& patient);
/// Environmental report form.
void UPDATEINFAMBIENTAL();
/// A patient's renal ultrasound report; opens straight into its form.
void BROWSEECORENAL(const PatientKey& patient);
/// Renal ultrasound form.
void UPDATEECORENAL();
/// List of a patient's monthly continuity-of-dialysis records.
void BROWSECPD(const PatientKey& patient);
/// Monthly continuity form; it refuses an insert.
void FORMCPD();

// Discharges and transit

/// List of a patient's discharges and readmissions; the state is 1 (active) or 2 (discharged).
void EGRESOS(const PatientKey& patient, int patientState);
/// Discharge and readmission form, which also applies the movement to the patient.
void UPDATEEGRESOS();
/// Explains how an affiliate number is formed; closes by itself.
void WINAYUDA();
/// Explains the change of coverage; closes by itself.
void WINAYUDACOBER();
/// Explains the sessions billed in the period of a discharge; closes by itself.
void WINAYUDASESION();
/// Notice on a discharge by change of modality; closes by itself.
void WIN9_10();
/// List of the transit orders, with the end-of-transit batch.
void BROWSEOPT();
/// Transit order form.
void UPDATEOPT();
/// Prints a transit order.
void OPTRANSITO(int orderNumber);

// Special billing

/// List of a patient's special billing parameters; expects the patient in the record buffer.
void FACTESPECIAL(const PatientKey& patient, int prescribedSessions, DialysisType dialysisType);
/// Special billing form, laid out by the coverage's billing type.
void UPDMODESPCIAL();
/// Edits the ambulance amounts of the special billing record in the record buffer.
void WINMONTOSAMBULANCIA();
/// List of a patient's validation codes for a month, which it asks for first.
void BROWSESVIS(const PatientKey& patient);
/// Asks for the validation month; leaves its first day, or 0 when cancelled, in the shared validation month.
void WINPERIODOSVI();
/// Validation codes form.
void UPSVISTRADITUM();
/// Exports the current centre's patients of coverage 27, with their surveys, for the association.
void WINEXPORESPECIAL();

// Service orders and registers

/// List of a patient's PAMI service orders.
void PAMIOPPACIENTES(const PatientKey& patient, DialysisType dialysisType, PatientType patientType);
/// PAMI service order form.
void UPPAUTPOROP();
/// Reminds the user to activate the orders received from PAMI.
void WINNOOLVIDAR();
/// Register of acute patients.
void PACIENTESAGUDOS();
/// Acute patient form.
void UPPTESAGUDOS();
/// Register of IOSFA consultations.
void CONSULTASIOSFA();
/// IOSFA consultation form.
void UPCONSULTASIOSFA();

// Printed forms. Those without a preview parameter ask the user whether to preview or to print.

/// A patient's print menu; the period is that of the continuity certificate, the current month for 0.
void MENUIMP(const PatientKey& patient, DayNumber period, int patientState);
/// Prints the national registry's entry form.
void DRI(const PatientKey& patient, bool preview);
/// Prints the exit and modality-change form: of the latest discharge (mode 1) or of the given movement (mode 2).
void DEM(const PatientKey& patient, int mode, int dischargeReason, DayNumber movementDate);
/// Prints the socio-labour report.
void RCP(const PatientKey& patient, bool preview);
/// Prints the clinical history.
void HC(const PatientKey& patient, bool preview);
/// Prints the clinical-history text left in TextoSeleccionadoHC.
void HC_SELEC(const PatientKey& patient, bool preview);
/// Prints the laboratory protocol.
void LAB(const PatientKey& patient, bool preview);
/// Prints the renal ultrasound report.
void ECORENAL(const PatientKey& patient, bool preview);
/// Prints the psychological report.
void REPINFPSICO(const PatientKey& patient, bool preview);
/// Prints the environmental report.
void REPINFAMBIENTAL(const PatientKey& patient, bool preview);
/// Prints the environmental report in its older layout.
void REPINFAMBIENTALOLD(const PatientKey& patient, bool preview);
/// Prints the continuity-of-dialysis certificate; the period is any day of the month to print.
void IMPCPD(const PatientKey& patient, DayNumber period);
/// Prints a centre's data sheet.
void DATOSCENTRO(int centre);

}  // namespace cuvela
