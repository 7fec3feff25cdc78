/*
 * Builds the patient form as a tree of controls bound straight to the fields of the shared PAC
 * record. Small helpers make the recurring controls, one or two functions build each tab, and
 * patientTabs puts them together. Controls influence one another through PAC: an accepted answer
 * may clear fields that depend on it, and conditions read PAC to enable or show other controls.
 * Comorbidities and serology tests come from shared tables, so captions and fields are not
 * repeated here.
 */
#include "patients/patient_tabs.h"

#include <array>

#include "dorvane/codes.h"
#include "dorvane/comorbidities.h"
#include "dorvane/patients.h"
#include "peltrix/tables.h"
#include "runtime/system/paths.h"
#include "shared/calendars.h"
#include "shared/cuit.h"

namespace cuvela {
namespace {

// From this value of AccesoVascular upwards a kind of definitive access may be chosen; 0 and 1
// have none.
constexpr int definitiveAccess = 2;
// The "Neg." option and the button that marks all tests negative must store the same number, hence
// one constant for both.
constexpr int negative = 2;

// Stores the same answer constants that the conditions further down compare with, so those
// conditions can read the field directly.
Control yesNo(std::string prompt, Byte& field) {
  return options(std::move(prompt), field, {{"Si", answer::Yes}, {"No", answer::No}});
}

// The third caption can be replaced where there is room for a longer one; the stored value stays
// answer::Unknown.
Control yesNoUnknown(std::string prompt, Byte& field, std::string unknown = "Desc.") {
  return options(std::move(prompt), field,
                 {{"Si", answer::Yes}, {"No", answer::No}, {std::move(unknown), answer::Unknown}});
}

Control note(std::string text) { return label(std::move(text)).style(Style::Note); }

// The age unit is made by the caller and only placed here, next to the age it belongs to.
Control generalData(const Control& ageUnit) {
  return Columns{
      Rows{
          options("Sexo:", PAC.Sexo, {{"Masculino", 1}, {"Femenino", 2}}),
          Line{tableList("Tipo Doc.:", PAC.TipoDoc, tables::documentTypes(), Unlisted::Refused),
               entry("Nro Doc:", PAC.NroDoc, "s8")},
          Line{entry("Fecha Nacimiento:", PAC.FechaNacimiento, "d6b"), entry("Edad:", PAC.Edad, "n_3b"), ageUnit},
          options("Nacionalidad:", PAC.Nacionalidad,
                  {{"Argentino", 1}, {"Extranjero", 2}, {"Argentino por Opción", 3}}),
          tableList("Estado Civil:", PAC.EstadoCivil, tables::civilStatuses(), Unlisted::Refused),
          entry("Telefono:", PAC.Telefono, "s50"),
          entry("Barrio:", PAC.Barrio, "s20"),
          LookUp{"Departamento (Solo San Juan):", PAC.Departamento, "n3b", tables::departments(), {.nameWidth = 45}},
          LookUp{"Motivo de Alta:", PAC.MotivoAlta, "n2b", tables::admissionReasons(), {.nameWidth = 45}},
          yesNo("El Paciente tuvo atención nefrológica", PAC.AtencionRenalPrevia),
          Line{entry("Tiempo de atención nefrológica:", PAC.TiempoAtencionRenalPrevia, "n_3b"),
               note("(expresada en meses)")},
          entry("email:", PAC.Email, "s100").width(50),
      },
      Rows{
          Group{"Tipo Paciente:", options("", PAC.Tipo,
                                          {{" 1. Crónico Ambulatorio/Internado", PatientType::Chronic},
                                           {" 2. En tránsito", PatientType::InTransit},
                                           {" 3. Agudo", PatientType::Acute},
                                           {" 4. Agudo - Internado", PatientType::AcuteInHospital}})
                                      .vertical()
                                      .tip("Tipo de Afiliado")},
          Group{
              "Tipo Diálisis:",
              options("", PAC.TipoDialisis,
                      {{"  1. DPCA", DialysisType::Dpca},
                       {"  2. Hemodiálisis", DialysisType::Haemodialysis},
                       {"  5. DPA", DialysisType::Dpa},
                       {"  6. Hemodiafiltración", DialysisType::Haemodiafiltration},
                       {"  7. Dialisis Peritoneal con Líquidos Biocompatibles ", DialysisType::PeritonealBiocompatible},
                       {"  8. Diálisis Peritoneal Pediátrico (< 15 años)", DialysisType::PeritonealPaediatric}})
                  .vertical()},
      },
  };
}

/// A comorbidity's answer, its month, and whatever else goes with it.
Control question(const Byte& answer, const Control& detail = {}) {
  // The argument must be a field of PAC itself, passed by reference, because it is what the
  // comorbidity is looked up by. Caption, answer and month then come from that one entry and
  // cannot get mixed up between questions.
  const Comorbidity& comorbidity = comorbidityOf(PAC, answer);
  return Row{
      yesNoUnknown(comorbidity.formCaption, comorbidity.answerOf(PAC)).onAccept([&comorbidity] {
        // Runs after the new answer is in PAC, so the comorbidity judges by that answer. The
        // handler holds a reference, which means the comorbidity has to outlive the control.
        comorbidity.forgetUnlessYes(PAC);
      }),
      entry("Mes diagnóstico:", comorbidity.monthOf(PAC), "d14b").tip("mm/aaaa"),
      detail,
  };
}

// Made to be passed to question as its detail, so that the age stands in the same row as the
// answer it explains.
Control ageAtDiagnosis(std::string prompt, Short& age) {
  return Line{entry(std::move(prompt), age, "n_3b"), label("años")};
}

// Goes through the whole comorbidity table and not just the questions next to the button, so one
// click also answers those on the other tabs.
Control markAll(std::string caption, int answer) {
  return button(std::move(caption), [answer] {
    for (const Comorbidity& comorbidity : comorbidities()) comorbidity.answerOf(PAC) = answer;
  });
}

Control diabetes() {
  return Rows{
      section("Diabetes"),
      question(PAC.Hipoglucemiantes, ageAtDiagnosis("Edad en que se diagnosticó la enfermedad::", PAC.EdadDiabetes)),
      question(PAC.Insulina),
      section("Neuropatía Autonómica"),
      question(PAC.Retinopatia),
      question(PAC.HipotensionOrtostatica),
      question(PAC.Gastroparesis),
      question(PAC.Cistopatia),
      question(PAC.DiarreaConstipacion),
  };
}

Control nervesAndVessels() {
  return Rows{
      section("Trastornos Neurológicos"),
      question(PAC.NeuropatiaPeriferica),
      question(PAC.EnfermedadCerebrovascular),
      question(PAC.EnfermedadDegenerativaCentral),
      question(PAC.Coma),
      question(PAC.DeterioroEncefalico),
      section("Enfermedad Vascular Periférica"),
      question(PAC.DeficitPulsoSinAmputacion),
      question(PAC.DeficitPulsoConAmputacion),
  };
}

// Three questions here carry a detail of their own: an age, a set of check boxes and a free text.
// The check boxes are separate fields, so several methods of diagnosis can be ticked together.
Control heart() {
  return Rows{
      section("Trastornos Cardivasculares"),
      question(PAC.Hipertension,
               ageAtDiagnosis("Edad del paciente al diagnósticar la Hipertensión", PAC.EdadHipertension)),
      question(PAC.Arritmia),
      question(PAC.InsuficienciaCardiaca),
      question(PAC.Pericarditis),
      question(PAC.Angina),
      question(PAC.HipertrofiaVI, Line{label("Diagnosticada por:"), check("RX Torax", PAC.HipertrofiaRXTorax),
                                       check("ECG", PAC.HipertrofiaECG), check("ECO", PAC.HipertrofiaECO)}),
      separator(),
      question(PAC.Tabaquismo),
      question(PAC.Neoplasia, Line{label("Cuál ?"), entry(PAC.CualNeoplasia, "s50").width(42)}),
  };
}

// The three buttons at the bottom sit on the last of the comorbidity tabs, although they act on
// the questions of all four.
Control lungsAndInfections() {
  return Rows{
      section("Enfermedades Respiratorias"),
      question(PAC.Asma),
      question(PAC.EPOC),
      section("Enfermedades Infecciosas"),
      question(PAC.Tuberculosis, options("Tuberculosis activa o descendente", PAC.TuberculosisActiva,
                                         {{"Activa", 1}, {"Antecedente", 2}})),
      question(PAC.HIV),
      separator(),
      question(PAC.Paraproteinemia),
      question(PAC.Chagas),
      separator(),
      Line{
          markAll("Marca Todas las comorbilidades: SI", answer::Yes),
          markAll("Marca Todas la comorbilidades: NO", answer::No),
          markAll("Marca Todas las comorbilidades: Desconocido", answer::Unknown),
      },
  };
}

void SETVASCULARACCESS() {
  // A kind makes sense only with a definitive access. Going from 2 to 1 while the kind is 3 leaves
  // the kind at 0; going from 1 to 2 changes nothing and leaves the kind to be chosen.
  if (PAC.AccesoVascular < definitiveAccess) PAC.AccesoVascularDefinitivo = 0;
}

// SETVASCULARACCESS runs on opening as well as on each accepted answer, so a stored record with a
// kind but no definitive access is put in order too. The kind is enabled by the same threshold
// that the function clears it by; change both together.
Control vascularAccess() {
  return Rows{
      options("Acceso Vascular", PAC.AccesoVascular,
              {{"Ninguno", 0}, {"Transitorio", 1}, {"Definitivo", definitiveAccess}})
          .onOpen(SETVASCULARACCESS)
          .onAccept(SETVASCULARACCESS),
      options("Acceso Vascular definitivo", PAC.AccesoVascularDefinitivo,
              {{"Fistula Arteriovenosa", 1},
               {"Prótesis", 2},
               {"Catéter Permanente", 3},
               {"Cateter Peritoneal Curvo", 4},
               {"Cateter Peritoneal Recto", 5}})
          .vertical()
          .enabledWhen([] { return PAC.AccesoVascular >= definitiveAccess; }),
      entry("Cantidad realizada en el año:", PAC.CantidadAccesosVasculares, "n3b"),
      section("Con anterioridad al ingreso el paciento recibió (Considerar los últimos 6 meses )"),
      yesNoUnknown("Transfusiones", PAC.Transfusiones),
      yesNoUnknown("Cirugias", PAC.Cirugias),
  };
}

Control vaccinationAndStays() {
  // One condition serves the handler and the enabling of the dose, so the two cannot drift apart.
  // It is captured by value because the controls use it after this function has returned.
  const auto vaccinated = [] { return PAC.VacunacionHepatitisB == answer::Yes; };
  return Rows{
      yesNoUnknown("Vacunación Hepatitis B", PAC.VacunacionHepatitisB, "Desconocido").onAccept([vaccinated] {
        // The dose control is disabled for any answer but yes. Without this line the old dose
        // would stay in the record, where the user could no longer change it.
        if (!vaccinated()) PAC.DosisHepatitisB = 0;
      }),
      options("Dosis", PAC.DosisHepatitisB, {{"Completa", 1}, {"Incompleta", 2}}).enabledWhen(vaccinated),
      section("Solo Pacientes en diálisis peritoneal"),
      entry("Nro. Catéteres utilizados en el año :", PAC.NroCateteres, "n_3b"),
      entry("Nro. de Peritonitis cursadas en el año:", PAC.NroPeritonitisAnio, "n_3b"),
      entry("Nro. de Peritonitis cursadas en el mes:", PAC.NroPeritonitisMes, "n_3b"),
      section("Internaciones"),
      entry("Cantidad de días en el mes:", PAC.DiasInternacionMes, "n_2b"),
      entry("Cantidad de días en el año:", PAC.DiasInternacionAnio, "n_3b"),
  };
}

Control aetiology() {
  // Reaches beyond this block: vaccination, transfusions and surgery are asked in the two columns
  // above it, and only the biopsy is asked here. The chain assigns from right to left, each field
  // taking the value of the one after it.
  const auto answerAllNo = [] {
    PAC.VacunacionHepatitisB = PAC.Transfusiones = PAC.ConfirmadoBiopsia = PAC.Cirugias = answer::No;
  };
  return Rows{
      separator(),
      LookUp{"Etiología", PAC.Etiologia, "", tables::aetiologies(), {.buttonOnly = true, .nameWidth = 50}},
      entry("Diagnóstico:", PAC.Diagnostico, "s255").width(85),
      Line{yesNo("El estudio fue confirmado con biopsia ?:", PAC.ConfirmadoBiopsia), stretch(),
           button("Marca Todos NO", answerAllNo)},
  };
}

// One row of the medication table. The members are references, so typing in a row changes the
// patient's record directly.
struct Medication {
  TextField& drug;
  TextField& dose;

  // A drug without a dose does not count, nor a dose without a drug: either half missing hides the
  // next row.
  bool complete() const { return !drug.blank() && !dose.blank(); }
};

/// A row shows once the one above it is complete, and is emptied when that one no longer is.
Control medication() {
  // Static because the handlers and conditions below use the array long after this function has
  // returned; a local array would be gone by then.
  static const std::array<Medication, 4> all{{{PAC.Medicacion1, PAC.DosisDiaria1},
                                              {PAC.Medicacion2, PAC.DosisDiaria2},
                                              {PAC.Medicacion3, PAC.DosisDiaria3},
                                              {PAC.Medicacion4, PAC.DosisDiaria4}}};
  const Rows rows{Row{heading("Medicación"), heading("Dosis Diaria")}};
  for (std::size_t row = 0; row < all.size(); ++row) {
    // Captures the row number by value, since the loop variable is gone when the handler runs.
    const auto dropNext = [row] {
      // With rows 0 and 1 filled in, blanking the dose of row 0 makes it incomplete and empties
      // row 1. Row 3 is the last: there row + 1 equals the size of 4, and the return keeps the
      // code from reaching past the array.
      if (all[row].complete() || row + 1 == all.size()) return;
      all[row + 1].drug.clear();
      all[row + 1].dose.clear();
    };
    // Both entries get the handler, since a row can become incomplete through either of them. Row
    // 0 has nothing above it and is shown from the start.
    rows.add(
        Row{entry(all[row].drug, "s50").onAccept(dropNext), entry(all[row].dose, "s20").onAccept(dropNext)}.shownWhen(
            [row] { return row == 0 || all[row - 1].complete(); }));
  }
  return Rows{yesNo("Recibe Anti-Hipertensivos", PAC.RecibeAntiHipertensivos), rows};
}

Control serology() {
  const Rows rows;
  // One line of options for each test in the table, in table order. A test added there appears
  // here and is covered by the button below without further change.
  for (const SerologyTest& test : serologyTests()) {
    rows.add(options(test.formCaption, test.of(PAC), {{"Pos.", 1}, {"Neg.", negative}, {"Desc.", 3}}));
  }
  rows.add(button("Marca Todos NEGATIVO", [] {
    for (const SerologyTest& test : serologyTests()) test.of(PAC) = negative;
  }));
  rows.add(Line{entry("Fecha del Análisis:", PAC.FechaSerologia, "d6b"),
                calendarButton(PAC.FechaSerologia, PICKMONTHDATE2)});
  return Group{"Serología", rows};
}

Control prescription() {
  const LookUp nephrologist{
      "Médico Nefrólogo que prescribe:", PAC.MedicoRenal, "n_10b", tables::professionals(), {.nameWidth = 26}};
  // The tip belongs to the code entry inside the look-up and not to the look-up as a whole, so it
  // is set separately.
  nephrologist.code.tip("Codigo de Centro + Autonumerado");
  return Rows{
      nephrologist,
      entry("Fecha Declaración Jurada::", PAC.FechaDeclaracionJurada, "d6b"),
      entry("Sesiones prescriptas para el mes vigente:", PAC.SESIONES, "n_2b"),
      cuitEntry("CUIT:", PAC.CUIL),
      entry("Registro Nacional a Diálisis:", PAC.RegistroNacionalDialisis, "n_10b"),
      entry("Nro. Expediente (otorgado por UGL):", PAC.NroExpediente, "p###-####-#####-#-####pb"),
  };
}

// Three dates that need not agree: first dialysis ever, first in this centre and first under the
// present coverage.
Control firstDialyses() {
  return Rows{
      entry("Pra. Diálisis en la vida del Pte.:", PAC.PrimeraDialisis, "d6b"),
      entry("Pra. Diálisis en este Centro:", PAC.DIALISISCUNO, "d6b"),
      entry("Pra. Diálisis en esta Obra Social:", PAC.PrimeraDialisisObraSocial, "d6b"),
  };
}

Control waitingList() {
  // These two are not opposites. While the question has neither answer, both are false, and the
  // registration fields and the reasons for not being listed are all disabled.
  const auto listed = [] { return PAC.InscriptoTrasplante == answer::Yes; };
  const auto notListed = [] { return PAC.InscriptoTrasplante == answer::No; };
  return Rows{
      Line{yesNo("El Paciente está inscripto en la lista de espera para trasplante ?", PAC.InscriptoTrasplante),
           entry("Fecha Insc.:", PAC.FechaInscripcion, "d6b").enabledWhen(listed),
           entry("Nro Insc.:", PAC.NroInscripcion, "s15").enabledWhen(listed)},
      tableList("Motivos por el cual el paciente no se encuentra inscripto en lista de espera: ", PAC.MotivoNoIncucai,
                tables::waitingListReasons(), Unlisted::Refused)
          .width(66)
          .enabledWhen(notListed),
      textBox("Detalle del motivo:", PAC.MotivoNoTrasplante).lines(2).enabledWhen(notListed),
  };
}

void choosePhoto() {
  constexpr int longestPath = 79;
  const auto file = chooseFile({"Seleccione un Archivo", "All Files", "*.jpg", toPath(PAC.OTROTEXTO1)});
  // Leaving the dialog without a choice keeps the present path.
  if (!file) return;
  // Checked before the assignment, so a refused path leaves the old one in place. A path of 79
  // characters is accepted, one of 80 is not.
  if (length(toText(*file)) > longestPath) {
    return notice(concat("La ruta de la foto no puede tener más de ", longestPath, " caracteres."));
  }
  PAC.OTROTEXTO1 = toText(*file);
}

Control otherData(const Control& capacityButton) {
  const Control billed = check("Facturar", PAC.Facturar).tip("Si se factura o no este paciente");
  // Caption and icon are worked out from PAC.Facturar and not set when the box is clicked, so they
  // also suit a record in which the value was already stored. Any value other than 1 reads as not
  // billed.
  billed.captionFrom([] { return PAC.Facturar == 1 ? "Factura" : "No Factura"; });
  billed.iconFrom([] { return PAC.Facturar == 1 ? Icon::Accept : Icon::Cancel; });
  return Rows{
      Columns{prescription(), firstDialyses()},
      separator(),
      waitingList(),
      separator(),
      Line{yesNo("La Mutual solicitó H.Clínica:", PAC.MutualSolicitoHC), yesNo("Ecografía Renal", PAC.EcografiaRenal)},
      Line{entry("Path Foto Paciente:", PAC.OTROTEXTO1, "s100"),
           button("", Icon::Folder, choosePhoto).tip("Elegir la foto"), stretch(), capacityButton, billed},
  };
}

}  // namespace

// The order here is the order of the tabs. The caller's two controls go to the first and the last
// of them, and two tabs are assembled from several functions, which keeps each function to one
// subject.
Control patientTabs(const Control& ageUnit, const Control& capacityButton) {
  return Tabs{
      Tab{"Datos Generales", generalData(ageUnit)},
      Tab{"Comorbilidad (Parte I)", diabetes()},
      Tab{"Comorbilidad (Parte II)", nervesAndVessels()},
      Tab{"Comorbilidad (Parte III)", heart()},
      Tab{"Comorbilidad (Parte IV)", lungsAndInfections()},
      Tab{"Acceso Vascular / Transfusiones / Vacunación / Etiología",
          Rows{Columns{vascularAccess(), vaccinationAndStays()}, aetiology()}},
      Tab{"Estudios Complementarios: Hipertensión / Serología", Columns{medication(), serology()}},
      Tab{"Otros datos de Importancia", otherData(capacityButton)},
  };
}

}  // namespace cuvela
