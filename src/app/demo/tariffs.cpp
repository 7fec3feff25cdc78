/*
 * Fills Modulos, the price list, from one constant table with a row for each combination of
 * coverage, patient type and module. addTariffs copies the rows field by field and derives only
 * TipoImporte. The coverage codes are those that tables.cpp and patients.cpp use.
 */
#include "app/demo/records.h"

namespace cuvela::demo {
namespace {

// Filled by position. The last four fields default to zero, so only rows with earlier billing or a
// range of distance go on to name them.
struct Module {
  Coverage coverage;
  int patientType;
  const char* code;
  int dialysis;
  int nomenclator;
  const char* text;
  // Decimal keeps amounts such as 1049750 exact, free of binary rounding.
  Decimal amount;
  Decimal distance;
  // What has been billed already, for a complement.
  Decimal billed = 0;
  Decimal billedDistance = 0;
  int fromKm = 0;
  int toKm = 0;
};

// A voluntary twin costs 1.105 times its obligatory module, in both amounts: 950000 becomes
// 1049750 and 12000 becomes 13260. Change them together. The coverage::Osecac rows leave a
// difference to bill, 98000 - 91000 = 7000 a session for HD. HD and DK split the distance without
// gap or overlap, 0 to 30 and 31 to 999.
const Module modules[] = {
    // Coverage 52's obligatory modules and the twins that its form keeps in step with them.
    {coverage::Apross, 1, "HD", 2, 4010101, "HEMODIÁLISIS CRÓNICA - MÓDULO MENSUAL", 950000_dec, 12000_dec},
    {coverage::Apross, 2, "HD", 2, 4010101, "HEMODIÁLISIS CRÓNICA - MÓDULO MENSUAL (VOLUNTARIO)", 1049750_dec,
     13260_dec},
    {coverage::Apross, 1, "DP", 1, 4010201, "DIÁLISIS PERITONEAL CONTINUA AMBULATORIA", 820000_dec, 0_dec},
    {coverage::AprossCosppra, 1, "HD", 2, 4010101, "HEMODIÁLISIS CRÓNICA - COSPPRA", 950000_dec, 12000_dec},
    {coverage::AprossCosppra, 2, "HD", 2, 4010101, "HEMODIÁLISIS CRÓNICA - COSPPRA (VOLUNTARIO)", 1049750_dec,
     13260_dec},
    {coverage::MinisterioDeSalud, 1, "HD", 2, 4010101, "HEMODIÁLISIS - MINISTERIO DE SALUD", 950000_dec, 12000_dec},
    {coverage::IncluirSalud, 1, "HD", 2, 4010101, "HEMODIÁLISIS - INCLUIR SALUD", 950000_dec, 12000_dec},
    {coverage::Pami, 3, "HD", 2, 960194, "MÓDULO MENSUAL DE HEMODIÁLISIS", 880000_dec, 0_dec},
    {coverage::Pami, 3, "DP", 1, 960192, "MÓDULO MENSUAL DE DIÁLISIS PERITONEAL", 790000_dec, 0_dec},
    // Coverage 26 raised its sessions after they were billed.
    {coverage::Osecac, 1, "HD", 2, 4020102, "SESIÓN DE HEMODIÁLISIS", 98000_dec, 9000_dec, 91000_dec, 8500_dec, 0, 30},
    {coverage::Osecac, 1, "DK", 2, 4020110, "SESIÓN DE HEMODIÁLISIS - DISTANCIA MAYOR A 30 KM", 98000_dec, 15000_dec,
     91000_dec, 14000_dec, 31, 999},
    {coverage::Osecac, 1, "HF", 3, 4020103, "SESIÓN DE HEMODIAFILTRACIÓN", 112000_dec, 9000_dec, 104500_dec, 8500_dec,
     0, 30},
};

}  // namespace

void addTariffs() {
  for (const Module& module : modules) {
    // TipoImporte follows from the coverage, not from the row: the coverage::Osecac modules,
    // priced by session, get 2 and the others 1.
    add(Modulos, {{MOD.Cobertura, module.coverage},
                  {MOD.TipoPac, module.patientType},
                  {MOD.MODULO, module.code},
                  {MOD.TIPODIALISIS, module.dialysis},
                  {MOD.CODIGO, module.nomenclator},
                  {MOD.CONCEPTO, module.text},
                  {MOD.IMPORTE, module.amount},
                  {MOD.VALORDISTANCIA, module.distance},
                  {MOD.ImporteHistorico, module.billed},
                  {MOD.ValorDistanciaHistorico, module.billedDistance},
                  {MOD.TipoImporte, module.coverage == coverage::Osecac ? 2 : 1},
                  {MOD.DESDEKM, module.fromKm},
                  {MOD.HASTAKM, module.toKm}});
  }
}

}  // namespace cuvela::demo
