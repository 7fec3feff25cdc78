/*
 * Turns the choices in a PatientFilter into the condition, the reading order and the fields of a
 * browse over the current centre's patients. The condition alone decides who is listed; the key
 * only decides how directly those patients are reached. The browse is given lambdas over the
 * caller's filter, so condition and key follow its values at the time of each call.
 */
#include "patients/patient_list.h"

#include "dorvane/centres.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"

namespace cuvela {
namespace {

Filter inStates(StatesShown states) {
  switch (states) {
    case StatesShown::Active: return is(PAC.Estado, PatientState::Active);
    case StatesShown::Discharged: return is(PAC.Estado, PatientState::Discharged);
    case StatesShown::ActiveAndBilled: return is(PAC.Estado, PatientState::Active) && is(PAC.Facturar, 1);
    case StatesShown::All: break;
  }
  // All adds no restriction, and neither does a state that is not named above.
  return {};
}

Filter matching(const Field& field, const Field& wanted) { return wanted.blank() ? Filter{} : is(field, wanted); }

/// The key of the condition that leaves the fewest patients; none when only the state narrows the list.
const Key* narrowestKey(const PatientFilter& filter, const Key& byCoverage, const Key& byType) {
  // The first filled condition wins. With both a CUIL and an affiliate number the key is ByCuil,
  // and the affiliate number is still checked by condition().
  if (!filter.cuil.blank()) return &PAC.ByCuil;
  if (!filter.affiliate.blank()) return &PAC.ByCentreAndAffiliate;
  // Nearly every patient is a chronic one.
  if (!oneOf(filter.type, PatientType::None, PatientType::Chronic)) return &byType;
  return filter.coverage.blank() ? nullptr : &byCoverage;
}

}  // namespace

Filter PatientFilter::condition() const {
  return is(PAC.CodigoCentro, GLO.Cuenta) && matching(PAC.CodigoMutual, coverage) && inStates(states) &&
         matching(PAC.NroAfiliado, affiliate) && matching(PAC.CUIL, cuil) && matching(PAC.Tipo, type);
}

BrowseOptions patientListOptions(const PatientFilter& filter) {
  // Both lambdas make the same choice and differ in the keys offered for coverage and type. With a
  // CUIL or an affiliate number, the two orders therefore get the same key.
  const auto unsortedKey = [&filter] { return narrowestKey(filter, PAC.ByCentreAndCoverage, PAC.ByCentreAndType); };
  const auto sortedKey = [&filter] {
    return narrowestKey(filter, PAC.ByCentreCoverageAndName, PAC.ByCentreTypeAndName);
  };
  return {.caption = "ALTAS / BAJAS Y MODIFICACIONES DE PACIENTES",
          .form = UPDATEPACIENTES,
          .orders = {{{}, Locator::None, "  Orden Registro", unsortedKey},
                     {PAC.KeyNombre, Locator::Incremental, "  Orden Alfabético", sortedKey}},
          .filter = [&filter] { return filter.condition(); },
          .joins = {{Mutuales, MUT.KeyCodigoMutual, {PAC.CodigoMutual}}},
          .reads = {PAC.Facturar, PAC.NOMBRE, PAC.SESIONES, PAC.CUIL, PAC.DIALISISCUNO, PAC.Letra, PAC.NroAfiliado,
                    PAC.Estado, PAC.Tipo, PAC.TipoDialisis, PAC.CodigoMutual, PAC.OTROTEXTO1, MUT.CODIGO, MUT.NOMBRE},
          .files = {Centros},
          .primedKey = &PAC.KeyMutualAfi,
          .menuOnlySelects = true};
}

}  // namespace cuvela
