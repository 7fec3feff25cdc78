/*
 * Prints the monthly certificate of continued dialysis for one patient. IMPCPD selects the month's
 * record and gives runReport its callbacks: one finds the centre's conductor beforehand, one loads
 * the related records for the row and lays out the certificate, and others build the subject and
 * the page header. They work through the shared record buffers, so readRelated has to run before
 * certificateBand, which reads whatever those buffers hold.
 */
#include <algorithm>

#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/clinical_blocks.h"
#include "reports/form_bands.h"
#include "reports/report_frame.h"
#include "runtime/report/press.h"
#include "runtime/values/clock.h"
#include "runtime/values/strings.h"
#include "shared/patient_key.h"
#include "shared/places.h"

namespace cuvela {
namespace {

constexpr Font bold = formFont.asBold();

std::string nationalityText(int code) {
  switch (code) {
    case 1: return "Argentino";
    case 2: return "Extranjero";
    case 3: return "Argentino por Opción";
    default: return "";
  }
}

std::string dialysisText(int code) { return code == 1 ? "DPCA" : code == 2 ? "Hemodiálisis" : ""; }

/// The records around the month's one, each by its key.
void readRelated() {
  // An absent or unreadable patient leaves an empty buffer, so that nothing of a patient read
  // earlier is printed under this month's record.
  if (!foundForReport(readPatient(keyOf(CPD.patient), Memos::Skip), Pacientes)) Pacientes.clear();
  readCoverageAndCentre(CPD.CodigoMutual, CPD.CodigoCentro);
  // Several localities may share a postal code: the patient's own, else the first of the code, and only one.
  if (!foundForReport(readLocality(CPD.OrdenCodPostal, CPD.CodPostal), Ciudad)) {
    // The failed read may leave anything in the buffer, so it is emptied before the postal code is
    // set as the key of the second search.
    Ciudad.clear();
    CIU.CODPOSTAL = CPD.CodPostal;
    getOrClear(Ciudad, CIU.KeyCodPostal);
  }
  // The province hangs on the locality just read: with no postal code there, the search is skipped
  // and the province is printed blank.
  if (CIU.CODPOSTAL == 0 || !foundForReport(readProvince(CIU.CodProvincia), Provincias)) Provincias.clear();
  Profesionales.clear();
  // The key field must be set after the clearing, which would wipe it, and before the search that
  // uses it.
  PRO1.CodigoInterno = CPD.MedicoRenal;
  getOrClear(Profesionales, PRO1.KeyCodigoInterno);
}

/// A box with its title standing on its top edge, drawn once what it holds is laid out.
void block(Band& band, double top, double bottom, std::string_view title) {
  // The order matters: the frame first, then the small box across its top edge, then the title in
  // it. The small box is 4 mm wider than the title, which starts 2 mm in, leaving 2 mm on either
  // side.
  band.box({formLeft, top, formWidth, bottom - top}, 0.3);
  const double width = press().widthOf(title, bold) + 4;
  band.box({formLeft + 4, top - 2.4, width, 4.8}, 0.3, 0.0001);
  band.text(formLeft + 6, top - 2.2, width - 4, title, bold);
}

/// A one-digit code in its little box, and the legend of the codes after it.
void codeBox(Band& band, double x, double y, const Value& code, std::string_view legend) {
  band.box({x, y, 5, 4.6}, 0.3);
  // A code of 0 means nothing was entered, and leaves the box empty for filling in by hand.
  band.text(x, y + 0.2, 5, code.toInteger() == 0 ? "" : code.toText(), formFont, Align::Centre);
  // The legend starts 7 mm after the box's left edge and ends 2 mm short of the form's right edge:
  // for x = 32, it runs from 39 to 196.
  band.text(x + 7, y + 0.3, formRight - x - 9, legend, formSmall);
}

Band certificateBand(Date printed) {
  Band band{234};
  // Equals the step of the rows made with cells, which return the line height plus 1 and have 0.6
  // added. Rows drawn by hand and rows of cells therefore advance alike; a change to one spacing
  // needs the same change in the other.
  const double line = press().lineHeight(formFont) + 1.6;
  const double x = formLeft + 2;

  double y = 4;
  const double patientTop = y;
  y = patientTop + 3.5;
  // The name, sex, age, marital status and neighbourhood come from the patient's record, the rest
  // of the personal data from the month's or the locality's. If the patient was not found, the
  // month's data are still printed.
  y += cells(band, y, {{"Apellido y Nombre:", std::string{PAC.NOMBRE.text()}}}) + 0.6;
  band.text(x, y, 20, "Tipo Doc: ", bold);
  codeBox(band, x + 18, y - 0.4, CPD.TipoDoc.value(), "1-LE  2-LC  3-CE  4-DNI  5-PAS  6-LM  7-LF");
  // The height returned is dropped, because this cell shares its line with the code box; y moves
  // on once for both.
  cells(band, x + 110, y, {{"Nro.:", std::string{left(CPD.NroDoc.text(), 8)}}});
  y += line;
  y += cells(band, y,
             {{"Nacionalidad:", nationalityText(CPD.Nacionalidad), 70},
              {"Sexo:", sexText(PAC.Sexo), 40},
              {"Fecha Nac.:", dateText(CPD.FechaNacimiento.value())}}) +
       0.6;
  y +=
      cells(band, y, {{"Edad:", ageText(PAC.FechaNacimiento), 40}, {"Ocupación:", std::string{CPD.Ocupacion.text()}}}) +
      0.6;
  band.text(x, y, 25, "Estado Civil:", bold);
  codeBox(band, x + 24, y - 0.4, PAC.EstadoCivil.value(),
          "1-Soltero   2-Casado   3-Viudo   4-Divorciado   5-Separado   6-Concubino");
  y += line;
  y += cells(band, y,
             {{"Dirección:", std::string{CPD.Direccion.text()}, 110}, {"Barrio:", std::string{PAC.Barrio.text()}}}) +
       0.6;
  y += cells(band, y,
             {{"Localidad:", std::string{CIU.LOCALIDAD.text()}, 92},
              {"C.P.:", formatted(CPD.CodPostal.value(), "n_4b"), 24},
              {"Provincia:", std::string{PRO.Provincia.text()}}}) +
       0.6;
  y += cells(band, y,
             {{"Teléfono:", std::string{CPD.Telefono.text()}, 110},
              {"Tipo Diálisis:", dialysisText(CPD.TipoDialisis.code())}}) +
       0.6;
  band.text(x, y, 48, "Situación Lista de Espera:", bold);
  // The radio returns the x where it ends, from which the second option is set 6 mm further on.
  const double after = band.radio(x + 48, y, "Inscripto", CPD.InscriptoTrasplante == 1);
  band.radio(after + 6, y, "No Inscripto", CPD.InscriptoTrasplante == 2);
  y += line;
  y += cells(band, y,
             {{"Fecha Inscripción:", dateText(CPD.FechaInscripcion.value()), 70},
              {"Nro.Inscripción:", std::string{CPD.NroInscripcion.text()}}}) +
       0.6;
  band.text(x, y, 45, "Motivos (No Inscripto):", bold);
  // The reasons take what room they need, and the box grows with them.
  const double reasons = band.paragraph(x + 42, y, formRight - x - 44, CPD.MotivoNoTrasplante.text(), formSmall);
  // Room for two lines is kept even when there are no reasons. With a line of 5 mm, a paragraph of
  // 8 gives a box ending 11 mm under y, and one of 20 gives 21.
  const double patientBottom = y + std::max(reasons, 2 * line) + 1;
  // Drawn after its contents, since its bottom edge depends on the height of the paragraph.
  block(band, patientTop, patientBottom, "PACIENTE");
  y = patientBottom + 6;

  const double institutionTop = y;
  // The number of rows is fixed from here on, so the box can be drawn first: 3.5 mm above the
  // rows, the rows themselves and 1 mm under them. Adding a row means raising the multiplier here
  // and in the y that follows the block.
  block(band, institutionTop, institutionTop + 2 * line + 4.5, "INSTITUCIÓN");
  y = institutionTop + 3.5;
  y += cells(band, y,
             {{"Nombre:", std::string{CEN.NOMBREEST.text()}, 126},
              {"Nro. de Cuenta:", formatted(CPD.CodigoCentro.value(), "n_5")}}) +
       0.6;
  cells(band, y,
        {{"C.U.I.T.: ", cuitText(CEN.CUIT), 70}, {"Región Sanitaria:", std::string{CPD.RegionSanitaria.text()}}});
  // Leaves 5.5 mm under the box, enough for the next title, which stands 2.4 mm above its own
  // frame.
  y = institutionTop + 2 * line + 10;

  const double situationTop = y;
  block(band, situationTop, situationTop + 3 * line + 4.5, "SITUACIÓN ACTUAL DEL PACIENTE");
  y = situationTop + 3.5;
  band.text(x, y, 76, "Continúa en Hemodiálisis en este Centro:", bold);
  band.choice(x + 76, y, "1", CPD.Situacion == 1);
  y += line;
  band.text(x, y, 50, "Movimiento durante el mes:", bold);
  band.radio(x + 50, y, "Ingreso", CPD.TipoMovimiento == 1);
  // The dates are printed whenever the record has them, whichever movement is marked beside them.
  cells(band, x + 90, y,
        {{"Fecha:", dateText(CPD.FechaIngresoCentro.value()), 45},
         {"Re-Ingreso:", dateText(CPD.FechaReingreso.value())}});
  y += line;
  band.radio(x + 50, y, "Egreso-CambioCentro", CPD.TipoMovimiento == 2);
  cells(band, x + 90, y, {{"Fecha:", dateText(CPD.FechaEgreso.value())}});
  y = situationTop + 3 * line + 10;

  const double doctorTop = y;
  block(band, doctorTop, doctorTop + 3 * line + 4.5, "MÉDICO NEFRÓLOGO RESPONSABLE");
  y = doctorTop + 3.5;
  y += cells(band, y, {{"Apellido y Nombre:", std::string{PRO1.Nombre.text()}}}) + 0.6;
  y += cells(band, y,
             {{"Doc. Nro:", std::string{left(PRO1.NroDoc.text(), 8)}, 60},
              {"Tipo Doc.:", std::string{PRO1.TipoDoc.text()}}}) +
       0.6;
  cells(band, y, {{"Matrícula: Nro.:", std::string{PRO1.Matricula.text()}, 80}});
  band.text(x + 90, y, 12, "Tipo:", bold);
  const double national = band.radio(x + 102, y, "Provincial", PRO1.TipoMatricula == 1);
  band.radio(national + 6, y, "Nacional", PRO1.TipoMatricula == 2);
  y = doctorTop + 3 * line + 12;

  band.text(x, y, formWidth - 6,
            "El que suscribe certifica que el paciente cuyos datos se indican, se ha realizado la cantidad de ",
            formFont);
  y += line;
  band.text(x, y, formWidth - 6,
            concat("correspondientes al mes de ", Picture{"d14"}.format(CPD.Periodo.value()),
                   " que fueron autorizadas en la respectiva Orden de Prestación"),
            formFont);
  y += line;
  band.text(formRight - 40, y, 36, concat(formatted(PAC.SESIONES.value(), "n_2b"), " diálisis "), bold, Align::Right);
  // The signature line keeps to 205 mm on a normal page, and moves further down when long reasons
  // have pushed the text past 193.
  y = std::max(y + 12, 205.0);
  band.field(x, y, 70, "Fecha del Informe:", dateText(printed.number()));
  band.rule(formRight - 75, y, formRight - 3, y, 0.3);
  band.text(formRight - 75, y + 1, 72, "Firma y sello del Médico Nefrólogo", formFont.sized(8), Align::Centre);
  return band;
}

}  // namespace

void IMPCPD(const PatientKey& patient, DayNumber period) {
  // Any day of the month will do as the period: the 17th becomes the 1st, which is the value the
  // query compares with CPD.Periodo.
  const Date month = Date{period}.firstOfMonth();
  const Date printed = today();
  std::string conductor;
  // The callbacks hold references to the locals above, so they may be called only while this call
  // is still running.
  runReport(
      {.title = "CONTINUIDAD DE PRÁCTICA DIALÍTICA",
       .files = {Centros, Ciudad, Conductores, Mutuales, Pacientes, Profesionales, Provincias},
       .primary = CPDMov,
       .query = {.order = CPD.KeyUnica, .where = belongsTo(CPD.patient, patient) && is(CPD.Periodo, month.number())},
       .prepare =
           [&] {
             Centros.clear();
             CEN.CodigoCentro = patient.centre;
             // When the centre is not found the conductor stays an empty string, and the header
             // prints without that name.
             if (foundForReport(Centros.get(CEN.KeyCodigo), Centros)) conductor = conductorOfCentre().value_or("");
           },
       .printRow =
           [&](Paper& paper) {
             readRelated();
             paper.add(certificateBand(printed));
           },
       .subject =
           [&] {
             return subjectOf({PAC.NOMBRE.text(), Picture{"d14"}.format(month.number())});
           },
       .header =
           [&](int) {
             Band band{31};
             band.text(formLeft, 0, formWidth, conductor, {.points = 12, .bold = true}, Align::Centre);
             band.box({formLeft + 38, 7, formWidth - 76, 15}, 0.4);
             band.text(formLeft + 40, 8, formWidth - 80, "CONTINUIDAD DE PRÁCTICA DIALÍTICA",
                       {.points = 12, .bold = true}, Align::Centre);
             band.text(formLeft + 52, 14.5, 20, "CPD", {.points = 14, .bold = true, .underline = true});
             band.field(formLeft + 100, 15.5, 40, "Periodo:", Picture{"d14"}.format(month.number()));
             band.field(formLeft, 24.5, formWidth, "Paciente bajo cobertura de :", std::string{MUT.NOMBRE.text()});
             return band;
           },
       .question = "Desea efectuar una vista previa del Reporte ?"},
      Destination::Ask);
}

}  // namespace cuvela
