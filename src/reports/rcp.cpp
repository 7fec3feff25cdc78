/*
 * Prints the social and employment survey of a patient as a form of marked options. For the
 * patient's row, RCP looks up the survey by the patient's key and tells surveyBand whether there
 * is one; surveyBand then lays out the sections from top to bottom, carrying y from one to the
 * next. Patient, centre, cover and survey are read from the shared record buffers, so these have
 * to be loaded before the band is built.
 */
#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/association_heading.h"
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

constexpr Font label = formFont.sized(8);

struct Option {
  const char* caption;
  int value;
};

/// Options side by side in columns `step` apart, the one equal to `chosen` marked.
double optionRow(Band& band, double x, double y, double step, std::initializer_list<Option> options, int chosen) {
  // The caller's x is a copy, so the next row starts again from the left. A value that matches no
  // option leaves the whole row unmarked.
  for (const Option& option : options) {
    band.choice(x, y, option.caption, option.value == chosen, label);
    x += step;
  }
  return press().lineHeight(label) + 2;
}

std::string addressLine() {
  // Without a street there is no address at all: floor and flat are not printed on their own.
  if (clip(CEN.Direccion.text()).empty()) return "";
  std::string line{clip(CEN.Direccion.text())};
  if (!clip(CEN.Piso.text()).empty()) line += concat(" Piso: ", CEN.Piso);
  if (!clip(CEN.Depto.text()).empty()) line += concat(" Dpto.: ", CEN.Depto);
  return std::string{left(line, 80)};
}

Band surveyBand(bool surveyed) {
  // A patient without a survey has answered nothing, not "no income".
  const auto chosen = [surveyed](const Field& field) {
    // The -1 matches no option in the form, whose values run from 0 to 7. Zero would not do, since
    // it is an answer in the income section.
    return surveyed ? static_cast<int>(field.value().toInteger()) : -1;
  };
  // Goes through `chosen`, so without a survey each flag is false.
  const auto flag = [&](const Field& field) { return chosen(field) == 1; };
  Band band;
  std::string locality, province;
  // The province is found through the locality's code, so it is looked up only once the locality
  // has been read; if either search fails, its text stays blank.
  if (foundForReport(readLocality(CEN.OrdenCodPostal, CEN.CodPostal), Ciudad)) {
    locality = std::string{left(clip(CIU.LOCALIDAD.text()), 70)};
    if (foundForReport(readProvince(CIU.CodProvincia), Provincias)) province = std::string{clip(PRO.Provincia.text())};
  }
  const std::string telephone{left(concat(clip(CEN.Telefonos.text()), "  -   Fax: ", clip(CEN.Fax.text())), 80)};

  double y = sectionTitle(band, 0, "Datos del Centro y del Paciente");
  // Kept for the frame, which is drawn when the height of the rows is known.
  const double top = y;
  y += 1;
  y += cells(
      band, y,
      {{"Centro:", std::string{CEN.NOMBREEST.text()}, 150}, {"Nro.:", formatted(CEN.CodigoCentro.value(), "n_5b")}});
  y += cells(band, y, {{"Dirección:", addressLine()}});
  y += cells(band, y, {{"Localidad:", locality, 150}, {"C.P.", formatted(CEN.CodPostal.value(), "n_4b")}});
  y += cells(band, y, {{"Partido:", std::string{CEN.PartidoDepartamento.text()}, 93}, {"Provincia:", province}});
  y += cells(band, y, {{"Teléfono:", telephone}});
  band.rule(formLeft, y + 0.3, formRight, y + 0.3, 0.2);
  y += 1.2;
  y += cells(band, y, {{"Paciente", std::string{PAC.NOMBRE.text()}, 150}, {"Edad:", ageText(PAC.FechaNacimiento)}});
  y += cells(band, y,
             {{"Cobertura:", std::string{MUT.NOMBRE.text()}, 126},
              {"Nro. Afiliado:", affiliateText(PAC.NroAfiliado.value())}});
  frame(band, top, y + 0.5);
  y += 4;

  const double x = formLeft + 3;
  y = sectionTitle(band, y, "NIVEL DE ESTUDIOS");
  // Goes back up onto the title bar just drawn, to the right of the title.
  band.text(formLeft + 60, y - 5.2, 60, "(Marcar solo el grado mayor)", label);
  y += 2;
  y += optionRow(band, x, y, 36,
                 {{"Sin Estudios", 1}, {"Primario", 2}, {"Secundario", 3}, {"Terciario", 4}, {"Universitarios", 5}},
                 chosen(PAC2.NivelEstudios));
  y += optionRow(band, x, y, 36, {{"Completo", 1}, {"Incompleto", 2}}, chosen(PAC2.EstudiosCompletos));
  y += 2;

  y = sectionTitle(band, y, "CAPACITACION LABORAL (BRG)");
  y += 2;
  const int training = chosen(PAC2.CapacitacionLaboral);
  // From here to the end of the function `left` is this array and hides the string function of
  // that name, which the lines above still use.
  const Option left[] = {{"Profesional", 1},
                         {"Ocupación Intermedia", 2},
                         {"Trabajador Calificado No Manual", 3},
                         {"Trabajador Calificado Manual", 4}};
  const Option right[] = {
      {"Trabajador Parcialmente Calificado", 5}, {"Trabajador No Calificado", 6}, {"Sin Profesión ni oficio.", 7}};
  const double line = press().lineHeight(label) + 2;
  for (int row = 0; row < 4; ++row) {
    band.choice(x, y + row * line, left[row].caption, left[row].value == training, label);
    // The second column has three options against four in the first; without the test the last row
    // would read past its end.
    if (row < 3) band.choice(x + 93, y + row * line, right[row].caption, right[row].value == training, label);
  }
  y += 4 * line + 2;

  y = sectionTitle(band, y, "SITUACIÓN LABORAL");
  // The edges of three columns of 62 mm, at 12, 74, 136 and 198. Texts start 2 mm in and are 58
  // wide, which leaves 2 mm before the next edge.
  const double columns[] = {formLeft, formLeft + 62, formLeft + 124, formRight};
  const double headTop = y + 1;
  band.box({formLeft, headTop, formWidth, 9}, 0.3);
  band.text(columns[0] + 2, headTop + 2, 58, "Capacidad (*)", label.asBold());
  band.text(columns[1] + 2, headTop + 2, 58, "Ocupación Efectiva Actual (*)", label.asBold());
  band.text(columns[2] + 2, headTop + 0.3, 58, "Justificación de la ocupación ", label.asBold());
  band.text(columns[2] + 2, headTop + 4.3, 58, "Efectiva Actual (*)", label.asBold());
  double rows = headTop + 10.5;
  // Each reason has its own field, so several can be marked at once, while capacity and occupation
  // are one code each and mark at most one option.
  const std::pair<const char*, const Field*> reasons[] = {{"Por Eleccion", &PAC2.NoDeseaTrabajar},
                                                          {"No consigue trabajo", &PAC2.NoConsigueTrabajo},
                                                          {"Jubilado por edad", &PAC2.JubiladoEdad},
                                                          {"Jubilado por enfermedad", &PAC2.JubiladoEnfermedad},
                                                          {"No corresponde por edad", &PAC2.NoCorrespondeEdad},
                                                          {"Por incapacidad", &PAC2.Incapacidad}};
  const Option capacity[] = {{"Capaz de trabajar Tiempo Completo", 1},
                             {"Capaz de trabajar Tiempo Parcial", 2},
                             {"Incapaz de desarrollar trabajo.", 3}};
  const Option occupation[] = {{"Tiempo Completo", 1}, {"Tiempo Parcial", 2}, {"No Trabaja", 3}};
  for (int row = 0; row < 6; ++row) {
    // Six reasons stand beside three options, so the first two columns stop after the third row.
    if (row < 3) {
      band.choice(columns[0] + 2, rows + row * line, capacity[row].caption,
                  capacity[row].value == chosen(PAC2.SituacionLaboral), label);
      band.choice(columns[1] + 2, rows + row * line, occupation[row].caption,
                  occupation[row].value == chosen(PAC2.OcupacionEfectiva), label);
    }
    band.choice(columns[2] + 2, rows + row * line, reasons[row].first, flag(*reasons[row].second), label);
  }
  // Placed under the sixth row, the last of the longest column, so that the three notes stand
  // level.
  const double notes = rows + 6 * line + 0.5;
  for (int column = 0; column < 3; ++column) {
    band.text(columns[column] + 2, notes, 58,
              column < 2 ? "(*) Marcar una sola opción" : "(*) Todas las correspondientes", formSmall.sized(7));
  }
  const double end = notes + press().lineHeight(formSmall.sized(7)) + 1;
  // The dividers and the outer box wait until `end` is known, as they reach from the headings to
  // under the notes.
  band.rule(columns[1], headTop, columns[1], end, 0.2);
  band.rule(columns[2], headTop, columns[2], end, 0.2);
  band.box({formLeft, headTop, formWidth, end - headTop}, 0.3);
  y = end + 3;

  y = sectionTitle(band, y, "INGRESOS NETOS (del grupo familiar)");
  y += 2;
  // Zero is a real answer here, "No percibe Ingresos", and is marked when a survey holds it.
  y += optionRow(band, x, y, 46,
                 {{"No percibe Ingresos", 0}, {"Hasta 500 $", 1}, {"Entre 500 y 1000 $", 2}, {"Más de 1000 $", 3}},
                 chosen(PAC2.IngresosFamiliares));
  y += 2;

  y = sectionTitle(band, y, "VIVIENDA DE OCUPACIÓN PERMANENTE");
  y += 2;
  const int dwelling = chosen(PAC2.Vivienda);
  double across = x;
  for (const Option& option : {Option{"Material", 1}, Option{"Precaria", 2}, Option{"Pension u Hotel", 3}}) {
    band.radio(across, y, option.caption, option.value == dwelling, label);
    across += 36;
  }
  band.text(x + 112, y, 70, "Marcar solo si corresponde", formSmall.sized(7));
  y += line;
  band.choice(x, y, "Con baño dentro de la casa", flag(PAC2.BanioInterno), label);
  band.choice(x + 72, y, "Con cañería de agua dentro de la casa", flag(PAC2.RedAgua), label);
  y += line + 1;
  // Reads y by reference when called, so both boxes use the line reached by then; the caller moves
  // y on after the second.
  const auto count = [&](double at, const Field& field, const char* caption) {
    band.box({at, y, 10, line}, 0.3);
    band.text(at, y + 0.6, 10, formatted(field.value(), "n_2b"), label, Align::Centre);
    band.text(at + 12, y + 0.6, 70, caption, label);
  };
  count(x, PAC2.Habitaciones, "Nro. de habitaciones de la vivienda");
  count(x + 93, PAC2.Ocupantes, "Cantidad de ocupantes");
  // The extra 14 mm leave space to sign above the rule.
  y += line + 14;

  band.field(formLeft + 2, y, 80, "Fecha del Relevamiento:", dateText(PAC2.FechaRelevamiento.value()));
  band.rule(formRight - 70, y, formRight, y, 0.3);
  band.text(formRight - 70, y + 1, 70, "Firma y sello", label, Align::Centre);
  band.reserve(y + 8);
  return band;
}

}  // namespace

void RCP(const PatientKey& patient, bool preview) {
  const Date printed = today();
  runReport(
      {.title = "INFORME SITUACIÓN SOCIO-LABORAL (ISSL)",
       .files = {Ciudad, PacRelevamientos, Provincias},
       .primary = Pacientes,
       .query = patientView(patient),
       .printRow =
           [](Paper& paper) {
             PacRelevamientos.clear();
             // The key is taken from the patient's row just read, after the clearing, which would
             // otherwise empty it before the search.
             setKey(PAC2.patient, keyOf(PAC.patient));
             const bool surveyed = foundForReport(PacRelevamientos.get(PAC2.KeyMutualAfiliado), PacRelevamientos);
             // The numbers of rooms and occupants and the survey date are printed straight from
             // this buffer without looking at `surveyed`, so a failed search must not leave
             // anything in it.
             if (!surveyed) PacRelevamientos.clear();
             paper.add(surveyBand(surveyed));
           },
       .subject = [printed] { return patientSubject(printed); },
       .header =
           [printed](int page) { return associationHeading("INFORME SITUACIÓN SOCIO-LABORAL (ISSL)", printed, page); }},
      previewOr(preview));
}

}  // namespace cuvela
