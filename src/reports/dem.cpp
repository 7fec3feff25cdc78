/*
 * Prints the form that reports a patient's discharge or change of treatment. DEM fills an Exit
 * either from the patient's latest movement or from one chosen by the caller, then looks up the
 * coverage's name and passes both to formBand, which reads the centre, patient and clinical
 * history straight from their buffers. The reason's code drives the exit block: describe turns it
 * into a legend code and a set of marked boxes. Lookups share the EGR and MUT buffers, so their
 * results are copied into strings and dates before the next read.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "reports/clinical_blocks.h"
#include "reports/form_bands.h"
#include "reports/movements.h"
#include "reports/report_frame.h"
#include "runtime/report/press.h"
#include "runtime/values/clock.h"
#include "runtime/values/strings.h"
#include "shared/discharge_reasons.h"
#include "shared/patient_key.h"

namespace cuvela {
namespace {

// The values index Exit::marked, which is why the enumeration is unscoped.
enum Mark {
  Transplant,
  LivingDonor,
  CadavericDonor,
  CentreChange,
  CompanyChange,
  NewModality,
  Dpca,
  Bicarbonate,
  Dpa,
  Haemodiafiltration,
  CoverageChange,
  // Stays last, as it gives the size of Exit::marked; a new box goes before it.
  markCount,
};

/// The code under which the legend names each reason that it knows.
const std::pair<int, const char*> legendCodes[] = {
    {1, "1-1"},  {2, "1-2"},  {3, "1-3"},  {4, "1-4"},  {5, "1-5"},  {6, "1-6"},  {7, "2-2"},
    {8, "2-3"},  {9, "3-1"},  {10, "3-2"}, {11, "4-1"}, {12, "5-1"}, {13, "4-2"}, {14, "6-1"},
    {15, "9-9"}, {16, "A-1"}, {17, "7-1"}, {18, "A-2"}, {19, "A-3"}, {20, "3-4"}, {21, "3-3"},
};

// Printed in this order, the first ten entries in the left column and the rest in the right. A
// code in legendCodes needs its entry here too, or the form would print a cause that its legend
// does not explain.
const std::pair<const char*, const char*> legend[] = {
    {"1-1", "Fallecimiento de causa cardíaca"},
    {"1-2", "Fallecimiento de causa cerebrovascular"},
    {"1-3", "Fallecimiento de causa infecciosa"},
    {"1-4", "Fallecimiento por neoplasia"},
    {"1-5", "Fallecimiento por otras causas "},
    {"1-6", "Fallecimiento de causa desconocida"},
    {"2-2", "Transplante con dador relacionado"},
    {"2-3", "Transplante con dador cadavérico"},
    {"3-1", "Cambio de modalidad a D.P.C.A."},
    {"3-2", "Cambio de modalidad a Hemodiálisis"},
    {"3-3", "Cambio de modalidad a DPA"},
    {"3-4", "Cambio de modalidad a Hemodiafiltración"},
    {"4-1", "Interrupción por indicación médica"},
    {"4-2", "Recuperación de la función renal"},
    {"5-1", "Interrupción por decisión del paciente"},
    {"6-1", "Traslado de Centro"},
    {"7-1", "Traslado al Exterior"},
    {"9-9", "Cambio de O.S./ Financiador / Cobertura "},
    {"A-1", "Rectificación de N° de Afiliado"},
    {"A-2", "Baja Administrativa"},
    {"A-3", "Cambio de Razón Social"},
};

/// The exit block's values; every row starts from blank.
struct Exit {
  // Kept even when the reason is unknown to the legend, so the form can show a date with no cause.
  Date movement;
  Date transplant;
  // Serves the change of company as well as the transfer; latestDischarge fills it and
  // chosenMovement leaves it blank.
  Date centreChange;
  // Filled by chosenMovement alone; latestDischarge marks the modality's boxes but leaves this
  // date blank.
  Date modalityChange;
  std::string cause;
  std::string newCentre;
  std::string newCoverage;
  // The braces start all the boxes as unmarked.
  std::array<bool, markCount> marked{};
};

/// Blank for a reason that the legend does not know.
std::string legendCodeOf(int reason) {
  // Searches by the pair's number, so the table's order does not matter: 20 gives "3-4", and 22,
  // which is not there, gives blank.
  const auto found = std::ranges::find(legendCodes, reason, &std::pair<int, const char*>::first);
  return found == std::end(legendCodes) ? std::string{} : found->second;
}

// Whatever is not one of the three named modalities, None included, counts as bicarbonate
// haemodialysis.
Mark modalityMark(DialysisType modality) {
  switch (modality) {
    case DialysisType::Dpca: return Dpca;
    case DialysisType::Dpa: return Dpa;
    case DialysisType::Haemodiafiltration: return Haemodiafiltration;
    default: return Bicarbonate;
  }
}

/// The boxes that the kind of discharge marks.
std::vector<Mark> marksOf(const DischargeReason& reason) {
  switch (reason.layout) {
    // A donor code of 1 marks the living donor; any other, an unset one included, marks the
    // cadaveric donor.
    case ReasonLayout::Transplant: return {Transplant, reason.donor == 1 ? LivingDonor : CadavericDonor};
    // A reason that carries no modality falls to None, which modalityMark turns into the
    // bicarbonate box.
    case ReasonLayout::ModalityChange: return {NewModality, modalityMark(reason.modality.value_or(DialysisType::None))};
    case ReasonLayout::Transfer: return {CentreChange};
    case ReasonLayout::CompanyChange: return {CompanyChange};
    case ReasonLayout::CoverageChange: return {CoverageChange};
    default: return {};
  }
}

/// The reason's code in the legend and its boxes; false for a reason that the legend does not know.
bool describe(Exit& exit, int code) {
  // The cause is written before the test, so on false it is blank and no box has been marked.
  exit.cause = legendCodeOf(code);
  if (exit.cause.empty()) return false;
  for (const Mark mark : marksOf(dischargeReason(code))) exit.marked[mark] = true;
  return true;
}

/// The patient's latest discharge, unless a readmission came after it.
Exit latestDischarge(const PatientKey& patient) {
  Exit exit;
  // The order matters: latestMovement loads the movement into EGR, which the second test and
  // everything below read. With no movement, or a latest one that is not a discharge, the whole
  // exit block stays blank.
  if (!latestMovement(patient, today()) || EGR.TipoMovimiento != MovementKind::Discharge) return exit;
  exit.movement = EGR.FECHAMOVIMIENTO;
  // For a reason outside the legend the movement's date is still printed.
  if (!describe(exit, EGR.MotivoEgreso)) return exit;
  switch (dischargeReason(EGR.MotivoEgreso).layout) {
    case ReasonLayout::Transplant: exit.transplant = EGR.FechaTrasplante; break;
    case ReasonLayout::Transfer:
    case ReasonLayout::CompanyChange:
      exit.centreChange = EGR.FechaCambioCentro;
      exit.newCentre = std::string{left(EGR.NombreNuevoCentro.text(), 80)};
      break;
    case ReasonLayout::CoverageChange:
      // The name typed in the discharge is the fallback. The name in Mutuales replaces it when the
      // discharge has a coverage code and that code is found.
      exit.newCoverage = std::string{left(EGR.NombreNuevaCobertura.text(), 80)};
      if (EGR.NuevaCobertura != Coverage::None) {
        // This leaves the new coverage in the Mutuales buffer, so the patient's own coverage has
        // to be read again afterwards, as DEM does.
        Mutuales.clear();
        MUT.CODIGO = EGR.NuevaCobertura;
        if (foundForReport(Mutuales.get(MUT.KeyCodigoMutual), Mutuales)) {
          exit.newCoverage = std::string{left(MUT.NOMBRE.text(), 80)};
        }
      }
      break;
    default: break;
  }
  return exit;
}

/// The movement chosen in the movements list, as its reason and date.
Exit chosenMovement(const PatientKey& patient, int reason, Date date) {
  Exit exit;
  exit.movement = date;
  const DischargeReason& chosen = dischargeReason(reason);
  // A reason that does not print the exit form stops here before describe runs, so neither its
  // cause nor its boxes appear, only the date.
  if (!chosen.printsExitForm || !describe(exit, reason)) return exit;
  // Only a transplant has a transplant date, and only a change of modality a date of that change.
  if (chosen.layout == ReasonLayout::Transplant) {
    // The transplant's date is not among the caller's values, so the discharge is read by patient
    // and movement date. When there is no such record the date stays blank, though the transplant
    // boxes are already marked.
    Egresos.clear();
    setKey(EGR.patient, patient);
    EGR.FECHAMOVIMIENTO = date;
    exit.transplant =
        foundForReport(Egresos.get(EGR.KeyMutAfiFecha, Memos::Skip), Egresos) ? Date{EGR.FechaTrasplante} : Date{};
  }
  // The day of the movement is itself the day of the change, so no record is read for it.
  if (chosen.layout == ReasonLayout::ModalityChange) exit.modalityChange = date;
  return exit;
}

constexpr Font label = formFont.sized(8);
constexpr Font bold = formFont.asBold();

/// A check box with its caption, and the "X" over the box when marked.
double box(Band& band, double x, double y, std::string_view caption, bool marked) {
  // Returns the x where the caption ends, from which formBand places the next box on the same row.
  return band.choice(x, y, caption, marked, label);
}

// The names that need a lookup come in as arguments, already cut to length; the rest is read from
// CEN, PAC and HCL, which must hold the current row. The layout runs down a single y, and the
// lambdas below capture it by reference to move it.
Band formBand(const Exit& exit, const std::string& coverage, const std::string& locality, const std::string& province) {
  Band band;
  const double line = press().lineHeight(label) + 1.6;
  const double x = formLeft + 2;
  double y = 0;
  band.text(formLeft, y, 22, "Cuenta:", {.points = 10, .bold = true, .underline = true});
  band.text(formLeft + 18, y + 0.3, 150, CEN.NOMBREEST.text(), bold);
  y += line + 1;
  const double top = y;
  const double half = 110;
  // Takes the first value by copy in order to set its width, so that the second column starts at
  // the same place on each of these rows.
  const auto pair = [&](LabelledValue first, LabelledValue second) {
    first.width = half;
    y += cells(band, y, {first, std::move(second)}, label);
  };
  pair({"Nro. de Cuenta:", formatted(CEN.CodigoCentro.value(), "n_5b")}, {"Nro.CUIT:", cuitText(CEN.CUIT)});
  pair({"Nro. de INCUCAI:", formatted(CEN.NroINCUCAI.value(), "n_10")},
       {"Nro.SAN:", formatted(CEN.NroSAN.value(), "n_5b")});
  // Prints the leading number of a text field and nothing else: "4B" gives "4", while "PB", "0"
  // and an empty field give blank, since atoi returns 0 for them.
  const auto asNumber = [](const TextField& text) {
    const int number = std::atoi(std::string{clip(text.text())}.c_str());
    return number == 0 ? std::string{} : std::to_string(number);
  };
  y += cells(band, y,
             {{"Dirección:", std::string{CEN.Direccion.text()}, half},
              {"Piso:", asNumber(CEN.Piso), 30},
              {"Depto.:", asNumber(CEN.Depto)}},
             label);
  pair({"Localidad:", locality}, {"Cod.Postal:", formatted(CEN.CodPostal.value(), "n_4b")});
  pair({"Partido:", std::string{CEN.PartidoDepartamento.text()}}, {"Provincia:", province});
  y += cells(band, y, {{"Teléfono:", std::string{CEN.Telefonos.text()}}}, label);
  y += cells(band, y, {{"Fax:", std::string{CEN.Fax.text()}}}, label);
  // Drawn after its rows, because its bottom edge is known only now.
  frame(band, top - 0.5, y + 0.5);
  y += 3;

  y = sectionTitle(band, y, "DATOS DEL PACIENTE") + 1;
  y += cells(band, y, {{"Apellido y Nombre:", std::string{PAC.NOMBRE.text()}}}, label);
  band.text(x, y, 40, "Documento          Tipo:", label.asBold());
  band.box({x + 36, y - 0.2, 7, line - 1}, 0.3);
  band.text(x + 36, y, 7, formatted(PAC.TipoDoc.value(), "n_2b"), label, Align::Centre);
  band.text(x + 45, y, 80, "1-LE   2-LC   3-CE   4-DNI   5-PAS   6-LM   7-LF", formSmall);
  // The returned height is not used here: type and number share one row, and y moves on by line
  // just below.
  cells(band, x + 126, y, {{"Nro.:", std::string{PAC.NroDoc.text()}}}, label);
  y += line;
  y += cells(band, y,
             {{"Edad:", ageText(PAC.FechaNacimiento), half}, {"Historia Clínica nro.:", std::string{HCL.NroHC.text()}}},
             label);
  pair({"Obra Social:", coverage}, {"Nro. Afiliado:", affiliateText(PAC.NroAfiliado.value())});
  y += cells(band, y, {{"Fecha Primera diálisis en la vida del Paciente:", dateText(PAC.PrimeraDialisis.value())}},
             label);
  y += cells(band, y, {{"Fecha Primera diálisis en este Centro:", dateText(PAC.DIALISISCUNO.value())}}, label);
  y += cells(band, y,
             {{"Fecha Primera diálisis en esta Obra Social:", dateText(PAC.PrimeraDialisisObraSocial.value())}}, label);
  y += 2;

  y = sectionTitle(band, y, "DATOS DEL EGRESO/CAMBIO") + 1.5;
  band.field(x, y, 90, "Fecha del Egreso/Cambio:", dateText(exit.movement.number()), label);
  band.text(x + 96, y, 50, "Causa del Egreso o Cambio:", label.asBold());
  band.box({x + 140, y - 0.8, 14, line + 0.4}, 0.4);
  band.text(x + 140, y - 0.3, 14, exit.cause, bold, Align::Centre);
  y += line + 2;
  // The legend: each code's two characters in the two cells of its box, and the cause after it.
  const double legendLine = press().lineHeight(formSmall) + 1.2;
  for (std::size_t entry = 0; entry < std::size(legend); ++entry) {
    // Entries 0 to 9 go left and 10 to 20 right, each column counting its rows from 0, so entry 12
    // stands in the third row on the right.
    const bool left = entry < 10;
    const double at = left ? x : x + 93;
    const double row = y + static_cast<double>(left ? entry : entry - 10) * legendLine;
    const std::string_view code = legend[entry].first;
    band.box({at, row, 8, legendLine - 0.6}, 0.2);
    band.rule(at + 4, row, at + 4, row + legendLine - 0.6, 0.2);
    band.text(at, row, 4, code.substr(0, 1), formSmall, Align::Centre);
    // Position 2 skips the dash, so "A-1" puts "A" and "1" in its cells. Codes must keep this
    // shape of three characters; substr throws when the position lies beyond the end of the text.
    band.text(at + 4, row, 4, code.substr(2, 1), formSmall, Align::Centre);
    band.text(at + 10, row, 80, legend[entry].second, formSmall);
  }
  // Eleven rows, the length of the longer right column. A further entry in the legend needs this
  // count raised, or the next section would be drawn over it.
  y += 11 * legendLine + 1;

  // Closes one block and leaves y 2 below the line, ready for the next.
  const auto rule = [&] {
    band.rule(formLeft, y, formRight, y, 0.3);
    y += 2;
  };
  rule();
  box(band, x, y, "TRANSPLANTE", exit.marked[Transplant]);
  band.field(x + 50, y, 40, "Fecha:", dateText(exit.transplant.number()), label);
  box(band, x + 100, y, "Donante Vivo", exit.marked[LivingDonor]);
  box(band, x + 140, y, "Donante Cadavérico", exit.marked[CadavericDonor]);
  y += line + 1.5;
  rule();
  box(band, x, y, "  CAMBIO DE CENTRO", exit.marked[CentreChange]);
  box(band, x + 100, y, "  CAMBIO RAZÓN SOCIAL", exit.marked[CompanyChange]);
  y += line + 0.5;
  band.field(x, y, 45, "Fecha:", dateText(exit.centreChange.number()), label);
  band.field(x + 50, y, formRight - x - 52, "Nombre Centro:", exit.newCentre, label);
  y += line + 1.5;
  rule();
  box(band, x, y, "NUEVA MODALIDAD TERAPÉUTICA", exit.marked[NewModality]);
  band.field(x + 100, y, 40, "Fecha:", dateText(exit.modalityChange.number()), label);
  y += line + 0.5;
  // The boxes are chained: each starts 8 after the end of the caption before it, so changing a
  // caption shifts those to its right.
  double across = box(band, x + 6, y, "D.P.C.A.", exit.marked[Dpca]) + 8;
  across = box(band, across, y, "Hemo, Bicarbonato", exit.marked[Bicarbonate]) + 8;
  // This box and "D.P.I." have no value in Mark, so they are printed unmarked for every reason.
  across = box(band, across, y, "Hemo Acetato", false) + 8;
  box(band, across, y, "D.P.I.", false);
  y += line + 0.5;
  across = box(band, x + 6, y, " DPA", exit.marked[Dpa]) + 8;
  box(band, across, y, "HemodiaFiltración", exit.marked[Haemodiafiltration]);
  y += line + 1.5;
  rule();
  box(band, x, y, " CAMBIO DE O.S./FINANCIADOR/COBERTURA", exit.marked[CoverageChange]);
  y += line + 0.5;
  band.field(x, y, formRight - x - 2, "Nombre nueva Cobertura:", exit.newCoverage, label);
  // The 22 is the blank space in which to sign, above the rule.
  y += line + 22;
  band.rule(formRight - 70, y, formRight, y, 0.3);
  band.text(formRight - 70, y + 1, 70, "Firma y sello", label, Align::Centre);
  // Takes the caption under the signature's rule into the band's height.
  band.reserve(y + 8);
  return band;
}

}  // namespace

// Mode 1 prints the latest discharge and ignores the last two parameters; any other mode prints
// the movement they describe. The parameter dischargeReason hides the function of the same name
// inside this body, so lookups of a reason belong in the helpers above.
void DEM(const PatientKey& patient, int mode, int dischargeReason, DayNumber movementDate) {
  const Date printed = today();
  // Outlives the rows, since the callback captures it by reference. It is filled at the first row
  // and reused by any later one.
  std::optional<std::pair<std::string, std::string>> place;
  runReport(
      {.title = "Egreso y Cambio de Modalidad",
       .files = {Ciudad, Egresos, Mutuales, Provincias},
       .primary = Pacientes,
       .query = {.order = PAC.KeyMutualAfi,
                 .where = patientIs(patient),
                 .joins = {joinToPatient(HClinicas, HCL.KeyCodigo), Join{Centros, CEN.KeyCodigo, {PAC.CodigoCentro}}},
                 .memos = Memos::Skip},
       .printRow =
           [&](Paper& paper) {
             // A place that is not found is stored as two blank texts, so the lookup is not tried
             // again.
             if (!place) {
               const auto found = centrePlace().value_or(CentrePlace{});
               place.emplace(std::string{left(found.locality, 70)}, std::string{left(found.province, 20)});
             }
             const Exit exit =
                 mode == 1 ? latestDischarge(patient) : chosenMovement(patient, dischargeReason, Date{movementDate});
             // Has to follow the building of exit, which may have left another coverage in this
             // buffer. The code comes from the patient's key, and a coverage that is not found
             // prints blank.
             Mutuales.clear();
             MUT.CODIGO = patient.coverage;
             const std::string coverage = foundForReport(Mutuales.get(MUT.KeyCodigoMutual), Mutuales)
                                              ? std::string{left(MUT.NOMBRE.text(), 50)}
                                              : "";
             paper.add(formBand(exit, coverage, place->first, place->second));
           },
       .subject = [printed] { return patientSubject(printed); },
       .header =
           [printed](int page) {
             Band band;
             band.text(formLeft, 1, 60, "Vorix",
                       {.family = "Bookman Old Style", .points = 12, .bold = true, .italic = true});
             band.box({formRight - 78, 0, 78, 13}, 0.4);
             band.text(formRight - 77, 1, 76, "Egreso y Cambio de Modalidad", {.points = 11, .bold = true},
                       Align::Centre);
             band.text(formRight - 77, 7, 76, "DEM", {.points = 12, .bold = true}, Align::Centre);
             band.rule(formLeft, 15, formRight, 15, 0.4);
             // The page is padded to two digits, so page 1 reads "01 de 1".
             band.field(formLeft, 16.5, 40, "Página:", concat(padLeft(std::to_string(page), 2, '0'), " de 1"));
             band.field(formRight - 40, 16.5, 40, "Impreso:", dateText(printed.number()));
             band.rule(formLeft, 22, formRight, 22, 0.4);
             band.text(formLeft, 23, formWidth,
                       "Este formulario debe ser remitido hasta 15 días después de producida la modificación",
                       {.points = 8, .bold = true});
             // Sets the heading's height by hand, which leaves a gap between the notice at 23 and
             // the form.
             band.reserve(29);
             return band;
           }},
      Destination::Ask);
}

}  // namespace cuvela
