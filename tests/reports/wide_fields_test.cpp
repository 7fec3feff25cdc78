#include "report_fixture.h"

namespace cuvela::test {
namespace {

/// Every text of the record at its full width, in the widest letter.
Values wide(const Record& record, const FieldList& keys) {
  Values values;
  for (Field* field : record.fields()) {
    const auto kind = field->type().kind;
    const bool text = kind == Field::Kind::Text || kind == Field::Kind::Name;
    if (text && std::ranges::find(keys, field) == keys.end())
      values.push_back({*field, std::string(field->type().width, 'W')});
  }
  return values;
}

class WideFields : public ReportTest {};

TEST_F(WideFields, StayInsideThePageInEveryReport) {
  const PatientKey patient{coverage::Pami, 1001, "WWW", 1};
  sql("DELETE FROM Centros; DELETE FROM Mutuales");
  given(Centros, Values{{CEN.CodigoCentro, 1}, {CEN.Conductor, 3}} + wide(CEN, {}));
  given(Mutuales, Values{{MUT.CODIGO, coverage::Pami}} + wide(MUT, {}));
  given(Profesionales, Values{{PRO1.CodigoInterno, 7}, {PRO1.TipoMatricula, 1}} + wide(PRO1, {}));
  givenPatient(wide(PAC, {PAC.Letra}) + Values{{PAC.Tipo, PatientType::Acute}, {PAC.MedicoRenal, 7}}, patient);
  given(HClinicas, of(HCL.patient, patient) + Values{{HCL.CodProfesional, 7}} + wide(HCL, {HCL.Letra}));
  given(InfSico, of(INF.patient, patient) + Values{{INF.CodProfesional, 7}} + wide(INF, {INF.Letra}));
  given(InfAmb, of(AMB.patient, patient) + Values{{AMB.CodProfesional, 7}} + wide(AMB, {AMB.Letra}));
  given(Ecografia, of(ECO.patient, patient) + Values{{ECO.CodProfesional, 7}} + wide(ECO, {ECO.Letra}));
  given(PacLab, of(PAC1.patient, patient) + wide(PAC1, {PAC1.Letra}));
  given(PacRelevamientos, of(PAC2.patient, patient));
  given(CPDMov, Values{{CPD.CodigoMutual, coverage::Pami},
                       {CPD.NroAfiliado, 1001},
                       {CPD.Letra, "WWW"},
                       {CPD.CodigoCentro, 1},
                       {CPD.Periodo, Date{1, 6, 2024}}} +
                    wide(CPD, {CPD.Letra}));
  given(Egresos, of(EGR.patient, patient) +
                     Values{{EGR.FECHAMOVIMIENTO, Date{1, 6, 2024}}, {EGR.TipoMovimiento, 1}, {EGR.MotivoEgreso, 15}} +
                     wide(EGR, {EGR.Letra}));
  TextoSeleccionadoHC = std::string(10'000, 'W');
  PAC.Tipo = PatientType::Acute;
  const std::pair<const char*, Handler> reports[] = {
      {"DRI", [&] { DRI(patient, true); }},
      {"DEM", [&] { DEM(patient, 1, 0, 0); }},
      {"RCP", [&] { RCP(patient, true); }},
      {"HC", [&] { HC(patient, true); }},
      {"HC_SELEC", [&] { HC_SELEC(patient, true); }},
      {"LAB", [&] { LAB(patient, true); }},
      {"ECORENAL", [&] { ECORENAL(patient, true); }},
      {"REPINFPSICO", [&] { REPINFPSICO(patient, true); }},
      {"REPINFAMBIENTAL", [&] { REPINFAMBIENTAL(patient, true); }},
      {"REPINFAMBIENTALOLD", [&] { REPINFAMBIENTALOLD(patient, true); }},
      {"IMPCPD",
       [&] {
         IMPCPD(patient, Date{1, 6, 2024}.number());
       }},
      {"DATOSCENTRO", [] { DATOSCENTRO(1); }},
  };
  for (const auto& [name, report] : reports) {
    const PdfText text = print(report);
    EXPECT_GT(text.pageCount(), 0) << name;
    EXPECT_TRUE(inside(text)) << name;
  }
  EXPECT_EQ(print([&] { DRI(patient, true); }).pageCount(), 3);
  EXPECT_EQ(print([&] { DEM(patient, 1, 0, 0); }).pageCount(), 1);
}

}  // namespace
}  // namespace cuvela::test
