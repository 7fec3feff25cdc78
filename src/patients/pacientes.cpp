/*
 * Runs the patient list window: a filter panel above the list, and buttons that open other screens
 * for the highlighted patient. Those buttons read the PAC buffer at the moment of the click, so
 * they act on the row that is loaded then. The filter is kept twice: the panel edits chosen_, and
 * applyFilter() copies it to applied_ before the list is filtered again. After a screen that can
 * alter patients, the list is brought up to date by refiltering, rereading or rewriting states.
 */
#include "cuvela/cuvela.h"
#include "dorvane/patients.h"
#include "patients/patient_columns.h"
#include "patients/patient_deletion.h"
#include "patients/patient_list.h"
#include "patients/patient_states.h"
#include "patients/print_checks.h"
#include "peltrix/tables.h"
#include "shared/patient_key.h"
#include "shared/warnings.h"
#include "sombral/sombral.h"

namespace cuvela {
namespace {

// Builds the key anew at each call, so a handler gets the patient who is in the buffer when it
// runs.
PatientKey patient() { return keyOf(PAC.patient); }

// Opens the print menu only if readyToPrint() agrees.
void print() {
  if (readyToPrint()) MENUIMP(patient(), 0, PAC.Estado.code());
}

// Owns the filter, the list and the centre's title for one showing of the window. Its handlers
// capture this, so the object must outlive run().
class PatientList {
 public:
  // The title is refreshed on activation as well as on opening, so a change to the centre made
  // meanwhile shows up on return.
  void run() {
    browse_.onOpen([this] { showCentre(); });
    browse_.onActivate([this] { showCentre(); });
    browse_.runLayout(Rows{
        centre_,
        filterPanel(),
        Columns{Rows{browse_.sortedList, coverageLine()}, sideButtons()},
        bottomButtons(),
    });
  }

 private:
  Control filterPanel() {
    const Handler apply = [this] { applyFilter(); };
    // Whoever looks for one patient by number wants a discharged one found too.
    const Handler applyToAllStates = [this] {
      chosen_.states = StatesShown::All;
      applyFilter();
    };
    const Handler showAll = [this] {
      // Assigns a fresh filter, so type, coverage, affiliate number and CUIT go back to their
      // defaults and only the state is set explicitly.
      chosen_ = {.states = StatesShown::All};
      applyFilter();
    };

    const Control states = options("Estado:", chosen_.states,
                                   {{" Activos", StatesShown::Active},
                                    {" De Baja", StatesShown::Discharged},
                                    {" Todos", StatesShown::All},
                                    {"Activos (Marcados para facturar)", StatesShown::ActiveAndBilled}});
    // PatientType::None stands for every type here, not for patients without one.
    const Control types = options("Tipo Paciente:", chosen_.type,
                                  {{"Crónico ", PatientType::Chronic},
                                   {" En Tránsito ", PatientType::InTransit},
                                   {" Agudo ", PatientType::Acute},
                                   {" Agudo Internado", PatientType::AcuteInHospital},
                                   {" Todos", PatientType::None}});
    const LookUp coverage{
        "Cobertura:", chosen_.coverage, "n_5b", tables::aliasCoverages(), {.nameWidth = 56, .onChange = apply}};
    coverage.code.tip("Codigo de Mutuales");

    return Group{"Filtrar por:",
                 Rows{
                     Row{states.onEdit(apply), types.onEdit(apply)},
                     Row{coverage, Line{entry("Nro Afiliado:", chosen_.affiliate, "n_14b").onEdit(applyToAllStates),
                                        entry("CUIT:", chosen_.cuil, "s11").onEdit(applyToAllStates), stretch(),
                                        button("   Ver Todos", Icon::Search, showAll)}},
                 }};
  }

  // The photo button is disabled while OTROTEXTO1 is blank, since that field is what the photo
  // window is given.
  Control coverageLine() {
    const Control photo = browse_.action("", Icon::Photo, [] { WINIMAGENPACIENTE(PAC.OTROTEXTO1, PAC.NOMBRE); });
    return Line{display("Cobertura:", MUT.CODIGO, "n_5b"), display("", MUT.NOMBRE).width(100), stretch(),
                photo.tip("Foto del Paciente").enabledWhen([] { return !PAC.OTROTEXTO1.blank(); })};
  }

  /// "Borrar" is not the list's own button, which only the Delete key and the toolbar reach: that one goes through the
  /// form, and refuses a patient who has records.
  Control sideButtons() {
    // Deletion and movements get the list itself to work with, because they have to refresh it
    // afterwards; the other patient screens get just the key.
    return Sidebar{
        browse_.insertButton,
        browse_.changeButton,
        browse_.action("Borrar", Icon::Delete, [this] { deleteHighlightedPatient(browse_); }),
        browse_.selectButton,
        separator(),
        browse_.action("  Imprimir", Icon::Print, print),
        browse_.action("Egresos Reingresos", Icon::Ditto, [this] { showMovements(); }).shownWhen([this] {
          return browse_.hasRows();
        }),
        browse_.action("C.  P.  D.", Icon::Calendar, [] { BROWSECPD(patient()); }),
        browse_.action("Datos Diálisis", Icon::Document, [] { BROWSEDATOSDIAL(patient()); }),
        separator(),
        button("Importar DRI Sintra", Icon::Folder, [this] { importPatient(); }),
        stretch(),
        browse_.exitButton.caption("  Salir"),
    };
  }

  // The last button works only for the two Apross coverages; its condition looks at the coverage
  // of the patient in the buffer.
  Control bottomButtons() {
    return Line{
        browse_
            .action("  Historia Clínica  /     Ecografía Renal /     Laboratorio  /     Relevamiento  /      Informe "
                    "Psicológico  /     Informe Ambiental",
                    Icon::Folder, [] { VENTANAVARIOS(patient()); })
            .width(47),
        browse_
            .action("Modificar Dirección / Sesiones Prescriptas / Estado del Paciente (Factura / No factura)",
                    Icon::Change, [this] { changeAddress(); })
            .width(39),
        browse_
            .action("Módulo Especial de Facturación", Icon::Document,
                    [] { FACTESPECIAL(patient(), PAC.SESIONES, PAC.TipoDialisis); })
            .width(18),
        browse_
            .action("ORDEN DE PRESTACIÓN DEL PACIENTE:  PAMI / PNC (Vinculación)", Icon::Document,
                    [] { PAMIOPPACIENTES(patient(), PAC.TipoDialisis, PAC.Tipo); })
            .width(37),
        browse_
            .action("SVI - CÓDIGOS VALIDACIÓN PTES. APROSS / APROSS COSSPRA", Icon::Select,
                    [] { BROWSESVIS(patient()); })
            .width(33)
            .enabledWhen([] { return oneOf(PAC.CodigoMutual, coverage::Apross, coverage::AprossCosppra); }),
    };
  }

  // Shows the account's code and the centre's name, such as "12 - Name" for account 12. A centre
  // that is not found hides the title; a failed read is reported and leaves the title as it was.
  void showCentre() {
    Value name;
    const Read found = Centros.peek(CEN.NOMBREEST, is(CEN.CodigoCentro, GLO.Cuenta), name);
    if (failedAndTold(found, Centros)) return;
    centre_.caption(concat(GLO.Cuenta, " - ", name)).show(found.found());
  }

  // The copy has to come before refilter(), or the list would be filtered by the previous choice.
  void applyFilter() {
    applied_ = chosen_;
    browse_.refilter();
  }

  // Movements can discharge or readmit a patient, so the states in the list are rewritten on
  // return.
  void showMovements() {
    EGRESOS(patient(), PAC.Estado.code());
    rewriteStates(browse_);
  }

  void changeAddress() {
    // A new name may take the patient to another page.
    if (call(Request::Change, UPDATEDIRPACIENTES)) browse_.refilter();
  }

  // Any result other than 1 is announced as aborted, but the list is reread in either case.
  void importPatient() {
    WINDATOSINICIALES();
    if (ResultadoImportacion != 1) notice("Operación abortada por el Usuario...");
    browse_.reread();
  }

  /// What the filter panel shows. It is ahead of the list while it holds a coverage that does not exist.
  PatientFilter chosen_;
  // Must stay declared before browse_, whose initializer uses it; members are constructed in order
  // of declaration.
  PatientFilter applied_;
  Browse browse_{Pacientes, patientListOptions(applied_), patientColumns()};
  const Control centre_ = label("").style(Style::Title);
};

}  // namespace

// The temporary lives until run() returns, which keeps the handlers' this valid all that time.
void PACIENTES() { PatientList{}.run(); }

}  // namespace cuvela
