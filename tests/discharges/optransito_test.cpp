/*
 * Prints the transit order OPTRANSITO through its preview and checks the text of the resulting
 * PDF. The fixture stores one order, number 5, plus the rows its codes point to, such as centre 1,
 * whose Conductor 3 leads on to another table, and professional 7. The tests print that order,
 * make one of those look-ups fail, or ask for a number that has no order.
 */
#include "support/fixture.h"
#include "support/pdf.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

class TransitOrderReport : public Fixture {
 protected:
  TransitOrderReport() {
    given(Centros, {{CEN.CodigoCentro, 1},
                    {CEN.NOMBREEST, "CENTRO DEL SUR"},
                    {CEN.Direccion, "CALLE 1"},
                    {CEN.Piso, "PB"},
                    {CEN.Conductor, 3}});
    given(Conductores, {{CON.CODIGO, 3}, {CON.DESCRIPCION, "ASOCIACIÓN DE CENTROS"}});
    given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}});
    given(Profesionales,
          {{PRO1.CodigoInterno, 7}, {PRO1.Nombre, "DRA. PEREZ"}, {PRO1.Matricula, "1234"}, {PRO1.TipoMatricula, 2}});
    givenPatient({{PAC.NOMBRE, "GOMEZ ANA"}, {PAC.TipoDoc, 4}, {PAC.NroDoc, "30111222"}});
    // The stored Total, 999, differs from what the amounts give, 3 x (100 + 10.50) = 331.50, so
    // $999.00 on the page shows that the stored figure is printed. The $31.50 is worked out
    // instead: 3 sessions x 10.50 of transfer.
    given(OPTMov, of(OPT.patient) + Values{{OPT.NroMov, 5},
                                           {OPT.CentroOrigen, 1},
                                           {OPT.NOMBRE, "CENTRO DE LAS SIERRAS"},
                                           {OPT.Direccion, "RUTA 5"},
                                           {OPT.Piso, "PB"},
                                           {OPT.Sesiones, 3},
                                           {OPT.ValorUnitario, 100},
                                           {OPT.ValorTraslado, Decimal::parse("10.50").value()},
                                           {OPT.Total, 999},
                                           {OPT.CodProfesional, 7}});
  }
  const std::filesystem::path pdf = folder / "opt.pdf";
};

TEST_F(TransitOrderReport, PrintsTheOrderWithItsComposedTexts) {
  const PdfText text = printFromPreview(user, pdf, [] { OPTRANSITO(5); });
  ASSERT_EQ(text.pageCount(), 1);
  for (const char* words :
       {"Orden de Prestación en Tránsito", "de 1", "CENTRO DEL SUR", "ASOCIACIÓN DE CENTROS", "RUTA 5 Piso: PB",
        "DNI nro.: 30111222", "GOMEZ ANA", "$31.50", "$999.00", "M.P. 1234 (Nacional)"}) {
    EXPECT_TRUE(text.has(0, words)) << words;
  }
  // The order and the centre both have PB as Piso, yet only the order's address may show it.
  EXPECT_FALSE(text.has(0, "CALLE 1 Piso:")) << "a floor in letters is none";
  EXPECT_FALSE(text.has(0, "00-00000000-0")) << "nor a CUIT never entered";
  EXPECT_TRUE(text.insideMargins(0));
}

// A name that could not be read is not printed as a blank: the order is not printed at all.
TEST_F(TransitOrderReport, ARecordThatCannotBeLookedUpIsToldAndNothingIsPrinted) {
  for (const DataFile* file : {&Centros, &Conductores, &Mutuales, &Profesionales}) {
    failAt(Operation::Read, 1, file);
    // The opening question is answered before the read error is told; after that no window remains
    // and the caller finds Cancelled in GlobalResponse.
    user.open([] { OPTRANSITO(5); }).expectMessage("", Answer::Yes).wait(20ms);
    user.expectMessage(concat("acceder al registro del archivo ", file->label())).expectWindow("");
    EXPECT_EQ(GlobalResponse, Response::Cancelled) << file->label();
  }
}

TEST_F(TransitOrderReport, AnOrderThatIsNotThereIsNothingToPrint) {
  user.open([] { OPTRANSITO(0); }).expectMessage("", Answer::Yes).expectMessage("");
}

}  // namespace
}  // namespace cuvela::test
