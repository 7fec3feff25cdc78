/*
 * Checks how entry forms save, refuse, ask and cancel, with small tests of the look-up field, the
 * handed-over patient key and the CUIT check. Each form test starts with one stored record, 1/UNO,
 * and opens UPSUCPAMI or a two-field form from formWith. A form works on the SUC buffer and
 * reports through GlobalResponse, how it ended, and VCRRequest, where the toolbar wants to go
 * next. Tests therefore prime or read the buffer first, open the form, act, and then compare these
 * globals with what the database holds.
 */
#include "shared/form.h"

#include "shared/browse.h"
#include "shared/cuit.h"
#include "shared/look_up.h"
#include "shared/patient_key.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

class FormTest : public Fixture {
 protected:
  FormTest() { given(SucPami, {{SUC.CODIGO, 1}, {SUC.DESCRIPCION, "UNO"}}); }

  // The record must be in the buffer before the form opens, since a change or delete acts on what
  // was last read.
  User& openOnFirst(Request request, Handler form = UPSUCPAMI) {
    EXPECT_TRUE(SucPami.first({}).found());
    return open(request, std::move(form));
  }

  User& openNew(Handler form = UPSUCPAMI) {
    // Empties what an earlier form left in the buffer, so that it is not taken for primed values.
    SucPami.clear();
    return open(Request::Insert, std::move(form));
  }

  static Handler formWith(FormOptions options) {
    // Copied because the form is run after this function has returned. A non-null numberedBy also
    // makes the code entry read-only.
    return [options] {
      Form{SucPami, options}.run(Rows{entry("Codigo:", SUC.CODIGO, "n_4b").readOnly(options.numberedBy),
                                      entry("Nombre:", SUC.DESCRIPCION, "s40")});
    };
  }
};

TEST_F(FormTest, NamesTheDuplicatedKeyAndStaysOpen) {
  openNew()
      .type("Codigo:", "2")
      .type("Descripción:", "UNO")
      .tool(Tool::Insert)
      .expectMessage("clave: SUC:Keydescripcion");
  EXPECT_TRUE(user.isOn("Codigo:"));
  // A refused save must drop the toolbar's request, or the caller would move on from a record that
  // was never stored.
  EXPECT_EQ(VCRRequest, Tool::None);
  // Now both values are duplicates, and the message names the code's key.
  user.type("Codigo:", "1").press("Aceptar").expectMessage("clave: SUC:KeyCodigo").leave();

  // With no named key to blame, the message falls back to the plain duplicate error.
  openNew(formWith({.keys = {{}}})).type("Codigo:", "1").press("Aceptar").expectMessage("Error: Clave duplicada (40).");
}

TEST_F(FormTest, AnUnchangedRecordIsNotWritten) {
  // The fault is a trap: any write would trigger it, and faultHappened() at the end shows that
  // none was tried.
  failAt(Operation::Write);
  openOnFirst(Request::Change).press("Aceptar");
  EXPECT_EQ(GlobalResponse, Response::Completed);
  // The checks would refuse, but with nothing changed there is nothing to save, so they cannot
  // hold the user back. The response is Cancelled while the move to Last is still passed on.
  openOnFirst(Request::Change, formWith({.checks = [] { return false; }})).tool(Tool::Last).expectWindow("");
  EXPECT_EQ(std::pair(GlobalResponse, VCRRequest), std::pair(Response::Cancelled, Tool::Last));
  EXPECT_FALSE(faultHappened());
}

TEST_F(FormTest, TheToolbarSavesOnlyThroughTheChecks) {
  openOnFirst(Request::Change, formWith({.checks = [] { return !SUC.DESCRIPCION.blank(); }}));
  // The entry has not been left, so its text must be taken over before the checks run; otherwise
  // they would see the old UNO and pass.
  user.typeWithoutLeaving("Nombre:", "").tool(Tool::Next).expectWindow("Modificando Registro");
  EXPECT_EQ(VCRRequest, Tool::None);
  user.typeWithoutLeaving("Nombre:", "DOS").key("Alt+Right").expectWindow("");
  EXPECT_EQ(std::pair(GlobalResponse, VCRRequest), std::pair(Response::Completed, Tool::Next));
  EXPECT_EQ(stored("SELECT DESCRIPCION FROM SucPami"), "DOS");
}

TEST_F(FormTest, AsksBeforeDroppingChangesEvenThoseStillBeingTyped) {
  openOnFirst(Request::Change).typeWithoutLeaving("Descripción:", "DOS").key("Esc");
  // Cancel returns to the form with the typing intact; Yes on the second round saves it.
  user.expectMessage("¿Desea guardar los cambios", Answer::Cancel).press("Cancelar");
  user.expectMessage("¿Desea guardar los cambios", Answer::Yes).expectWindow("");
  EXPECT_EQ(stored("SELECT DESCRIPCION FROM SucPami"), "DOS");

  // Values set by prime do not count as edits, so Esc closes without asking, unless
  // primedCountAsChanges says otherwise.
  openNew(formWith({.onClose = OnClose::AskToCancel, .prime = [] { SUC.CODIGO = 7; }})).key("Esc").expectWindow("");
  openNew(formWith({.onClose = OnClose::AskToCancel, .prime = [] { SUC.CODIGO = 7; }, .primedCountAsChanges = true}));
  user.key("Esc").expectMessage("desea cancelar?", Answer::Yes);
  openNew(formWith({.onClose = OnClose::AskToCancel})).type("Nombre:", "X").press("Cancelar");
  user.expectMessage("desea cancelar?", Answer::No).press("Cancelar").expectMessage("desea cancelar?", Answer::Yes);
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
}

TEST_F(FormTest, AfterAnotherStationsChangeDittoBringsTheEditBack) {
  openOnFirst(Request::Change).type("Descripción:", "MIA");
  // Stands in for another station: _version is raised with the data, and the save that follows is
  // refused.
  sql("UPDATE SucPami SET CODIGO = 5, DESCRIPCION = 'SUYA', _version = _version + 1");
  user.press("Aceptar").expectMessage("Utilice Ctrl+' para recuperar sus cambios.");
  EXPECT_EQ(user.text("Descripción:"), "SUYA");
  // Ditto restores only the entry in focus. The result mixes both edits: code 5 from the other
  // station and MIA from this one.
  user.focus("Descripción:").key("Ctrl+'").press("Aceptar");
  EXPECT_EQ(stored("SELECT CODIGO, DESCRIPCION FROM SucPami"), "5.0|MIA");

  // Going back to the values that the form opened with is a change too.
  openOnFirst(Request::Change).type("Codigo:", "6");
  sql("UPDATE SucPami SET DESCRIPCION = 'SUYA', _version = _version + 1");
  // MIA equals the value at opening but differs from the SUYA now stored. Comparing with the
  // opening values would find no change and lose the edit.
  user.press("Aceptar").expectMessage("cambiado por otra estación").type("Descripción:", "MIA").press("Aceptar");
  EXPECT_EQ(stored("SELECT DESCRIPCION FROM SucPami"), "MIA");
}

TEST_F(FormTest, OffersToRetryAFailedChangeOrDelete) {
  // The fault strikes once, so the retry answered with Yes goes through.
  failAt(Operation::Commit);
  openOnFirst(Request::Change).type("Codigo:", "2").press("Aceptar").expectMessage("Probable Causa: SucPami.");
  user.expectMessage("mientras se modificaba este registro", Answer::Yes).expectWindow("");
  EXPECT_EQ(count(SucPami, "CODIGO = 2"), 1);

  openOnFirst(Request::Delete).expectMessage("eliminar el registro", Answer::Cancel);
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
  failAt(Operation::Write);
  openOnFirst(Request::Delete).expectMessage("eliminar el registro").expectMessage("para el archivo SucPami.");
  user.expectMessage("mientras se borraba este registro", Answer::Yes);
  EXPECT_EQ(count(SucPami), 0);
}

TEST_F(FormTest, NoToTheRetryStillAsksBeforeDroppingTheEdits) {
  failAt(Operation::Commit);
  openOnFirst(Request::Change).type("Codigo:", "2").press("Aceptar").expectMessage("Probable Causa: SucPami.");
  user.expectMessage("mientras se modificaba este registro", Answer::No);
  // Declining the retry leaves the edit unsaved, so the usual question still comes, and Cancel
  // there keeps the typed 2.
  user.expectMessage("¿Desea guardar los cambios", Answer::Cancel);
  EXPECT_EQ(user.text("Codigo:"), "2");
  user.press("Cancelar").expectMessage("¿Desea guardar los cambios", Answer::Yes).expectWindow("");
  EXPECT_EQ(count(SucPami, "CODIGO = 2"), 1);

  failAt(Operation::Commit);
  openOnFirst(Request::Change, formWith({.onClose = OnClose::AskToCancel})).type("Codigo:", "3").press("Aceptar");
  user.expectMessage("Probable Causa: SucPami.").expectMessage("mientras se modificaba este registro", Answer::No);
  user.expectMessage("desea cancelar?", Answer::Yes).expectWindow("");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
  // The abandoned 3 was not stored; the record still has the 2 saved above.
  EXPECT_EQ(count(SucPami, "CODIGO = 2"), 1);
}

TEST_F(FormTest, NumbersANewRecordAndRemovesItUnlessSaved) {
  // Numbering stores a provisional row as soon as the form opens: the highest code is 1, so the
  // new one is 2 and the table holds two records.
  const Handler form = formWith({.numberedBy = &SUC.KeyCodigo});
  EXPECT_EQ(openNew(form).text("Codigo:"), "2");
  EXPECT_EQ(count(SucPami), 2);
  user.type("Nombre:", "UNO").press("Aceptar").expectMessage("clave: SUC:Keydescripcion");
  // Ditto is tried on the number before Esc, and the provisional row must still be found and
  // removed.
  user.focus("Codigo:").tool(Tool::Ditto).key("Esc");
  EXPECT_EQ(count(SucPami), 1);

  // Unlike the single faults above, this refuses every write until it is replaced, so the form
  // opens on its error message. The hook is lifted before Retry is answered, and number 2 is free
  // again.
  injectFaults([](Operation operation, std::string_view) {
    return operation == Operation::Write ? Error::Driver : Error::None;
  });
  openNew(form);
  injectFaults({});
  user.expectMessage("numeración automática", Answer::Retry).type("Nombre:", "DOS").press("Aceptar");
  EXPECT_THAT(sql("SELECT CODIGO, DESCRIPCION FROM SucPami"), ElementsAre("1.0|UNO", "2.0|DOS"));
}

TEST_F(FormTest, ALookUpsAnswerIsNotTheForms) {
  const CodeTable offices{SucPami, SUC.CODIGO, SUC.DESCRIPCION, PAMISUCURSALES};
  open(Request::Insert, [&] { Form{Ciudad, {}}.run(LookUp{"Sucursal:", CIU.CodProvincia, "n_4b", offices}); });
  // Code 9 does not exist, so leaving the entry opens the list. Closing the list without choosing
  // returns to the entry and keeps the 9 to be corrected.
  user.type("Sucursal:", "9").expectWindow("Sucrusales Pami").press("Salir");
  EXPECT_TRUE(user.isOn("Sucursal:") && user.text("Sucursal:") == "9");

  // Accepting with the 9 still there opens the list again, and the form does not close.
  user.press("Aceptar").press("Salir").expectWindow("Agregando Registro");
  user.pressBeside("Sucursal:").press("Seleccionar");
  EXPECT_TRUE(user.sees("UNO"));
  // When the list was opened by the button, leaving it without a choice empties the code, unlike
  // after typing.
  EXPECT_EQ(user.pressBeside("Sucursal:").press("Salir").text("Sucursal:"), "");
  user.pressBeside("Sucursal:").press("Seleccionar").press("Cancelar");
  // The list has just ended with a selection; the form must still report its own cancelling.
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
}

TEST(PatientKey, AHandedOverKeyArrivesWhole) {
  // The affiliate number needs more than 32 bits, so a narrower store on the way would break the
  // comparison.
  const PatientKey patient{coverage::TwoLetterAffiliates, 123456789012345, "ABC", 9999};
  handOver(patient);
  EXPECT_EQ(handedOverPatient(), patient);
}

TEST(Cuit, NeedsElevenDigitsAndItsCheckDigit) {
  // The ten digits weighted 5,4,3,2,7,6,5,4,3,2 add up to 148, which leaves 5 modulo 11, and 11 -
  // 5 = 6 is the check digit. Trailing blanks are ignored.
  EXPECT_EQ(faultOfCuit("20123456786  "), CuitFault::None);
  // The sum is 10 + 12 = 22, with remainder 0, and the check digit is then 0 rather than 11.
  EXPECT_EQ(faultOfCuit("20000000060"), CuitFault::None);
  EXPECT_EQ(faultOfCuit("20123456787"), CuitFault::CheckDigit);
  EXPECT_EQ(faultOfCuit("2012345678"), CuitFault::Length);
  // The sum is 10 + 2 = 12, with remainder 1. That would call for a check digit of 10, which does
  // not exist, so all ten endings are refused.
  for (char digit = '0'; digit <= '9'; ++digit) {
    EXPECT_EQ(faultOfCuit(std::string{"2000000001"} + digit), CuitFault::CheckDigit) << "a remainder of 1";
  }
}

}  // namespace
}  // namespace cuvela::test
