/*
 * Sets up two contrasting centres, with the affiliate categories, the billing values by period and
 * the signatory that go with them. The two centres are first added with what sets them apart, then
 * one change fills in the fields they have in common. Small local tables hold the categories and
 * periods, and a loop turns their rows into records. Dates of permits and licences are offsets
 * from today, whereas the billing periods are fixed in 2024.
 */
#include "app/demo/records.h"

namespace cuvela::demo {
namespace {

// Fuller than the other centre: it belongs to a company, has an isolated station and offers
// peritoneal dialysis, haemodiafiltration and paediatric care. The PAMI user repeats the CUIT
// after its two letters, so the two change together.
void addMainCentre() {
  add(Centros, {{CEN.CodigoCentro, mainCentre},
                {CEN.NOMBREEST, "CENTRO DE DIÁLISIS EJEMPLO"},
                {CEN.TipoCentro, 2},
                {CEN.Empresa, 1},
                {CEN.NombreCentro, "GRUPO EJEMPLO"},
                {CEN.CUIT, "30990000014"},
                {CEN.UsuarioPAMI, "UP30990000014"},
                {CEN.NroINCUCAI, 9901},
                {CEN.NroSAN, 901},
                {CEN.Direccion, "AVENIDA IMAGINARIA"},
                {CEN.NroPuerta, "1234"},
                {CEN.Piso, "1"},
                {CEN.Barrio, "CENTRO"},
                {CEN.CodPostal, 5000},
                {CEN.Telefonos, "0351 555-0100"},
                {CEN.Email, "centro@example.org"},
                {CEN.UGL, "UGL-01"},
                {CEN.PracticaDPCA, 1},
                {CEN.PracticaHemodiafiltracion, 1},
                {CEN.DialisisPediatrica, 1},
                {CEN.DirectorApellido, "DEMO"},
                {CEN.DirectorNombre, "IRENE"},
                {CEN.DirectorMatriculaProvincial, "910001"},
                {CEN.DirectorProvincia, 1},
                {CEN.NroPuestos, 12},
                {CEN.PuestosAislados, 1},
                {CEN.MaquinasUltrafiltracion, 8},
                {CEN.MaquinasSodioVariable, 4}});
}

// Leaves out the company, the PAMI user and the extra practices, so that windows can also be seen
// with a sparsely filled centre.
void addOtherCentre() {
  add(Centros, {{CEN.CodigoCentro, otherCentre},
                {CEN.NOMBREEST, "INSTITUTO RENAL FICTICIO"},
                {CEN.TipoCentro, 1},
                {CEN.CUIT, "30990000022"},
                {CEN.NroINCUCAI, 9902},
                {CEN.Direccion, "CALLE INVENTADA"},
                {CEN.NroPuerta, "56"},
                {CEN.CodPostal, 2000},
                {CEN.Telefonos, "0341 555-0200"},
                {CEN.UGL, "UGL-02"},
                {CEN.DirectorApellido, "INVENTADO"},
                {CEN.DirectorNombre, "JULIO"},
                {CEN.DirectorMatriculaProvincial, "920001"},
                {CEN.DirectorProvincia, 2},
                {CEN.NroPuestos, 6},
                {CEN.MaquinasUltrafiltracion, 6}});
}

// Names no centre to match, so it must run after both have been added. A field that should differ
// between them belongs in their own functions, since a value set here would replace it.
void fillInWhatBothShare() {
  change(Centros, {},
         {{CEN.Conductor, 3},
          {CEN.Dependencia, 2},
          {CEN.OrdenCodPostal, 1},
          {CEN.PartidoDepartamento, "CAPITAL"},
          {CEN.NroInscripcionSSS, "99-0001"},
          {CEN.VtoInscripcionSSS, today() + 400},
          {CEN.HabilitacionOtorgadaPor, "MINISTERIO DE EJEMPLO"},
          {CEN.NroHabilitacion, "H-9900"},
          {CEN.FechaHabilitacion, today() - 3000},
          {CEN.VtoHabilitacion, today() + 600},
          {CEN.PracticaHemodialisis, 1},
          {CEN.BanioBicarbonato, 1},
          {CEN.DialisisAdultos, 1},
          {CEN.DirectorTitulo, "ESPECIALISTA EN NEFROLOGÍA"},
          {CEN.DirectorEntidad, "UNIVERSIDAD IMAGINARIA"},
          {CEN.DirectorFecha, today() - 7000},
          {CEN.TratamientoAgua, 3},
          {CEN.Desmineralizador, answer::Yes},
          {CEN.MembranaSintetica, 100},
          {CEN.AcidoPeracetico, 1},
          {CEN.Reuso, 3},
          {CEN.ClavePAMI, "11111"},
          {CEN.ClavePNC, 22222}});
}

void addCategories() {
  // The members are unpacked by position in the loop below, so their order here and there must
  // agree. Numbers start again at 1 for each coverage, so a category is identified by coverage and
  // number together.
  const struct {
    Coverage coverage;
    int number;
    const char* name;
    int postalCode;
    int order;
    Decimal amount;
  } categories[] = {
      {coverage::Apross, 1, "AFILIADO OBLIGATORIO TITULAR", 5000, 1, 0_dec},
      {coverage::Apross, 2, "AFILIADO OBLIGATORIO ADHERENTE", 5000, 2, 1500_dec},
      {coverage::Osecac, 1, "CATEGORÍA ÚNICA", 2000, 1, 0_dec},
  };
  for (const auto& [coverage, number, name, postalCode, order, amount] : categories) {
    add(CateAfi, {{CAT.Cobertura, coverage},
                  {CAT.CATEGORIA, number},
                  {CAT.DESCRIPCION, name},
                  {CAT.LOCALIDAD, postalCode},
                  {CAT.OrdenCodPostal, order},
                  {CAT.MONTO, amount}});
  }
}

/// Two periods of one coverage, and one of a coverage that pays a temporary vascular access.
void addBillingValues() {
  // Dates are day, month, year. An empty end date leaves a period open. The first coverage's
  // periods meet without gap or overlap: one ends on 30 June 2024 and the next starts on 1 July.
  const struct {
    Coverage coverage;
    const char* name;
    Date from;
    Date to;
    double session;
  } periods[] = {
      {coverage::Osecac, "OSECAC", Date{1, 1, 2024}, Date{30, 6, 2024}, 91000},
      {coverage::Osecac, "OSECAC", Date{1, 7, 2024}, Date{}, 98000},
      {Coverage{5701}, "PROFE", Date{1, 3, 2024}, Date{}, 87500},
  };
  for (const auto& [coverage, name, from, to, session] : periods) {
    add(MutHistoricos, {{MTV.CODIGO, coverage},
                        {MTV.NOMBRE, name},
                        {MTV.FECHAVIGDESDE, from},
                        {MTV.FECHAVIGHASTA, to},
                        {MTV.VALORSESIONH, session},
                        {MTV.IMPORTECAPITA, session * 12},
                        {MTV.VALORSESIOND, session * 0.9},
                        {MTV.COLOCACATETER, 45000.0},
                        {MTV.EXTRECATETER, 15000.0},
                        {MTV.ValorHDF, 52000.0},
                        {MTV.KMVALOR, 350}});
  }
}

}  // namespace

void addCentres() {
  addCategories();
  addBillingValues();
  addMainCentre();
  addOtherCentre();
  fillInWhatBothShare();
  // The signatory's licence, 910001, is the one given to the main centre's director, where it is
  // stored as text.
  add(Parametros, {{PAR.Codigo, 1},
                   {PAR.CodigoCentro, mainCentre},
                   {PAR.ImprimeResponsable, 1},
                   {PAR.Responsable, "DRA. IRENE DEMO"},
                   {PAR.Matricula, 910001}});
}

}  // namespace cuvela::demo
