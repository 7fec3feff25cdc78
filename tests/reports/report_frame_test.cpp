/*
 * Runs one small report of patients through runReport and checks the frame around it: progress
 * window, preview, printer, cancelling, messages and texts. The fixture stores the rows and
 * describes the report, and run wraps it for a destination so that user can open it. Generation
 * advances while the tests wait, so the number of waits decides how far a report has come when the
 * next key or button arrives. Widgets are reached through onGui or fromGui, and GlobalResponse
 * tells how the last report ended.
 */
#include "reports/report_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "runtime/qt/desktop.h"
#include "runtime/qt/frame.h"
#include "runtime/qt/printing.h"
#include "runtime/qt/text.h"
#include "runtime/system/paths.h"
#include "runtime/ui/window.h"
#include "support/fixture.h"
#include "support/gui.h"
#include "support/pdf.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* progress = "Generating Report";
constexpr const char* areYouSure = "Are you sure you want to CANCEL this Report?";

/// Half a page for each patient of centre 1 and their coverage, under a header with the page number.
class ReportFrame : public Fixture {
 protected:
  ReportFrame() {
    given(Mutuales, {{MUT.CODIGO, coverage::Pami}, {MUT.NOMBRE, "PAMI"}});
    for (int number = 1; number <= patients; ++number) {
      // The affiliate number rises with the name's number, so the report's order by key prints
      // PACIENTE 1 first and PACIENTE 30 last.
      givenPatient({{PAC.NOMBRE, concat("PACIENTE ", number)}}, {coverage::Pami, number, "", 1});
    }
  }

  ReportRun report(Destination) {
    // The files of the view open with it.
    return {.title = "Prueba",
            .primary = Pacientes,
            .query = {.order = PAC.KeyMutualAfi,
                      .where = is(PAC.CodigoCentro, 1),
                      .joins = {{Mutuales, MUT.KeyCodigoMutual, {PAC.CodigoMutual}}}},
            .printRow =
                [](Paper& paper) {
                  // At this depth two bands and the header fill a page, so thirty patients give
                  // fifteen pages.
                  Band band{120};
                  // The fields are read from the global record buffers, which hold the current row
                  // and its joined coverage when this is called.
                  band.text(20, 0, 100, concat(PAC.NOMBRE, " ", MUT.NOMBRE));
                  paper.add(band);
                },
            .header = [](int page) { return Band{10}.text(20, 0, 50, concat("Hoja ", page)); },
            .iniFile = ini};
  }
  // The report is built when the handler runs, not here. The handler keeps a pointer to the
  // fixture and must not outlive it.
  Handler run(Destination destination) {
    return [this, destination] { runReport(report(destination), destination); };
  }
  // One step of 20 ms for the report to advance, returning user so that calls can be chained.
  User& wait() { return user.wait(20ms); }

  static constexpr int patients = 30;
  // Deeper than the 62 characters that a shorter buffer would keep of its path.
  const std::filesystem::path ini = folder / std::string(70, 'c') / "Prevista.ini";
  const std::filesystem::path pdf = folder / "informe.pdf";
};

TEST_F(ReportFrame, PreviewsEveryRowAndPrintsFromThePreview) {
  const PdfText text = printFromPreview(user, pdf, run(Destination::Preview));
  EXPECT_EQ(text.pageCount(), patients / 2);
  EXPECT_TRUE(text.has(0, "PACIENTE 1 PAMI"));
  // Pages are indexed from 0 while the header counts from 1, so the last index, 14, shows "Hoja
  // 15".
  EXPECT_TRUE(text.has(patients / 2 - 1, "Hoja 15"));
  EXPECT_EQ(text.find(3, "Hoja 4").y, text.find(0, "Hoja 1").y);
  EXPECT_EQ(GlobalResponse, Response::Completed);
}

TEST_F(ReportFrame, OpensTheFilesOfItsViewAndCreatesOneThatIsMissing) {
  sql("DROP TABLE Mutuales");
  const PdfText text = printFromPreview(user, pdf, run(Destination::Preview));
  // The patient prints although the join now finds no coverage: a row without a match is kept.
  EXPECT_TRUE(text.has(0, "PACIENTE 1"));
  // Counting works only if the dropped table exists again; the report has created it, empty.
  EXPECT_EQ(count(Mutuales), 0);
}

TEST_F(ReportFrame, PrintsDirectlyWithoutAPreview) {
  {
    // Sends the printing to the file for as long as it lives. The block ends before the file is
    // read.
    const PrintingInto printing{pdf};
    user.open(run(Destination::Printer)).wait(20ms).wait(20ms);
  }
  EXPECT_EQ(user.window(), "");
  EXPECT_EQ(readPdf(pdf).pageCount(), patients / 2);
  EXPECT_EQ(GlobalResponse, Response::Completed);
}

TEST_F(ReportFrame, PrintingIntoAFileFromThePrintDialogSaysWhere) {
  // No PrintingInto is active here, so the print dialog opens once the pages are made.
  user.open(run(Destination::Printer)).wait(20ms).wait(20ms);
  ASSERT_EQ(user.dialog(), "Imprimir");
  const std::filesystem::path file = folder / "copia.pdf";
  onGui([&] {
    QWidget* dialog = QApplication::activeModalWidget();
    auto* printers = dialog->findChild<QComboBox*>("printers");
    printers->setCurrentIndex(printers->findText("(PDF)", Qt::MatchContains));
    dialog->findChild<QLineEdit*>("filename")->setText(qt::toQt(toText(file)));
    // Queued, so that the dialog closes only after this step has returned to the event loop.
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
  });
  user.expectMessage(concat("|", toText(file)));
  EXPECT_EQ(readPdf(file).pageCount(), patients / 2);
}

TEST_F(ReportFrame, TheWindowItWasPrintedFromHasTheKeysAgainAfterThePrintDialog) {
  Text<10> note;
  user.open([&] {
    Window window{"Prueba"};
    window.run(Rows{entry("Nota:", note, "s10"), button("Listar", run(Destination::Printer))});
  });
  user.press("Listar").wait(20ms).wait(20ms);
  ASSERT_EQ(user.dialog(), "Imprimir");
  // Rejecting the dialog cancels the printing. The keys typed next reach the entry only if the
  // window behind is active again.
  onGui([] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
  user.focus("Nota:").keys("ABC");
  EXPECT_EQ(user.text("Nota:"), "ABC");
}

TEST_F(ReportFrame, ThePreviewFillsItsViewAtEveryZoomAndShowsTheWholePage) {
  struct Sheet {
    QSize size;
    QSize view;
    bool scrolls;
  };
  const auto sheet = [] {
    return fromGui([] {
      for (const auto* area : desktop().frames().back()->findChildren<QScrollArea*>()) {
        // The page view is recognised by its content widget having no children, whereas the
        // window's body holds the controls.
        if (!area->widget()->children().isEmpty()) continue;  // the window's own body
        const bool scrolls = area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0;
        return Sheet{area->widget()->size(), area->viewport()->size(), scrolls};
      }
      // Reaching this point means that no area qualified; throwing avoids returning a made-up
      // size.
      throw std::runtime_error{"no page view"};
    });
  };
  user.open(run(Destination::Preview));
  // The preview opens once the report is generated. The loop allows up to 100 steps of 20 ms,
  // about two seconds, and leaves as soon as the window is there.
  for (int tick = 0; tick < 100 && !user.window().starts_with("Vista Previa"); ++tick) wait();
  for (const char* zoom : {"50 %", "100 %", "200 %"}) {
    user.choose("Zoom:", zoom);
    const Sheet zoomed = sheet();
    // At a fixed zoom the sheet may exceed the view but must not be smaller, or a gap would show
    // beside the page.
    EXPECT_TRUE(zoomed.size.width() >= zoomed.view.width() && zoomed.size.height() >= zoomed.view.height()) << zoom;
  }
  user.choose("Zoom:", "Página completa");
  const Sheet whole = sheet();
  EXPECT_EQ(whole.size, whole.view);
  EXPECT_FALSE(whole.scrolls);
  user.press("Cerrar");
}

TEST_F(ReportFrame, ThePagingKeysTurnThePreviewsPagesWhereverTheFocusIs) {
  user.open(run(Destination::Preview));
  for (int tick = 0; tick < 100 && !user.window().starts_with("Vista Previa"); ++tick) wait();
  // The order matters, since each key starts from the page the previous one reached: 1, 2, 15, 14
  // and back to 1. Ending on page 1 lets the second loop repeat the same sequence.
  const std::pair<const char*, const char*> presses[] = {{"PgDown", "Página 2 de 15"},
                                                         {"End", "Página 15 de 15"},
                                                         {"PgUp", "Página 14 de 15"},
                                                         {"Home", "Página 1 de 15"}};
  for (const auto& [key, page] : presses) EXPECT_TRUE(user.key(key).sees(page)) << key;
  // The zoom list does not take them for its own rows.
  for (const auto& [key, page] : presses) EXPECT_TRUE(user.focus("Zoom:").key(key).sees(page)) << key;
  // The same keys could also have moved the selection in the focused list; its value must be
  // unchanged.
  EXPECT_EQ(user.text("Zoom:"), "100 %");
  user.press("Cerrar");
}

TEST_F(ReportFrame, CancelAsksFirstAndCanPreviewThePagesMadeSoFar) {
  user.open(run(Destination::Preview)).expectWindow(progress);
  user.press("Cancel").expectMessage(areYouSure, Answer::No);
  // The answer No lets the report go on, and this wait gives it time to make the pages found
  // below.
  wait().press("Cancel").expectMessage(areYouSure, Answer::Yes);
  user.expectMessage("Report Cancellation Requested!||Preview Report generated so far?", Answer::Yes);
  ASSERT_TRUE(user.window().starts_with("Vista Previa"));
  // Twelve pages are 24 of the 30 rows. The number follows from how far the report gets in the
  // steps above, so another wait would change it.
  EXPECT_TRUE(user.sees("Página 1 de 12"));
  user.press("Última");
  EXPECT_TRUE(user.sees("Página 12 de 12"));
  user.press("Cerrar");
  // Looking at the partial report does not turn the cancellation into a completed one.
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
}

TEST_F(ReportFrame, CancelBeforeAPageIsCompleteEndsAtOnce) {
  // Cancelled without a wait, before a page is complete, so the offer to preview the pages made so
  // far does not appear.
  user.open(run(Destination::Preview)).press("Cancel").expectMessage(areYouSure, Answer::Yes);
  EXPECT_EQ(user.window(), "");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);

  user.open(run(Destination::Printer)).expectWindow("Printing Report");
  // Esc works like the Cancel button and asks the same question.
  user.key("Esc").expectMessage(areYouSure, Answer::Yes);
  EXPECT_EQ(user.window(), "");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
}

TEST_F(ReportFrame, SaysSoWhenThereIsNothingAndWhenPrintingFails) {
  sql("DELETE FROM Pacientes");
  user.open(run(Destination::Preview)).expectMessage("Nothing to Preview.");
  user.open(run(Destination::Printer)).expectMessage("Nothing to Print.");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);

  // Stores a row again, so that the failure below comes from the file and not from an empty
  // report.
  givenPatient();
  {
    // The folder of this path does not exist, so the file cannot be created.
    const PrintingInto printing{folder / "no existe" / "informe.pdf"};
    user.open(run(Destination::Printer)).wait(20ms);
    user.expectMessage("No se pudo imprimir el reporte.");
  }
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
}

TEST_F(ReportFrame, AViewThatCannotBeReadGivesAReportWithoutRows) {
  // Makes the second read of Pacientes fail. The user sees the error first, and then the report
  // ends as if it had no rows.
  failAt(Operation::Read, 2, &Pacientes);
  user.open(run(Destination::Preview)).expectMessage("mientras se intentaba abrir la vista actual");
  user.expectMessage("Nothing to Preview.");
  // Confirms that the planned fault was really reached, since the test would otherwise prove
  // nothing about it.
  EXPECT_TRUE(faultHappened());
}

TEST_F(ReportFrame, TakesItsTextsFromTheIniFileAndAsksWhetherToPreview) {
  // The ini path lies in a subfolder that has to exist before the file can be written.
  std::filesystem::create_directories(ini.parent_path());
  ASSERT_TRUE(writeFile(ini, concat("[DISPLAY STRINGS 2.0]\nNothingToPrvwText=Nada para mostrar.\nProgWinTitlePrvw=",
                                    std::string(80, 'x'), "\n")));
  user.open(run(Destination::Ask)).expectMessage("Desea una vista previa del reporte ?", Answer::Cancel);
  EXPECT_EQ(GlobalResponse, Response::Cancelled);
  // Of the 80 characters in the file the first 63 are kept.
  EXPECT_EQ(reportTexts.ProgWinTitlePrvw, std::string(63, 'x'));
  // The file does not set this text, so the default stays.
  EXPECT_EQ(reportTexts.CancelAreYouSureTitle, "Question");

  sql("DELETE FROM Pacientes");
  user.open(run(Destination::Ask)).expectMessage("Desea una vista previa del reporte ?", Answer::Yes);
  // The caption is still the default, while the message below it comes from the file.
  EXPECT_EQ(user.message().caption, "NOTE...");
  user.expectMessage("Nada para mostrar.");
}

TEST_F(ReportFrame, LeavesTheBuffersAndTheFolderAsItFoundThem) {
  Pacientes.clear();
  // An unsaved value in the same buffer through which the report reads its thirty patients; it
  // survives only if the report restores the buffer afterwards.
  PAC.NOMBRE = "SIN GUARDAR";
  const std::filesystem::path here = std::filesystem::current_path();
  printFromPreview(user, pdf, run(Destination::Preview));
  EXPECT_EQ(PAC.NOMBRE.text(), "SIN GUARDAR");
  EXPECT_EQ(std::filesystem::current_path(), here);
}

}  // namespace
}  // namespace cuvela::test
