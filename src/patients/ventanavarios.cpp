/*
 * Offers a menu of the patient's other records, each button opening one kind for the same key.
 */
#include "cuvela/cuvela.h"
#include "shared/dialog.h"

namespace cuvela {

void VENTANAVARIOS(const PatientKey& patient) {
  const auto launcher = [&](const char* caption, Icon icon, void (*records)(const PatientKey&)) {
    // `records` is copied because it is a parameter of `launcher`, gone before any click;
    // `patient` refers to the caller's key.
    return button(caption, icon, [&patient, records] { records(patient); });
  };
  Dialog{"VARIOS"}.run(Sidebar{
      launcher("Historia Clínica", Icon::Folder, WINHC),
      launcher("Laboratorio", Icon::Search, LABORATORIO),
      launcher("Ecografía Renal", Icon::Document, BROWSEECORENAL),
      launcher("Relevamiento Condiciones Generales", Icon::Document, RELEVAMIENTO),
      launcher("Informe Psicológico", Icon::Help, INFORMEPSICOLOGICO),
      launcher("Informe Ambiental", Icon::Document, INFORMEAMBIENTAL),
      separator(),
      closeButton("Salir"),
  });
}

}  // namespace cuvela
