/*
 * Fills the demo with service orders and with the people of PacientesAgudos. Orders go to PAMIOPS
 * as issued, and three of them again to PractIndicadasOP as registered; the two sides meet through
 * the order number and date, which are typed twice here and must agree. The second half needs
 * addTables to have run, since it alters the coverage::Osecac row that is added there.
 */
#include "app/demo/records.h"

namespace cuvela::demo {
namespace {

// Shared by the new Mutuales row and the person below who has this coverage, so that the two codes
// cannot drift apart.
constexpr Coverage avalian{7304};

/// PAMI's orders, and those that the centre has registered against them.
void addServiceOrders() {
  // Dates hang on the current month, so the data keeps its place in time whenever the demo runs:
  // month + 5 is the 6th, and month - 30 falls before this month, on 1 April for a run in May.
  const Date month = today().firstOfMonth();
  const struct {
    // Twelve digits overflow a 32-bit int, while a double holds whole numbers exactly up to 2^53,
    // so equal order numbers still compare equal.
    double number;
    std::int64_t member;
    int centre;
    Date authorised;
    int first;
    // Zero where the order names a single practice.
    int second;
  } issued[] = {
      {123456789012, completePatient.affiliate, mainCentre, month + 1, 960194, 270210},
      {123456789013, completePatient.affiliate, mainCentre, month - 30, 960188, 0},
      {223456789014, acutePatient.affiliate, mainCentre, month + 2, 270230, 0},
      {323456789015, transitPatient.affiliate, mainCentre, month + 3, 270340, 0},
      {423456789016, peritonealPatient.affiliate, mainCentre, month + 4, 960192, 270212},
      // The same number for two members, as PAMI sometimes issues it.
      {523456789017, completePatient.affiliate, mainCentre, month + 5, 270231, 0},
      {523456789017, otherCentrePatient.affiliate, otherCentre, month + 5, 960194, 0},
  };
  for (const auto& order : issued) {
    add(PAMIOPS, {{PAM9.NroOP, order.number},
                  {PAM9.NroAfiliado, order.member},
                  {PAM9.CodigoCentro, order.centre},
                  {PAM9.FechaAutorizacion, order.authorised.number()},
                  {PAM9.Practica1, order.first},
                  {PAM9.Practica2, order.second}});
  }

  // Number and date repeat the second row of `issued`; the two records after this one repeat the
  // first and the third. The orders from 323456789015 on are not registered here.
  add(PractIndicadasOP, PRA.patient, completePatient,
      {{PRA.NROOP, 123456789013.0}, {PRA.FECHAAUTORIZACION, (month - 30).number()}, {PRA.ModuloHD, 1}});
  add(PractIndicadasOP, PRA.patient, completePatient,
      {{PRA.NROOP, 123456789012.0},
       {PRA.FECHAAUTORIZACION, (month + 1).number()},
       {PRA.ModuloHD, 1},
       {PRA.AccesoFistula, 1}});
  Values sessions{{PRA.NROOP, 223456789014.0}, {PRA.FECHAAUTORIZACION, (month + 2).number()}, {PRA.SesionAgudo, 1}};
  // Six dates two days apart, starting on the day of authorisation: the 3rd, 5th, 7th, 9th, 11th
  // and 13th.
  for (int slot = 0; slot < 6; ++slot) sessions.push_back({PRA.FechaAtencion[slot], (month + 2 + slot * 2).number()});
  add(PractIndicadasOP, PRA.patient, acutePatient, sessions);
}

void addRegisters() {
  add(Mutuales, {{MUT.CODIGO, avalian}, {MUT.NOMBRE, "AVALIAN (SANTA FE)"}, {MUT.TipoFacturacion, BillingType::Three}});
  change(Mutuales, is(MUT.CODIGO, coverage::Osecac), {{MUT.FacturaIVA, 1}, {MUT.PorcentajeIVA, 21}});

  const Date month = today().firstOfMonth();
  const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): fields in column order
    int kind;
    int centre;
    Coverage coverage;
    std::int64_t affiliate;
    const char* name;
    int sex;
    // Zero also leaves FechaPrimeraDialisis at 0, where the others get a date ten days before the
    // month.
    int treatment;
    int sessions;
    const char* cuit;
    int postalCode;
    const char* locality;
  } people[] = {
      {0, mainCentre, coverage::Osecac, 99100001, "AGUDO DE PRUEBA ARIEL", 1, 1, 12, "20991000012", 5000,
       "BARRIO LA MUESTRA"},
      {0, mainCentre, avalian, 99100002, "BORRADOR BEATRIZ", 2, 6, 8, "", 2000, "PUERTO FICTICIO"},
      {0, mainCentre, coverage::Osecac, 99100003, "CONJETURA CIRO", 1, 3, 20, "", 0, ""},
      {0, otherCentre, coverage::Osecac, 99100004, "DEL OTRO CENTRO DINA", 2, 1, 10, "", 0, ""},
      {1, mainCentre, coverage::Iosfa, 99100005, "ENSAYO ELISA", 2, 0, 2, "", 5000, "VILLA EJEMPLO"},
      {1, mainCentre, coverage::Iosfa, 99100006, "FALSO FACUNDO", 1, 0, 1, "", 0, ""},
  };
  int number = 0;
  for (const auto& person : people) {
    // Entries in braces are evaluated from left to right, so ++number must stay first: the later
    // entries read the new value. The third person gets number 3, CALLE FICTICIA 300, a birth date
    // 365 * 43 days before the month and, as 3 % 3 is 0, a false FACTURAR.
    add(PacientesAgudos, {{PAG.NROREGISTRO, ++number},
                          {PAG.OtroDatoB1, person.kind},
                          {PAG.CodigoCentro, person.centre},
                          {PAG.CODIGOMUTUAL, person.coverage},
                          {PAG.NROAFILIADO, person.affiliate},
                          {PAG.NOMBRE, person.name},
                          {PAG.Sexo, person.sex},
                          {PAG.TipoDoc, 4},
                          {PAG.NroDoc, concat(person.affiliate)},
                          {PAG.CUIT, person.cuit},
                          {PAG.FechaNacimiento, (month - 365 * (40 + number)).number()},
                          {PAG.Direccion, concat("CALLE FICTICIA ", number * 100)},
                          {PAG.CodPostal, person.postalCode},
                          {PAG.Localidad, person.locality},
                          {PAG.TipoDialisis, person.treatment},
                          {PAG.SESIONES, person.sessions},
                          {PAG.FechaPrimeraDialisis, person.treatment ? (month - 10).number() : 0},
                          {PAG.FACTURAR, number % 3 != 0},
                          {PAG.FacturaTraslados, person.kind == 0},
                          {PAG.KmsDeclarados, person.kind == 0 ? 12.5 : 0.0}});
  }
}

}  // namespace

void addOrders() {
  addServiceOrders();
  addRegisters();
}

}  // namespace cuvela::demo
