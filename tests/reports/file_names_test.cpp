/*
 * Checks the file names that reports suggest when printed to PDF, both on the direct route and in
 * the print dialog. The fixture gives two patients of one centre the records that the reports draw
 * on. The main test walks the catalogue of reports, prints each one for whatever it needs, and
 * compares the names; it then checks several exact names and lastly works the real Qt dialog.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

#include "report_fixture.h"
#include "runtime/qt/text.h"
#include "runtime/system/paths.h"
#include "support/catalogue.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

/// Two patients of centre 1, the second with a name that no file may bear as it stands.
class SuggestedFileNames : public ReportTest {
 protected:
  SuggestedFileNames() {
    for (const auto& [patient, name] : {std::pair{aPatient, "PEREZ JUAN"}, std::pair{other, "D'ALESSIO/ROJAS, M.A."}}) {
      // Acute, so that the registry entry form reminds of nothing.
      givenPatient({{PAC.NOMBRE, name}, {PAC.Tipo, PatientType::Acute}}, patient);
      given(InfSico, of(INF.patient, patient));
      given(InfAmb, of(AMB.patient, patient));
      given(Egresos,
            of(EGR.patient, patient) + Values{{EGR.FECHAMOVIMIENTO, Date{1, 6, 2024}}, {EGR.TipoMovimiento, 1}});
      // Two periods per patient, so that the certificates of one patient can be told apart by
      // month alone.
      for (const int month : {6, 7}) {
        given(CPDMov, of(CPD.patient, patient) + Values{{CPD.Periodo, Date{1, month, 2024}}});
      }
    }
    // Orders 5 and 6 belong to different patients, so a report on an order can be tried for both.
    given(OPTMov, of(OPT.patient) + Values{{OPT.NroMov, 5}});
    given(OPTMov, of(OPT.patient, other) + Values{{OPT.NroMov, 6}});
  }

  std::string nameOf(Handler report) { return printUnderSuggestedName(user, folder / "pdf", std::move(report)); }

  static constexpr PatientKey other{coverage::Pami, 1002, "", 1};
};

TEST_F(SuggestedFileNames, TellThePatientAndThePeriodApartInEveryReport) {
  // Takes the reports from the catalogue, so one added there is tested without touching this loop.
  for (const Procedure& report : proceduresOf(Kind::Report)) {
    SCOPED_TRACE(report.name);
    ASSERT_TRUE(leaveFor(report, aPatient));
    switch (report.needs) {
      case Needs::Centre: EXPECT_THAT(nameOf(report.open), HasSubstr(" - CENTRO DEL SUR")); break;
      // A transit order is one patient's.
      case Needs::Patient:
      case Needs::TransitOrder: {
        const std::string first = nameOf(report.open);
        ASSERT_TRUE(leaveFor(report, other));
        const std::string second = nameOf(report.open);
        EXPECT_THAT(first, HasSubstr(" - PEREZ JUAN"));
        // Nothing that a file system refuses, and no dot but the extension's: the print dialog takes a dot for one.
        EXPECT_THAT(second, HasSubstr(" - D'ALESSIO-ROJAS, M A"));
        EXPECT_THAT(second, testing::EndsWith(".pdf"));
        EXPECT_EQ(second.find_first_of("/\\:*?\"<>|"), std::string::npos);
        // The single dot allowed is the one of ".pdf", four characters from the end. In the second
        // patient's name the slash becomes a dash, the dot inside "M.A." a space, and the last dot
        // goes.
        EXPECT_EQ(second.find('.'), second.size() - 4);
        break;
      }
      case Needs::Nothing:
      // Fails on purpose: a report that needs neither a patient nor a centre has no expectation
      // here, so whoever adds one must write it.
      case Needs::CurrentCentre: ADD_FAILURE() << "say here what tells one print of this report from another";
    }
  }

  EXPECT_EQ(nameOf([] { HC(aPatient, true); }), "Historia Clínica - PEREZ JUAN - 15-06-2024.pdf");
  const auto certificate = [this](int month) {
    return nameOf([month] { IMPCPD(aPatient, Date{1, month, 2024}.number()); });
  };
  // Same patient and same report: the period is the one part that differs from the next name.
  EXPECT_EQ(certificate(6), "CONTINUIDAD DE PRÁCTICA DIALÍTICA - PEREZ JUAN - 06-2024.pdf");
  EXPECT_EQ(certificate(7), "CONTINUIDAD DE PRÁCTICA DIALÍTICA - PEREZ JUAN - 07-2024.pdf");
  EXPECT_EQ(nameOf([] { DATOSCENTRO(1); }), "Registro de Centros - CENTRO DEL SUR.pdf");

  // The print dialog is given the same name.
  user.open([] { HC(other, false); }).wait(20ms).wait(20ms);
  ASSERT_EQ(user.dialog(), "Imprimir");
  QString offered;
  const std::filesystem::path file = folder / "elegido.pdf";
  // Widgets may be touched only on the GUI thread, so the dialog is read and filled in there.
  onGui([&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    offered = dialog->printer()->docName();
    auto* printers = dialog->findChild<QComboBox*>("printers");
    // Matches part of the entry, so the wording around "(PDF)" does not matter. The combo box and
    // the file field are found by their object names inside Qt's dialog.
    printers->setCurrentIndex(printers->findText("(PDF)", Qt::MatchContains));
    dialog->findChild<QLineEdit*>("filename")->setText(qt::toQt(toText(file)));
    // Queued, so that the dialog closes after this function has returned and not while it is still
    // using the dialog's widgets.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  user.expectMessage(concat("|", toText(file)));
  // The dialog is offered the name without the extension.
  EXPECT_EQ(offered, qt::toQt("Historia Clínica - D'ALESSIO-ROJAS, M A - 15-06-2024"));
}

}  // namespace
}  // namespace cuvela::test
