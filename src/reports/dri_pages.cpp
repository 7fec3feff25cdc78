/*
 * Lays out the heading and the three pages of the dialysis admission form. Each builder draws into
 * a Band of its own, carries a vertical position down from section to section, and reserves the
 * height it needs before returning the band. Values come from the EntryForm and straight from the
 * global record buffers, so those must hold the row being printed when a builder is called. The
 * small helpers keep boxes, circles and their headings aligned across the pages.
 */
#include "reports/dri_pages.h"

#include "dorvane/comorbidities.h"
#include "dorvane/files.h"
#include "dorvane/lab_results.h"
#include "reports/form_bands.h"
#include "runtime/report/press.h"
#include "runtime/values/strings.h"

namespace cuvela {
namespace {

constexpr Font label = formFont.sized(8);
constexpr Font small = formFont.sized(7);
constexpr Font bold = label.asBold();
// The height of an ordinary line. Most steps and offsets below derive from it, so a change here
// shifts nearly the whole form.
const double line = 4.7;
const double x = formLeft + 2;

std::string text(const TextField& field) { return std::string{field.text()}; }
// Reduces a field of whichever type to an integer, so that the circle helpers can compare it with
// the answer codes.
int code(const Field& field) { return static_cast<int>(field.value().toInteger()); }

/// A number in its small framed box.
void numberBox(Band& band, double at, double y, std::string_view number, double width = 7) {
  band.box({at, y - 0.3, width, line - 0.6}, 0.3);
  band.text(at, y, width, number, label, Align::Centre);
}

/// The headings of a row of circles, each centred over its circle.
void circleHeadings(Band& band, double at, double y, double step = 7) {
  for (const char* heading : {"Si", "No", "Desc."}) {
    band.text(at - 2, y, 7.2, heading, small.asBold(), Align::Centre);
    at += step;
  }
}

/// Circles for the values given, from left to right, `step` apart, on a line of `font`; the one equal to the field is
/// filled.
void circles(Band& band, double at, double y, const Field& field, std::initializer_list<int> values,
             const Font& font = label, double step = 7) {
  for (const int value : values) {
    // Half the line height of the font puts the circle level with the middle of text drawn at the
    // same y.
    band.circle(at + 1.6, y + press().lineHeight(font) / 2, 1.4, code(field) == value);
    at += step;
  }
}

/// Circles each with its caption after it.
double captionedCircles(Band& band, double at, double y, const Field& field,
                        std::initializer_list<std::pair<const char*, int>> answers, const Font& font = label) {
  for (const auto& [caption, value] : answers) {
    band.circle(at + 1.6, y + press().lineHeight(font) / 2, 1.4, code(field) == value);
    // The caption is measured in its own font, with 0.5 to spare, so longer captions push the
    // following circles to the right.
    const double width = press().widthOf(caption, font) + 0.5;
    band.text(at + 4, y, width, caption, font);
    at += 4 + width + 4;
  }
  return at;
}

// Returns the y for the first line of the section; callers must carry on from it or they would
// draw over the title.
double title(Band& band, double y, std::string_view text) { return sectionTitle(band, y, text) + 1.2; }

}  // namespace

// Takes the patient's number and name from the patient buffer, so it has to be built while that
// record is loaded.
Band entryHeading(Date printed, int page) {
  Band band;
  band.text(formLeft, 0, 60, "Vorix", {.family = "Bookman Old Style", .points = 14, .bold = true, .italic = true});
  band.text(formLeft + 55, 1, 95, "Registro de Ingreso a Diálisis (DRI)", {.points = 11, .bold = true}, Align::Centre);
  band.field(formRight - 34, 1.5, 34, "Impreso:", dateText(printed.number()), label);
  band.rule(formLeft, 8, formRight, 8, 0.4);
  band.field(formLeft, 9.3, 150,
             "Paciente:", concat(formatted(PAC.NroAfiliado.value(), "n_14"), "   ", PAC.NOMBRE.text()), label);
  // The form has three pages whatever the count of the report's own.
  band.field(formRight - 30, 9.3, 30, "Pag.Nro:", concat(padLeft(std::to_string(page), 2, '0'), " de 3"), label);
  band.rule(formLeft, 14.5, formRight, 14.5, 0.4);
  // Leaves 2.5 free between the lower rule and whatever follows the heading.
  band.reserve(17);
  return band;
}

// Covers the centre, the patient, the type of dialysis and the cause of the renal failure. The
// height varies, because the diagnosis at the end is a paragraph.
Band entryPage1(const EntryForm& form) {
  Band band;
  // Gives back the height of the row drawn, which the caller adds to y. Where cells is called
  // directly, other items share the line and y is moved on by hand.
  const auto row = [&](double y, const std::vector<LabelledValue>& line) { return cells(band, y, line, label); };
  double y = 0;
  band.text(formLeft, y, 20, "Cuenta:", {.points = 10, .bold = true, .underline = true});
  band.text(formLeft + 17, y + 0.3, 160, CEN.NOMBREEST.text(), formFont.asBold());
  y += 6;
  // The frame can be drawn only once its rows are placed, so its upper edge is remembered here.
  const double top = y;
  y += 1;
  y += row(y, {{"Nro. de Cuenta:", formatted(CEN.CodigoCentro.value(), "n_5b"), 50},
               {"Nro.CUIT:", cuitText(CEN.CUIT), 60},
               {"Nro. de INCUCAI:", formatted(CEN.NroINCUCAI.value(), "n_10")}});
  // Prints the leading number of a text field: "03" gives 3, while blank text, zero or text that
  // starts with a letter gives an empty cell.
  const auto asNumber = [](const TextField& field) {
    const int number = std::atoi(std::string{clip(field.text())}.c_str());
    return number == 0 ? std::string{} : std::to_string(number);
  };
  y += row(y, {{"Dirección:", text(CEN.Direccion), 104},
               {"Puerta:", text(CEN.NroPuerta), 28},
               {"Piso:", asNumber(CEN.Piso), 22},
               {"Depto.:", asNumber(CEN.Depto)}});
  y += row(y, {{"Localidad:", form.centreLocality, 140}, {"Cod.Postal:", formatted(CEN.CodPostal.value(), "n_4b")}});
  y += row(y, {{"Partido:", text(CEN.PartidoDepartamento), 110}, {"Provincia:", form.centreProvince}});
  y += row(y, {{"Teléfono:", text(CEN.Telefonos)}});
  y += row(y, {{"Fax:", text(CEN.Fax)}});
  frame(band, top, y + 0.5);
  y += 3;

  y = title(band, y, "1.-  DATOS DEL PACIENTE");
  y += row(y, {{"Apellido y Nombre:", text(PAC.NOMBRE)}});
  band.text(x, y, 40, "Documento          Tipo:", bold);
  numberBox(band, x + 36, y, formatted(PAC.TipoDoc.value(), "n_2b"));
  band.text(x + 45, y + 0.3, 95, "1-LE   2-LC   3-CI   4-DNI   5-PAS   6-LM   7-DNIF 8-DNIM", small);
  cells(band, x + 136, y, {{"Nro.:", text(PAC.NroDoc)}}, label);
  y += line + 0.5;
  cells(band, y,
        {{"Fecha de Nacimiento:", dateText(PAC.FechaNacimiento.value()), 64},
         {"Edad:", ageText(PAC.FechaNacimiento), 36}},
        label);
  band.text(x + 104, y, 12, "Sexo:", bold);
  // The x returned by a choice lies past its caption; the next choice starts from there plus a
  // gap, so captions may change length freely.
  const double female = band.choice(x + 116, y, "Masculino", PAC.Sexo == 1, label) + 6;
  band.choice(female, y, "Femenino", PAC.Sexo == 2, label);
  y += line + 0.5;
  band.text(x, y, 40, "Estado Civil actual:", bold);
  numberBox(band, x + 32, y, formatted(PAC.EstadoCivil.value(), "n_2b"));
  band.text(x + 41, y + 0.3, 140, "1-Soltero  2-Casado  3-Viudo  4-Sep.legal  5-Sep.Hecho  6-Divorciado 7-Concubino",
            small);
  y += line + 0.5;
  band.text(x, y, 30, "Nacionalidad:", bold);
  double across = band.choice(x + 26, y, "Argentina", PAC.Nacionalidad == 1, label) + 8;
  across = band.choice(across, y, "Extranjera", PAC.Nacionalidad == 2, label) + 8;
  band.choice(across, y, "Argentino por opción", PAC.Nacionalidad == 3, label);
  y += line + 0.5;
  y += row(y, {{"Obra Social:", text(MUT.NOMBRE)}});
  // At most two characters of the letter are kept, and the space before the number is dropped when
  // there is none.
  const std::string letter{left(clip(PAC.Letra.text()), 2)};
  y += row(y, {{"Nro. Afiliado:",
                concat(letter, letter.empty() ? "" : " ", formatted(PAC.NroAfiliado.value(), "p############-##p")), 62},
               {"C.U.I.L.:", cuitText(PAC.CUIL), 48},
               {"Registro Nacional a Diálisis Nro:", formatted(PAC.RegistroNacionalDialisis.value(), "n_10")}});
  y += row(y, {{"Historia Clínica nro.:", text(HCL.NroHC), 82}, {"Tipo de Alta:", form.admissionType}});
  band.text(x, y, 30, "Domicilio:", bold.asBold());
  // Underlines the heading by hand, 0.8 above the start of the next line.
  band.rule(x, y + line - 0.8, x + 16, y + line - 0.8, 0.2);
  y += line;
  y += row(y, {{"Calle/Nro: ", text(PAC.Direccion), 110}, {"Barrio:", text(PAC.Barrio)}});
  y += row(y, {{"Localidad:", text(PAC.Localidad), 110}, {"C.P.", formatted(PAC.CodPostal.value(), "n_4b")}});
  y += row(y, {{"Provincia:", form.province, 80}, {"Teléfono:", text(PAC.Telefono)}});
  y += 3;

  y = title(band, y, "2.- TIPO DE DIÁLISIS");
  // Marks the top of the list of kinds, so that the three dates can be set beside it.
  const double kinds = y;
  // The printed order is not the order of the codes: DPA is 5 and comes before DPI, which is 4.
  // Each caption therefore carries its code.
  const std::pair<const char*, int> dialysis[] = {
      {"DPCA", 1}, {"Hemo,Bicarbonato", 2}, {"Hemo, Acetato", 3}, {"DPA", 5}, {"DPI", 4}, {"Hemodiafiltración", 6}};
  for (const auto& [caption, value] : dialysis) {
    band.choice(x + 2, y, caption, PAC.TipoDialisis.code() == value, label);
    y += line + 0.3;
  }
  // The dates sit 2, 11.4 and 20.8 below the top of the list, within the 30 that its six lines
  // take. They do not move y.
  cells(band, x + 62, kinds + 2, {{"Primera diálisis en la vida del Paciente:", dateText(PAC.PrimeraDialisis.value())}},
        label);
  cells(band, x + 62, kinds + 2 + 2 * line, {{"Primera diálisis en este Centro:", dateText(PAC.DIALISISCUNO.value())}},
        label);
  cells(band, x + 62, kinds + 2 + 4 * line,
        {{"Primera diálisis en esta Obra Social:", dateText(PAC.PrimeraDialisisObraSocial.value())}}, label);
  y += 2;

  y = title(band, y, "3.- ETIOLOGÍA DE IRC (Códigos de la SAN)");
  band.text(x, y, 14, "Causa", bold);
  // Zero is a valid cause here, so an absent one is told by the empty optional and not by its
  // value.
  numberBox(band, x + 12, y, form.aetiology ? std::to_string(*form.aetiology) : "", 9);
  band.text(x + 70, y, 45, "Confirmado con Biopsia ?", bold);
  captionedCircles(band, x + 112, y, PAC.ConfirmadoBiopsia, {{"Si", 1}, {"No", 2}});
  y += line + 1;
  // The position in this list is the code printed beside the caption and entered in the box above,
  // so entries must not be reordered.
  const char* causes[] = {"Desconocida",
                          "Glomerulonefritis",
                          "Nefritis túbulo intersticial",
                          "Nefropatía obstructiva",
                          "Nefroangioesclerosis",
                          "Poliquistosis renal",
                          "Amiloidosis",
                          "Nefropatía Lúpica",
                          "Nefropatía diabética",
                          "Síndrome urémico Hemolitico",
                          "Mieloma",
                          "Otra/s",
                          "Fallo de Trasplante",
                          "Nefropatía Familiar"};
  // Two columns of seven. Cause 9 goes to the right column, third line, since 9 % 7 is 2, which is
  // 8.4 below the top.
  for (int cause = 0; cause < 14; ++cause) {
    const double at = cause < 7 ? x + 4 : x + 96;
    const double down = y + (cause % 7) * (line - 0.5);
    band.text(at, down, 8, std::to_string(cause), small, Align::Right);
    band.text(at + 10, down, 80, causes[cause], small);
  }
  // Passes the seven lines of the taller extent, 29.4 in height, and 1 more.
  y += 7 * (line - 0.5) + 1;
  band.text(x, y, 14, "Cuál ? ", bold);
  // The paragraph reports its own height, so a long diagnosis lengthens the page instead of being
  // overprinted.
  y += band.paragraph(x + 12, y, formRight - x - 14, PAC.Diagnostico.text(), label) + 1;
  band.reserve(y);
  return band;
}

// Covers comorbidities, readmission and infection risk. Only the readmission section uses the
// form; the rest comes from the patient buffer.
Band entryPage2(const EntryForm& form) {
  Band band;
  double y = title(band, 0, "4- COMORBILIDAD");
  band.text(x, y, 120, "Enfermedades pre-existentes al inicio del tratamiento de diálisis", label.asBold());
  // Fixed columns shared by the item lines: captions end at 102, then come the circles, the month
  // of diagnosis and, for some items, an age.
  const double circlesAt = x + 104, monthAt = x + 128, extraAt = x + 150;
  circleHeadings(band, circlesAt, y + 1.4);
  band.text(monthAt, y, 22, "Mes/año", small.asBold(), Align::Centre);
  band.text(monthAt, y + 2.8, 22, "del diagnóstico", small.asBold(), Align::Centre);
  y += line + 2.5;
  const double itemLine = 4.35;
  const auto group = [&](std::string_view heading) {
    band.text(x, y, 100, heading, small.asBold());
    y += itemLine;
  };
  // The rule under a row runs midway between its marks and the next row's.
  const double ruleDown = (press().lineHeight(small) + itemLine) / 2;
  // Draws one comorbidity: caption, three circles, month and rule. The entry belonging to the
  // answer supplies both the caption and the month field. It leaves y alone, so that more can be
  // added to the line before next() is called.
  const auto item = [&](const Byte& answer, double captionAt = x + 4) {
    const Comorbidity& comorbidity = comorbidityOf(PAC, answer);
    // The width shrinks as the caption moves right, from 98 at the usual place to 72 at x + 30, so
    // it never reaches the circles.
    band.text(captionAt, y, x + 102 - captionAt, comorbidity.driCaption, small);
    circles(band, circlesAt, y, answer, {1, 2, 3}, small);
    band.text(monthAt, y, 22, Picture{"d14b"}.format(comorbidity.monthOf(PAC).value()), small, Align::Centre);
    band.rule(x + 4, y + ruleDown, monthAt + 22, y + ruleDown, 0.05);
  };
  const auto next = [&] { y += itemLine; };
  const auto years = [&](const Field& age) {
    band.text(extraAt, y, 10, formatted(age.value(), "n_3b"), small, Align::Right);
    band.text(extraAt + 11, y, 10, "años", small);
  };

  group("A) Trastornos Cardiovasculares");
  item(PAC.Angina), next();
  // The age belongs on the same line, so it has to be drawn before next() moves y.
  item(PAC.Hipertension), years(PAC.EdadHipertension), next();
  item(PAC.Arritmia), next();
  item(PAC.InsuficienciaCardiaca), next();
  item(PAC.Pericarditis), next();
  item(PAC.HipertrofiaVI);
  {
    // Three independent marks, each with its own field, so several methods may be filled at once.
    // They share the line of the item just drawn.
    double at = x + 52;
    at = band.choice(at, y, "RX Tórax", PAC.HipertrofiaRXTorax == 1, small) + 3;
    at = band.choice(at, y, "ECG", PAC.HipertrofiaECG == 1, small) + 3;
    band.choice(at, y, "ECO", PAC.HipertrofiaECO == 1, small);
  }
  next();
  group("B) Enfermedades Respiratorias");
  item(PAC.Asma), next();
  item(PAC.EPOC), next();
  // Written out instead of using group, because the age at diagnosis shares the heading's line.
  band.text(x, y, 30, "C) Diabetes", small.asBold());
  band.text(x + 30, y, 40, "Edad al diagnóstico:", small);
  years(PAC.EdadDiabetes);
  next();
  item(PAC.Hipoglucemiantes), next();
  item(PAC.Insulina), next();
  item(PAC.Retinopatia), next();
  group("D) Neuropatía Autonómica");
  item(PAC.HipotensionOrtostatica), next();
  item(PAC.Gastroparesis), next();
  item(PAC.DiarreaConstipacion), next();
  item(PAC.Cistopatia), next();
  group("E)Trastornos Neurológicos");
  item(PAC.NeuropatiaPeriferica), next();
  item(PAC.EnfermedadCerebrovascular), next();
  item(PAC.EnfermedadDegenerativaCentral), next();
  item(PAC.Coma), next();
  item(PAC.DeterioroEncefalico), next();
  group("F)Enfermedad Vascular Periférica");
  item(PAC.DeficitPulsoSinAmputacion), next();
  item(PAC.DeficitPulsoConAmputacion), next();
  band.text(x, y, 24, "G) Infecciones", small.asBold());
  band.text(x + 24, y, 76, "(Excluídas las de acceso vascular o peritonitis en DP)", formSmall.sized(6.5));
  next();
  item(PAC.Tuberculosis);
  // Starts at x + 26 to fit between the item's caption and its circles.
  captionedCircles(band, x + 26, y, PAC.TuberculosisActiva, {{"Activa", 1}, {"Antecedente", 2}}, small);
  next();
  item(PAC.HIV), next();
  item(PAC.Chagas), next();
  band.text(x, y, 28, "H) Paraproteinemia", small.asBold());
  // The heading takes the start of this line, so the caption is moved to its right.
  item(PAC.Paraproteinemia, x + 30), next();
  band.text(x, y, 30, "I) Neoplasia", small.asBold());
  item(PAC.Neoplasia);
  // The kind of neoplasia fills the caption column up to x + 102, just short of the circles.
  band.text(x + 24, y, 78, PAC.CualNeoplasia.text(), small);
  next();
  // The heading takes two lines, with its circles between them and its rule under both.
  band.text(x, y, 60, "J) Tabaquismo (durante los ", small.asBold());
  band.text(x, y + 2.9, 60, "últimos 10 años)", small.asBold());
  y += 2.6;
  item(PAC.Tabaquismo);
  next();
  y += 2;

  y = title(band, y, "5.- CAUSA DE REINGRESO");
  band.field(x, y, 45, "Fecha:", dateText(form.readmission.number()), label);
  band.text(x + 50, y, 14, "Causa:", bold);
  // Zero means that no readmission code applies, and the box stays empty for filling in by hand.
  numberBox(band, x + 63, y, form.readmissionCause == 0 ? "" : std::to_string(form.readmissionCause), 8);
  // The codes that readmissionCode can return, apart from 0. A code added there needs its line
  // here, or the box would show a number the form does not explain.
  const std::pair<const char*, const char*> readmissions[] = {
      {"24", "Fallo del Transplante Donante Vivo Relacionado."},
      {"25", "Fallo del Transplante Donante Cadavérico."},
      {"43", "Reingreso post-interrupción por decisión del Paciente."},
      {"52", "Reingreso por nuevo deterioro de la función renal."},
      {"62", "Reingreso al Centro."}};
  // The legend has its own position, because the date and the cause stay on the section's first
  // line. Its five lines of 3.7 make 18.5, and the next section starts 2 below that.
  double legendY = y;
  for (const auto& [number, caption] : readmissions) {
    band.text(x + 80, legendY, 6, number, small.asBold(), Align::Right);
    band.text(x + 88, legendY, 90, caption, small);
    legendY += line - 1;
  }
  y = legendY + 2;

  y = title(band, y, "6.-  RIESGO INFECTOLÓGICO");
  band.text(x, y, 60, "En los últimos 6 meses", label);
  band.text(x, y + line, 60, "previos al ingreso  el paciente recibió:", label);
  circleHeadings(band, x + 106, y - 0.5);
  // Takes the line's position from the caller and does not advance y, so the caption, the circles
  // and the dose can share a line. The circles start at the same x as the headings above, which
  // keeps them centred.
  const auto risk = [&](double down, std::string_view caption, const Field& answer) {
    band.text(x + 62, down, 42, caption, label);
    circles(band, x + 106, down, answer, {1, 2, 3});
  };
  risk(y + line - 1, "1. Transfusiones", PAC.Transfusiones);
  risk(y + 2 * line - 1, "2. Cirugías", PAC.Cirugias);
  risk(y + 3 * line - 1, "3. Vacunción para Hepatitis B", PAC.VacunacionHepatitisB);
  band.text(x + 130, y + 3 * line - 1, 12, "Dosis", label.asBold());
  captionedCircles(band, x + 140, y + 3 * line - 1, PAC.DosisHepatitisB, {{"Completa", 1}, {"Incompleta", 2}}, small);
  y += 4 * line + 1;
  band.reserve(y);
  return band;
}

// Covers laboratory, serology, vascular access, functional capacity, waiting list and signature.
Band entryPage3(const EntryForm& form) {
  Band band;
  double y = title(band, 0, "7.- LABORATORIO Y ESTUDIOS COMPLEMENTARIOS");
  // The date is blank without a laboratory report, like the results below it.
  band.field(x, y, 60, "Fecha del estudio:", form.laboratory ? dateText(PAC1.FechaInforme.value()) : "", label);
  y += line + 0.5;
  // clang-format off
  const FieldList results{PAC1.Peso,            PAC1.Talla,
                          PAC1.Creatinina,      PAC1.Kalemia,
                          PAC1.ClearenceMedido, PAC1.Sodio,
                          PAC1.UreaInicio,      PAC1.Bicarbonato,
                          PAC1.Albumina,        PAC1.Colesterol,
                          PAC1.Hematocrito,     PAC1.VolumenUrinario};
  // clang-format on
  const double resultsTop = y;
  // The order of the list is the layout: even places go left, odd ones right. Sodium, at place 5,
  // lands in the right column of the third line, 9.4 below the top.
  for (std::size_t each = 0; each < results.size(); ++each) {
    const double at = each % 2 == 0 ? x : x + 62;
    const std::size_t pair = each / 2;
    const double down = resultsTop + static_cast<double>(pair) * line;
    // Caption, number format and unit come from the definition of the result, so a field added to
    // the list needs one.
    const LabResult::Shown& shown = labResultOf(PAC1, *results[each]).dri;
    band.text(at, down, 36, shown.caption, bold);
    // Without a laboratory report the section is left blank, not filled with zeros.
    const std::string value = form.laboratory ? formatted(results[each]->value(), shown.picture) : "";
    band.text(at + 36, down, 14, value, label, Align::Right);
    band.text(at + 51, down, 12, shown.unit, small);
  }
  // The ultrasound block stands to the right of the two columns and is placed from resultsTop,
  // independently of the loop.
  const double ultrasound = x + 128;
  band.text(ultrasound, resultsTop, 30, "Ecografía  Renal", bold);
  captionedCircles(band, ultrasound + 28, resultsTop, PAC.EcografiaRenal, {{"Si", 1}, {"No", 2}}, small);
  band.text(ultrasound, resultsTop + 1.5 * line, 30, "Tamaño Renal", bold);
  captionedCircles(band, ultrasound, resultsTop + 2.5 * line, ECO.TamanioRenal,
                   {{"Normal", 1}, {"Reduc.", 2}, {"Aumen.", 3}}, small);
  band.text(ultrasound, resultsTop + 4 * line, 30, "Ecogenicidad", bold);
  captionedCircles(band, ultrasound, resultsTop + 5 * line, ECO.Ecogenicidad, {{"Normal", 1}, {"Aumentada", 2}}, small);
  // Twelve results in pairs fill six lines. A seventh line would run into the next title unless
  // this step grows with it.
  y = resultsTop + 6 * line + 2;

  y = title(band, y, "8.- SEROLOGÍA");
  band.field(x, y, 60, "Fecha del Estudio:", dateText(PAC.FechaSerologia.value()), label);
  band.text(x + 64, y, 120, "Completar con las siguientes opciones: 1: Si    2: No   3: Desconocido", small);
  y += line + 0.5;
  double across = x;
  // Each test takes 20.5: 13.5 for the caption, 5 for the box and 2 of gap. They share one line,
  // so the number of tests is limited by the width of the form.
  for (const SerologyTest& test : serologyTests()) {
    band.text(across, y, 13.5, test.driCaption, small.asBold());
    numberBox(band, across + 13.5, y, test.of(PAC).value().toText(), 5);
    across += 20.5;
  }
  y += line + 2;

  y = title(band, y, "9.- ACCESO VASCULAR UTILIZADO AL INGRESO");
  band.choice(x, y, "Transitorio", PAC.AccesoVascular == 1, label);
  y += line + 0.5;
  // The kind of definitive access is marked only when the access itself is definitive; a kind
  // still stored for a transitory access prints no mark.
  const bool definitive = PAC.AccesoVascular == 2;
  across = band.choice(x, y, "Definitivo", definitive, label) + 10;
  across =
      band.choice(across, y, "Fístula Arteriovenosa Autólogo", definitive && PAC.AccesoVascularDefinitivo == 1, label) +
      8;
  across = band.choice(across, y, "Prótesis", definitive && PAC.AccesoVascularDefinitivo == 2, label) + 8;
  band.choice(across, y, "Catéter Permanente", definitive && PAC.AccesoVascularDefinitivo == 3, label);
  y += line + 2;

  y = title(band, y, "10.- CAPACIDAD FUNCIONAL DE PACIENTES CON IRCT AL INGRESO A DIÁLISIS");
  // Draws one scale and moves y below it, so the second scale follows the first. Heading and
  // grades always print; the flag decides only whether the patient's grade is shown.
  const auto scale = [&](std::string_view heading, const Field& value, bool shown,
                         std::initializer_list<const char*> grades) {
    band.text(x, y, 170, heading, bold);
    y += line;
    const double top = y;
    if (shown) numberBox(band, x + 2, top, value.value().toText(), 7);
    // Grades are numbered from 1 in list order, and the box shows the stored value as it is, so
    // the order of the captions gives that value its meaning.
    int grade = 1;
    for (const char* each : grades) {
      band.text(x + 14, y, 5, std::to_string(grade++), small.asBold());
      band.text(x + 19, y, formRight - x - 21, each, small);
      y += line - 1.2;
    }
    y += 1;
  };
  scale(
      "(Para Pacientes de 16 años o mayores)  SEGÚN CATEGORÍA DE KARNOFSKY", PAC.CapacidadMayores, form.showKarnofsky,
      {"Normal para la actividad física.", "Capaz de realizar actividad física normal, a menos parte de tiempo.",
       "Sólo capaz de realiza actividad física que implica su cuidado personal.",
       "Requiere al menos cierta asistencia para el cuidado. Puede requerir un cuidado especial, a menudo debilitado.",
       "Hospitalización imprescindible, puede estar moribundo."});
  scale("(Para pacientes menores de 16 años) SEGÚN CATEGORÍA DE LANSKY", PAC.CapacidadMenores, form.showLansky,
        {"Totalmente activo para juegos.", "Restricciones menores en juegos físicos extenuantes.",
         "Juegos con actividad limitada. Deambula más del 50 % del tiempo.",
         "Necesita considerable asistencia para actividades tranquilas o limitado a actividades pasivas.",
         "Completamente imposibilitado, aún para juegos pasivos."});
  y += 1;

  y = title(band, y, "11.- ESTÁ INSCRIPTO EN LA LISTA DE ESPERA PARA TRANSPLANTE ?");
  // The date and the registration number continue on this line, from wherever the circles end.
  across = captionedCircles(band, x, y, PAC.InscriptoTrasplante, {{"Si", 1}, {"No", 2}});
  cells(band, across + 6, y,
        {{"Fecha:", dateText(PAC.FechaInscripcion.value()), 40}, {"Nro. Inscripción:", text(PAC.NroInscripcion)}},
        label);
  y += line + 2;
  band.text(formLeft, y, formWidth,
            "LA PRESENTE SOLICITUD REVISTE A TODOS LOS EFECTOS EL CARACTER DE DECLARACION JURADA", label.asBold(),
            Align::Centre);
  y += line + 1.5;

  y = title(band, y, "12.- RESPONSABLE DE LA INSCRIPCION");
  // Both halves of the section start here: the nephrologist's details on the left, the signature
  // on the right.
  const double signTop = y;
  cells(band, y, {{"Apellido y Nombre: ", form.nephrologist.name, 110}}, label);
  y += line;
  band.text(x, y, 54, form.nephrologist.document, label);
  band.text(x + 56, y, 54, form.nephrologist.licence, label);
  y += line + 2;
  band.field(x, y, 60, "Fecha del Informe:", dateText(PAC.FechaDeclaracionJurada.value()), label);
  // Without a signatory this corner stays empty, but the height reserved below is the same.
  if (form.responsible) {
    band.picture({formRight - 62, signTop, 60, 20}, form.responsible->picture);
    band.text(formRight - 66, signTop + 21, 64, form.responsible->name, bold, Align::Centre);
    band.text(formRight - 66, signTop + 21 + line, 64, form.responsible->licence, label, Align::Centre);
  }
  // Measured from signTop and not from y, because the signature side is the taller: the picture,
  // then the name at 21 and the licence one line lower.
  band.reserve(signTop + 21 + 2 * line + 1);
  return band;
}

}  // namespace cuvela
