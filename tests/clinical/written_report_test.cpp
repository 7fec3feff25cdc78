/*
 * Runs the same checks over several patient forms by looping over tables that pair a list
 * procedure with its file, fields and window caption. The psychological and environmental reports
 * share one table, and the tests of the calendar add the survey to it. Inside a loop the windows
 * are closed before the next form is opened, because all of them share one user. The renal
 * ultrasound is tested by itself.
 */
#include "clinical_fixture.h"

namespace cuvela::test {
namespace {

struct Kind {
  void (*list)(const PatientKey&);
  DataFile& file;
  WrittenReportRecord& record;
  const char* caption;
};

const Kind kinds[] = {
    {INFORMEPSICOLOGICO, InfSico, INF, "Informe Psicológico"},
    {INFORMEAMBIENTAL, InfAmb, AMB, "Informe Ambiental"},
};

class WrittenReports : public ClinicalFixture {
 protected:
  // Reads the count kept in the row's _version, which tells whether a save really changed the row.
  static std::string version(const DataFile& file) { return stored("SELECT _version FROM " + file.label()); }
};

TEST_F(WrittenReports, CountAChangeOfTheTextAloneAndNeverRestoreIt) {
  for (const auto& [list, file, record, caption] : kinds) {
    given(file, of(record.patient) + Values{{record.CodProfesional, doctor}, {record.Informe, "Primera visita."}});
    openRecords(list);
    EXPECT_TRUE(user.sees("DRA. IRENE") && user.sees("PRUEBA ANA")) << caption;
    // Accepting an untouched report must not count as a change, so the version stays 0.
    user.press("Aceptar").expectWindow(caption);
    EXPECT_EQ(version(file), "0") << caption;

    user.press("Cambiar").type(record.Informe, "Primera visita.\nSegunda visita.").press("Aceptar");
    EXPECT_EQ(stored("SELECT Informe FROM " + file.label()), "Primera visita.\nSegunda visita.");

    // Ctrl+' brings back the last saved value in a date field, as a later test shows, but the
    // report's text has to keep the draft.
    user.press("Cambiar").type(record.Informe, "Borrador").focus(record.Informe).key("Ctrl+'");
    EXPECT_EQ(user.text(record.Informe), "Borrador") << caption;
    user.press("Cancelar").expectWindow(caption);
    // The 1 stands for the saved second visit alone; the cancelled draft adds nothing.
    EXPECT_EQ(version(file), "1") << caption;
    user.press("Salir");
  }
}

TEST_F(WrittenReports, RefuseASecondReportOfThePatient) {
  for (const auto& [list, file, record, caption] : kinds) {
    // Insert on the toolbar saves the first report and opens a form for another, which the key of
    // coverage, affiliate and centre then refuses.
    openRecords(list).type(record.Informe, "Uno").tool(Tool::Insert).expectWindow("Agregando Registro");
    user.press("Aceptar").expectMessage("duplicación para la clave: Clave Mutual Afiliado Centro");
    user.press("Cancelar").expectWindow("");
    EXPECT_EQ(count(file), 1) << caption;
  }
}

TEST_F(WrittenReports, DropTheProfessionalWhenItsListIsCancelled) {
  for (const auto& [list, file, record, caption] : kinds) {
    given(file, of(record.patient) + Values{{record.FechaInforme, Date{3, 2, 2024}}, {record.CodProfesional, doctor}});
    // Cancelling the list puts 0 in place of the stored doctor, while the date has to come through
    // the same save unchanged.
    openRecords(list).press("Buscar").expectWindow("Profesionales").key("Esc").press("Aceptar").expectWindow(caption);
    EXPECT_EQ(stored("SELECT FechaInforme, CodProfesional FROM " + file.label()),
              concat(Date{3, 2, 2024}.number(), "|0"));
    user.press("Salir");
  }
}

TEST_F(WrittenReports, KeepEachTheirOwnLastSavedReport) {
  openRecords(INFORMEPSICOLOGICO).type(INF.FechaInforme, "03/02/2024").press("Aceptar").expectWindow("");
  openRecords(INFORMEAMBIENTAL).focus(AMB.FechaInforme).key("Ctrl+'");
  EXPECT_EQ(user.text(AMB.FechaInforme), "");
  user.press("Cancelar");
  // The date is cleared first, so that only the recall can have put 03/02/2024 back.
  openRecords(INFORMEPSICOLOGICO).type(INF.FechaInforme, "").focus(INF.FechaInforme).key("Ctrl+'");
  EXPECT_EQ(user.text(INF.FechaInforme), "03/02/2024");
}

/// A patient's form with a calendar beside its date, over a record of the patient that it saves as it stands.
struct Dated {
  void (*list)(const PatientKey&);
  DataFile& file;
  DateField& date;
  const char* caption;
  std::function<void(const Values&)> givenRecord;
};

class DatedForms : public ClinicalFixture {
 protected:
  static std::vector<Dated> forms() {
    std::vector<Dated> forms;
    for (const Kind& kind : kinds) {
      // The lambda keeps a reference to kind, which lasts because it names an element of the array
      // at namespace level; if the loop copied each Kind, the reference would dangle.
      forms.push_back({kind.list, kind.file, kind.record.FechaInforme, kind.caption,
                       [&kind](const Values& values) { given(kind.file, of(kind.record.patient) + values); }});
    }
    forms.push_back({RELEVAMIENTO, PacRelevamientos, PAC2.FechaRelevamiento, "Relevamientos", [](const Values& values) {
                       // The survey form does not save a training that is missing from
                       // Capacitacion, so one is stored along with the survey.
                       given(Capacitacion, {{CAP.CODIGO, 1}, {CAP.DESCRIPCION, "Profesional"}});
                       givenSurvey(values);
                     }});
    return forms;
  }
};

TEST_F(DatedForms, KeepTheDateWhenTheCalendarIsCancelled) {
  for (const auto& [list, file, date, caption, givenRecord] : forms()) {
    givenRecord({{date, Date{3, 2, 2024}}});
    openRecords(list).press("Calendario").expectWindow("Calendar").key("Esc");
    EXPECT_EQ(user.text(date), "03/02/2024") << caption;
    // Return picks 15/06/2024 and not the 03/02/2024 still in the field, so the stored date proves
    // that the calendar's choice was taken.
    user.press("Calendario").key("Return").press("Aceptar").expectWindow(caption);
    EXPECT_EQ(stored(concat("SELECT ", date.name(), " FROM ", file.label())), concat(Date{15, 6, 2024}.number()))
        << caption;
    user.press("Salir");
  }
}

class UltrasoundForm : public ClinicalFixture {};

TEST_F(UltrasoundForm, StoresNoFindingAsNoneAndReportsASecondReportAsAFailedAdd) {
  // Insert has already stored the first report when the second is refused, here with the general
  // update error and not the message about a duplicate key.
  openRecords(BROWSEECORENAL).type("Informe Nro:", "12").tool(Tool::Insert).expectWindow("Agregando Registro");
  user.press("Aceptar").expectMessage("Un error se ha experimentado durante la actualización").press("Cancelar");
  EXPECT_EQ(stored("SELECT NroInforme, TamanioRenal, Ecogenicidad FROM Ecografia"), "12|0|0");

  openRecords(BROWSEECORENAL).expectWindow("Modificando Registro");
  // A stored 0 shows as blank. Choosing Reducido stores 2, and the untouched Ecogenicidad stays 0.
  EXPECT_EQ(user.text(ECO.TamanioRenal), "");
  user.choose(ECO.TamanioRenal, "Reducido").type(ECO.Informe, "Riñones pequeños").press("Aceptar");
  EXPECT_EQ(user.window(), "Ecografía Renal");
  EXPECT_TRUE(user.sees("   Salir"));
  EXPECT_EQ(stored("SELECT TamanioRenal, Ecogenicidad, Informe FROM Ecografia"), "2|0|Riñones pequeños");
}

}  // namespace
}  // namespace cuvela::test
