/*
 * Adds discharge and readmission movements for three patients and two transit orders, one running
 * and one finished. Two helpers fill in what the records share, and the callers pass what differs.
 * Most dates are counted from today, so the running order is still open when the folder is
 * created.
 */
#include "app/demo/records.h"

namespace cuvela::demo {
namespace {

void addMovement(const PatientKey& patient, MovementKind kind, Date date, int reason, const Values& values = {}) {
  Values movement{{EGR.TipoMovimiento, kind}, {EGR.FECHAMOVIMIENTO, date}};
  // The kind decides which field receives the reason, so the same number means different things in
  // a discharge and in a readmission.
  movement.push_back(kind == MovementKind::Discharge ? Assignment{EGR.MotivoEgreso, reason}
                                                     : Assignment{EGR.MotivoReingreso, reason});
  for (const Assignment& value : values) movement.push_back(value);
  add(Egresos, EGR.patient, patient, movement);
}

// The total must follow the sessions and both unit values: 12 × 18500 plus 12 × 2500 is 252000.
// The transit centre's code comes from the number, 731 for order 1.
void addOrder(int number, const PatientKey& patient, Date issued, Date from, Date to, const char* centre) {
  add(OPTMov, OPT.patient, patient,
      {{OPT.NroMov, number},
       {OPT.CentroOrigen, patient.centre},
       {OPT.FECHA, issued},
       {OPT.CodCentroTransito, 730 + number},
       {OPT.NOMBRE, centre},
       {OPT.CUIT, "30712345674"},
       {OPT.Direccion, "AV. DE LA MUESTRA 1200"},
       {OPT.OrdenCodPostal, 1},
       {OPT.CodPostal, 5000},
       {OPT.Conductor, "ASOCIACIÓN EJEMPLO"},
       {OPT.CodProfesional, nephrologist},
       {OPT.Sesiones, 12},
       {OPT.PERIODO, from.firstOfMonth()},
       {OPT.FechaDesde, from},
       {OPT.FechaHasta, to},
       {OPT.ValorUnitario, 18500},
       {OPT.ValorTraslado, 2500},
       {OPT.Total, 12 * 18500 + 12 * 2500}});
}

}  // namespace

void addDischarges() {
  const Date now = today();
  const Date lastYear{now.day(), now.month(), now.year() - 1};

  // A change of modality and the readmission that followed it.
  addMovement(completePatient, MovementKind::Discharge, lastYear, 10,
              {{EGR.TipoCambio, 3},
               {EGR.NuevaModalidad, DialysisType::Haemodialysis},
               {EGR.FechaCambioModalidad, lastYear},
               {EGR.TipoDonante, 3},
               {EGR.SesionesFacturar, 13}});
  // Dated one day after the discharge, so the patient ends up active again.
  addMovement(completePatient, MovementKind::Readmission, lastYear + 1, 19,
              {{EGR.DescMotivoReingreso, "Cambio de modalidad a Hemodiálisis"}});
  addMovement(dischargedPatient, MovementKind::Discharge, Date{1, now.month() - 2, now.year()}, 13,
              {{EGR.TipoCambio, 5}, {EGR.TipoDonante, 3}, {EGR.NuevaModalidad, 5}, {EGR.DIALISISPERIODO, 1}});
  addMovement(deceasedPatient, MovementKind::Discharge, Date{1, now.month() - 1, now.year()}, 3,
              {{EGR.TipoCambio, 5}, {EGR.TipoDonante, 3}, {EGR.NuevaModalidad, 5}});
  add(Numerador, {{NUM.CodigoCentro, mainCentre}, {NUM.Nombre, "CUITS"}, {NUM.Valor, 2001}});

  // Started five days ago and runs for twenty more; the second order ended sixty days ago.
  addOrder(1, transitPatient, now - 10, now - 5, now + 20, "CENTRO RENAL DE LAS SIERRAS");
  addOrder(2, completePatient, now - 90, now - 90, now - 60, "INSTITUTO NEFROLÓGICO DEL MAR");
}

}  // namespace cuvela::demo
