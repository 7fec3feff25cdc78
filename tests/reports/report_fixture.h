#pragma once

#include <cmath>
#include <functional>

#include "support/fixture.h"
#include "support/pdf.h"

namespace cuvela::test {

/// A centre with its locality, conductor and coverage, and a PDF file to print into.
class ReportTest : public Fixture {
 protected:
  ReportTest();

  PdfText print(Handler report) { return printFromPreview(user, pdf, std::move(report)); }
  /// What a record gets besides its key fields, given the record and those fields.
  using More = std::function<Values(const Record&, const FieldList& keys)>;
  /// A record of the patient in every file that a report prints, with `more` of each, so that every report has
  /// something to print: the clinical records by professional 7, a continuity certificate for June 2024, a discharge, a
  /// transit order. The patient is given apart.
  static void givenWhatEveryReportPrints(const PatientKey& patient, const More& more);
  /// A laboratory report of the patient whose every result tells which it is: the analyses 1 to 13 in the order of
  /// their codes, the weight 14 and the height 15.
  static void givenNumberedResults();
  /// Whether an "X" is printed on the box just before the caption, wherever it appears.
  static bool marked(const PdfText& text, int page, const std::string& caption);
  /// Whether every word of every page lies inside the sheet.
  static testing::AssertionResult inside(const PdfText& text);

  const std::filesystem::path pdf = folder / "informe.pdf";
};

inline ReportTest::ReportTest() {
  given(Provincias, {{PRO.CodProvincia, 5}, {PRO.Provincia, "CÓRDOBA"}});
  given(Ciudad, {{CIU.ORDEN, 1}, {CIU.CODPOSTAL, 5000}, {CIU.LOCALIDAD, "VILLA EJEMPLO"}, {CIU.CodProvincia, 5}});
  given(Conductores, {{CON.CODIGO, 3}, {CON.DESCRIPCION, "ASOCIACIÓN DE CENTROS"}});
  given(Centros, {{CEN.CodigoCentro, 1},
                  {CEN.NOMBREEST, "CENTRO DEL SUR"},
                  {CEN.Conductor, 3},
                  {CEN.Direccion, "AVENIDA SIEMPRE VIVA"},
                  {CEN.Piso, "3"},
                  {CEN.Depto, "B"},
                  {CEN.OrdenCodPostal, 1},
                  {CEN.CodPostal, 5000},
                  {CEN.Telefonos, "0351 555-0100"}});
  given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}});
}

inline void ReportTest::givenNumberedResults() {
  int number = 0;
  Values results;
  for (const Field* result :
       FieldList{PAC1.Creatinina, PAC1.ClearenceMedido, PAC1.ClearenceCalculado, PAC1.UreaInicio, PAC1.UreaPostDialisis,
                 PAC1.Bicarbonato, PAC1.Hematocrito, PAC1.Kalemia, PAC1.Sodio, PAC1.Colesterol, PAC1.VolumenUrinario,
                 PAC1.EPO, PAC1.Albumina, PAC1.Peso, PAC1.Talla}) {
    results.push_back({*result, ++number});
  }
  given(PacLab, of(PAC1.patient) + results);
}

inline void ReportTest::givenWhatEveryReportPrints(const PatientKey& patient, const More& more) {
  given(Profesionales, Values{{PRO1.CodigoInterno, 7}, {PRO1.TipoMatricula, 1}} + more(PRO1, {}));
  given(HClinicas, of(HCL.patient, patient) + Values{{HCL.CodProfesional, 7}} + more(HCL, {HCL.Letra}));
  given(InfSico, of(INF.patient, patient) + Values{{INF.CodProfesional, 7}} + more(INF, {INF.Letra}));
  given(InfAmb, of(AMB.patient, patient) + Values{{AMB.CodProfesional, 7}} + more(AMB, {AMB.Letra}));
  given(Ecografia, of(ECO.patient, patient) + Values{{ECO.CodProfesional, 7}} + more(ECO, {ECO.Letra}));
  given(PacLab, of(PAC1.patient, patient) + more(PAC1, {PAC1.Letra}));
  given(PacRelevamientos, of(PAC2.patient, patient));
  given(CPDMov, of(CPD.patient, patient) + Values{{CPD.Periodo, Date{1, 6, 2024}}} + more(CPD, {CPD.Letra}));
  given(Egresos, of(EGR.patient, patient) +
                     Values{{EGR.FECHAMOVIMIENTO, Date{1, 6, 2024}}, {EGR.TipoMovimiento, 1}, {EGR.MotivoEgreso, 15}} +
                     more(EGR, {EGR.Letra}));
  given(OPTMov, of(OPT.patient, patient) + Values{{OPT.NroMov, 5}, {OPT.CentroOrigen, patient.centre}} +
                    more(OPT, {OPT.Letra}));
}

inline bool ReportTest::marked(const PdfText& text, int page, const std::string& caption) {
  for (const PdfWord* words : text.findAll(page, caption)) {
    for (const PdfWord& word : text.pages.at(page)) {
      if (word.text == "X" && std::abs(word.y - words->y) < 2.5 && words->x - word.right > 0 &&
          words->x - word.right < 4) {
        return true;
      }
    }
  }
  return false;
}

inline testing::AssertionResult ReportTest::inside(const PdfText& text) {
  for (int page = 0; page < text.pageCount(); ++page) {
    if (!text.insideMargins(page)) {
      return testing::AssertionFailure() << "page " << page + 1 << ": " << text.outsideMargins(page);
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace cuvela::test
