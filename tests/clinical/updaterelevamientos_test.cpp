/*
 * Checks which answers the survey form insists on, in what order, and which codes reach
 * PacRelevamientos. Two trainings are stored first, since the form takes that answer from
 * Capacitacion and does not save one that is missing there. A first survey leaves no window open
 * once saved, while a changed one returns to the list.
 */
#include "clinical_fixture.h"

namespace cuvela::test {
namespace {

class SurveyForm : public ClinicalFixture {
 protected:
  SurveyForm() {
    given(Capacitacion, {{CAP.CODIGO, 1}, {CAP.DESCRIPCION, "Profesional"}});
    given(Capacitacion, {{CAP.CODIGO, 2}, {CAP.DESCRIPCION, "Ocupación Intermedia"}});
  }
};

TEST_F(SurveyForm, AsksForEachRequiredAnswerInTurn) {
  // Each step gives one answer and then names the message for the next one still missing; the
  // first step answers nothing. The answers pile up in the same open form, so the order of the
  // rows matters.
  const std::pair<std::function<void()>, const char*> steps[] = {
      {[] {}, "Especifique la Capacitación Laboral del Paciente"},
      {[this] { user.choose("Capacitación Laboral:", "Profesional"); },
       "Especifique la Capacidad Laboral del Paciente..."},
      {[this] { user.choose(PAC2.SituacionLaboral, " Solo Trabaja Tiempo Parcial"); },
       "Especifique la Ocupación efectiva anual del paciente ...."},
      {[this] { user.choose(PAC2.OcupacionEfectiva, "Sin Trabajo"); },
       "Especifique la Justificación de la ocupación efectiva anual..."},
      {[this] { user.press("No consigue trabajo"); }, "Especifique los estudios cursados..."},
      {[this] { user.choose(PAC2.NivelEstudios, "Primarios"); },
       "Especifique si los estudios fueron completos o no ..."},
      {[this] { user.choose(PAC2.EstudiosCompletos, "Incompletos"); },
       "Especifique tipo de contrucción de la vivienda del paciente..."},
      {[this] { user.choose(PAC2.Vivienda, " Precaria"); }, "No ha especificado el nro. de habitaciones .."},
      {[this] { user.type(PAC2.Habitaciones, "3"); }, "Especifique el Nro. de Ocupantes..."},
  };
  openRecords(RELEVAMIENTO).expectWindow("Agregando Registro");
  // The income is never asked for because it starts on a choice, which is stored as the 0 in the
  // row below.
  EXPECT_EQ(user.text(PAC2.IngresosFamiliares), "No Percibe Ingresos");
  for (const auto& [answer, missing] : steps) {
    answer();
    user.press("Aceptar").expectMessage(missing);
    EXPECT_EQ(count(PacRelevamientos), 0) << missing;
  }
  user.type(PAC2.Ocupantes, "4").press("Aceptar").expectWindow("");
  EXPECT_EQ(stored("SELECT CodigoMutual, NroAfiliado, CapacitacionLaboral, SituacionLaboral, OcupacionEfectiva, "
                   "NoConsigueTrabajo, NivelEstudios, EstudiosCompletos, IngresosFamiliares, Vivienda, Habitaciones, "
                   "Ocupantes FROM PacRelevamientos"),
            "27|1001|1|2|3|1|2|2|0|2|3|4");
}

TEST_F(SurveyForm, NeedsNoCompletionWithoutStudies) {
  givenSurvey();
  // Without studies the completion field is switched off and stored as 0, and Aceptar no longer
  // asks for it.
  openRecords(RELEVAMIENTO).choose(PAC2.NivelEstudios, "Sin Estudios");
  EXPECT_FALSE(user.canUse(PAC2.EstudiosCompletos));
  user.press("Aceptar").expectWindow("Relevamientos");
  EXPECT_EQ(stored("SELECT NivelEstudios, EstudiosCompletos FROM PacRelevamientos"), "1|0");
}

TEST_F(SurveyForm, SavesOnlyATrainingOfTheList) {
  // Code 9 is not among the stored 1 and 2, so the field shows blank and Aceptar keeps the form
  // open until a listed training is chosen.
  givenSurvey({{PAC2.CapacitacionLaboral, 9}});
  openRecords(RELEVAMIENTO);
  EXPECT_EQ(user.text("Capacitación Laboral:"), "");
  user.press("Aceptar");
  EXPECT_EQ(user.window(), "Modificando Registro");
  user.choose("Capacitación Laboral:", "Ocupación Intermedia").press("Aceptar").expectWindow("Relevamientos");
  EXPECT_EQ(stored("SELECT CapacitacionLaboral FROM PacRelevamientos"), "2");
}

}  // namespace
}  // namespace cuvela::test
