/*
 * Prints the registration sheet of one dialysis centre as a single tall band. DATOSCENTRO runs a
 * report over Centros limited to the given code, with the centre's Conductores record joined, and
 * its row callback adds the band that sheetBand builds. The small text functions read the CEN
 * buffer which the report has filled, and load the locality, province, UGL and dependency into
 * shared file buffers on the way, so they give sense only while a row is being printed. sheetBand
 * passes a running y down the sections, except for the signature, which stands at a fixed height.
 */
#include <algorithm>

#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/association_heading.h"
#include "reports/form_bands.h"
#include "reports/report_frame.h"
#include "runtime/report/press.h"
#include "runtime/values/clock.h"
#include "runtime/values/strings.h"
#include "shared/places.h"

namespace cuvela {
namespace {

// captionedBox both measures and draws its captions in boxCaption, so the gap it leaves in the
// edge follows this font.
constexpr Font label = formFont.sized(8);
constexpr Font boxCaption = label.asBold();

// Starts from the street and adds the door, floor and flat only where numberNotZero accepts their
// text. With street "Mitre", door "120" and nothing else the line is "Mitre - Nro: 120". The cut
// at 80 falls on the end, so a long street costs the flat first.
std::string addressLine() {
  std::string line{clip(CEN.Direccion.text())};
  if (numberNotZero(CEN.NroPuerta.text())) line += concat(" - Nro: ", CEN.NroPuerta);
  if (numberNotZero(CEN.Piso.text())) line += concat("- Piso: ", CEN.Piso);
  if (numberNotZero(CEN.Depto.text())) line += concat(" -Dpto: ", CEN.Depto);
  return std::string{left(line, 80)};
}

// A postal code of 0 returns blank before any file is read. The locality must be read before the
// province, because the province's key comes from the CIU buffer. A missing province only drops
// the brackets: "1900-La Plata(Buenos Aires)" becomes "1900-La Plata".
std::string localityLine() {
  if (CEN.CodPostal == 0 || !foundForReport(readLocality(CEN.OrdenCodPostal, CEN.CodPostal), Ciudad)) return "";
  std::string line = concat(CEN.CodPostal, "-", clip(CIU.LOCALIDAD.text()));
  if (foundForReport(readProvince(CIU.CodProvincia), Provincias)) line += concat("(", clip(PRO.Provincia.text()), ")");
  return std::string{left(line, 80)};
}

// A code that has no record prints blank rather than the bare code. The limit of 30 covers the
// code and the dash as well as the description. The line is already a string of its own when the
// buffer is cleared at the end, so clearing does not touch it.
std::string uglLine() {
  if (clip(CEN.UGL.text()).empty()) return "";
  UGLFile.clear();
  UGL.CODIGO = CEN.UGL;
  if (!foundForReport(UGLFile.get(UGL.KeyCodigo), UGLFile)) return "";
  std::string line = concat(clip(CEN.UGL.text()), " - ", clip(UGL.DESCRIPCION.text()));
  UGLFile.clear();
  return std::string{left(line, 30)};
}

std::string dependencyText() {
  Dependencias.clear();
  DEP.CODIGO = CEN.Dependencia;
  return foundForReport(Dependencias.get(DEP.KeyCodigo), Dependencias) ? std::string{DEP.DEPENDENCIA.text()} : "";
}

// The provincial licence takes the place of the national one when the director has both, since the
// line is assigned again and not extended; with neither it is blank.
std::string directorLicence() {
  std::string line;
  if (numberNotZero(CEN.DirectorMatriculaNacional.text())) {
    line = concat("Matrícula Nacional Nro.: ", CEN.DirectorMatriculaNacional);
  }
  if (numberNotZero(CEN.DirectorMatriculaProvincial.text())) {
    // The Provincias buffer may still hold the centre's own province from localityLine. Clearing
    // it after a failed read keeps that name from being printed as the one that issued the
    // licence.
    if (!foundForReport(readProvince(CEN.DirectorProvincia), Provincias)) Provincias.clear();
    // The licence is trimmed, so that the province's name has its room.
    line = concat("Matrícula Provincial Nro: ", clip(CEN.DirectorMatriculaProvincial.text()),
                  " Expedida por Pcia. de: ", PRO.Provincia);
  }
  return std::string{left(line, 80)};
}

// Exactly 1 ticks the box; 0 or any other number leaves it empty.
bool ticked(const Field& flag) { return flag.value().toDecimal() == Decimal{1}; }

/// A titled box whose caption stands on its top edge.
void captionedBox(Band& band, const Area& area, std::string_view caption) {
  band.box(area, 0.3);
  // The 3 added to the measured width is 1.5 of margin on each side of the caption, whose text
  // starts 1.5 inside the small box drawn next. That box reaches 2.2 above and 2.2 below the top
  // edge, and has to come after the large box and before the text.
  const double width = press().widthOf(caption, boxCaption) + 3;
  band.box({area.x + 3, area.y - 2.2, width, 4.4}, 0.3, 0.0001);
  band.text(area.x + 4.5, area.y - 2, width - 3, caption, boxCaption);
}

// Needs the centre in CEN and its conductor in CON. The cells calls return the height they used,
// which is added to y, so a row can be inserted without moving the later ones by hand, as long as
// the last section still ends above the signature.
Band sheetBand() {
  Band band{239};
  // The row pitch of the lines placed by hand: tick boxes, machines, water treatment and
  // membranes.
  const double line = press().lineHeight(label) + 1.5;
  const double x = formLeft + 2;
  // Draws a section's title and returns the y of its first row, 6 further down.
  const auto title = [&](double y, std::string_view text) {
    band.text(formLeft, y, 80, text, {.points = 10, .bold = true, .underline = true});
    return y + 6;
  };

  double y = title(0, "Datos Generales");
  y += cells(band, y, {{"Establecimiento:", concat(formatted(CEN.CodigoCentro.value(), "n_4"), "  ", CEN.NOMBREEST)}},
             label);
  y += cells(band, y, {{"Direccion:", addressLine()}}, label);
  y += cells(band, y, {{"Localidad:", localityLine()}}, label);
  y += cells(band, y, {{"Partido o Departamento:", std::string{CEN.PartidoDepartamento.text()}}}, label);
  y += cells(band, y, {{"Barrio:", std::string{CEN.Barrio.text()}}}, label);
  y += cells(band, y, {{"Teléfonos:", std::string{CEN.Telefonos.text()}}}, label);
  y += cells(band, y, {{"e-mail:", std::string{CEN.Email.text()}}}, label);
  y += cells(band, y, {{"Empresa Titular:", std::string{CEN.NombreCentro.text()}}}, label);
  y += cells(band, y, {{"Asociación:", std::string{CON.DESCRIPCION.text()}}}, label);
  // A type other than 1 prints "Empresa", an unset 0 included.
  y += cells(band, y,
             {{"Dependencia:", dependencyText(), 110}, {"Tipo:", CEN.TipoCentro == 1 ? "Independiente" : "Empresa"}},
             label);
  y += cells(band, y,
             {{"Nro.CUIT:", cuitText(CEN.CUIT), 50},
              {"Nro. INCUCAI:", formatted(CEN.NroINCUCAI.value(), "n_10"), 45},
              {"Nro. Inscripción en la S.S.S.:", std::string{CEN.NroInscripcionSSS.text()}}},
             label);
  y += cells(band, y, {{"Fecha Vto. S.S.S.:", dateText(CEN.VtoInscripcionSSS.value())}}, label);
  band.rule(formLeft, y + 0.5, formRight, y + 0.5, 0.3);

  y = title(y + 1.5, "Habilitación");
  y += cells(band, y, {{"Habilitación otorgada por:", std::string{CEN.HabilitacionOtorgadaPor.text()}}}, label);
  y += cells(band, y,
             {{"UGL:", uglLine(), 60},
              {"Nro. de Habilitación:", std::string{CEN.NroHabilitacion.text()}, 66},
              {"Fecha de Habilitación:", dateText(CEN.FechaHabilitacion.value())}},
             label);
  band.rule(formLeft, y + 0.5, formRight, y + 0.5, 0.3);

  // The extra 3 makes room for the boxes that stand 3 above this row's own y.
  y = title(y + 1.5, "Prácticas") + 3;
  band.choice(x, y, "Hemodiálisis", ticked(CEN.PracticaHemodialisis), label);
  // The two baths branch off the haemodialysis box.
  const double branch = x + 30;
  // The connector's arms run at y - 1.2 and y + 4.8, each 1.8 below the top of its bath's box at y
  // - 3 and y + 3, and stop 1 short of the boxes. Moving the boxes means moving these four rules
  // too.
  band.rule(branch, y + 1.8, branch + 4, y + 1.8, 0.2);
  band.rule(branch + 4, y - 1.2, branch + 4, y + 4.8, 0.2);
  band.rule(branch + 4, y - 1.2, branch + 7, y - 1.2, 0.2);
  band.rule(branch + 4, y + 4.8, branch + 7, y + 4.8, 0.2);
  band.choice(branch + 8, y - 3, "Baño de Bicarbonato", ticked(CEN.BanioBicarbonato), label);
  band.choice(branch + 8, y + 3, "Baño de Acetato", ticked(CEN.BanioAcetato), label);
  band.choice(x + 100, y - 3, "Hemodiafiltración", ticked(CEN.PracticaHemodiafiltracion), label);
  band.choice(x + 100, y + 3, "DPCA", ticked(CEN.PracticaDPCA), label);
  band.choice(x + 145, y - 3, "Transplantes", ticked(CEN.Trasplantes), label);
  y += 9;
  band.choice(x, y, "Diálisis Adultos", ticked(CEN.DialisisAdultos), label);
  band.choice(x + 50, y, "Diálisis Pediátrica", ticked(CEN.DialisisPediatrica), label);
  y += line + 0.5;
  band.rule(formLeft, y, formRight, y, 0.3);

  y = title(y + 1, "Director");
  y += cells(band, y,
             {{"Apellido:", std::string{CEN.DirectorApellido.text()}, 93},
              {"Nombre:", std::string{CEN.DirectorNombre.text()}}},
             label);
  y += cells(band, y, {{"", directorLicence()}}, label);
  y += cells(band, y, {{"Título de Especialista Habilitante:", std::string{CEN.DirectorTitulo.text()}}}, label);
  y += cells(band, y,
             {{"Entidad que otorga:", std::string{CEN.DirectorEntidad.text()}, 150},
              {"Fecha:", dateText(CEN.DirectorFecha.value())}},
             label);
  band.rule(formLeft, y + 0.5, formRight, y + 0.5, 0.3);

  y = title(y + 1.5, "Datos Técnicos");
  y += 2.5;
  // Holds the common top of the two boxes side by side, while row and water run down their columns
  // separately.
  const double equipment = y;
  const std::pair<const char*, const Field*> machines[] = {
      {"Números de Puestos:", &CEN.NroPuestos},
      {"Nros. de máquinas con preparación central del dializado:", &CEN.MaquinasPreparacionCentral},
      {"Nros. de máq. con proporcionadora indiv. solamente:", &CEN.MaquinasProporcionadora},
      {"Nros. de maq. con prop.ind. y ultrafiltración controlada:", &CEN.MaquinasUltrafiltracion},
      {"Nros. de máquinas con prop.ind.,ultraf.cont, y sodio variable:", &CEN.MaquinasSodioVariable},
      {"Nros. de puestos flotantes:", &CEN.PuestosFlotantes}};
  double row = equipment + 3;
  for (const auto& [caption, field] : machines) {
    band.text(x + 2, row, 86, caption, label);
    band.text(x + 88, row, 10, formatted(field->value(), "n_4b"), label, Align::Right);
    row += line;
  }
  // Drawn after the loop because its height comes from the rows: six of them give 6 * line + 4.
  // The water box beside it takes the same height, so removing machines also shortens the room for
  // its four rows.
  captionedBox(band, {formLeft, equipment, 102, row - equipment + 1}, "Equipamientos");

  const double right = formLeft + 106;
  captionedBox(band, {right, equipment, formRight - right, row - equipment + 1}, "Tratamiento del Agua");
  double water = equipment + 3;
  // The first entry is spelled as a std::pair to give the list its element type. A stored value
  // outside 1 to 3 leaves all three circles empty.
  for (const auto& [caption, value] :
       {std::pair{"Sin tratamiento", 1}, {"Pretratamiento solamente", 2}, {"Pretratamiento + ósmosis", 3}}) {
    band.radio(right + 3, water, caption, CEN.TratamientoAgua == value, label);
    water += line;
  }
  band.text(right + 3, water + 1, 30, "Desmineralizador", boxCaption);
  const double yes = band.radio(right + 32, water + 1, "Si", CEN.Desmineralizador == 1, label);
  band.radio(yes + 5, water + 1, "No", CEN.Desmineralizador == 2, label);
  // The next boxes have captions that rise 2.2 above their top edge, so more than a plain gap is
  // left.
  y = row + 6;

  const double membranes = y;
  double membrane = membranes + 3;
  for (const auto& [caption, field] : {std::pair{"Celulósica:", &CEN.MembranaCelulosica},
                                       {"Semisintética:", &CEN.MembranaSemisintetica},
                                       {"Sintética:", &CEN.MembranaSintetica}}) {
    band.text(x + 2, membrane, 30, caption, label);
    band.text(x + 30, membrane, 10, formatted(field->value(), "n_3b"), label, Align::Right);
    band.text(x + 41, membrane, 5, "%", label);
    membrane += line;
  }
  const double germicides = formLeft + 64;
  band.choice(germicides + 3, membranes + 3, "Formaldheído", ticked(CEN.Formaldehido), label);
  band.choice(germicides + 40, membranes + 3, "Acido Peracético", ticked(CEN.AcidoPeracetico), label);
  band.choice(germicides + 82, membranes + 3, "Otros", ticked(CEN.OtrosGermicidas), label);
  // The paragraph returns its height, which decides the boxes' common bottom: the germicides set
  // it once the text is taller than two membrane rows, and otherwise the membranes do.
  const double detail = band.paragraph(germicides + 3, membranes + 3 + line, formRight - germicides - 6,
                                       left(CEN.DetalleGermicidas.text(), 255), formSmall);
  // Both boxes are as tall as the longer of the two.
  const double bottom = std::max(membrane + 1, membranes + 3 + line + detail + 1);
  captionedBox(band, {formLeft, membranes, 60, bottom - membranes}, "Membranas (Porcentajes)");
  captionedBox(band, {germicides, membranes, formRight - germicides, bottom - membranes}, "Germicidas");
  y = bottom + 5;

  band.text(x, y, 20, "Reuso", boxCaption);
  double across = x + 20;
  for (const auto& [caption, value] :
       {std::pair{"Máquina automática", 1}, {"Otros Procedimientos", 2}, {"No reuso", 3}}) {
    // Each radio returns where its caption ends, and the next one starts 8 beyond that.
    across = band.radio(across, y, caption, CEN.Reuso == value, label) + 8;
  }

  // Fixed, so that the signature does not move with the length of the germicides' text; it must
  // stay inside the band's 239.
  const double foot = 226;
  band.rule(formRight - 80, foot, formRight, foot, 0.3);
  band.text(formRight - 80, foot + 1, 80, "Firma y sello del Médico Nefrólogo responsable", label, Align::Centre);
  return band;
}

}  // namespace

void DATOSCENTRO(int centre) {
  // Taken once and captured by value, so that the heading shows the same date on every page even
  // when printing runs past midnight.
  const Date printed = today();
  runReport(
      {.title = "Registro de Centros",
       .files = {Ciudad, Dependencias, Provincias, UGLFile},
       .primary = Centros,
       .query = {.order = CEN.KeyCodigo,
                 .where = is(CEN.CodigoCentro, centre),
                 .joins = {Join{Conductores, CON.KeyCodigo, {CEN.Conductor}}}},
       .printRow = [](Paper& paper) { paper.add(sheetBand()); },
       .subject = [] { return subjectOf({CEN.NOMBREEST.text()}); },
       .header =
           [printed](int page) { return associationHeading("Registro de Centros", printed, page, Align::Centre); },
       .question = "Desea efectuar una vista previa del Reporte ?",
       .iniFile = "Reportes.ini"},
      Destination::Ask);
}

}  // namespace cuvela
