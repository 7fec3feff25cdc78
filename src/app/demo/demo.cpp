/*
 * Makes the main centre current, in memory and in the settings, then loads the demo areas within a
 * single transaction and reports the failing file if it does not commit.
 */
#include "app/demo/demo.h"

#include "app/demo/records.h"
#include "dorvane/globals.h"
#include "runtime/system/ini_file.h"
#include "runtime/ui/message.h"
#include "shared/transact.h"

namespace cuvela {
namespace {

Status addEveryArea() {
  using namespace demo;
  addTables();
  addCentres();
  // Comes before the areas whose records are keyed by patient.
  addPatients();
  addClinicalRecords();
  addTariffs();
  addDischarges();
  addBilling();
  addOrders();
  return {};
}

}  // namespace

void fillWithDemoData() {
  GLO.Cuenta = demo::mainCentre;
  settings().set("Sistema", "Centro", concat(GLO.Cuenta));
  if (transact(addEveryArea, {.failed = ""}).committed()) return;
  notice(concat("No se pudieron cargar los datos ficticios.|", lastError().file, ": ", lastError().description()));
}

}  // namespace cuvela
