/*
 * Turns the description of a clinical file into a running list limited to one patient, and builds
 * the professional and patient name controls that the report forms share. The patient's name is
 * read from the PAC record, so that must already hold the patient.
 */
#include "clinical/patient_records.h"

#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "peltrix/tables.h"
#include "shared/browse.h"
#include "shared/patient_key.h"

namespace cuvela {

void listPatientRecord(const PatientKey& patient, PatientRecordList list) {
  const PatientLink& link = list.link;
  std::vector<SortOrder> orders{SortOrder{}};
  // The key replaces the default order instead of joining it, so there is one order either way.
  if (list.order) orders = {{*list.order, Locator::FirstCharacter}};
  Browse browse{list.file,
                {.caption = list.caption,
                 .form = list.form,
                 .orders = orders,
                 .filter = [&link, patient] { return belongsTo(link, patient); },
                 .selects = false,
                 .patient = patient,
                 .opensForm = true,
                 .insertShownOnlyWhenEmpty = true},
                std::move(list.columns)};
  // Only the columns were moved out of list, so its exit caption is still intact here.
  browse.exitButton.caption(list.exitCaption);
  browse.run();
}

LookUp professional(std::string prompt, Field& code, bool biochemist) {
  CodeTable table = tables::professionals();
  if (biochemist) table.selector = [] { PROFESIONALES(true); };
  LookUp lookUp{std::move(prompt), code, "n_10b", table, {.nameWidth = 40}};
  lookUp.code.tip("Codigo de Centro + Autonumerado");
  lookUp.name.style(Style::Data);
  return lookUp;
}

Control patientName(std::string prompt) { return display(std::move(prompt), PAC.NOMBRE).style(Style::Data); }

}  // namespace cuvela
