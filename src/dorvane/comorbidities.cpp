/*
 * Builds the fixed table of illness questions and answers queries on it. Each entry holds pointers
 * to members instead of values, so the one table serves every patient record: an entry is applied
 * to a record to reach that patient's answer, month and details. A caller goes through the whole
 * table, or starts from an answer field and gets its entry back by address. When an answer stops
 * being Yes, the entry clears what belonged to that Yes, using the same detail list that it hands
 * to callers.
 */
#include "dorvane/comorbidities.h"

#include <algorithm>

#include "dorvane/codes.h"
#include "runtime/values/require.h"

namespace cuvela {

// The pointers lead into the record passed in, so they are good only while that record lives, and
// writing through them changes the patient. An entry without a detail gives an empty list, which
// callers can loop over without a test: Arritmia gives none, Hipertension one, HipertrofiaVI
// three.
FieldList Comorbidity::detailOf(PatientFields& patient) const {
  FieldList fields;
  if (!detail) return fields;
  // Bound by reference, so the address is that of the patient's own field and not of a copy.
  for (const FieldOf<PatientFields> field : detail->fields) fields.push_back(&field(patient));
  return fields;
}

// Reads the answer as it stands, so the new answer must be stored first. None, No and Unknown all
// clear the month and the details; the answer itself is kept. For example, when Tuberculosis goes
// from 1 to 2, FechaTuberculosis and TuberculosisActiva are emptied and the 2 remains.
void Comorbidity::forgetUnlessYes(PatientFields& patient) const {
  if (answerOf(patient) == answer::Yes) return;
  monthOf(patient).clear();
  for (Field* field : detailOf(patient)) field->clear();
}

// Built once, on the first call, and never changed, so references to its entries stay good. Values
// go by position: answer, month, registry item, form caption, registry form caption, message for a
// missing month, detail. The registry item and the number in the caption are separate numberings:
// Cistopatia is item 13 but is captioned 15, and Gastroparesis is captioned 13 but has item 0.
// Items 1 to 21 occur once each, and a new entry must not reuse one. A detail that leaves out its
// last value, as Tuberculosis does, has beforeMonth false.
const std::vector<Comorbidity>& comorbidities() {
  using P = PatientFields;
  using Detail = Comorbidity::Detail;
  // clang-format off
  static const std::vector<Comorbidity> table{
    {&P::Angina, &P::FechaAngina, 1,
     "Angina Persistente o infarto de miocardio", "1. Angina Persistente o Infarto de Miocardio",
     "Ingrese mes/año en que diagnosticó la angina"},
    {&P::Hipertension, &P::FechaHipertension, 2,
     "Hipertensión", "2. Hipertensión. Edad al diagnóstico",
     "Indique mes/año en que se diagnosticó la hipertensión",
     Detail{{fieldOf<&P::EdadHipertension>},
            "Ingrese la edad del paciente cuando se  diagnosticó la hipertensión", true}},
    {&P::Arritmia, &P::FechaArritmia, 3,
     "Arritmia", "3. Arritmia",
     "Indique mes/año en que se diagnoticó la arritmia del paciente"},
    {&P::InsuficienciaCardiaca, &P::FechaInsuficienciaCardiaca, 4,
     "Insuficiencia Cardiaca Congestiva", "4. Insuficiencia Cardíaca Congestiva",
     "Indique mes/año en que se diagnosticó la Insuficiencia Cardiaca Congestiva"},
    {&P::Pericarditis, &P::FechaPericarditis, 5,
     "Pericarditis", "5. Pericarditis (frote y/o derrame anterior y/o posterior)",
     "Indique mes/año en que se dianosticó la Pericarditis"},
    {&P::HipertrofiaVI, &P::FechaHipertrofiaVI, 6,
     "Hipertrofia V.I.", "6. Hipertrofia V.I. diagnosticada por:",
     "Indique mes/año en que se diagnosticó la Hipertrofia",
     Detail{{fieldOf<&P::HipertrofiaRXTorax>, fieldOf<&P::HipertrofiaECG>, fieldOf<&P::HipertrofiaECO>},
            "Determine por cual método se detectó la Hipertorfia", true}},
    {&P::Asma, &P::FechaAsma, 7,
     "Asma", "7. Asma",
     "Indique mes/año en que se diagnosticó el Asma"},
    {&P::EPOC, &P::FechaEPOC, 8,
     "EPOC", "8. EPOC",
     "Indique mes/año en que se diagnosticó la EPOC"},
    {&P::Hipoglucemiantes, &P::FechaHipoglucemiantes, 9,
     "Hipoglucemiantes", "9. Hipoglucemiantes",
     "Indique mes/año de prescripción incial de los hipoglucemiantes"},
    {&P::Insulina, &P::FechaInsulina, 10,
     "Insulina", "10. Insulina",
     "Indique mes/año de prescripción incial de la Insulina"},
    {&P::Retinopatia, &P::FechaRetinopatia, 11,
     "Retinopatía Diabética", "11. Retinopatía Diabética",
     "Indique mes/año del diagnóstico de la Retinopatía Diabética"},
    {&P::HipotensionOrtostatica, &P::FechaHipotensionOrtostatica, 12,
     "Hipotensión Ortostática", "12. Hipotensión Ortostática",
     "Indique mes/año en que se diagnosticó la Hipotensión Ortostática"},
    {&P::Gastroparesis, &P::FechaGastroparesis, 0,
     "Gastropáresis", "13. Gastroparesis",
     "Indique mes/año en que se diagnosticó la Gastropáresis"},
    {&P::Cistopatia, &P::FechaCistopatia, 13,
     "Cistopatía", "15. Cistopatía",
     "Indique mes/año en que se diagnosticó la Cistopatía"},
    {&P::DiarreaConstipacion, &P::FechaDiarreaConstipacion, 0,
     "Diarrea - Constipación", "14. Diarrea - Constipación",
     "Indique mes/año en que se diagnosticó la Diarrea - Constipación"},
    {&P::NeuropatiaPeriferica, &P::FechaNeuropatiaPeriferica, 14,
     "Neuropatía Periférica", "16. Neuropatía Periféfica",
     "Indique mes/año en que se diagnosticó la Neuropatía"},
    {&P::EnfermedadCerebrovascular, &P::FechaEnfermedadCerebrovascular, 15,
     "Enfermedad Cerebrovascular", "17. Enfermedad Cerebrovascular",
     "Indique mes/año en que se diagnosticó la Enfermedad Cerebrovascular"},
    {&P::EnfermedadDegenerativaCentral, &P::FechaEnfermedadDegenerativaCentral, 0,
     "Enfermedad Degenerativa Central", "18. Enfermedad Degenerativa Central",
     "Indique mes/año en que se diagnosticó la Enfermedad Degenerativa Central"},
    {&P::Coma, &P::FechaComa, 0,
     "Paciente en coma", "26. Paciente en Coma",
     "Indique mes/año en que el paciente estuvo en coma"},
    {&P::DeterioroEncefalico, &P::FechaDeterioroEncefalico, 0,
     "Deterioro Encefálico Severo", "27. Deterioro encefálico severo",
     "Indique mes/año en que el paciente experimentó el Deterioro Encefálico Severo"},
    {&P::DeficitPulsoSinAmputacion, &P::FechaDeficitPulsoSinAmputacion, 16,
     "Déficit de pulso sin amputación", "19. Déficit de pulso sin amputación",
     "Indique mes/año en que el paciente tuvo un Déficit de pulso sin amputación"},
    {&P::DeficitPulsoConAmputacion, &P::FechaDeficitPulsoConAmputacion, 17,
     "Déficit de pulso con amputación", "20. Déficit de pulso con amputación",
     "Indique mes/año en que el paciente tuvo un Déficit de pulso con amputación"},
    {&P::Tuberculosis, &P::FechaTuberculosis, 18,
     "TBC", "21. TBC",
     "Indique mes/año de la TBC",
     Detail{{fieldOf<&P::TuberculosisActiva>}, "Determine entre Activa/Antecedente"}},
    {&P::HIV, &P::FechaHIV, 0,
     "HIV", "22. HIV",
     "Indique mes/año en que se diagnosticó el HIV"},
    {&P::Chagas, &P::FechaChagas, 19,
     "Enfermedad de Chagas", "23. Enfermedad de Chagas",
     "Indique mes/año en que se diagnosticó la Enfermedad del Chagas"},
    {&P::Paraproteinemia, &P::FechaParaproteinemia, 0,
     "Paraproteinemia", "24",
     "Indique mes/año en que se diagnosticó la Paraproteinemia"},
    {&P::Neoplasia, &P::FechaNeoplasia, 20,
     "Neoplasia", "",
     "Indique mes/año en que se diagnosticó la Neoplasia",
     Detail{{fieldOf<&P::CualNeoplasia>}, "Indique Neoplasia"}},
    {&P::Tabaquismo, &P::FechaTabaquismo, 21,
     "Tabaquismo últimos 10 años", "",
     "Indique mes/año del Tabaquismo"},
  };
  // clang-format on
  return table;
}

// Compares addresses, not values, since many questions can hold the same answer at once. The
// answer must therefore be the field inside this very patient: a copy of it, or the same field of
// another record, matches no entry.
const Comorbidity& comorbidityOf(const PatientFields& patient, const Byte& answer) {
  return mustFind(comorbidities(), &answer, [&](const Comorbidity& each) { return &each.answerOf(patient); });
}

}  // namespace cuvela
