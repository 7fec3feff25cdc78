/*
 * Edits a patient's social survey: training, work, studies, income and dwelling, all held in the
 * PAC2 record. The controls write their codes into PAC2, where 0 stands for no answer in the
 * questions that are required. Before a save, SurveyForm walks the requiredAnswers table, whose
 * tests read PAC2 directly, and refuses at the first answer that is missing. Some questions depend
 * on others, so the options, the enabling conditions and that table must agree on the codes.
 */
#include <algorithm>
#include <vector>

#include "clinical/patient_records.h"
#include "dorvane/clinical.h"
#include "dorvane/reference.h"
#include "shared/calendars.h"
#include "shared/form.h"

namespace cuvela {
namespace {

// The lowest level of studies. Higher codes mean that there were some, and 0 that the question is
// unanswered, so comparisons with this value must keep the three cases apart.
constexpr int withoutStudies = 1;

// One ticked box out of the six is enough. The table asks for this only when the effective
// occupation is 2 or 3, part time or without work; with full-time work, code 1, the boxes may all
// stay empty.
bool justified() {
  return PAC2.JubiladoEdad || PAC2.JubiladoEnfermedad || PAC2.NoConsigueTrabajo || PAC2.NoDeseaTrabajar ||
         PAC2.Incapacidad || PAC2.NoCorrespondeEdad;
}

/// An answer that the survey cannot be saved without, and the control that must give it.
struct RequiredAnswer {
  // A plain function pointer, so a test cannot capture anything and must read the global PAC2
  // record, as it stands when the check runs.
  bool (*missing)();
  const char* message;
  // Refers to the field itself, by which refuse() is told where the answer belongs. The
  // justification has six fields and names just the first, JubiladoEdad.
  const Field& focus;
};

// clang-format off
const std::vector<RequiredAnswer> requiredAnswers{
    {[] { return PAC2.CapacitacionLaboral == 0; },
     "Especifique la Capacitación Laboral del Paciente", PAC2.CapacitacionLaboral},
    {[] { return PAC2.SituacionLaboral == 0; },
     "Especifique la Capacidad Laboral del Paciente...", PAC2.SituacionLaboral},
    {[] { return PAC2.OcupacionEfectiva == 0; },
     "Especifique la Ocupación efectiva anual del paciente ....", PAC2.OcupacionEfectiva},
    {[] { return oneOf(PAC2.OcupacionEfectiva, 2, 3) && !justified(); },
     "Especifique la Justificación de la ocupación efectiva anual...", PAC2.JubiladoEdad},
    {[] { return PAC2.NivelEstudios == 0; },
     "Especifique los estudios cursados...", PAC2.NivelEstudios},
    {[] { return PAC2.NivelEstudios > withoutStudies && PAC2.EstudiosCompletos == 0; },
     "Especifique si los estudios fueron completos o no ...", PAC2.EstudiosCompletos},
    {[] { return PAC2.Vivienda == 0; },
     "Especifique tipo de contrucción de la vivienda del paciente...", PAC2.Vivienda},
    {[] { return PAC2.Habitaciones == 0; },
     "No ha especificado el nro. de habitaciones ..", PAC2.Habitaciones},
    {[] { return PAC2.Ocupantes == 0; },
     "Especifique el Nro. de Ocupantes...", PAC2.Ocupantes},
};
// clang-format on

Control work() {
  // The codes 2 and 3 of the effective occupation are repeated in requiredAnswers, where they make
  // a justification necessary; renumbering the options means changing that test too.
  return Rows{
      Group{"Capacidad Laboral", options("", PAC2.SituacionLaboral,
                                         {{" Puede Trabajar Tiempo Completo", 1},
                                          {" Solo Trabaja Tiempo Parcial", 2},
                                          {" Sin capacidad para desarrollarTrabajo alguno", 3}})
                                     .vertical()
                                     .tip("Situación Laboral")},
      Group{"Ocupación efectiva Anual",
            options("", PAC2.OcupacionEfectiva,
                    {{"Ocupación de Tiempo Completo", 1}, {"Ocupado Parcialmente", 2}, {"Sin Trabajo", 3}})
                .vertical()
                .tip("Tiempos de Trabajo")},
      Group{"Justificación de la Ocupación Efectiva Actual",
            Rows{
                Row{check("Jubilado por edad", PAC2.JubiladoEdad),
                    check("Jubilado por enfermedad", PAC2.JubiladoEnfermedad)},
                Row{check("No consigue trabajo", PAC2.NoConsigueTrabajo),
                    check("Por elección no desea trabajar", PAC2.NoDeseaTrabajar)},
                Row{check("Por incapacidad", PAC2.Incapacidad),
                    check(" Por edad", PAC2.NoCorrespondeEdad).tip("No Corresponde por edad")},
            }},
  };
}

Control studiesAndIncome() {
  // Built before the level but placed below it. The condition disables it for code 1 alone, so it
  // is also open while the level is still 0.
  const Control completed = options("", PAC2.EstudiosCompletos, {{"Completos", 1}, {"Incompletos", 2}})
                                .tip("Estudios Completos o incompletos")
                                .enabledWhen([] { return PAC2.NivelEstudios != withoutStudies; });
  const Control level = options("", PAC2.NivelEstudios,
                                {{"Sin Estudios", withoutStudies},
                                 {"Primarios", 2},
                                 {"Secundarios", 3},
                                 {"Terciarios", 4},
                                 {" Universitarios", 5}})
                            .tip("Nivel de Estudios")
                            .onAccept([] {
                              // Once disabled, the second question could keep an earlier answer.
                              // If the level goes from 3 to 1 while EstudiosCompletos is 1, this
                              // resets it to 0, and the save is not held up, since the table asks
                              // for it only above level 1.
                              if (PAC2.NivelEstudios == withoutStudies) PAC2.EstudiosCompletos = 0;
                            });
  // For the family income 0 is a real answer, no income, so it cannot be told from an untouched
  // question and has no row in requiredAnswers.
  return Rows{
      Group{"Estudios Cursados", Rows{level, completed}},
      Group{"Ingresos Percibidos en pesos (considerar grupo familiar)", options("", PAC2.IngresosFamiliares,
                                                                                {{"No Percibe Ingresos", 0},
                                                                                 {"Hasta 500 Pesos", 1},
                                                                                 {"De 500 a 1000 Pesos", 2},
                                                                                 {"Más de 1000 Pesos", 3}})
                                                                            .tip("Ingresos Netos del grupo familiar")},
  };
}

// The options are not shown in the order of their codes: the first on screen is 2 and the second
// 1. Each code must stay with its caption if they are rearranged, because it is the code that is
// stored. The two check boxes are not required, as an empty one already means no.
Control dwelling() {
  return Group{"Datos Vivienda ocupada",
               Rows{
                   options("", PAC2.Vivienda, {{" Precaria", 2}, {" De Material", 1}, {" Pension u Hotel / Otros", 3}})
                       .tip("Vivienda de ocupacion permanente"),
                   Line{entry("N°. de habitaciones de la vivienda:", PAC2.Habitaciones, "n_2b")
                            .tip("Nro de habitaciones de la vivienda"),
                        entry("N°. de ocupantes:", PAC2.Ocupantes, "n_2b").tip("Nro de ocupantes de la vivienda")},
                   Line{check("La vivienda posee baño interno", PAC2.BanioInterno)
                            .tip("Con baño instalado dentro de la casa o no"),
                        check(" La vivienda posee red de agua ", PAC2.RedAgua)
                            .tip("Con cañería de agua instalada dentro de la casa o no")},
               }};
}

class SurveyForm {
 public:
  void run() {
    form_.run(Rows{
        Line{entry("Fecha del Informe:", PAC2.FechaRelevamiento, "d6b").tip("Fecha del Relevamiento"),
             // Beside the date, but keyed last.
             calendarButton(PAC2.FechaRelevamiento).after(form_.cancelButton)},
        // Only a training of the list is saved, even when the stored one has gone from it.
        tableList("Capacitación Laboral:", PAC2.CapacitacionLaboral, {Capacitacion, CAP.CODIGO, CAP.DESCRIPCION, {}},
                  Unlisted::Refused),
        Columns{work(), Rows{studiesAndIncome(), dwelling()}},
    });
  }

 private:
  bool checks() {
    // The order of the table is the order of the complaints. With no dwelling type and no
    // occupants, only the dwelling is reported; the occupants come up at the next attempt, once
    // the dwelling is filled in.
    for (const RequiredAnswer& answer : requiredAnswers) {
      // What refuse() returns becomes the result of the check, so the remaining rows are not
      // tested.
      if (answer.missing()) return form_.refuse(answer.focus, answer.message);
    }
    return true;
  }

  // The check captures this, so the SurveyForm must outlive the run of its form; the temporary in
  // UPDATERELEVAMIENTOS does, as it lasts until run() returns.
  Form form_{PacRelevamientos,
             {.files = {Capacitacion},
              .keys = {{{PAC2.KeyMutualAfiliado, patientKeyLabel}}},
              .patient = &PAC2.patient,
              .checks = [this] { return checks(); }}};
};

}  // namespace

void UPDATERELEVAMIENTOS() { SurveyForm{}.run(); }

}  // namespace cuvela
