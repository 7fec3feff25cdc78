/*
 * Feeds arbitrary bytes to the registry export parser and, when they are accepted, checks that
 * what came out could be stored. Refused input is a normal result; a broken rule ends the run
 * through require.
 */
#include "fuzz/registry_export_fuzz.h"

#include <algorithm>

#include "patients/registry_export.h"
#include "runtime/values/require.h"

namespace cuvela {
namespace {

void checkStorable(const Field& field) {
  require(field.fits(), "every value fits its field");
  if (const auto* text = dynamic_cast<const TextField*>(&field)) {
    require(isUtf8(*text), "text is UTF-8");
    require(std::ranges::none_of(text->text(), isControl), "text is printable");
  }
  // An empty date is a legitimate value, so only one that is set has to exist in the calendar.
  if (const auto* date = dynamic_cast<const DateField*>(&field); date && *date) {
    require(Date::exact(date->day(), date->month(), date->year()).has_value(), "a date exists");
  }
}

void check(std::string_view bytes) {
  const auto read = parseRegistryExport(bytes);
  if (!read) return;
  require(!read->patient.NOMBRE.blank(), "a patient has a name");
  for (const Field* field : read->given) {
    checkStorable(*field);
    // The owner of a field is recognised by address, among the records inside read; a laboratory
    // or survey field needs the matching flag set.
    require(field->record() != &read->laboratory || read->hasLaboratory, "a result has its record");
    require(field->record() != &read->survey || read->hasSurvey, "an answer has its survey");
  }
}

}  // namespace
}  // namespace cuvela

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cuvela::check({reinterpret_cast<const char*>(data), size});
  return 0;
}
