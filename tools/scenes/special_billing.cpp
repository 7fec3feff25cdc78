/*
 * Pictures the special billing form in each of its layouts, then the windows around it: the module
 * list, the validation codes, the export for the association and the ambulance amounts. Most
 * scenes first read a patient into PAC, because the procedures they open take their key from
 * there. The layouts come from a table, and each row gets a coverage and a patient of its own.
 */
#include "app/demo/records.h"
#include "gallery.h"
#include "shared/patient_key.h"

namespace cuvela::test {
namespace {

// One row of the table below. Only exceptions name the last two members, so {2, 24} stands for a
// chronic patient on haemodialysis.
struct Shown {
  int billingType;
  int coverage;
  DialysisType dialysis = DialysisType::Haemodialysis;
  PatientType type = PatientType::Chronic;
};

using enum DialysisType;

/// One coverage of every layout that a group of coverages has, and one that no group names, of every billing type.
const Shown groups[] = {
    {0, 9001},       {2, 24},         {2, 5004},       {2, 5005, Dpca},
    {2, 5006, Dpa},  {2, 5361},       {2, 5313},       {2, 5302},
    {2, 5318},       {2, 5320, Dpa},  {2, 5360, Dpca}, {2, 5363},
    {2, 5366},       {2, 7306, Dpca}, {2, 7307, Dpca}, {2, 7308, Dpca},
    {2, 7309},       {2, 7310},       {2, 7311, Dpca}, {2, 7314},
    {2, 7315, Dpca}, {2, 7317, Dpca}, {2, 7319},       {2, 7320},
    {2, 7323},       {2, 7327},       {2, 7324},       {2, 7330},
    {2, 7350},       {2, 7351},       {2, 5001},       {2, 5999},
    {3, 43},         {3, 5003},       {3, 5703},       {3, 5998},
    {4, 6002},       {4, 5702, Dpca}, {4, 26, Dpca},   {4, 5997},
    {6, 5996},       {7, 2728},       {8, 5701},       {8, 7304, Dpca},
    {8, 25},         {8, 41},         {8, 5995},       {9, 5994},
    {10, 7305},      {10, 52},        {10, 7301},      {10, 7313, Dpca, PatientType::Acute},
    {10, 7316},      {10, 5993},      {2, 7329, Dpca},
};

}  // namespace

TEST_F(Gallery, SpecialBilling) {
  int number = 0;
  for (const Shown& shown : groups) {
    // The demo data may already hold a coverage with this code, which would clash with the one
    // given next.
    sql(concat("DELETE FROM Mutuales WHERE CODIGO = ", shown.coverage));
    // The flag OtroDatoB1 is set for coverage 5004 alone.
    given(Mutuales, {{MUT.CODIGO, shown.coverage},
                     {MUT.NOMBRE, concat("COBERTURA ", shown.coverage)},
                     {MUT.TipoFacturacion, shown.billingType},
                     {MUT.OtroDatoB1, shown.coverage == 5004}});
    // The affiliate number grows by one each round, from 77000001, so no two patients share a key.
    const PatientKey patient{shown.coverage, 77000000 + ++number, "", 1};
    givenPatient({{PAC.NOMBRE, "GALERÍA DE PRUEBA ANA"},
                  {PAC.TipoDialisis, shown.dialysis},
                  {PAC.Tipo, shown.type},
                  {PAC.SESIONES, 13}},
                 patient);
    ASSERT_TRUE(Pacientes.get(belongsTo(PAC.patient, patient)).found());
    // The key is read from PAC when the procedure runs, so the patient fetched above must still be
    // the current record.
    user.open([shown] { FACTESPECIAL(keyOf(PAC.patient), 13, static_cast<int>(shown.dialysis)); });
    // The name joins both codes, as in updmodespcial-2-5004.
    picture(concat("updmodespcial-", shown.billingType, "-", shown.coverage));
    user.leave();
  }
}

TEST_F(Gallery, SpecialBillingList) {
  ASSERT_TRUE(Pacientes.get(belongsTo(PAC.patient, demo::aprossPatient)).found());
  user.open([] { FACTESPECIAL(keyOf(PAC.patient), 13, PAC.TipoDialisis.code()); });
  picture("updmodespcial-demo");
  user.pressBeside("Módulo:");
  picture("abmmodulos-select");
  // Salir closes the module list and Cancelar the form, which leaves the list beneath them for the
  // last picture.
  user.press("Salir").press("Cancelar");
  picture("factespecial-apross");
}

TEST_F(Gallery, ValidationCodes) {
  ASSERT_TRUE(Pacientes.get(belongsTo(PAC.patient, demo::aprossPatient)).found());
  // With no period set, the window that asks for one comes up before the codes.
  GLO.periodoSVI = Date{};
  user.open([] { BROWSESVIS(keyOf(PAC.patient)); });
  picture("winperiodosvi");
  // The month is padded to two digits, so June 2024 is typed as 06/2024.
  user.type("Periodo a Validar:", concat(padLeft(concat(today().month()), 2, '0'), "/", today().year()));
  user.press("Continuar");
  picture("upsvistraditum");
  user.press("IMPORTANTE");
  picture("upsvistraditum-notes");
}

TEST_F(Gallery, AssociationExport) {
  user.open(WINEXPORESPECIAL);
  picture("winexporespecial-diskete");
  user.choose("Medio de Exportación:", "Archivo");
  picture("winexporespecial-file");
  // A station without drive A: that has not been given a folder for it.
  std::filesystem::create_directory(folder / concat("Exp", GLO.Cuenta));
  user.choose("Medio de Exportación:", "Diskete").press("Generar archivo de Exportación");
  user.expectMessage("A continuación se generará en la unidad A", Answer::Yes).expectMessage("Inserte un diskete");
  // The picture comes before the message is expected, since expectMessage also answers it and so
  // takes it off the screen.
  pictureOfMessage("winexporespecial-no-drive");
  user.expectMessage("No se puede usar la carpeta");
}

TEST_F(Gallery, AmbulanceAmounts) {
  // Set only in the record held in memory, as the window is opened with no argument.
  PAC3.SesionesAmbulancia = 15;
  user.open(WINMONTOSAMBULANCIA);
  picture("winmontosambulancia");
}

}  // namespace cuvela::test
