/*
 * Parses a registry export into a RegistryExport, or gives null when it cannot be used.
 * parseRegistryExport takes the text line by line and runs each pass made for the line's type: the
 * pass splits the content, and its cells turn the parts with their number into field values. A
 * value that cannot be read is usually skipped, and the fields that were filled are listed in
 * `given`. An unknown line type, an affiliate number that does not fit or a missing name rejects
 * the whole export.
 */
#include "patients/registry_export.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "dorvane/comorbidities.h"
#include "dorvane/lab_results.h"

// Each line of an export is a two-digit type and its content. The type says how the content splits into numbered
// parts, and a table says which field each part goes to, and by which rule.
namespace cuvela {
namespace {

enum class LineType {
  FirstDialysis = 0,
  Identity = 1,
  Address = 2,
  Coverage = 3,
  Dialysis = 4,
  Aetiology = 5,
  VascularAccess = 6,
  Comorbidities = 7,
  Laboratory = 8,
  Serology = 9,
  Measures = 10,
  Survey = 12,
  End = 90,
};

/// Control characters count as blanks, so that none reaches a record.
bool isBlank(char c) { return c == ' ' || isControl(c); }
bool isNumeral(char c) { return isDigit(c) || c == '.'; }

std::string keeping(std::string_view text, bool (*wanted)(char)) {
  std::string kept;
  std::ranges::copy_if(text, std::back_inserter(kept), wanted);
  return kept;
}

// Other characters are dropped wherever they stand, so "07" and " 7-" both give 7.
std::int64_t toCode(std::string_view text) { return Value{keeping(text, isDigit)}.toInteger(); }

std::string withoutBlanks(std::string_view text) {
  return keeping(text, [](char c) { return !isBlank(c); });
}

// Each run of blanks becomes one space, and the trim removes the one that may be left at either
// end. Both "A \t B" and " A B " become "A B".
std::string singleSpaced(std::string_view text) {
  std::string words;
  for (const char c : text) {
    if (!isBlank(c)) {
      words += c;
    } else if (!words.ends_with(' ')) {
      words += ' ';
    }
  }
  return std::string{trim(words)};
}

/// The nth piece of a text; empty when it has fewer.
std::string_view piece(std::string_view text, char separator, std::size_t n) {
  // Pieces count from 0. The result is a view into the text, which must therefore outlive it.
  const auto pieces = split(text, separator);
  return n < pieces.size() ? pieces[n] : "";
}

// How a line splits.

struct Part {
  std::int64_t number;
  std::string text;
};
using Parts = std::vector<Part>;

// Parts are numbered from 0 by their position. The text "*A*B" has an empty part 0, then A as part
// 1 and B as part 2, so empty parts still count.
Parts numbered(std::string_view text, char separator) {
  Parts parts;
  for (const std::string_view each : split(text, separator)) parts.push_back({std::ssize(parts), std::string{each}});
  return parts;
}

Parts wholeLine(std::string_view line) { return {{0, std::string{line}}}; }
Parts fields(std::string_view line) { return numbered(line, '*'); }
Parts subFields(std::string_view line) { return numbered(line, ';'); }
// Without a ";" find gives npos, and substr then keeps the whole line.
Parts fieldsBeforeSubFields(std::string_view line) { return fields(line.substr(0, line.find(';'))); }
Parts subFieldsOfLastField(std::string_view line) { return subFields(split(line, '*').back()); }

/// The "code#value|" items that follow the third ";", numbered by their codes. A blank ends an item too; a ";" does
/// not.
Parts items(std::string_view line) {
  // Traced: "x;y;z;3#SI|4#NO 5#1" leaves "3#SI|4#NO|5#1" in the list, which becomes part 3 with
  // "SI", part 4 with "NO" and part 5 with "1". A later ";" is dropped, so "4#N;O" still reads
  // "NO".
  std::string list;
  int subField = 0;
  for (const char c : line) {
    if (c == ';') {
      ++subField;
    } else if (subField >= 3) {
      list += c == ' ' ? '|' : c;
    }
  }

  Parts parts;
  for (const std::string_view item : split(list, '|')) {
    const auto mark = item.find('#');
    // An item without "#" has no number to be found by and is left out.
    if (mark != item.npos) parts.push_back({toCode(item.substr(0, mark)), std::string{item.substr(mark + 1)}});
  }
  return parts;
}

// How a part is read. No reading leaves the field as it is.

using Reading = std::optional<Value>;
using Rule = std::function<Reading(std::string_view)>;
/// The registry's codes and ours.
using Codes = std::map<std::int64_t, int>;

// Expects two, two and four digits, whatever stands between them: "05/03/2010" gives 5, 3 and
// 2010. "5/3/2010" has only six digits and is not read. Digits after the eighth are ignored.
Reading date(std::string_view text) {
  const std::string digits = keeping(text, isDigit);
  if (digits.size() < 8) return std::nullopt;
  const auto at = [&](std::size_t start, std::size_t count) { return std::stoi(digits.substr(start, count)); };
  return Date::exact(at(0, 2), at(2, 2), at(4, 4));
}

/// Only the digits count: affiliate numbers come with dashes and slashes, postal codes with letters.
Reading number(std::string_view text) { return Decimal::parse(keeping(text, isDigit)); }

Reading decimal(std::string_view text) {
  const auto read = Decimal::parse(keeping(text, isNumeral));
  // A Real would take any number at all.
  return read && read->wholeDigits() <= 15 ? read : std::nullopt;
}

// Drops the decimals: "1.80" becomes 1. It lets a coded answer be read from an item written like a
// measurement.
Reading wholePart(std::string_view text) {
  const Reading read = decimal(text);
  return read ? Reading{read->toDecimal().truncated()} : std::nullopt;
}

// An unknown code is no reading, so it does not overwrite the field with a zero.
Reading translated(const Codes& codes, std::int64_t code) {
  const auto found = codes.find(code);
  return found == codes.end() ? std::nullopt : Reading{found->second};
}

Rule numberCode(Codes codes) {
  // The rule takes the table over, because it is called long after the function that wrote the
  // table has returned.
  return [codes = std::move(codes)](std::string_view text) { return translated(codes, toCode(text)); };
}

/// The last character that has a translation decides.
Rule characterCode(Codes codes) {
  // The keys are characters, not numbers: '1' is not 1. With the document types below, "DNI 1"
  // finds '1' from the end and gives 4, while "1-2" is decided by '2' and gives 3.
  return [codes = std::move(codes)](std::string_view text) {
    const auto last = std::find_if(text.rbegin(), text.rend(), [&](char c) { return codes.contains(c); });
    return last == text.rend() ? std::nullopt : translated(codes, *last);
  };
}

Reading yesOrNo(std::string_view text) {
  if (text.starts_with("SI")) return answer::Yes;
  if (text.starts_with("NO")) return answer::No;
  return std::nullopt;
}

Reading yesNoOrUnknown(std::string_view text) { return text.starts_with('D') ? answer::Unknown : yesOrNo(text); }

// Figures in front of or among the letters are removed first, so "1SI" counts as yes.
Reading itemAnswer(std::string_view text) {
  return yesOrNo(keeping(text, [](char c) { return !isNumeral(c); }));
}

// Only a yes is a reading. A no leaves the field as it is and does not store 0.
Reading tick(std::string_view text) { return itemAnswer(text) == Value{answer::Yes} ? Reading{1} : std::nullopt; }

// Unlike most rules this one always gives a reading. A single "+" is yes and a single "-" is no;
// neither sign, or more than one, stores answer::None over what was there.
Reading sign(std::string_view text) {
  const std::string signs = keeping(text, [](char c) { return c == '+' || c == '-'; });
  if (signs == "+") return answer::Yes;
  return signs == "-" ? answer::No : answer::None;
}

Reading argentine(std::string_view text) { return text.starts_with("ar") ? Reading{1} : std::nullopt; }

// Needs the whole line because the name is spread over pieces 2 and 3. If one is missing,
// singleSpaced removes the space left over.
Reading fullName(std::string_view line) { return singleSpaced(concat(piece(line, '*', 2), " ", piece(line, '*', 3))); }

// The line "*SAN MARTIN*123*2*B" gives "SAN MARTIN 123 P: 2 D: B". A blank piece is left out
// together with its prefix.
Reading streetAddress(std::string_view line) {
  std::string address{piece(line, '*', 1)};
  for (const auto& [field, prefix] : {std::pair{2, " "}, {3, " P: "}, {4, " D: "}}) {
    const std::string text = withoutBlanks(piece(line, '*', field));
    if (!text.empty()) address += prefix + text;
  }
  return singleSpaced(address);
}

// Where each part goes.

struct Cell {
  // The number is matched against Part::number, so its meaning depends on how the pass splits the
  // line: a position or an item's code. The target points into the export being filled.
  int number;
  Field* target;
  Rule rule;
};
using Cells = std::vector<Cell>;

// The order of the targets is the numbering: starting at 6, the first target takes part 6 and the
// second part 7.
Cells consecutive(int first, const FieldList& targets, const Rule& rule) {
  Cells cells;
  for (Field* target : targets) cells.push_back({first++, target, rule});
  return cells;
}

Cells identity(PatientFields& patient) {
  // The quotes matter, as characterCode looks up single characters. The provinces further down are
  // plain numbers for numberCode, which can have two digits.
  const Codes documentTypes{{'1', 4}, {'2', 3}, {'3', 2}, {'4', 1}, {'5', 5}, {'6', 6}, {'7', 7}, {'8', 8}};
  const Codes civilStatuses{{'1', 1}, {'2', 2}, {'3', 4}, {'4', 3}, {'5', 6}, {'6', 5}};
  return {
      {4, &patient.TipoDoc, characterCode(documentTypes)},
      {5, &patient.NroDoc, withoutBlanks},
      {6, &patient.FechaNacimiento, date},
      {7, &patient.Sexo, characterCode({{'M', 1}, {'F', 2}})},
      {8, &patient.Nacionalidad, argentine},
      {9, &patient.EstadoCivil, characterCode(civilStatuses)},
  };
}

Cells address(PatientFields& patient, Field& city) {
  const Codes provinces{{1, 24},  {2, 3},   {3, 7},   {4, 19},  {5, 6},   {6, 1},   {7, 5},   {8, 4},
                        {9, 17},  {10, 12}, {11, 22}, {12, 8},  {13, 18}, {14, 14}, {15, 9},  {16, 11},
                        {17, 13}, {18, 21}, {19, 23}, {20, 10}, {21, 2},  {22, 16}, {23, 20}, {24, 15}};
  return {
      {5, &city, number},
      {7, &patient.Provincia, numberCode(provinces)},
      {8, &patient.CodPostal, number},
      {10, &patient.Telefono, withoutBlanks},
  };
}

Cells dialysis(PatientFields& patient) {
  return {{1, &patient.TipoDialisis, characterCode({{'1', 2}, {'2', 3}, {'3', 1}, {'4', 4}, {'9', 5}})}};
}

// Both cells read the same part. Code 4 gives access 2 with kind 3, code 1 gives access 1 with
// kind 0, and 99 gives 0 for both, so a kind is never stored without a definitive access.
Cells vascularAccess(PatientFields& patient) {
  return {
      {1, &patient.AccesoVascular, numberCode({{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {99, 0}})},
      {1, &patient.AccesoVascularDefinitivo, numberCode({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {99, 0}})},
  };
}

/// Item n is sub-field n + 1.
Cells comorbidities(PatientFields& patient) {
  Cells cells;
  // The qualifier is needed: inside this function the bare name means the function itself, which
  // hides the table's.
  for (const Comorbidity& each : cuvela::comorbidities()) {
    // Item 0 marks a comorbidity that the export does not carry.
    if (each.registryItem != 0) cells.push_back({each.registryItem + 1, &each.answerOf(patient), yesNoOrUnknown});
  }
  return cells;
}

/// The analyses go on the laboratory line, the measures on the measures line.
Cells results(PacLabRecord& laboratory, bool measures) {
  Cells cells;
  for (const LabResult& each : labResults()) {
    if (each.registryItem != 0 && each.measured() == measures) {
      cells.push_back({each.registryItem, &each.of(laboratory), decimal});
    }
  }
  return cells;
}

Cells serology(PatientFields& patient, const Rule& rule) {
  FieldList inOrder;
  // The tests have no number of their own here: the first in the table is item 9, the next 10, and
  // so on. Reordering serologyTests() would send the results to the wrong fields.
  for (const SerologyTest& test : serologyTests()) inOrder.push_back(&test.of(patient));
  return consecutive(9, inOrder, rule);
}

Cells measures(PatientFields& patient, PacLabRecord& laboratory) {
  Cells cells = results(laboratory, true);
  // This measure goes to the patient's record, unlike the laboratory results above it.
  cells.push_back({20, &patient.EcografiaRenal, itemAnswer});
  return cells;
}

Cells surveyItems(PacRelevamientosRecord& survey) {
  // Level and completion are two readings of the same code: 3 gives level 3 and completion 1,
  // while 4 gives level 3 again but completion 2.
  const Codes levels{{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 5}, {8, 5}, {9, 1}};
  const Codes completion{{1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 2}, {7, 2}, {8, 1}, {9, 0}};
  // Sub-field 4 holds one code for six separate flags. Code 3 sets JubiladoEdad to 1 and is no
  // reading for the other five, which stay as they are.
  const auto tickedBy = [](int code) { return numberCode({{code, 1}}); };
  return {
      {1, &survey.NivelEstudios, numberCode(levels)},
      {1, &survey.EstudiosCompletos, numberCode(completion)},
      {2, &survey.IngresosFamiliares, numberCode({{1, 1}, {2, 2}, {3, 3}, {4, 0}})},
      {3, &survey.OcupacionEfectiva, numberCode({{1, 1}, {2, 2}, {3, 3}})},
      {4, &survey.NoDeseaTrabajar, tickedBy(1)},
      {4, &survey.NoConsigueTrabajo, tickedBy(2)},
      {4, &survey.JubiladoEdad, tickedBy(3)},
      {4, &survey.JubiladoEnfermedad, tickedBy(4)},
      {4, &survey.NoCorrespondeEdad, tickedBy(5)},
      {4, &survey.Incapacidad, tickedBy(6)},
      {5, &survey.CapacitacionLaboral, number},
      {6, &survey.SituacionLaboral, number},
      {7, &survey.Vivienda, numberCode({{1, 1}, {2, 2}, {3, 3}, {4, 3}})},
      {8, &survey.Habitaciones, number},
      {9, &survey.Ocupantes, number},
      {10, &survey.BanioInterno, tick},
      {11, &survey.RedAgua, tick},
      {12, &survey.FechaRelevamiento, date},
  };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyzer loses track of functions in a braced list

/// One pass over a line; some types take several.
struct Pass {
  LineType type;
  Parts (*parts)(std::string_view line);
  Cells cells;
  /// Every line of the type starts these afresh.
  bool clears = false;
};

std::vector<Pass> passesInto(RegistryExport& read) {
  using enum LineType;
  PatientFields& patient = read.patient;
  // The cells hold pointers into `read`, which must stay in place while the passes are in use.
  // Types that need more than one way of splitting, such as Identity, appear more than once.
  return {
      {FirstDialysis, fields, consecutive(6, {patient.PrimeraDialisis, patient.DIALISISCUNO}, date), true},
      {Identity, wholeLine, {{0, &patient.NOMBRE, fullName}}},
      {Identity, fields, identity(patient)},
      {Address, wholeLine, {{0, &patient.Direccion, streetAddress}}},
      {Address, fields, address(patient, read.city)},
      {Coverage, subFieldsOfLastField, {{1, &patient.NroAfiliado, number}}, true},
      {Coverage, subFieldsOfLastField, {{3, &patient.PrimeraDialisisObraSocial, date}}, true},
      {Dialysis, fieldsBeforeSubFields, dialysis(patient)},
      {Aetiology, fieldsBeforeSubFields, {{1, &patient.Etiologia, number}}},
      {Aetiology, subFields, {{1, &patient.ConfirmadoBiopsia, yesOrNo}}},
      {VascularAccess, fieldsBeforeSubFields, vascularAccess(patient)},
      {Comorbidities, subFields, comorbidities(patient)},
      {Laboratory, subFields, {{2, &read.laboratory.FechaInforme, date}}},
      {Laboratory, items, results(read.laboratory, false)},
      {Laboratory, items, serology(patient, wholePart)},
      {Serology, subFields, {{2, &patient.FechaSerologia, date}}},
      {Serology, items, serology(patient, sign)},
      {Measures, items, measures(patient, read.laboratory)},
      {Survey, subFields, surveyItems(read.survey)},
  };
}

/// False for an affiliate number that does not fit: being part of the patient's key, it cannot just be left out.
bool fill(RegistryExport& read, Field& target, const Reading& reading) {
  if (!reading) return true;
  // Only fields that are not textual are tested for fit. One that is too large is skipped and
  // parsing goes on, except for the affiliate number.
  if (!target.textual() && !target.holds(*reading)) return &target != &read.patient.NroAfiliado;
  target.assign(*reading);
  // A field read more than once keeps the last value but is listed once.
  if (std::ranges::find(read.given, &target) == read.given.end()) read.given.push_back(&target);
  return true;
}

bool run(const Pass& pass, std::string_view content, RegistryExport& read) {
  const Parts parts = pass.parts(content);
  for (const Cell& cell : pass.cells) {
    // Cleared before the parts are searched, so a line that lacks the part leaves the field blank
    // and no value from an earlier line survives.
    if (pass.clears) cell.target->clear();
    // No stop at the first match: if an item is repeated, each reading is stored and the last one
    // stays.
    for (const Part& part : parts) {
      if (part.number == cell.number && !fill(read, *cell.target, cell.rule(part.text))) return false;
    }
  }
  return true;
}

std::optional<LineType> typeOf(std::string_view line) {
  if (line.size() < 2 || !allDigits(line.substr(0, 2))) return std::nullopt;
  const auto type = static_cast<LineType>(toCode(line.substr(0, 2)));
  // Type 11 has no name and no pass, yet it is accepted and its line has no effect. Types from 13
  // to 89 and above 90 are refused.
  return type <= LineType::Survey || type == LineType::End ? std::optional{type} : std::nullopt;
}

/// Some programs end a text file with Ctrl-Z.
std::string_view withoutEndMark(std::string_view bytes) {
  // Line ends after the mark are skipped to find it, and go with it when it is cut off. Bytes
  // without the mark are returned unchanged.
  const auto last = bytes.find_last_not_of("\r\n");
  return last != bytes.npos && bytes[last] == '\x1A' ? bytes.substr(0, last) : bytes;
}

}  // namespace

std::unique_ptr<RegistryExport> parseRegistryExport(std::string_view bytes) {
  // Created first, because the passes keep pointers to its fields.
  auto read = std::make_unique<RegistryExport>();
  const std::vector<Pass> passes = passesInto(*read);
  // Kept in a variable because the lines below are views into it.
  const std::string text = fromWindowsText(withoutEndMark(bytes));

  for (const std::string_view line : split(text, '\n')) {
    if (trim(line).empty()) continue;
    const std::optional<LineType> type = typeOf(line);
    if (!type) return nullptr;
    if (type == LineType::End) break;

    for (const Pass& pass : passes) {
      // typeOf has found two digits at the very start, so trim takes nothing from the front and
      // substr(2) removes exactly the type. A failure discards everything read so far.
      if (pass.type == type && !run(pass, trim(line).substr(2), *read)) return nullptr;
    }
    // Measures are stored in the laboratory record too, so a line of either type means there is
    // one.
    read->hasLaboratory |= oneOf(type, LineType::Laboratory, LineType::Measures);
    read->hasSurvey |= type == LineType::Survey;
  }
  // Also catches a text that has no identity line, or none before the end line.
  if (read->patient.NOMBRE.blank()) return nullptr;
  return read;
}

}  // namespace cuvela
