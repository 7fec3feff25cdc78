/*
 * Checks the list of a patient's monthly continuity records: filtering by month, the refusal to
 * add, changing a record and printing. The constructor stores March and April for the chosen
 * patient and one March record for another, who must never appear in the list. That makes three
 * rows in the file, the number to which the tests return after each refused addition.
 */
#include "clinical_fixture.h"

namespace cuvela::test {
namespace {

class ContinuityList : public ClinicalFixture {
 protected:
  ContinuityList() {
    for (const int month : {3, 4}) {
      // Movement type 3 matches no button of the form, which a later test relies on.
      given(CPDMov, of(CPD.patient) + Values{{CPD.Periodo, Date{1, month, 2024}},
                                             {CPD.NOMBRE, "PRUEBA ANA"},
                                             {CPD.Situacion, 3},
                                             {CPD.TipoMovimiento, 3}});
    }
    given(CPDMov, of(CPD.patient, {coverage::Pami, 1001, "", 2}) + Values{{CPD.Periodo, Date{1, 3, 2024}}});
  }

  std::string months() const { return join(user.column(0), " "); }
};

TEST_F(ContinuityList, ShowsOneMonthOrAll) {
  openRecords(BROWSECPD);
  EXPECT_EQ(months(), "03/2024 04/2024");
  // Filtering with the month left empty restricts nothing.
  user.press("Filtrar");
  EXPECT_EQ(months(), "03/2024 04/2024");
  for (const auto& [month, shown] : {std::pair{"04/2024", "04/2024"}, {"03/2024", "03/2024"}, {"05/2024", ""}}) {
    user.type("Periodo:", month).press("Filtrar");
    EXPECT_EQ(months(), shown) << month;
  }
  user.press("Ver Todos");
  EXPECT_EQ(months(), "03/2024 04/2024");
  EXPECT_EQ(user.text("Periodo:"), "");
}

TEST_F(ContinuityList, NeverAddsAMonth) {
  // The button, the key and the pop-up menu each have to refuse on their own.
  const std::function<void()> ways[] = {
      [this] { user.press("Agregar"); },
      [this] { user.key("Insert"); },
      [this] { user.popUpMenu("&Agregar"); },
  };
  openRecords(BROWSECPD);
  for (const auto& add : ways) {
    add();
    user.expectMessage("no tiene permitido hacerlo");
  }
  EXPECT_EQ(count(CPDMov), 3);
}

TEST_F(ContinuityList, KeepsACodeThatHasNoButtonOfItsOwn) {
  openRecords(BROWSECPD).press("Cambiar").expectWindow("Modificando Registro");
  // The form shows no choice for type 3, yet saving another field must leave the stored 3 alone
  // instead of writing the blank back.
  EXPECT_EQ(user.text(CPD.TipoMovimiento), "");
  user.type("Region Sanitaria:", "REGIÓN I").press("Aceptar").expectWindow("Movimientos CPD");
  EXPECT_EQ(
      stored("SELECT RegionSanitaria, Situacion, TipoMovimiento FROM CPDMov WHERE CodigoCentro = 1 AND Periodo = " +
             concat(Date{1, 3, 2024}.number())),
      "REGIÓN I|3|3");

  // Saving and asking for a new one saves, and then refuses the new one.
  user.press("Cambiar").choose(CPD.TipoMovimiento, " Ingreso").tool(Tool::Insert);
  user.expectMessage("no tiene permitido hacerlo").expectWindow("Movimientos CPD");
  EXPECT_EQ(count(CPDMov, "TipoMovimiento = 1"), 1);
  EXPECT_EQ(count(CPDMov), 3);
}

TEST_F(ContinuityList, PrintsEvenWithoutRows) {
  // The month that was highlighted before the filter is not the one printed: with no row there is none.
  openRecords(BROWSECPD).type("Periodo:", "05/2024").press("Filtrar");
  ASSERT_TRUE(user.rows().empty());
  user.press("Imprimir").expectMessage("Desea efectuar una vista previa del Reporte ?", Answer::Yes);
  user.expectMessage("Nothing to Preview.");
  // The empty report ends in a notice, and the list must still be open behind it.
  EXPECT_EQ(user.window(), "Movimientos CPD");
}

}  // namespace
}  // namespace cuvela::test
