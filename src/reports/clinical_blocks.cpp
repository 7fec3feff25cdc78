/*
 * Builds the printed blocks of the clinical reports and runs the reports made of them. For each
 * row, runClinicalReport loads what the report needs, renews the heading, and adds the centre's
 * block, the patient's block and the report's own body. The blocks take much of their text from
 * the shared record buffers, such as PAC, MUT and CEN, so these must be loaded before a block is
 * built. Within a block, a running y grows by the height of what was just printed, so the order of
 * the calls is the order on paper.
 */
#include "reports/clinical_blocks.h"

#include <cmath>

#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "reports/form_bands.h"
#include "reports/report_frame.h"
#include "runtime/report/press.h"
#include "runtime/values/clock.h"
#include "runtime/values/strings.h"
#include "shared/places.h"

namespace cuvela {
namespace {

// Returns a string of its own, so the text survives a later read into the same record buffer.
std::string cut(std::string_view text, int size) { return std::string{left(clip(text), size)}; }

/// A block's title; returns the y under it.
double blockTitle(Band& band, double y, std::string_view title, const BlockLook& look) {
  band.text(formLeft + 2, y, formWidth - 4, title, look.title);
  return y + press().lineHeight(look.title) + 0.5;
}

/// Rules the block off under what ends at `bottom`, and leaves room after it.
void closeBlock(Band& band, double bottom) {
  band.rule(formLeft, bottom + 0.5, formRight, bottom + 0.5, 0.3);
  band.reserve(bottom + 3);
}

/// The centre's name, with "Centro" over it, before it or not at all; returns the y under it.
double centreName(Band& band, double y, const BlockLook& look) {
  const std::string name = cut(CEN.NOMBREEST.text(), 60);
  // Three of the cases return by themselves. Title leaves the switch for the code below it, which
  // prints the caption and the name side by side in separate fonts.
  switch (look.centre) {
    case BlockLook::Centre::Label: return y + cells(band, y, {{"Centro:", name}}, look.centreName);
    case BlockLook::Centre::None: return y + cells(band, y, {{"", name}}, look.centreName);
    case BlockLook::Centre::TitleAbove:
      band.text(formLeft, y, formWidth, "Centro", look.title, Align::Centre);
      y += press().lineHeight(look.title);
      band.text(formLeft, y, formWidth, name, look.centreName, Align::Centre);
      return y + press().lineHeight(look.centreName) + 1;
    case BlockLook::Centre::Title: break;
  }
  // The caption is measured in its own font, and the name gets what is left of the line, up to 2
  // short of the right edge.
  const double x = formLeft + 2, captionWidth = press().widthOf("Centro:", look.title) + 1.5;
  band.text(x, y, captionWidth, "Centro:", look.title);
  band.text(x + captionWidth, y, formRight - 2 - x - captionWidth, name, look.centreName);
  // The two fonts may differ in height, so the taller one decides where the next line starts.
  return y + std::max(press().lineHeight(look.title), press().lineHeight(look.centreName)) + 1;
}

}  // namespace

// A patient is identified by all four parts together; with one left out, the filter could match
// more than one record.
Filter patientIs(const PatientKey& patient) {
  return is(PAC.CodigoMutual, patient.coverage) && is(PAC.NroAfiliado, patient.affiliate) &&
         is(PAC.Letra, patient.letter) && is(PAC.CodigoCentro, patient.centre);
}

// The key's leading parts must be coverage, affiliate, letter and centre, in that order, to pair
// with the patient's fields.
Join joinToPatient(DataFile& file, const Key& key) {
  return {file, key, {PAC.CodigoMutual, PAC.NroAfiliado, PAC.Letra, PAC.CodigoCentro}};
}

// The caller's joins stay in front, and the coverage and the centre are added after them. Those
// two fill MUT and CEN, from which the centre's and the patient's blocks print.
Query patientView(const PatientKey& patient, std::vector<Join> joined, Memos memos) {
  joined.emplace_back(Mutuales, MUT.KeyCodigoMutual, FieldList{PAC.CodigoMutual});
  joined.emplace_back(Centros, CEN.KeyCodigo, FieldList{PAC.CodigoCentro});
  return {.order = PAC.KeyMutualAfi, .where = patientIs(patient), .joins = std::move(joined), .memos = memos};
}

Band headingBand(const ClinicalHeading& heading, int page) {
  const HeadingLook& look = heading.look;
  Band band;
  const std::string number = padLeft(std::to_string(page), 2, '0');
  if (look.pageBesideConductor) {
    // Kept clear of the page number, and still centred on the sheet.
    constexpr double pageWidth = 26;
    band.text(formLeft + pageWidth, 0, formWidth - 2 * pageWidth, heading.conductor, look.conductorFont, Align::Centre);
    band.field(formRight - pageWidth, 1, pageWidth, "Pag.Nro:", number);
  } else {
    band.text(formLeft, 0, formWidth, heading.conductor, look.conductorFont, Align::Centre);
  }
  if (look.ruleUnderConductor) band.rule(formLeft, 7, formRight, 7, 0.4);
  constexpr Font title{.family = "Arial", .points = 10, .bold = true, .underline = true};
  band.text(formLeft, 8.5, 95, heading.title, title);
  if (!heading.numberCaption.empty()) band.field(formLeft + 96, 9, 30, heading.numberCaption, heading.number);
  // The date takes the page number's place at the right when that is up beside the conductor.
  band.field(formLeft + (look.pageBesideConductor ? 150 : 127), 9, 36, "Impreso:", dateText(heading.printed.number()));
  if (!look.pageBesideConductor) band.field(formLeft + 160, 9, 26, "Pag.Nro:", number);
  band.rule(formLeft, 15, formRight, 15, 0.4);
  // The height reached depends on the look and the fonts, so the gap is added to it and not to a
  // fixed y.
  band.reserve(band.height() + 2);
  return band;
}

// CEN must already hold the centre. Without a conductor's record there is no value, and
// runClinicalReport then prints the heading without that name.
std::optional<std::string> conductorOfCentre() {
  Conductores.clear();
  CON.CODIGO = CEN.Conductor;
  if (!foundForReport(Conductores.get(CON.KeyCodigo), Conductores)) return std::nullopt;
  return cut(CON.DESCRIPCION.text(), 100);
}

// The locality has to be read first, because it fills CIU.CodProvincia, which the province is
// looked up by. If the first read finds nothing, the second isn't tried.
std::optional<CentrePlace> centrePlace() {
  if (!foundForReport(readLocality(CEN.OrdenCodPostal, CEN.CodPostal), Ciudad) ||
      !foundForReport(readProvince(CIU.CodProvincia), Provincias)) {
    return std::nullopt;
  }
  return CentrePlace{std::string{clip(CIU.LOCALIDAD.text())}, std::string{clip(PRO.Provincia.text())}};
}

void getOrClear(DataFile& file, const Key& key) {
  // The caller has put the code it looks for into the buffer. Clearing after an unsuccessful read
  // removes that too, so no half-filled record gets printed.
  if (!foundForReport(file.get(key, Memos::Skip), file)) file.clear();
}

// Loads MUT and CEN by their codes. A code without a record leaves its buffer empty, and the
// blocks then print blanks.
void readCoverageAndCentre(int coverage, int centre) {
  Mutuales.clear();
  MUT.CODIGO = coverage;
  getOrClear(Mutuales, MUT.KeyCodigoMutual);
  Centros.clear();
  CEN.CodigoCentro = centre;
  getOrClear(Centros, CEN.KeyCodigo);
}

CentreLines centreLines() {
  CentreLines lines;
  std::string address{clip(CEN.Direccion.text())};
  // Floor and flat are added only when they aren't zero: floor 2 with flat 0 adds " Piso:2" and
  // nothing more.
  if (numberNotZero(CEN.Piso.text())) address += concat(" Piso:", CEN.Piso);
  if (numberNotZero(CEN.Depto.text())) address += concat(" Depto:", CEN.Depto);
  lines.address = cut(address, 80);
  lines.telephone = cut(CEN.Telefonos.text(), 80);
  // If the locality or its province can't be read, this line stays empty while the address and
  // telephone still print. Otherwise it has the form "code-locality (province)".
  if (const auto place = centrePlace()) {
    lines.locality = cut(concat(CEN.CodPostal, "-", place->locality, " (", place->province, ")"), 70);
  }
  return lines;
}

// Only the address, locality and telephone come from `lines`. The name, the numbers and the mail
// are read from CEN here, so it must still hold the same centre.
Band centreBand(const CentreLines& lines, const BlockLook& look) {
  Band band;
  double y = centreName(band, 0, look);
  y += cells(band, y,
             {{"Nro. de Cuenta:", formatted(CEN.CodigoCentro.value(), "n_5b"), 44},
              {"Nro. INCUCAI:", formatted(CEN.NroINCUCAI.value(), "n_10"), 48},
              {"Nro.CUIT:", cuitText(CEN.CUIT), 52},
              {"Nro.SAN:", formatted(CEN.NroSAN.value(), "n_5b")}},
             look.label);
  y += cells(band, y, {{"Dirección:", lines.address}}, look.label);
  y += cells(band, y, {{"Localidad:", lines.locality}}, look.label);
  y += cells(band, y, {{"Teléfono:", lines.telephone}}, look.label);
  y += cells(band, y, {{"Mail:", std::string{CEN.Email.text()}}}, look.label);
  closeBlock(band, y);
  return band;
}

ProfessionalLines professional(std::int64_t code) {
  Profesionales.clear();
  PRO1.CodigoInterno = code;
  // An unknown professional gives empty lines, so the block still prints, with its captions and no
  // data.
  if (!foundForReport(Profesionales.get(PRO1.KeyCodigoInterno), Profesionales)) return {};
  // The values match the choices on the professionals' form: 1 is provincial, 2 is national. With
  // another value the licence number prints without a kind before it.
  const char* kind = PRO1.TipoMatricula == 1   ? "Matrícula Provincial"
                     : PRO1.TipoMatricula == 2 ? "Matrícula Nacional"
                                               : "";
  return {.name = cut(PRO1.Nombre.text(), 50),
          .document = cut(concat("Documento Tipo: ", clip(PRO1.TipoDoc.text()), "    Nro.: ", PRO1.NroDoc), 50),
          .licence = cut(concat(kind, "   Nro.: ", clip(PRO1.Matricula.text())), 50)};
}

std::string sexText(int sex) { return sex == 1 ? "Masculino" : sex == 2 ? "Femenino" : ""; }

std::string ageText(Date birth) {
  // A date whose number is 0 is one that was not filled in.
  if (birth.number() == 0) return "";
  const Age age = cuvela::age(birth, today());
  // A patient born today, or on a later day, has no age to print yet.
  if (age.count == 0) return "";
  // A count of 5 in months gives "5 Meses"; a unit that is neither days nor months is printed as
  // years.
  const char* unit = age.unit == Age::Unit::Days ? "Días" : age.unit == Age::Unit::Months ? "Meses" : "Años";
  return concat(age.count, " ", unit);
}

std::string affiliateText(const Value& number, const Picture& picture) { return formatted(number, picture); }

// Prints from PAC and MUT, which must hold the patient and the coverage. The caller picks the
// affiliate number's picture because it depends on the report and the type of billing.
Band patientBand(const Picture& affiliate, const BlockLook& look) {
  Band band;
  double y = blockTitle(band, 0, "Datos del Paciente", look);
  y += cells(band, y, {{"Apellido y Nombre:", std::string{PAC.NOMBRE.text()}}}, look.label);
  y += cells(band, y,
             {{"Fecha de Nacimiento:", dateText(PAC.FechaNacimiento.value()), 60},
              {"Edad:", ageText(PAC.FechaNacimiento), 40},
              {"Sexo:", sexText(PAC.Sexo)}},
             look.label);
  y += cells(band, y,
             {{"Obra Social:", std::string{MUT.NOMBRE.text()}, 118},
              {"Nro. Afiliado:", affiliateText(PAC.NroAfiliado.value(), affiliate)}},
             look.label);
  closeBlock(band, y);
  return band;
}

Band professionalBand(const ProfessionalLines& lines, std::string_view title, const BlockLook& look) {
  Band band;
  double y = blockTitle(band, 0, title, look);
  y += cells(band, y, {{"Apellido y Nombre:", lines.name}}, look.label.asBold(look.boldProfessionalName));
  y += cells(band, y, {{"", lines.document, 92}, {"", lines.licence}}, look.label);
  closeBlock(band, y);
  return band;
}

// Looks the person up for the current centre in GLO.Cuenta, not for the one in CEN. No value comes
// back when there is no record or when its switch for printing is off, and the caller then leaves
// the signature out.
std::optional<Signatory> signatory() {
  Parametros.clear();
  PAR.Codigo = 1;
  PAR.CodigoCentro = GLO.Cuenta;
  if (!foundForReport(Parametros.get(PAR.KeyCodigo), Parametros) || PAR.ImprimeResponsable != 1) return std::nullopt;
  // The licence is rounded to a whole number so that no decimals print: 1234 gives "M.P.: 1234".
  return Signatory{.picture = std::string{clip(PAR.ArchivoImagen.text())},
                   .name = std::string{PAR.Responsable.text()},
                   .licence = concat("M.P.: ", static_cast<std::int64_t>(std::llround(PAR.Matricula)))};
}

Band signatoryBand(const Signatory& signatory) {
  // The height is set beforehand: the picture runs from 2 to 30, which leaves 4 beneath it.
  Band band{34};
  band.picture({formLeft, 2, 60, 28}, signatory.picture);
  const double x = formLeft + 100;
  band.text(x, 12, formRight - x, signatory.name, formFont.asBold(), Align::Centre);
  band.text(x, 12 + press().lineHeight(formFont) + 0.5, formRight - x, signatory.licence, formFont, Align::Centre);
  return band;
}

}  // namespace cuvela

#include "reports/report_frame.h"

namespace cuvela {

void runClinicalReport(const ClinicalReport& report, bool preview) {
  ClinicalHeading heading{
      .look = report.heading, .title = report.title, .numberCaption = report.numberCaption, .printed = today()};
  // Filled at the first row, because CEN isn't loaded before then, and reused for the later ones,
  // which saves reading the locality again. The affiliate's picture is settled at the same moment,
  // so the rows of one report must share their centre and coverage.
  std::optional<CentreLines> centre;
  Picture affiliate = dashedAffiliate;
  // The heading and the centre's block read these.
  FileList files = report.files;
  files.insert(files.end(), {Ciudad, Conductores, Provincias});
  runReport({.title = report.title,
             .files = files,
             .primary = report.primary,
             .query = report.query,
             .printRow =
                 [&](Paper& paper) {
                   // Has to come first: the heading and the blocks below print from the buffers
                   // this may load.
                   if (report.readRow) report.readRow();
                   // Nothing of one row may print on another's.
                   heading.conductor = conductorOfCentre().value_or("");
                   // Set anew for each row, empty when the report gives no number, so that a
                   // former row's number doesn't stay in the heading.
                   heading.number = report.number ? report.number() : "";
                   if (!centre) {
                     centre = centreLines();
                     // The dashed picture stays unless the report supplies another and the
                     // coverage is billed under neither PamiPnc nor Nine.
                     if (!report.undashedAffiliate.empty() &&
                         !oneOf(MUT.TipoFacturacion, BillingType::PamiPnc, BillingType::Nine)) {
                       affiliate = report.undashedAffiliate;
                     }
                   }
                   paper.add(centreBand(*centre, report.look));
                   paper.add(patientBand(affiliate, report.look));
                   report.body(paper);
                 },
             .subject = [&] { return patientSubject(heading.printed); },
             .header = [&](int page) { return headingBand(heading, page); }},
            previewOr(preview));
}

Band historyBand(const BlockLook& look) {
  Band band;
  const double height = cells(band, 0,
                              {{"Historia Clínica nro.:", std::string{HCL.NroHC.text()}, 100},
                               {"Fecha del Informe:", dateText(HCL.FechaInforme.value())}},
                              look.label);
  band.reserve(height + 2);
  return band;
}

// Prints from HCL, which must hold the history: first the professional, then the number and date,
// then the texts in the order given.
void historyBody(Paper& paper, const std::vector<std::string>& texts) {
  paper.add(professionalBand(professional(HCL.CodProfesional)));
  paper.add(historyBand());
  for (const std::string& text : texts) {
    // The texts can be of any length, so they are flowed onto the paper and not put in a band.
    paper.flow(text, formLeft + 2, formWidth - 4, formFont);
    paper.space(3);
  }
  // Without a signatory the report ends after the last text.
  if (const auto person = signatory()) paper.add(signatoryBand(*person));
}

Band reportSectionBand(std::string_view title, const Value& date, const BlockLook& look) {
  Band band;
  band.text(formLeft + 2, 0.8, 60, title, look.reportTitle);
  // Starting 62 before the right edge with a width of 60, the date ends 2 short of it, matching
  // the title's indent of 2 at the left.
  band.field(formRight - 62, 0.8, 60, "Fecha del Informe:", dateText(date), look.label);
  // The height follows the title's font, with 3 left free before the section's text.
  band.reserve(0.8 + press().lineHeight(look.reportTitle) + 3);
  return band;
}

}  // namespace cuvela
