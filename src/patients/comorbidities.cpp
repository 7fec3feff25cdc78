/*
 * Ties each comorbidity question of the patient form to the fields that go with it: the answer,
 * the month, the texts shown and, for some, further detail fields. The table holds references into
 * the PAC buffer rather than values, so one table serves whichever patient is loaded there. Code
 * that has only an answer byte gets its entry through comorbidityOf(), and can then call
 * forgetUnlessYes() to empty what depends on a Yes.
 */
#include "patients/comorbidities.h"

#include <algorithm>

#include "dorvane/codes.h"
#include "dorvane/patients.h"

namespace cuvela {

// Empties the month and any detail fields once the answer is something other than Yes, so that no
// date stays behind a No. Hypertension changed from Yes to No loses FechaHipertension and
// EdadHipertension; the answer itself is left alone. It can be const although it changes the
// patient, because the members are references and constness does not reach what they refer to.
void Comorbidity::forgetUnlessYes() const {
  if (answer == answer::Yes) return;
  month.clear();
  // An entry without a detail gives an empty list here, so only its month is cleared.
  for (Field* field : detail ? detail->fields : FieldList{}) field->clear();
}

// Built on the first call and kept for the rest of the program, so references to its entries stay
// valid. Values are matched to members by position: answer, month, caption, text for a missing
// month, then the optional detail. Where the last flag of a Detail is left out, beforeMonth stays
// false, as for Tuberculosis; Hypertension sets it to true. Entries cannot be assigned to, since
// they hold references, so the order has to be right as written.
const std::vector<Comorbidity>& comorbidities() {
  using Detail = Comorbidity::Detail;
  // clang-format off
  static const std::vector<Comorbidity> table{
    {PAC.Angina, PAC.FechaAngina, "Angina Persistente o infarto de miocardio",
     "Ingrese mes/año en que diagnosticó la angina"},
    {PAC.Hipertension, PAC.FechaHipertension, "Hipertensión",
     "Indique mes/año en que se diagnosticó la hipertensión",
     Detail{{PAC.EdadHipertension}, "Ingrese la edad del paciente cuando se  diagnosticó la hipertensión", true}},
    {PAC.Arritmia, PAC.FechaArritmia, "Arritmia",
     "Indique mes/año en que se diagnoticó la arritmia del paciente"},
    {PAC.InsuficienciaCardiaca, PAC.FechaInsuficienciaCardiaca, "Insuficiencia Cardiaca Congestiva",
     "Indique mes/año en que se diagnosticó la Insuficiencia Cardiaca Congestiva"},
    {PAC.Pericarditis, PAC.FechaPericarditis, "Pericarditis",
     "Indique mes/año en que se dianosticó la Pericarditis"},
    {PAC.HipertrofiaVI, PAC.FechaHipertrofiaVI, "Hipertrofia V.I.",
     "Indique mes/año en que se diagnosticó la Hipertrofia",
     Detail{{PAC.HipertrofiaRXTorax, PAC.HipertrofiaECG, PAC.HipertrofiaECO},
            "Determine por cual método se detectó la Hipertorfia", true}},
    {PAC.Asma, PAC.FechaAsma, "Asma",
     "Indique mes/año en que se diagnosticó el Asma"},
    {PAC.EPOC, PAC.FechaEPOC, "EPOC",
     "Indique mes/año en que se diagnosticó la EPOC"},
    {PAC.Hipoglucemiantes, PAC.FechaHipoglucemiantes, "Hipoglucemiantes",
     "Indique mes/año de prescripción incial de los hipoglucemiantes"},
    {PAC.Insulina, PAC.FechaInsulina, "Insulina",
     "Indique mes/año de prescripción incial de la Insulina"},
    {PAC.Retinopatia, PAC.FechaRetinopatia, "Retinopatía Diabética",
     "Indique mes/año del diagnóstico de la Retinopatía Diabética"},
    {PAC.HipotensionOrtostatica, PAC.FechaHipotensionOrtostatica, "Hipotensión Ortostática",
     "Indique mes/año en que se diagnosticó la Hipotensión Ortostática"},
    {PAC.Gastroparesis, PAC.FechaGastroparesis, "Gastropáresis",
     "Indique mes/año en que se diagnosticó la Gastropáresis"},
    {PAC.Cistopatia, PAC.FechaCistopatia, "Cistopatía",
     "Indique mes/año en que se diagnosticó la Cistopatía"},
    {PAC.DiarreaConstipacion, PAC.FechaDiarreaConstipacion, "Diarrea - Constipación",
     "Indique mes/año en que se diagnosticó la Diarrea - Constipación"},
    {PAC.NeuropatiaPeriferica, PAC.FechaNeuropatiaPeriferica, "Neuropatía Periférica",
     "Indique mes/año en que se diagnosticó la Neuropatía"},
    {PAC.EnfermedadCerebrovascular, PAC.FechaEnfermedadCerebrovascular, "Enfermedad Cerebrovascular",
     "Indique mes/año en que se diagnosticó la Enfermedad Cerebrovascular"},
    {PAC.EnfermedadDegenerativaCentral, PAC.FechaEnfermedadDegenerativaCentral, "Enfermedad Degenerativa Central",
     "Indique mes/año en que se diagnosticó la Enfermedad Degenerativa Central"},
    {PAC.Coma, PAC.FechaComa, "Paciente en coma",
     "Indique mes/año en que el paciente estuvo en coma"},
    {PAC.DeterioroEncefalico, PAC.FechaDeterioroEncefalico, "Deterioro Encefálico Severo",
     "Indique mes/año en que el paciente experimentó el Deterioro Encefálico Severo"},
    {PAC.DeficitPulsoSinAmputacion, PAC.FechaDeficitPulsoSinAmputacion, "Déficit de pulso sin amputación",
     "Indique mes/año en que el paciente tuvo un Déficit de pulso sin amputación"},
    {PAC.DeficitPulsoConAmputacion, PAC.FechaDeficitPulsoConAmputacion, "Déficit de pulso con amputación",
     "Indique mes/año en que el paciente tuvo un Déficit de pulso con amputación"},
    {PAC.Tuberculosis, PAC.FechaTuberculosis, "TBC",
     "Indique mes/año de la TBC",
     Detail{{PAC.TuberculosisActiva}, "Determine entre Activa/Antecedente"}},
    {PAC.HIV, PAC.FechaHIV, "HIV",
     "Indique mes/año en que se diagnosticó el HIV"},
    {PAC.Chagas, PAC.FechaChagas, "Enfermedad de Chagas",
     "Indique mes/año en que se diagnosticó la Enfermedad del Chagas"},
    {PAC.Paraproteinemia, PAC.FechaParaproteinemia, "Paraproteinemia",
     "Indique mes/año en que se diagnosticó la Paraproteinemia"},
    {PAC.Neoplasia, PAC.FechaNeoplasia, "Neoplasia",
     "Indique mes/año en que se diagnosticó la Neoplasia",
     Detail{{PAC.CualNeoplasia}, "Indique Neoplasia"}},
    {PAC.Tabaquismo, PAC.FechaTabaquismo, "Tabaquismo últimos 10 años",
     "Indique mes/año del Tabaquismo"},
  };
  // clang-format on
  return table;
}

// Finds the entry by the address of the answer, not by its value, since many answers hold the same
// value at once. The argument must therefore be the PAC field itself, one that the table lists; a
// copy of the byte matches no entry.
const Comorbidity& comorbidityOf(const Byte& answer) {
  return *std::ranges::find(comorbidities(), &answer, [](const Comorbidity& each) { return &each.answer; });
}

}  // namespace cuvela
