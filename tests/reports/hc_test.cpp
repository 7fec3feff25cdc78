/*
 * Checks the clinical reports, both their words and the rules, sizes and positions of their
 * layout. The fixture stores a patient and professional 7, a test adds the records of its reports,
 * and print turns a report into a PDF whose words carry their boxes in page units. Layout checks
 * open a PdfPicture on the same file and measure the share of ink in thin strips placed relative
 * to those words, so the picture must belong to the latest print. Several tests run one loop over
 * a table of reports, with the expected differences as columns. HC_SELEC takes its text from
 * global buffers, which are set before it is printed.
 */
#include <QImage>

#include "report_fixture.h"
#include "runtime/system/paths.h"

namespace cuvela::test {
namespace {

// Adds to the base fixture a male patient born in 1960 and professional 7, to whom the records
// point through CodProfesional or CodBioquimico. The static helpers turn word boxes and ink into
// yes or no answers about the layout.
class ClinicalReports : public ReportTest {
 protected:
  ClinicalReports() {
    givenPatient({{PAC.NOMBRE, "PEREZ JUAN"}, {PAC.Sexo, 1}, {PAC.FechaNacimiento, Date{10, 4, 1960}}});
    given(Profesionales, {{PRO1.CodigoInterno, 7},
                          {PRO1.Nombre, "DRA. GOMEZ"},
                          {PRO1.TipoDoc, "DNI"},
                          {PRO1.NroDoc, "20111222"},
                          {PRO1.TipoMatricula, 0},
                          {PRO1.Matricula, "4455"}});
  }

  // Stands for the font size. The tests compare it as a ratio of two words on the same page, so
  // its absolute value does not matter.
  static double height(const PdfWord& word) { return word.bottom - word.y; }
  /// A rule under the whole word, somewhere between its foot and its baseline.
  static bool underlined(const PdfPicture& page, const PdfWord& word) {
    // Covers the lowest 40 percent of the word in strips 0.05 high: for a word from 50 to 54 the
    // scan runs from 52.4 to 54. Letters leave gaps between them, so only a continuous line
    // reaches 95 percent ink over the full width.
    for (double y = word.bottom - 0.4 * (word.bottom - word.y); y < word.bottom; y += 0.05) {
      if (page.ink(word.x, y, word.right - word.x, 0.05) > 0.95) return true;
    }
    return false;
  }
  /// A rule across the form between the two words' lines.
  static bool ruledBetween(const PdfPicture& page, const PdfWord& above, const PdfWord& below) {
    // The strip runs from 20 to 190 across the sheet, so text or a short line does not fill it.
    // The order of the arguments matters: if the second word does not lie below the first, the
    // loop does not run and the answer is false.
    for (double y = above.bottom; y < below.y; y += 0.05) {
      if (page.ink(20, y, 170, 0.05) > 0.95) return true;
    }
    return false;
  }
};

TEST_F(ClinicalReports, AHistoryOfFifteenFullPagesPrintsToItsLastWord) {
  Values pages = of(HCL.patient) + Values{{HCL.NroHC, "HC-77"}, {HCL.CodProfesional, 7}};
  for (int page = 0; page < 15; ++page) {
    // "palabra0 " has 9 characters and "palabra10 " has 10, so the loop stops at exactly 63,900
    // for each page; with the end marker a field holds 63,904 or 63,905 characters.
    std::string text;
    while (text.size() < 63'900) text += concat("palabra", page, " ");
    pages.push_back({HCL.Informe[page], concat(text, "FIN", page)});
  }
  given(HClinicas, pages);
  const PdfText text = print([] { HC(aPatient, true); });
  // The fifteen fields hold over 958,000 characters, so a short document would mean that text was
  // dropped. The assertion stops the test before the slower search.
  ASSERT_GT(text.pageCount(), 100);
  // The end markers can fall on any page, so they are looked for in the text of the whole
  // document.
  const std::string all = text.all();
  for (int page = 0; page < 15; ++page) EXPECT_THAT(all, HasSubstr(concat("FIN", page))) << page;
  EXPECT_TRUE(text.has(0, "ASOCIACIÓN DE CENTROS"));
  EXPECT_TRUE(text.has(text.pageCount() - 1, "ASOCIACIÓN DE CENTROS"));
  EXPECT_TRUE(inside(text));
}

TEST_F(ClinicalReports, ShareTheCentrePatientAndSignatureBlocks) {
  given(HClinicas, of(HCL.patient) + Values{{HCL.NroHC, "HC-77"}, {HCL.CodProfesional, 7}});
  // ImprimeResponsable switches on the line of the person responsible, which prints the name and
  // licence stored here.
  given(Parametros, {{PAR.Codigo, 1},
                     {PAR.CodigoCentro, 1},
                     {PAR.ImprimeResponsable, 1},
                     {PAR.Matricula, 3021},
                     {PAR.Responsable, "DR. RESPONSABLE"}});
  const PdfText text = print([] { HC(aPatient, true); });
  // The fixture's centre also has a Depto, which is absent here: the locality follows the floor
  // directly.
  EXPECT_TRUE(text.has(0, "Dirección: AVENIDA SIEMPRE VIVA Piso:3 Localidad: 5000-VILLA EJEMPLO (CÓRDOBA)"));
  EXPECT_TRUE(text.has(0, "Teléfono: 0351 555-0100"));
  EXPECT_TRUE(text.has(0, "Sexo: Masculino"));
  // Affiliate 1001 padded with ten zeros to fourteen digits. With another billing type, further
  // down, the same number is split before its last two digits.
  EXPECT_TRUE(text.has(0, "Nro. Afiliado: 00000000001001"));
  // A licence of no known type prints its number alone.
  EXPECT_TRUE(text.has(0, "DRA. GOMEZ Documento Tipo: DNI Nro.: 20111222 Nro.: 4455"));
  EXPECT_TRUE(text.has(0, "DR. RESPONSABLE M.P.: 3021"));

  // A signature that cannot be read leaves its place empty.
  sql("UPDATE Parametros SET ArchivoImagen = 'no existe.png'");
  // The report still prints when the image file is missing; it merely contains no picture.
  EXPECT_EQ(print([] { HC(aPatient, true); }).images, 0);

  // Type 7 changes the affiliate number to twelve digits, a dash and two digits, so 1001 becomes
  // 000000000010-01.
  sql("UPDATE Parametros SET ImprimeResponsable = 0; UPDATE Mutuales SET TipoFacturacion = 7");
  const PdfText unsigned_ = print([] { HC(aPatient, true); });
  EXPECT_FALSE(unsigned_.has(0, "M.P.:"));
  EXPECT_TRUE(unsigned_.has(0, "Nro. Afiliado: 000000000010-01"));
}

TEST_F(ClinicalReports, TheSelectedTextPrintsTheHistoryAsTheFormHoldsIt) {
  // Clearing comes first, because it would wipe the values assigned next. Nothing is stored in the
  // table, so whatever prints comes from the record buffer and TextoSeleccionadoHC.
  HClinicas.clear();
  HCL.NroHC = "SIN GUARDAR";
  HCL.CodProfesional = 7;
  // 9,998 characters in all, of which the first 9,990 form one word without a place to break. The
  // last word shows whether the text was cut short.
  TextoSeleccionadoHC = std::string(9'990, 'a') + " ÚLTIMAS";
  const PdfText text = print([] { HC_SELEC(aPatient, true); });
  EXPECT_TRUE(text.has(0, "Informe de Historia Clínica"));
  EXPECT_TRUE(text.has(0, "Historia Clínica nro.: SIN GUARDAR"));
  // Here the affiliate number is a plain number, where the history pads it to fourteen digits.
  EXPECT_TRUE(text.has(0, "Nro. Afiliado: 1001"));
  EXPECT_TRUE(text.has(text.pageCount() - 1, "ÚLTIMAS"));
  // Printing must neither overwrite the unsaved buffer nor, as the count below shows, store it.
  EXPECT_EQ(HCL.NroHC.text(), "SIN GUARDAR");
  EXPECT_EQ(count(HClinicas), 0);
}

TEST_F(ClinicalReports, TheUltrasoundStatesSizeAndEchogenicityInWords) {
  // Code 2 selects "Dismunído" for the size and "Aumentada" for the echogenicity; the comparison
  // follows the printed spelling.
  given(Ecografia, of(ECO.patient) + Values{{ECO.TamanioRenal, 2}, {ECO.Ecogenicidad, 2}, {ECO.NroInforme, 12}});
  const PdfText both = print([] { ECORENAL(aPatient, true); });
  EXPECT_TRUE(both.has(0, "Tamaño Renal: Dismunído Ecogenicidad: Aumentada")) << both.text(0);
  // A size of 0 drops the caption along with the word, while echogenicity 1 reads "Normal".
  sql("UPDATE Ecografia SET TamanioRenal = 0, Ecogenicidad = 1");
  const PdfText text = print([] { ECORENAL(aPatient, true); });
  EXPECT_FALSE(text.has(0, "Tamaño"));
  EXPECT_TRUE(text.has(0, "Ecogenicidad: Normal"));
}

TEST_F(ClinicalReports, TheUltrasoundTheHistoryAndTheLaboratoryRuleTheirSectionsOffWithoutBarsOrFrames) {
  given(Ecografia, of(ECO.patient) + Values{{ECO.CodProfesional, 7}, {ECO.TamanioRenal, 1}});
  given(HClinicas, of(HCL.patient) + Values{{HCL.NroHC, "HC-77"}, {HCL.CodProfesional, 7}, {HCL.Informe[0], "TEXTO"}});
  given(PacLab, of(PAC1.patient) + Values{{PAC1.CodBioquimico, 7}, {PAC1.Albumina, 3.9}});
  // HC_SELEC reads these globals and not the history stored above, so they repeat its values to
  // give both history reports the same content.
  HCL.NroHC = "HC-77";
  HCL.CodProfesional = 7;
  TextoSeleccionadoHC = "TEXTO";
  // One row for each report, with the points in which they differ; the loop below applies the same
  // checks to all four.
  const struct {
    const char* name;
    Handler report;
    const char* title;
    /// The line of the centre's name.
    const char* centre;
    /// The first words under the professional's block, and whether they are a section's title.
    const char* after;
    bool afterIsTitle;
    /// The title's and the history number's, and no section title of its own.
    std::size_t histories;
  } reports[] = {
      {"ECORENAL", [] { ECORENAL(aPatient, true); }, "Informe de Ecografía Renal", "Centro: CENTRO DEL SUR",
       "Informe.:", true, 0},
      {"HC", [] { HC(aPatient, true); }, "Historia Clínica", "Centro: CENTRO DEL SUR", "Historia Clínica nro.:", false,
       2},
      {"HC_SELEC", [] { HC_SELEC(aPatient, true); }, "Informe de Historia Clínica", "Centro: CENTRO DEL SUR",
       "Historia Clínica nro.:", false, 2},
      {"LAB", [] { LAB(aPatient, true); }, "Protocolo de Laboratorio", "CENTRO DEL SUR", "Resultados:", true, 0},
  };
  for (const auto& [report, run, title, centre, after, afterIsTitle, histories] : reports) {
    SCOPED_TRACE(report);
    const PdfText text = print(run);
    // Opened after the print of this round, since each round writes to the same file.
    const PdfPicture page{pdf, 0};
    EXPECT_FALSE(text.has(0, "Datos del Centro"));
    // For the two histories the phrase occurs in the title and in the number's caption; a third
    // occurrence would be a section title. The other two reports must not contain it.
    EXPECT_EQ(text.findAll(0, "Historia Clínica").size(), histories);
    // The whole line is compared, so the laboratory must print the bare name where the others put
    // "Centro:" before it.
    EXPECT_EQ(text.line(0, "CENTRO DEL SUR"), centre);
    const PdfWord& name = text.find(0, "CENTRO DEL SUR");
    const PdfWord& patient = text.find(0, "Datos del Paciente");
    const PdfWord& responsible = text.find(0, "Responsable");
    const PdfWord& next = text.find(0, after);
    // Holds pointers into text, which lives until the end of this round. The word after the
    // professional's block joins the list only where it is a section title and must be underlined
    // as well.
    std::vector<const PdfWord*> sections{&patient, &responsible};
    if (afterIsTitle) sections.push_back(&next);
    for (const PdfWord* section : sections) {
      EXPECT_TRUE(underlined(page, *section)) << section->text;
      EXPECT_NEAR(height(*section) / height(name), 1, 0.03) << section->text;
    }
    // The title is set one ninth larger than the sections. The tolerance accepts ratios from about
    // 1.07 to 1.15, so two equal sizes would fail.
    EXPECT_NEAR(height(text.find(0, title)) / height(patient), 10.0 / 9, 0.04);
    // The last caption of each block is paired with the first word of the next, so the rule has to
    // lie in the gap between them.
    EXPECT_TRUE(ruledBetween(page, text.find(0, "Mail:"), patient));
    EXPECT_TRUE(ruledBetween(page, text.find(0, "Obra Social:"), responsible));
    EXPECT_TRUE(ruledBetween(page, text.find(0, "Documento Tipo:"), next));
    // No frame down the form's left edge, 12 mm in, to the foot of the page's text.
    double bottom = 0;
    // The strip checked below ends at the lowest word, so the empty paper under the text does not
    // dilute its share of ink.
    for (const PdfWord& word : text.pages[0]) bottom = std::max(bottom, word.bottom);
    EXPECT_LT(page.ink(11.7, name.y, 0.6, bottom - name.y), 0.05);
    EXPECT_TRUE(inside(text));
  }
}

TEST_F(ClinicalReports, OnlyTheFormsThatAreSignedOnPaperPrintARuleToSignOn) {
  // Marks the end of the written reports, so that the area below their last word can be located.
  const std::string end = "FIN DEL INFORME";
  given(PacLab, of(PAC1.patient) + Values{{PAC1.CodBioquimico, 7}});
  given(Ecografia, of(ECO.patient) + Values{{ECO.CodProfesional, 7}, {ECO.Informe, end}});
  given(InfSico, of(INF.patient) + Values{{INF.CodProfesional, 7}, {INF.Informe, end}});
  given(InfAmb, of(AMB.patient) + Values{{AMB.CodProfesional, 7}, {AMB.Informe, end}});
  given(HClinicas, of(HCL.patient) + Values{{HCL.CodProfesional, 7}, {HCL.Informe[0], end}});
  HCL.CodProfesional = 7;
  TextoSeleccionadoHC = end;
  given(Parametros, {{PAR.Codigo, 1},
                     {PAR.CodigoCentro, 1},
                     {PAR.ImprimeResponsable, 1},
                     {PAR.Matricula, 3021},
                     {PAR.Responsable, "DR. RESPONSABLE"}});
  given(CPDMov, of(CPD.patient) + Values{{CPD.Periodo, Date{1, 6, 2024}}});
  /// Whether a rule lies between the two heights, a third of the form long or more, or under the whole word.
  const auto ruled = [](const PdfPicture& page, double top, double bottom, const PdfWord* word = nullptr) {
    for (double y = top; y < bottom; y += 0.05) {
      // The word mode wants a rule as wide as the caption. Without a word, 0.3 of the 170 wide
      // strip is enough, which is 51, so a signing line that does not cross the whole sheet is
      // also found.
      if (word ? page.ink(word->x, y, word->right - word->x, 0.05) > 0.95 : page.ink(20, y, 170, 0.05) > 0.3) {
        return true;
      }
    }
    return false;
  };

  // The professional prints once, in their block, and no rule follows the report's end; the history's person
  // responsible closes it without one.
  const struct {
    const char* name;
    Handler report;
    std::string last;
  } unsigned_[] = {
      {"LAB", [] { LAB(aPatient, true); }, "Talla:"},
      {"ECORENAL", [] { ECORENAL(aPatient, true); }, end},
      {"REPINFPSICO", [] { REPINFPSICO(aPatient, true); }, end},
      {"REPINFAMBIENTAL", [] { REPINFAMBIENTAL(aPatient, true); }, end},
      {"REPINFAMBIENTALOLD", [] { REPINFAMBIENTALOLD(aPatient, true); }, end},
      {"HC", [] { HC(aPatient, true); }, end},
      {"HC_SELEC", [] { HC_SELEC(aPatient, true); }, end},
  };
  for (const auto& [report, run, last] : unsigned_) {
    SCOPED_TRACE(report);
    const PdfText text = print(run);
    // The checks below look at the first page alone, so a second page could hide a rule from them.
    ASSERT_EQ(text.pageCount(), 1);
    const PdfPicture page{pdf, 0};
    // The professional's name and licence must each occur exactly once: a second occurrence would
    // be a signature after the text.
    EXPECT_EQ(text.findAll(0, "DRA. GOMEZ").size(), 1);
    EXPECT_EQ(text.findAll(0, "Nro.: 4455").size(), 1);
    // Clear of the frame around the laboratory's last measure.
    EXPECT_FALSE(ruled(page, text.find(0, last).bottom + 4, 287));
    // The prefix matches HC and HC_SELEC. Comparing the two booleans demands the person
    // responsible in those reports and forbids the line in the other five.
    const bool history = std::string_view{report}.starts_with("HC");
    EXPECT_EQ(text.has(0, "DR. RESPONSABLE M.P.: 3021"), history);
  }
  // Nor do the laboratory's results rule their lines off.
  const PdfText laboratory = print([] { LAB(aPatient, true); });
  // Scans from the top of the first result named to just under the last one. The picture reads the
  // file that the line above has just printed.
  EXPECT_FALSE(
      ruled(PdfPicture{pdf, 0}, laboratory.find(0, "Creatinina:").y, laboratory.find(0, "Albumina:").bottom + 1));

  const struct {
    const char* name;
    Handler report;
    const char* caption;
  } signed_[] = {
      {"DEM", [] { DEM(aPatient, 1, 0, 0); }, "Firma y sello"},
      {"RCP", [] { RCP(aPatient, true); }, "Firma y sello"},
      {"IMPCPD", [june = Date{1, 6, 2024}.number()] { IMPCPD(aPatient, june); }, "Firma y sello del Médico Nefrólogo"},
      {"DATOSCENTRO", [] { DATOSCENTRO(1); }, "Firma y sello del Médico Nefrólogo responsable"},
  };
  for (const auto& [report, run, caption] : signed_) {
    SCOPED_TRACE(report);
    const PdfText text = print(run);
    const PdfPicture page{pdf, 0};
    const PdfWord& words = text.find(0, caption);
    // The signing rule must lie within 2 above the caption and span its full width.
    EXPECT_TRUE(ruled(page, words.y - 2, words.y, &words));
  }
}

TEST_F(ClinicalReports, EachHeadingAndPatientBlockSetsOutItsOwnLines) {
  // The records hold nothing but the patient's key, because this test looks at the heading and the
  // patient block, not at the contents.
  given(Ecografia, of(ECO.patient));
  given(HClinicas, of(HCL.patient));
  given(PacLab, of(PAC1.patient));
  given(InfSico, of(INF.patient));
  given(InfAmb, of(AMB.patient));
  const struct {
    const char* name;
    Handler report;
    const char* title;
    // Whether a rule separates the conductor's name from the report's title; in this table HC
    // alone has none.
    bool ruleUnderConductor;
    // Whether the page number stands at the conductor's height, to the right of it, instead of on
    // the title's line.
    bool pageBesideConductor;
  } reports[] = {
      {"HC", [] { HC(aPatient, true); }, "Historia Clínica", false, false},
      {"HC_SELEC", [] { HC_SELEC(aPatient, true); }, "Informe de Historia Clínica", true, true},
      {"LAB", [] { LAB(aPatient, true); }, "Protocolo de Laboratorio", true, false},
      {"ECORENAL", [] { ECORENAL(aPatient, true); }, "Informe de Ecografía Renal", true, false},
      {"REPINFPSICO", [] { REPINFPSICO(aPatient, true); }, "Informe Psicológico", true, false},
      {"REPINFAMBIENTAL", [] { REPINFAMBIENTAL(aPatient, true); }, "Informe Ambiental", true, false},
      {"REPINFAMBIENTALOLD", [] { REPINFAMBIENTALOLD(aPatient, true); }, "Informe Ambiental", true, false},
  };
  for (const auto& [report, run, title, ruleUnderConductor, pageBesideConductor] : reports) {
    SCOPED_TRACE(report);
    const PdfText text = print(run);
    const PdfPicture page{pdf, 0};
    const PdfWord& conductor = text.find(0, "ASOCIACIÓN DE CENTROS");
    const PdfWord& heading = text.find(0, title);
    const PdfWord& printed = text.find(0, "Impreso:");
    const PdfWord& number = text.find(0, "Pag.Nro: 01");
    EXPECT_NEAR(height(heading) / height(printed), 10.0 / 9, 0.04);
    // The title is set larger, so the tops of words on one line differ a little; 1.2 allows for
    // that.
    EXPECT_NEAR(printed.y, heading.y, 1.2);
    // An equality, so that an unexpected rule fails the test just as a missing one does.
    EXPECT_EQ(ruledBetween(page, conductor, heading), ruleUnderConductor);
    EXPECT_TRUE(ruledBetween(page, heading, text.find(0, "CENTRO DEL SUR")));
    if (pageBesideConductor) {
      // Beside the conductor means wholly above the title and to the right of the conductor's
      // name, so both conditions are needed.
      EXPECT_LT(number.bottom, heading.y);
      EXPECT_GT(number.x, conductor.right);
    } else {
      EXPECT_NEAR(number.y, heading.y, 1.2);
    }
    // The line is found by its beginning and compared as a whole, which shows that the name has
    // the line to itself.
    EXPECT_EQ(text.line(0, "Apellido y Nombre: PEREZ"), "Apellido y Nombre: PEREZ JUAN");
    EXPECT_THAT(text.line(0, "Fecha de Nacimiento:"), HasSubstr("Edad:"));
    EXPECT_THAT(text.line(0, "Fecha de Nacimiento:"), HasSubstr("Sexo: Masculino"));
    EXPECT_THAT(text.line(0, "Obra Social:"), HasSubstr("Nro. Afiliado:"));
    EXPECT_TRUE(inside(text));
  }
}

TEST_F(ClinicalReports, TheLaboratoryPrintsANumberWiderThanItsFormatWhole) {
  given(PacLab,
        of(PAC1.patient) + Values{{PAC1.NroInforme, 31}, {PAC1.ClearenceCalculado, 11.2}, {PAC1.Kalemia, 12345.67}});
  const PdfText text = print([] { LAB(aPatient, true); });
  EXPECT_TRUE(text.has(0, "Protocolo de Laboratorio N°: 31"));
  EXPECT_TRUE(text.has(0, "11.2000"));
  EXPECT_TRUE(text.has(0, "12345.67"));
}

TEST_F(ClinicalReports, WrittenReportsStartFromTheReportOrFromThePatient) {
  // The key differs from the test patient's only in the letter B, so the report exists but belongs
  // to someone else.
  given(InfAmb, of(AMB.patient, {coverage::Pami, 1001, "B", 1}) + Values{{AMB.Informe, "DE OTRA LETRA"}});
  user.open([] { REPINFAMBIENTAL(aPatient, true); }).expectMessage("Nothing to Preview.");
  // This report starts from the patient, so it prints the name with no report text, where the one
  // above starts from the report and finds nothing.
  const PdfText old = print([] { REPINFAMBIENTALOLD(aPatient, true); });
  EXPECT_TRUE(old.has(0, "PEREZ JUAN"));
  EXPECT_FALSE(old.has(0, "LETRA"));

  given(InfSico, of(INF.patient) + Values{{INF.Informe, "TEXTO DEL INFORME"}, {INF.FechaInforme, Date{3, 6, 2024}}});
  const PdfText psychological = print([] { REPINFPSICO(aPatient, true); });
  EXPECT_TRUE(psychological.has(0, "Informe Psicológico"));
  EXPECT_TRUE(psychological.has(0, "Fecha del Informe: 03/06/2024 TEXTO DEL INFORME")) << psychological.text(0);
}

TEST_F(ClinicalReports, ThePsychologicalReportHeadsItsBlocksLargerThanTheEnvironmentalOne) {
  given(InfSico, of(INF.patient) + Values{{INF.CodProfesional, 7}});
  given(InfAmb, of(AMB.patient) + Values{{AMB.CodProfesional, 7}});
  const PdfText psychological = print([] { REPINFPSICO(aPatient, true); });
  // Taken now, while the file still holds the psychological report; the environmental one printed
  // below replaces it.
  const PdfPicture psychologicalPage{pdf, 0};
  const PdfWord& centre = psychological.find(0, "Centro");
  EXPECT_EQ(psychological.line(0, "Centro"), "Centro");
  // 105 is the middle of the sheet's printed strip from 20 to 190, so the heading is centred.
  EXPECT_NEAR((centre.x + centre.right) / 2, 105, 1);
  const PdfWord& name = psychological.find(0, "CENTRO DEL SUR");
  EXPECT_GT(name.y, centre.y);
  EXPECT_LT(name.y, psychological.find(0, "Nro. de Cuenta:").y);
  const PdfWord& report = psychological.find(0, "Informe.:");
  EXPECT_TRUE(underlined(psychologicalPage, report));
  for (const char* title : {"Centro", "Datos del Paciente", "Responsable"}) {
    const PdfWord& word = psychological.find(0, title);
    // The headings are 14 to 9 against the report's caption, about 1.56 times its height, with
    // 0.08 either way.
    EXPECT_NEAR(height(word) / height(report), 14.0 / 9, 0.08) << title;
    EXPECT_TRUE(underlined(psychologicalPage, word)) << title;
  }
  EXPECT_NEAR(height(name) / height(report), 14.0 / 9, 0.08);
  // The centre's name shares the size of the headings but not their underline.
  EXPECT_FALSE(underlined(psychologicalPage, name));

  const PdfText environmental = print([] { REPINFAMBIENTAL(aPatient, true); });
  const PdfPicture environmentalPage{pdf, 0};
  EXPECT_FALSE(environmental.has(0, "Datos del Centro"));
  // The box of this phrase covers the label and the name, so the underline has to run beneath
  // both, unlike in the psychological report.
  const PdfWord& label = environmental.find(0, "Centro: CENTRO DEL SUR");
  EXPECT_TRUE(underlined(environmentalPage, label));
  for (const char* title : {"Centro:", "CENTRO", "Datos del Paciente", "Responsable", "Informe.:"}) {
    // Every heading here is compared with the report's caption and must match it within 3 percent.
    EXPECT_NEAR(height(environmental.find(0, title)) / height(environmental.find(0, "Informe.:")), 1, 0.03) << title;
  }
  EXPECT_TRUE(underlined(environmentalPage, environmental.find(0, "Datos del Paciente")));
  EXPECT_TRUE(inside(psychological) && inside(environmental));
}

}  // namespace
}  // namespace cuvela::test
