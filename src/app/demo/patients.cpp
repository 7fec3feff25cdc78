/*
 * Fills Pacientes in three passes, each building on the one before. The first adds a record for
 * each row of a fixed list and derives dates, document and address from the row's place in it; the
 * second gives all of them the same plain answers to the form's questions; the third overwrites
 * some of these for completePatient. The keys come from records.h, so that other areas can attach
 * records to the same patients.
 */
#include "app/demo/records.h"
#include "dorvane/comorbidities.h"
#include "shared/cuit.h"
#include "shared/patient_key.h"

namespace cuvela::demo {
namespace {

// The values are stored as they stand in PAC.Sexo, and cuilOf chooses its prefix by them.
enum Sex { Male = 1, Female = 2 };

// The defaults describe an active chronic patient on haemodialysis, so a row states only what
// differs. Rows are filled by position: one that sets the state must also spell out dialysis and
// type.
struct Person {
  PatientKey key;
  const char* name;
  Sex sex;
  int age;
  DialysisType dialysis = DialysisType::Haemodialysis;
  PatientType type = PatientType::Chronic;
  PatientState state = PatientState::Active;
};

// A row's place matters: addPatients counts it, and the affiliate number carries the same count,
// as pami(15) does in the fifteenth row. A row put in the middle would shift the documents and
// dates of those after it and break that match, so new ones belong at the end.
std::vector<Person> people() {
  using enum DialysisType;
  // Follows the pattern of the constants in records.h, where completePatient is number 1: pami(15)
  // gives 99000000001500.
  const auto pami = [](int number, int centre = mainCentre) {
    return PatientKey{coverage::Pami, 99000000000000 + number * 100, "", centre};
  };
  return {
      {completePatient, "APÓCRIFA ANA MARÍA", Female, 67},
      {peritonealPatient, "BOCETO BRUNO", Male, 58, Dpca},
      {transitPatient, "CROQUIS CARMEN", Female, 72, Haemodialysis, PatientType::InTransit},
      {acutePatient, "DEMO DANIEL", Male, 69, Haemodialysis, PatientType::Acute},
      {dischargedPatient, "EJEMPLO ELENA", Female, 61, Haemodialysis, PatientType::Chronic, PatientState::Discharged},
      {deceasedPatient, "FICTICIO FÉLIX", Male, 84, Haemodialysis, PatientType::Chronic, PatientState::Discharged},
      {osecacPatient, "GENÉRICA GLORIA", Female, 45},
      {ministryPatient, "HIPOTÉTICO HUGO", Male, 52},
      {aprossPatient, "IMAGINARIA INÉS", Female, 49},
      {cosppraPatient, "INVENTADO JORGE", Male, 63},
      {incluirSaludPatient, "IRREAL KARINA", Female, 34},
      {parqueSaludPatient, "LEYENDA LUIS", Male, 56},
      {iosfaPatient, "MAQUETA MARTA", Female, 60},
      {otherCentrePatient, "MODELO NÉSTOR", Male, 75},
      {pami(15), "MUESTRA OLGA", Female, 78, Haemodiafiltration},
      {pami(16), "NOVELA PABLO", Male, 70, Dpa},
      {pami(17), "ÑANDÚ DE PRUEBA RITA", Female, 81},
      {pami(18), "PATRÓN RAÚL", Male, 66, Haemodialysis, PatientType::AcuteInHospital},
      {pami(19), "PLANTILLA SOFÍA", Female, 11, PeritonealPaediatric},
      {pami(20), "PROTOTIPO TOMÁS", Male, 73, PeritonealBiocompatible},
      {pami(21), "PRUEBA ÚRSULA", Female, 88},
      {{coverage::Osecac, 99000022, "", mainCentre}, "QUIMERA VÍCTOR", Male, 39, Dpca},
      {{coverage::Apross, 9900000000023, "", mainCentre}, "RELATO WANDA", Female, 57, Dpa},
      {{coverage::Apross, 9900000000024, "", mainCentre},
       "SIMULADO XAVIER",
       Male,
       28,
       Haemodialysis,
       PatientType::Acute},
      {{coverage::Iosfa, 99000025, "", mainCentre},
       "SUPUESTA YOLANDA",
       Female,
       64,
       Haemodialysis,
       PatientType::InTransit},
      {{coverage::IncluirSalud, 99000026, "", mainCentre}, "TEÓRICO ZENÓN", Male, 41},
      {pami(27, otherCentre), "UTOPÍA ALICIA", Female, 77},
      {pami(28, otherCentre), "VIRTUAL BENITO", Male, 68, Dpca},
      {{coverage::Osecac, 99000029, "", otherCentre}, "VIRTUAL CELIA", Female, 50},
      {{coverage::Apross, 9900000000030, "", otherCentre}, "ZAGUÁN DE PRUEBA DARÍO", Male, 59},
  };
}

/// A number for which no check digit exists takes the prefix 23, as real ones do.
std::string cuilOf(Sex sex, int document) {
  // Tries the check digits 0 to 9 after the prefix for the sex, then again after 23, until
  // faultOfCuit accepts one. For a woman with document 99000001, attempt 3 tries 27990000013 and
  // attempt 13 tries 23990000013. No count ends the loop, so the document must be one that can
  // pass: concat does not pad it, and addPerson gives it eight digits.
  for (int attempt = 0;; ++attempt) {
    const int prefix = attempt >= 10 ? 23 : sex == Male ? 20 : 27;
    std::string cuil = concat(prefix, document, attempt % 10);
    if (faultOfCuit(cuil) == CuitFault::None) return cuil;
  }
}

void addPerson(const Person& person, int number) {
  const int document = 99'000'000 + number;
  // The birthday must have passed, or PAC.Edad would contradict the date. Person 1, aged 67, is
  // born nine days before the first of this month 67 years ago. The shift must also stay under a
  // year to the end of the month, which holds up to number 37: 333 days and 30 more. Day 1 exists
  // in any month and year, unlike 29 February.
  const Date born = Date{1, today().month(), today().year() - person.age} - number * 9;
  // Spreads the chronic patients out, from 880 days ago for number 1 to 300 for number 30; from
  // number 46 on the date would lie in the future. The other types came 20 days ago.
  const Date admitted = today() - (person.type == PatientType::Chronic ? 900 - number * 20 : 20);
  const bool haemodialysis = oneOf(person.dialysis, DialysisType::Haemodialysis, DialysisType::Haemodiafiltration);
  // Postal code, locality and province follow from this and repeat rows of addPlaces: 5000, VILLA
  // EJEMPLO, 1 or 2000, PUERTO FICTICIO, 2.
  const bool main = person.key.centre == mainCentre;
  add(Pacientes, PAC.patient, person.key,
      {{PAC.NOMBRE, person.name},
       {PAC.Sexo, person.sex},
       {PAC.NroDoc, document},
       {PAC.CUIL, cuilOf(person.sex, document)},
       {PAC.FechaNacimiento, born},
       {PAC.Edad, person.age},
       {PAC.EstadoCivil, person.age < 30 ? 1 : 1 + number % 3},
       {PAC.Direccion, concat("CALLE IMAGINARIA ", number * 100)},
       {PAC.CodPostal, main ? 5000 : 2000},
       {PAC.Localidad, main ? "VILLA EJEMPLO" : "PUERTO FICTICIO"},
       {PAC.Provincia, main ? 1 : 2},
       {PAC.Telefono, concat("555-0", 100 + number)},
       {PAC.Estado, person.state},
       {PAC.Facturar, person.state == PatientState::Active ? 1 : 2},
       {PAC.Tipo, person.type},
       {PAC.TipoDialisis, person.dialysis},
       {PAC.SESIONES, haemodialysis ? 13 : 30},
       {PAC.AccesoVascularDefinitivo, haemodialysis ? 1 : 4},
       {PAC.RegistroNacionalDialisis, 990'000 + number},
       {PAC.Etiologia, 1 + number % 9},
       {PAC.PrimeraDialisis, admitted},
       {PAC.DIALISISCUNO, admitted},
       {PAC.PrimeraDialisisObraSocial, admitted},
       {PAC.FechaDeclaracionJurada, admitted},
       {PAC.FechaSerologia, admitted},
       {person.age < 16 ? PAC.CapacidadMenores : PAC.CapacidadMayores, 1 + number % 3}});
}

/// Everything else that the patient form asks for before it saves.
void answerEveryQuestion() {
  Values answers{{PAC.TipoDoc, 4},        {PAC.Nacionalidad, 1},    {PAC.OrdenCodPostal, 1},        {PAC.MotivoAlta, 4},
                 {PAC.AccesoVascular, 2}, {PAC.MotivoNoIncucai, 1}, {PAC.MedicoRenal, nephrologist}};
  const FieldList denied{
      PAC.InscriptoTrasplante, PAC.MutualSolicitoHC,        PAC.EcografiaRenal, PAC.ConfirmadoBiopsia,
      PAC.AtencionRenalPrevia, PAC.RecibeAntiHipertensivos, PAC.Transfusiones,  PAC.Cirugias,
      PAC.VacunacionHepatitisB};
  for (const Field* question : denied) answers.push_back({*question, answer::No});
  // Read from the shared lists, so that a comorbidity or serology test added there is answered
  // here without a change.
  for (const Comorbidity& each : comorbidities()) answers.push_back({each.answerOf(PAC), answer::No});
  for (const SerologyTest& test : serologyTests()) answers.push_back({test.of(PAC), answer::No});
  // The filter sets no condition, so the answers reach the patients of both centres.
  change(Pacientes, {}, answers);
}

// Counts from the first of the month, as the birth dates in addPerson do, so ages and dates agree:
// the first patient is 67, and her FechaHipertension of yearsAgo(15) fits an EdadHipertension of
// 52.
Date yearsAgo(int years) { return Date{1, today().month(), today().year() - years}; }

void completeFirstPatient() {
  using answer::Yes;
  // Fields not named here keep what the earlier passes wrote. The values have to fit those:
  // FechaInscripcion, 500 days ago, falls after the first dialysis, which addPerson puts 880 days
  // ago for number 1.
  change(Pacientes, belongsTo(PAC.patient, completePatient),
         {{PAC.Barrio, "LA MUESTRA"},
          {PAC.Departamento, 1},
          {PAC.Email, "ana@example.org"},
          {PAC.NroExpediente, "99900010000112345"},
          {PAC.InscriptoTrasplante, Yes},
          {PAC.FechaInscripcion, today() - 500},
          {PAC.NroInscripcion, "99-001"},
          {PAC.MotivoNoIncucai, 50},
          {PAC.MutualSolicitoHC, Yes},
          {PAC.EcografiaRenal, Yes},
          {PAC.Etiologia, 9},
          {PAC.Diagnostico, "Enfermedad renal crónica terminal por nefropatía diabética (caso ficticio)."},
          {PAC.AtencionRenalPrevia, Yes},
          {PAC.TiempoAtencionRenalPrevia, 18},
          {PAC.RecibeAntiHipertensivos, Yes},
          {PAC.Medicacion1, "Enalapril"},
          {PAC.DosisDiaria1, "10 mg"},
          {PAC.Medicacion2, "Amlodipina"},
          {PAC.DosisDiaria2, "5 mg"},
          {PAC.SerologiaAntiHBsAg, 1},
          {PAC.Hipertension, Yes},
          {PAC.EdadHipertension, 52},
          {PAC.FechaHipertension, yearsAgo(15)},
          {PAC.HipertrofiaVI, Yes},
          {PAC.FechaHipertrofiaVI, yearsAgo(5)},
          {PAC.HipertrofiaECO, 1},
          {PAC.EdadDiabetes, 47},
          {PAC.Insulina, Yes},
          {PAC.FechaInsulina, yearsAgo(10)},
          {PAC.Retinopatia, Yes},
          {PAC.FechaRetinopatia, yearsAgo(6)},
          {PAC.Chagas, answer::Unknown},
          {PAC.Cirugias, Yes},
          {PAC.VacunacionHepatitisB, Yes},
          {PAC.DosisHepatitisB, 1},
          {PAC.CantidadAccesosVasculares, 1},
          {PAC.DiasInternacionAnio, 4}});
}

}  // namespace

void addPatients() {
  int number = 0;
  for (const Person& person : people()) addPerson(person, ++number);
  // Must follow the loop, since it alters only records that exist, and precede
  // completeFirstPatient, whose Yes answers it would otherwise turn back to No.
  answerEveryQuestion();
  completeFirstPatient();
}

}  // namespace cuvela::demo
