/*
 * Prints the dialysis admission form of one patient, as a preview or on paper. The report first
 * shows reminders of missing data, then runs over the patient joined to ultrasound, laboratory and
 * clinical history. For each row it gathers into an EntryForm what needs a further lookup or a
 * decision, and the three page builders take that form together with the global record buffers.
 * Those buffers are shared state: a lookup overwrites them, so values are copied into the form as
 * soon as they are read.
 */
#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "reports/dri_pages.h"
#include "reports/movements.h"
#include "reports/report_frame.h"
#include "runtime/ui/message.h"
#include "runtime/values/clock.h"
#include "runtime/values/strings.h"
#include "shared/patient_key.h"
#include "shared/places.h"

namespace cuvela {
namespace {

void remind(std::string text) {
  ask({.text = std::move(text), .caption = "ATENCIÓN !!", .sign = Sign::Information, .beeps = true});
}

/// A read that fails reminds of nothing; it ends the report instead.
bool missing(DataFile& file, const Key& key) {
  const Read read = file.get(key, Memos::Skip);
  (void)foundForReport(read, file);
  // The outcome is already held in the local result, so clearing the buffer loses nothing and
  // leaves no record behind from a mere check.
  file.clear();
  return read.missing();
}

/// A PAMI patient who is not acute is reminded of the clinical data still missing; the form prints all the same.
void remindersFor(const PatientKey& patient) {
  if (patient.coverage != coverage::Pami) return;
  // The patient of the key, whoever the caller left in the buffer.
  Pacientes.clear();
  setKey(PAC.patient, patient);
  if (const Read read = Pacientes.get(PAC.KeyMutualAfi, Memos::Skip); read.failed()) {
    (void)foundForReport(read, Pacientes);
    return;
  }
  // The type can be tested only now, since it comes from the record just read.
  if (oneOf(PAC.Tipo, PatientType::Acute, PatientType::AcuteInHospital)) return;
  HClinicas.clear();
  setKey(HCL.patient, patient);
  if (missing(HClinicas, HCL.KeyCodigo)) remind("NO OLVIDE Ingresar la HISTORIA CLÍNICA|del Paciente...gracias");
  PacLab.clear();
  setKey(PAC1.patient, patient);
  // The three conditions are settled before the first message appears. A patient with a laboratory
  // record but an undated, incomplete serology gets two messages.
  const bool noLaboratory = missing(PacLab, PAC1.KeyAfiliadoMutual);
  const bool noSerologyDate = PAC.FechaSerologia.number() == 0;
  const bool incomplete = !serologyComplete(PAC);
  if (noLaboratory) remind("NO OLVIDE CARGAR DATOS DEL LABORATORIO");
  if (noSerologyDate) remind("NO OLVIDE CARGAR FECHA DEL ESTUDIO: SEROLOGIA");
  if (incomplete) remind("NO OLVIDE COMPLETAR LOS RESULTADOS DEL ESTUDIO: SEROLOGIA");
}

/// The registry's code of a readmission reason.
int readmissionCode(int reason) {
  switch (reason) {
    case 7: return 24;
    case 8: return 25;
    case 12: return 43;
    case 13: return 52;
    case 14: return 62;
    // Other reasons give 0, which page 2 prints as an empty box. Reason 12 gives 43, the code its
    // legend explains as an interruption decided by the patient.
    default: return 0;
  }
}

void readRow(EntryForm& form, const PatientKey& patient, bool first) {
  // Nothing of one row may print on another's.
  const bool karnofsky = form.showKarnofsky, lansky = form.showLansky;
  // These are looked up for the first row only, so they have to survive the reset below.
  const std::string locality = form.centreLocality, province = form.centreProvince;
  form = EntryForm{};
  // A capacity of 0 keeps the grade box off the page; the list of grades prints regardless.
  form.showKarnofsky = karnofsky && PAC.CapacidadMayores != 0;
  form.showLansky = lansky && PAC.CapacidadMenores != 0;
  // The joined laboratory record counts only if it carries this patient's key; otherwise page 3
  // leaves its results blank.
  form.laboratory = keyOf(PAC1.patient) == keyOf(PAC.patient);

  if (foundForReport(readProvince(PAC.Provincia), Provincias)) form.province = std::string{clip(PRO.Provincia.text())};
  // The registry's codes start at 0, the patient's at 1; 0 is none.
  if (PAC.Etiologia != 0) form.aetiology = PAC.Etiologia - 1;

  // The movement buffer is consulted only after the lookup succeeds, and an older readmission
  // followed by another movement does not count.
  if (latestMovement(patient, today()) && EGR.TipoMovimiento == MovementKind::Readmission) {
    form.readmission = EGR.FECHAMOVIMIENTO;
    form.readmissionCause = readmissionCode(EGR.MotivoReingreso);
  }
  form.nephrologist = professional(PAC.MedicoRenal);

  MotivosAlta.clear();
  MOT1.CODIGO = PAC.MotivoAlta;
  if (foundForReport(MotivosAlta.get(MOT1.KeyCodigo), MotivosAlta))
    form.admissionType = std::string{left(clip(MOT1.DESCRIPCION.text()), 40)};
  MotivosAlta.clear();

  form.centreLocality = locality;
  form.centreProvince = province;
  if (first) {
    if (const auto place = centrePlace()) {
      form.centreProvince = std::string{left(place->province, 20)};
      form.centreLocality = std::string{left(place->locality, 70)};
    }
  }
  form.responsible = signatory();
}

}  // namespace

void DRI(const PatientKey& patient, bool preview) {
  // Taken once, so that the pages agree on the print date even if the run passes midnight.
  const Date printed = today();
  EntryForm form;
  bool first = true;
  runReport({.title = "Registro de Ingreso a Diálisis (DRI)",
             .files = {Ciudad, Egresos, MotivosAlta, Parametros, Profesionales, Provincias},
             .primary = Pacientes,
             .query = patientView(patient,
                                  {joinToPatient(Ecografia, ECO.KeyCod), joinToPatient(PacLab, PAC1.KeyAfiliadoMutual),
                                   joinToPatient(HClinicas, HCL.KeyCodigo)},
                                  Memos::Skip),
             .prepare = [&] { remindersFor(patient); },
             .printRow =
                 [&](Paper& paper) {
                   // The exchange hands over true for the first row and false from then on.
                   readRow(form, patient, std::exchange(first, false));
                   for (const Band& page : {entryPage1(form), entryPage2(form), entryPage3(form)}) {
                     paper.breakPage();
                     paper.add(page);
                   }
                 },
             .subject = [printed] { return patientSubject(printed); },
             .header = [printed](int page) { return entryHeading(printed, page); }},
            previewOr(preview));
}

}  // namespace cuvela
