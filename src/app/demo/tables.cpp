/*
 * Fills the tables of codes that the other areas' records refer to, so it has to run before them.
 * New rows go through add, often by way of addCodes; the laboratory ranges are only altered, so
 * their records must exist beforehand. Codes, place names and practice numbers are repeated by
 * hand in patients.cpp, orders.cpp and tariffs.cpp, and a change here has to be made there too.
 */
#include <algorithm>

#include "app/demo/records.h"

namespace cuvela::demo {
namespace {

// Adds one record for each row, blank but for these two fields, which must both belong to `file`
// or the check in store fails. The code is a Value because some tables use numbers and UGLFile
// uses text.
void addCodes(DataFile& file, const Field& code, const Field& name,
              std::initializer_list<std::pair<Value, const char*>> rows) {
  for (const auto& row : rows) add(file, {{code, row.first}, {name, row.second}});
}

void addCoverages() {
  const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): seven rows, fields in column order
    Coverage code;
    const char* name;
    BillingType billingType;
    // Each # stands for one digit of the affiliate number, and their count becomes
    // DigitosAfiliado. "#-########-##-##" gives 1 + 8 + 2 + 2 = 13, the length of aprossPatient's
    // 9900000000009; the separators are not counted.
    std::string_view mask;
  } coverages[] = {
      {coverage::Osecac, "OSECAC", BillingType::Four, "########"},
      {coverage::MinisterioDeSalud, "MINISTERIO DE SALUD", BillingType::Three, "########"},
      {coverage::Apross, "APROSS", BillingType::Ten, "#-########-##-##"},
      {coverage::AprossCosppra, "APROSS - COSPPRA", BillingType::Ten, "#-########-##-##"},
      {coverage::IncluirSalud, "INCLUIR SALUD", BillingType::Three, "########"},
      {coverage::ParqueSalud, "PARQUE SALUD", BillingType::Two, "######"},
      {coverage::Iosfa, "IOSFA", BillingType::Three, "######/##"},
  };
  for (const auto& [code, name, billingType, mask] : coverages) {
    add(Mutuales, {{MUT.CODIGO, code},
                   {MUT.NOMBRE, name},
                   {MUT.TipoFacturacion, billingType},
                   {MUT.MascaraAfiliado, mask},
                   {MUT.DigitosAfiliado, std::ranges::count(mask, '#')}});
  }
  // Fields that this one coverage needs beyond the common five. It must follow the loop, which
  // adds the row. The letter is kept outside the mask: parqueSaludPatient has six digits and a
  // separate "A".
  change(Mutuales, is(MUT.CODIGO, coverage::ParqueSalud),
         {{MUT.LlevaLetra, 1}, {MUT.FacturaIVA, 1}, {MUT.PorcentajeIVA, 10.5}, {MUT.RadioUrbanoKm, 15}});
}

void addPlaces() {
  const struct {
    int postalCode;
    // Tells apart places that share a postal code: 5000 has 1 and 2, so a third place there would
    // take 3.
    int order;
    const char* name;
    int province;
  } localities[] = {
      {5000, 1, "VILLA EJEMPLO", 1},  {5000, 2, "BARRIO LA MUESTRA", 1}, {2000, 1, "PUERTO FICTICIO", 2},
      {1900, 1, "COLONIA MODELO", 3}, {5400, 1, "VALLE IMAGINARIO", 21},
  };
  for (const auto& [postalCode, order, name, province] : localities) {
    add(Ciudad, {{CIU.CODPOSTAL, postalCode}, {CIU.ORDEN, order}, {CIU.LOCALIDAD, name}, {CIU.CodProvincia, province}});
  }
  addCodes(CiudadesSintra, CIU3.Codigo, CIU3.Localidad, {{1001, "VILLA EJEMPLO"}, {1002, "PUERTO FICTICIO"}});
  addCodes(Departamentos, DEP1.CODIGO, DEP1.DEPARTAMENTO, {{1, "CAPITAL"}, {2, "RAWSON"}, {3, "RIVADAVIA"}});
}

void addProfessionals() {
  // The named constants tie these rows to the records that cite them, such as PAC.MedicoRenal with
  // nephrologist.
  const std::pair<int, const char*> professionals[] = {{nephrologist, "DEMO, DRA. IRENE"},
                                                       {biochemist, "ENSAYO, BIOQ. TOMÁS"},
                                                       {psychologist, "FIGURADA, LIC. CLARA"},
                                                       {socialWorker, "SUPUESTO, LIC. MARIO"},
                                                       {20001, "INVENTADO, DR. JULIO"}};
  for (const auto& [code, name] : professionals) {
    // Both numbers derive from the code and are as unique as it is: 10001 gives licence 910001 and
    // document 98010001, clear of the patients' documents, which start at 99000001.
    add(Profesionales, {{PRO1.CodigoInterno, code},
                        {PRO1.Nombre, name},
                        {PRO1.Matricula, 900'000 + code},
                        {PRO1.TipoMatricula, 1},
                        {PRO1.TipoDoc, "DNI"},
                        {PRO1.NroDoc, 98'000'000 + code}});
  }
}

void setLaboratoryRanges() {
  const std::pair<double, double> ranges[] = {{2, 18},   {0, 15},     {0, 15},  {60, 250},  {15, 100},
                                              {16, 28},  {24, 45},    {3.5, 6}, {130, 148}, {100, 280},
                                              {0, 2500}, {0, 60'000}, {3, 5.5}};
  // A pair's place is its code, counted from 1: {3.5, 6} stands eighth and goes to code 8. A pair
  // inserted or removed would move the ranges after it to the wrong tests.
  int code = 0;
  for (const auto& [lowest, highest] : ranges) {
    change(RangosLaboratorio, is(RAN.Codigo, ++code), {{RAN.Minimo, lowest}, {RAN.Maximo, highest}});
  }
}

void addPamiCodes() {
  addCodes(UGLFile, UGL.CODIGO, UGL.DESCRIPCION, {{"UGL-01", "UNIDAD DE EJEMPLO"}, {"UGL-02", "UNIDAD DE MUESTRA"}});
  addCodes(SucPami, SUC.CODIGO, SUC.DESCRIPCION, {{1, "SUCURSAL VILLA EJEMPLO"}, {2, "SUCURSAL PUERTO FICTICIO"}});
  addCodes(PAMIMotOP, PAM7.CODIGO, PAM7.DESCRIPCION,
           {{1, "INICIO DE TRATAMIENTO"}, {2, "RENOVACIÓN"}, {3, "TRÁNSITO"}});
  // 960194 and 960192 return as codes of the coverage::Pami modules in tariffs.cpp, and the orders
  // in orders.cpp cite all four.
  addCodes(PAMIPracticas, PAM8.CODIGO, PAM8.DESCRIPCION,
           {{960194, "MÓDULO MENSUAL DE HEMODIÁLISIS"},
            {960192, "MÓDULO MENSUAL DE DIÁLISIS PERITONEAL"},
            {270230, "SESIÓN AMBULATORIA DE AGUDO"},
            {270340, "PACIENTE EN TRÁNSITO"}});
}

}  // namespace

void addTables() {
  addCoverages();
  addPlaces();
  addProfessionals();
  setLaboratoryRanges();
  addPamiCodes();
  addCodes(MotivosNoIncucai, MOT4.CODIGO, MOT4.DESCRIPCION, {{1, "EN ESTUDIO"}, {2, "CONTRAINDICACIÓN MÉDICA"}});
  addCodes(Empresas, EMP.CODIGO, EMP.EMPRESA, {{1, "DIÁLISIS DE EJEMPLO S.A."}, {2, "RENAL FICTICIA S.R.L."}});
  addCodes(Conductores, CON.CODIGO, CON.DESCRIPCION, {{2, "FEDERACIÓN DE MUESTRA"}, {3, "ASOCIACIÓN DE EJEMPLO"}});
  addCodes(Dependencias, DEP.CODIGO, DEP.DEPENDENCIA, {{2, "PRIVADA"}, {3, "PÚBLICA"}});
}

}  // namespace cuvela::demo
