#include "support/catalogue.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

class FailedReads : public Fixture {
 protected:
  FailedReads() {
    given(Centros, {{CEN.CodigoCentro, 1}, {CEN.NOMBREEST, "CENTRO"}, {CEN.CodPostal, 5000}, {CEN.OrdenCodPostal, 1}});
    given(Ciudad, {{CIU.CODPOSTAL, 5000}, {CIU.ORDEN, 1}, {CIU.LOCALIDAD, "CORDOBA"}, {CIU.CodProvincia, 5}});
    given(Provincias, {{PRO.CodProvincia, 5}, {PRO.Provincia, "CORDOBA"}});
    given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}, {MUT.DigitosAfiliado, 8}});
    given(CateAfi, {{CAT.CATEGORIA, 1}, {CAT.Cobertura, coverage::Pami}, {CAT.DESCRIPCION, "UNA"}});
    given(Modulos, {{MOD.Cobertura, coverage::Pami}, {MOD.MODULO, "A"}, {MOD.TipoPac, 1}});
    givenPatient({{PAC.CodPostal, 5000}, {PAC.OrdenCodPostal, 1}, {PAC.Provincia, 5}});
    given(PacLab, of(PAC1.patient));
    given(HClinicas, of(HCL.patient));
    given(Ecografia, of(ECO.patient));
    given(InfSico, of(INF.patient));
    given(InfAmb, of(AMB.patient));
    given(PacRelevamientos, of(PAC2.patient));
    given(CPDMov, of(CPD.patient) + Values{{CPD.Periodo, Date{1, 6, 2024}}});
    given(OPTMov, of(OPT.patient) + Values{{OPT.NroMov, 5}});
  }
};

// Opening a list, its form for the first record or a new one, and accepting it: whichever read fails is told, and
// none is taken for a record that is not there, which led to a death that never was, ranges of 0 and lists of
// choices opened over forms.
TEST_F(FailedReads, AreToldByEveryListAndItsForm) {
  for (const Procedure& list : proceduresOf(Kind::List)) {
    SCOPED_TRACE(list.name);
    ASSERT_TRUE(leaveFor(list, aPatient));
    expectEveryFailedReadTold([&] {
      user.open(list.open);
      std::vector<std::string> said = user.answerEveryMessage();
      const auto then = [&](auto gesture) {
        if (user.window().empty()) return;
        gesture();
        std::ranges::move(user.answerEveryMessage(), std::back_inserter(said));
      };
      then([&] {
        if (user.canUse(Tool::Change) || user.canUse(Tool::Insert)) {
          user.tool(user.canUse(Tool::Change) ? Tool::Change : Tool::Insert);
        }
      });
      then([&] {
        if (user.canUse("Aceptar")) user.press("Aceptar");
      });
      return said;
    });
  }
}

}  // namespace
}  // namespace cuvela::test
