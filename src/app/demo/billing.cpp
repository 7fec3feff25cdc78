/*
 * Gives five patients of different coverages their special billing parameters, and two patients
 * their monthly validation codes. The fields filled differ by coverage, since the billing form is
 * laid out by the coverage's billing type. Months are worked out from today, so the records stay
 * current whenever the folder is created.
 */
#include "app/demo/records.h"

namespace cuvela::demo {
namespace {

void addSpecialBilling() {
  const Date month = today().firstOfMonth();
  add(PacModul, PAC3.patient, osecacPatient,
      {{PAC3.TipoPac, ModulePlan::Obligatory}, {PAC3.KMS, 8.5}, {PAC3.Transporte, 1}});
  add(PacModul, PAC3.patient, ministryPatient,
      {{PAC3.TipoPac, ModulePlan::Obligatory},
       {PAC3.Modulo, "A"},
       {PAC3.FechaAutorizada, month},
       {PAC3.SesionesPrescriptas, 13}});
  // Two ambulance sessions go with two amounts, in elements 0 and 1; with the other ten they make
  // 12 sessions.
  add(PacModul, PAC3.patient, aprossPatient,
      {{PAC3.TipoPac, ModulePlan::Obligatory},
       {PAC3.NroValidacionWeb, 40211},
       {PAC3.FechaAutorizada, month},
       {PAC3.AmbulanciaEnPeriodo, 1},
       {PAC3.AmbulanciaDesde, month},
       {PAC3.SesionesAmbulancia, 2},
       {PAC3.SesionesNoAmbulancia, 10},
       {PAC3.MontoAmbulancia[0], 18500},
       {PAC3.MontoAmbulancia[1], 18500}});
  // Matches the parameters above by validation number 40211, month and patient, so change them
  // together.
  add(CtrlWeb, {{CTR2.CodCentro, aprossPatient.centre},
                {CTR2.NroValidacionWeb, 40211},
                {CTR2.Periodo, month},
                {CTR2.NroAfiliado, aprossPatient.affiliate},
                {CTR2.Nombre, "IMAGINARIA INÉS"}});
  // Here TipoPac holds a distance, while the other rows store a plan in the same field.
  add(PacModul, PAC3.patient, parqueSaludPatient,
      {{PAC3.TipoPac, distance::InterUrban}, {PAC3.KMS, 23}, {PAC3.CodigoAutorizacion, "7788"}, {PAC3.NroOrden, "12"}});
  add(PacModul, PAC3.patient, iosfaPatient,
      {{PAC3.TipoPac, ModulePlan::Obligatory}, {PAC3.Modulo, "A"}, {PAC3.KMS, 4}, {PAC3.NroOrden, "13"}});
}

/// The codes of this month for one patient, of last month for another.
void addValidationCodes() {
  const Date month = today().firstOfMonth();
  Values codes{{SVI.Periodo, month}};
  for (int row = 0; row < 3; ++row) {
    codes.push_back({SVI.ValidacionDialisis[row], concat(51'000'100 + row)});
    codes.push_back({SVI.ValidacionTraslado[row], concat(61'000'100 + row)});
    // Rows 0, 1 and 2 fall on days 1, 3 and 5 of the month.
    codes.push_back({SVI.FechaPrestacion[row], month + row * 2});
  }
  add(SVITRADITUM, SVI.patient, aprossPatient, codes);
  add(SVITRADITUM, SVI.patient, cosppraPatient,
      {{SVI.Periodo, (month - 1).firstOfMonth()}, {SVI.ValidacionDialisis[0], "51000777"}});
}

}  // namespace

void addBilling() {
  addSpecialBilling();
  addValidationCodes();
}

}  // namespace cuvela::demo
