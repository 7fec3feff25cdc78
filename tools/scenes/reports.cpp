#include "app/demo/records.h"
#include "gallery.h"
#include "runtime/qt/printing.h"
#include "support/pdf.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

class Reports : public Gallery {
 protected:
  /// Writes NAME.pdf of a report that previews first, and a picture of its preview.
  void pdfOf(const std::string& name, Handler report) {
    const PdfText text = printFromPreview(user, outputFile(name + ".pdf"), std::move(report));
    EXPECT_GT(text.pageCount(), 0) << name;
  }

  static std::string history() {
    std::string text;
    for (int paragraph = 1; paragraph <= 12; ++paragraph) {
      text += concat("Control ", paragraph,
                     ": paciente estable, sin intercurrencias. Tolera bien las sesiones de hemodiálisis, "
                     "con ganancias interdialíticas dentro de lo esperado y buena adherencia a la dieta.\n");
    }
    return text;
  }
};

TEST_F(Reports, ClinicalReports) {
  const PatientKey& patient = demo::completePatient;
  given(HClinicas, of(HCL.patient, patient) + Values{{HCL.NroHC, "HC-2024-0042"},
                                                     {HCL.FechaInforme, Date{3, 6, 2024}},
                                                     {HCL.CodProfesional, demo::nephrologist},
                                                     {HCL.Informe[0], history()},
                                                     {HCL.Informe[1], history()}});
  given(Ecografia, of(ECO.patient, patient) + Values{{ECO.NroInforme, 17},
                                                     {ECO.CodProfesional, demo::nephrologist},
                                                     {ECO.FechaInforme, Date{2, 5, 2024}},
                                                     {ECO.TamanioRenal, 2},
                                                     {ECO.Ecogenicidad, 2},
                                                     {ECO.Informe, history()}});
  given(PacLab, of(PAC1.patient, patient) + Values{{PAC1.NroInforme, 3021},
                                                   {PAC1.CodBioquimico, demo::biochemist},
                                                   {PAC1.FechaInforme, Date{28, 5, 2024}},
                                                   {PAC1.Creatinina, 8.45},
                                                   {PAC1.ClearenceCalculado, 11.2},
                                                   {PAC1.UreaInicio, 142},
                                                   {PAC1.UreaPostDialisis, 41.5},
                                                   {PAC1.Hematocrito, 33.1},
                                                   {PAC1.Kalemia, 5.1},
                                                   {PAC1.Sodio, 138},
                                                   {PAC1.EPO, 16000},
                                                   {PAC1.Albumina, 3.9},
                                                   {PAC1.Peso, 61.5},
                                                   {PAC1.Talla, 158}});
  given(InfSico, of(INF.patient, patient) + Values{{INF.CodProfesional, demo::psychologist},
                                                   {INF.FechaInforme, Date{10, 6, 2024}},
                                                   {INF.Informe, history()}});
  given(InfAmb, of(AMB.patient, patient) + Values{{AMB.CodProfesional, demo::socialWorker},
                                                  {AMB.FechaInforme, Date{11, 6, 2024}},
                                                  {AMB.Informe, history()}});
  TextoSeleccionadoHC = history().substr(0, 400);
  pdfOf("hc", [&] { HC(patient, true); });
  pdfOf("hc_selec", [&] { HC_SELEC(patient, true); });
  pdfOf("lab", [&] { LAB(patient, true); });
  pdfOf("ecorenal", [&] { ECORENAL(patient, true); });
  pdfOf("repinfpsico", [&] { REPINFPSICO(patient, true); });
  pdfOf("repinfambiental", [&] { REPINFAMBIENTAL(patient, true); });
  pdfOf("repinfambientalold", [&] { REPINFAMBIENTALOLD(patient, true); });
}

TEST_F(Reports, FormsOfThePatient) {
  const PatientKey& patient = demo::completePatient;
  given(PacRelevamientos, of(PAC2.patient, patient) + Values{{PAC2.FechaRelevamiento, Date{5, 3, 2024}},
                                                             {PAC2.NivelEstudios, 3},
                                                             {PAC2.EstudiosCompletos, 1},
                                                             {PAC2.IngresosFamiliares, 2},
                                                             {PAC2.CapacitacionLaboral, 4},
                                                             {PAC2.SituacionLaboral, 2},
                                                             {PAC2.OcupacionEfectiva, 3},
                                                             {PAC2.JubiladoEnfermedad, 1},
                                                             {PAC2.Incapacidad, 1},
                                                             {PAC2.Vivienda, 1},
                                                             {PAC2.Habitaciones, 3},
                                                             {PAC2.Ocupantes, 4},
                                                             {PAC2.BanioInterno, 1},
                                                             {PAC2.RedAgua, 1}});
  pdfOf("rcp", [&] { RCP(patient, true); });
  given(CPDMov, Values{{CPD.CodigoMutual, patient.coverage},
                       {CPD.NroAfiliado, patient.affiliate},
                       {CPD.CodigoCentro, patient.centre},
                       {CPD.Periodo, Date{1, 6, 2024}},
                       {CPD.RegionSanitaria, "REGIÓN SANITARIA V"},
                       {CPD.TipoDoc, 4},
                       {CPD.NroDoc, "12345678"},
                       {CPD.Nacionalidad, 1},
                       {CPD.FechaNacimiento, Date{23, 5, 1957}},
                       {CPD.Ocupacion, "JUBILADA"},
                       {CPD.Direccion, "CALLE FALSA 123"},
                       {CPD.CodPostal, 5000},
                       {CPD.Telefono, "0351 444-1234"},
                       {CPD.TipoDialisis, 2},
                       {CPD.InscriptoTrasplante, 2},
                       {CPD.MotivoNoTrasplante, "Edad y comorbilidades cardiovasculares."},
                       {CPD.Situacion, 1},
                       {CPD.TipoMovimiento, 3},
                       {CPD.MedicoRenal, demo::nephrologist}});
  pdfOf("impcpd", [&] { IMPCPD(patient, Date{17, 6, 2024}.number()); });
}

TEST_F(Reports, RegistryEntryForm) {
  pdfOf("dri", [] { DRI(demo::osecacPatient, true); });
}

TEST_F(Reports, ExitForm) {
  given(Egresos, of(EGR.patient, demo::dischargedPatient) +
                     Values{{EGR.TipoMovimiento, 1}, {EGR.FECHAMOVIMIENTO, Date{10, 5, 2024}}, {EGR.MotivoEgreso, 9}});
  pdfOf("dem", [] { DEM(demo::dischargedPatient, 1, 0, 0); });
  pdfOf("dem-transplant", [] { DEM(demo::dischargedPatient, 2, 7, Date{2, 5, 2024}.number()); });
}

TEST_F(Reports, CentreSheet) {
  pdfOf("datoscentro", [] { DATOSCENTRO(demo::mainCentre); });
}

TEST_F(Reports, PreviewAndProgress) {
  user.open([] { HC(demo::completePatient, true); }).expectWindow("Generating Report");
  picture("report-progress");
  user.wait(50ms);
  picture("report-preview");
  user.press("Cerrar");
  user.open([] { MENUIMP(demo::dischargedPatient, 0, 2); });
  picture("menuimp");
}

}  // namespace
}  // namespace cuvela::test
