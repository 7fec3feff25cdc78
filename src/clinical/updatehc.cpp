/*
 * Edits a patient's clinical history, whose text is spread over the pages of HCL.Informe with one
 * tab for each. A page can also print just its selected text: the selection travels to HC_SELEC in
 * the global TextoSeleccionadoHC, and the form is then accepted.
 */
#include <array>
#include <string>
#include <vector>

#include "clinical/patient_records.h"
#include "dorvane/clinical.h"
#include "dorvane/globals.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "shared/form.h"
#include "shared/patient_key.h"

namespace cuvela {
namespace {

// There must be at least as many captions as pages in HCL.Informe: pages() looks them up with
// at(), which throws beyond the fifteenth.
constexpr std::array<const char*, 15> pageCaptions{
    "Informe-Pag. 1", "Informe-Pag. 2", "Informe-Pag. 3", "Informe-Pag. 4", "Informe-Pag. 5",
    "Informe-Pag. 6", "Informe-Pag. 7", "Informe-Pag. 8", "Informe-Pag. 9", "Informe-Pag.10",
    "Informe-Pag 11", "Informe-Pag 12", "Informe-Pag 13", "Informe-Pag.14", "Informe-Pag.15",
};

class HistoryForm {
 public:
  void run() {
    form_.run(Rows{
        heading("HISTORIA CLINICA").style(Style::Title).colour(Colour::Red),
        Line{entry("Fecha Informe:", HCL.FechaInforme, "d6b"), entry("Nro HC:", HCL.NroHC, "s20"),
             professional("Profesional Efector:", HCL.CodProfesional)},
        patientName(),
        pages(),
    });
  }

 private:
  Control pages() {
    std::vector<Control> tabs;
    for (std::size_t page = 0; page < HCL.Informe.size(); ++page) {
      const Control text = textBox("", HCL.Informe[page]).lines(22).width(110);
      // The handler holds its own copy of text, because the loop variable is gone by the time the
      // button is pressed.
      tabs.push_back(
          Tab{pageCaptions.at(page), Rows{text, Buttons{button("Imprimir SOLO texto seleccionado", Icon::Print,
                                                               [this, text] { printSelection(text); })}}});
    }
    return Tabs{tabs};
  }

  /// Prints only what is selected on the page, and then saves and closes the history as "Aceptar" would.
  void printSelection(const Control& page) {
    TextoSeleccionadoHC = page.selectedText();
    // Returning here keeps the form open, with nothing printed or accepted.
    if (TextoSeleccionadoHC.blank()) {
      return notice("Seleccione el texto que desea informar para proseguir con la impresión");
    }
    PatientKey patient = keyOf(PAC.patient);
    // The key comes from the patient record, but its centre is replaced by the account in GLO
    // before printing.
    patient.centre = GLO.Cuenta;
    HC_SELEC(patient, true);
    form_.accept();
  }

  Form form_{
      HClinicas,
      {.files = {Pacientes, Profesionales}, .keys = {{{HCL.KeyCodigo, patientKeyLabel}}}, .patient = &HCL.patient}};
};

}  // namespace

void UPDATEHC() { HistoryForm{}.run(); }

}  // namespace cuvela
