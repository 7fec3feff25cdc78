/*
 * Writes the records of the demo's areas: both forms of add clear the file's record, fill it and
 * store it, while change updates stored ones.
 */
#include "app/demo/records.h"

#include "runtime/values/require.h"
#include "shared/patient_key.h"

namespace cuvela::demo {
namespace {

void store(DataFile& file, const Values& values) {
  for (const auto& [field, value] : values) {
    require(field.record() == &file.record(), "a record is given only its own fields");
    file.record().find(field.name())->assign(value);
  }
  (void)file.add();
}

}  // namespace

void add(DataFile& file, const Values& values) {
  file.clear();
  store(file, values);
}

// The key goes in between: clear would wipe it, and store writes the record.
void add(DataFile& file, const PatientLink& link, const PatientKey& patient, const Values& values) {
  file.clear();
  setKey(link, patient);
  store(file, values);
}

void change(DataFile& file, const Filter& where, const Values& values) { (void)file.updateAll(where, values); }

}  // namespace cuvela::demo
