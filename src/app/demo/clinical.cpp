/*
 * Gives one patient a record in each clinical file used here, plus three months of continuity, so
 * that the clinical windows and printed reports have something to show for the same person. The
 * records are keyed by that patient and dated back from today. Some facts appear in more than one
 * of them, as codes in one and as prose in another, and have to be kept in agreement.
 */
#include "app/demo/records.h"

namespace cuvela::demo {
namespace {

// Steps back from the first of a month to the day before, then to the first of that month, so
// month lengths and the turn of the year need no special case: from 1 January it goes to 31
// December and then 1 December. Zero gives the current month.
Date monthsAgo(int months) {
  Date month = today().firstOfMonth();
  for (int i = 0; i < months; ++i) month = (month - 1).firstOfMonth();
  return month;
}

void addLaboratory() {
  add(PacLab, PAC1.patient, completePatient,
      {{PAC1.FechaInforme, today() - 12},
       {PAC1.CodBioquimico, biochemist},
       {PAC1.NroInforme, 4512},
       {PAC1.Peso, 64.5},
       {PAC1.Talla, 158},
       {PAC1.Creatinina, 7.8},
       {PAC1.ClearenceMedido, 4.2},
       {PAC1.ClearenceCalculado, 5.1},
       {PAC1.UreaInicio, 142},
       {PAC1.UreaPostDialisis, 41},
       {PAC1.Bicarbonato, 21.5},
       {PAC1.Hematocrito, 33},
       {PAC1.Kalemia, 5.2},
       {PAC1.Sodio, 138},
       {PAC1.Colesterol, 176},
       {PAC1.VolumenUrinario, 350},
       {PAC1.EPO, 24'000},
       {PAC1.Albumina, 3.9},
       {PAC1.TransfusionesMes, 0},
       {PAC1.TransfusionesAnio, 1}});
}

void addSurvey() {
  // Two occupants, an indoor bathroom and mains water are also told in words in the environmental
  // report below; change both together.
  add(PacRelevamientos, PAC2.patient, completePatient,
      {{PAC2.FechaRelevamiento, today() - 40},
       {PAC2.NivelEstudios, 3},
       {PAC2.EstudiosCompletos, 1},
       {PAC2.IngresosFamiliares, 2},
       {PAC2.CapacitacionLaboral, 1},
       {PAC2.SituacionLaboral, 2},
       {PAC2.OcupacionEfectiva, 2},
       {PAC2.JubiladoEnfermedad, 1},
       {PAC2.Vivienda, 1},
       {PAC2.Habitaciones, 3},
       {PAC2.Ocupantes, 2},
       {PAC2.BanioInterno, 1},
       {PAC2.RedAgua, 1}});
}

void addHistory() {
  add(HClinicas, HCL.patient, completePatient,
      {{HCL.FechaInforme, today() - 30},
       {HCL.NroHC, "HC-0100"},
       {HCL.CodProfesional, nephrologist},
       {HCL.Informe[0],
        "Paciente de 67 años con insuficiencia renal crónica terminal secundaria a nefropatía diabética.\n"
        "Ingresa a hemodiálisis trisemanal por fístula arteriovenosa radiocefálica izquierda.\n\n"
        "Antecedentes: diabetes tipo 2 desde hace 20 años, hipertensión arterial en tratamiento.\n"
        "Alergias: no refiere."},
       {HCL.Informe[1],
        "Evolución: buena tolerancia a las sesiones. Peso seco 64 kg.\n"
        "Se ajusta la dosis de eritropoyetina según el hematocrito del mes."}});
}

void addReports() {
  // Adjacent literals are joined with nothing between them, so a line that ends without a line
  // break must keep its trailing space.
  add(InfSico, INF.patient, completePatient,
      {{INF.FechaInforme, today() - 60},
       {INF.CodProfesional, psychologist},
       {INF.Informe,
        "La paciente se muestra orientada y colaboradora. Refiere ansiedad moderada ante las sesiones, que "
        "disminuye con el acompañamiento de su familia.\nSe sugiere continuar con entrevistas mensuales."}});
  add(InfAmb, AMB.patient, completePatient,
      {{AMB.FechaInforme, today() - 55},
       {AMB.CodProfesional, socialWorker},
       {AMB.Informe,
        "Vive con su esposo en vivienda de material con baño interno y red de agua.\n"
        "Cuenta con traslado provisto por la cobertura para asistir a las sesiones."}});
  add(Ecografia, ECO.patient, completePatient,
      {{ECO.NroInforme, 77},
       {ECO.CodProfesional, nephrologist},
       {ECO.FechaInforme, today() - 90},
       {ECO.TamanioRenal, 2},
       {ECO.Ecogenicidad, 2},
       {ECO.Informe,
        "Riñones de tamaño reducido con aumento difuso de la ecogenicidad cortical y pérdida de la diferenciación "
        "corticomedular. Sin litiasis ni dilatación de la vía excretora."}});
}

/// The months that the patient form would have recorded for the first patient.
void addContinuity() {
  // Runs from 2 down to 0 to add the oldest month first: in May it writes March, April and May.
  for (int months = 2; months >= 0; --months) {
    add(CPDMov, CPD.patient, completePatient,
        {{CPD.Periodo, monthsAgo(months)},
         {CPD.NOMBRE, "APÓCRIFA ANA MARÍA"},
         {CPD.RegionSanitaria, "REGIÓN SANITARIA I"},
         {CPD.Ocupacion, "JUBILADA"},
         {CPD.TipoDialisis, DialysisType::Haemodialysis},
         {CPD.MedicoRenal, nephrologist},
         {CPD.FechaIngresoCentro, today() - 900},
         {CPD.Situacion, 1},
         {CPD.TipoMovimiento, 3}});
  }
}

}  // namespace

void addClinicalRecords() {
  addLaboratory();
  addSurvey();
  addHistory();
  addReports();
  addContinuity();
}

}  // namespace cuvela::demo
