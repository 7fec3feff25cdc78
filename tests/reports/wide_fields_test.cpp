/*
 * Fills the text and name fields of a centre, a mutual and a patient to their full width with W,
 * then prints each procedure of the report kind. A report passes when it has at least one page and
 * its text lies inside the page. DRI and DEM are printed again afterwards with the same wide data,
 * to hold them to three pages and one.
 */
#include "report_fixture.h"
#include "support/catalogue.h"

namespace cuvela::test {
namespace {

/// Every text of the record at its full width, in the widest letter.
Values wide(const Record& record, const FieldList& keys) {
  Values values;
  for (Field* field : record.fields()) {
    const auto kind = field->type().kind;
    const bool text = kind == Field::Kind::Text || kind == Field::Kind::Name;
    // A field listed in keys is left out, so a caller can fill the rest and keep that one as its
    // key gives it.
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
  givenPatient(wide(PAC, {PAC.Letra}) + Values{{PAC.Tipo, PatientType::Acute}, {PAC.MedicoRenal, 7}}, patient);
  givenWhatEveryReportPrints(patient, wide);
  TextoSeleccionadoHC = std::string(10'000, 'W');
  for (const Procedure& report : proceduresOf(Kind::Report)) {
    ASSERT_TRUE(leaveFor(report, patient));
    const PdfText text = print(report.open);
    EXPECT_GT(text.pageCount(), 0) << report.name;
    EXPECT_TRUE(inside(text)) << report.name;
  }
  EXPECT_EQ(print([&] { DRI(patient, true); }).pageCount(), 3);
  EXPECT_EQ(print([&] { DEM(patient, 1, 0, 0); }).pageCount(), 1);
}

}  // namespace
}  // namespace cuvela::test
