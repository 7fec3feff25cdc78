/*
 * Grades the patient's physical capacity on one of two scales, for adults or for children,
 * straight into `PAC`. Nothing is saved here: the grade reaches the file when the patient's form
 * is saved.
 */
#include "cuvela/cuvela.h"
#include "dorvane/patients.h"
#include "shared/dialog.h"
#include "shared/open_files.h"

namespace cuvela {
namespace {

// Both scales run from 1, fully able, to 5, wholly dependent, but each has its own field, so a
// grade means something only together with its scale.
Control adultScale() {
  return Group{"Pacientes: Edad Mayor o igual a 16 años",
               options("", PAC.CapacidadMayores,
                       {{"Normal para la Actividad Física", 1},
                        {"Capaz de realizar actividad física normal, por lo menos parte del tiempo", 2},
                        {"Solo capaz de realizar actividad física bajo cuidado personal", 3},
                        {"Requiere al menos cierta asistencia para su cuidado. Puede requerir cuidado especial. A "
                         "menudo debilitado.",
                         4},
                        {"Hospitalización imprescindible. Puede estar moribundo.", 5}})
                   .vertical()
                   .tip("Pacientes >= de 16 años")};
}

Control childScale() {
  return Group{
      "Pacientes Menores a 16 años",
      options("", PAC.CapacidadMenores,
              {{"Totalmente activo para juegos", 1},
               {"Restricciones menores en juegos físicos extenuantes", 2},
               {"Juegos con actividad limitada. Deambula más del 50 % del tiempo.", 3},
               {"Necesita considerable asistencia para actividades tranquilas o limitado a actividades pasivas.", 4},
               {"Completamente imposibilitado aún para actividades o juegos pasivos", 5}})
          .vertical()
          .tip("Paciente < a 16 años")};
}

}  // namespace

// The grade of the other scale is zeroed before the window opens, even if the user then picks
// nothing. With `adult` true, grades of 2 for adults and 3 for children become 2 and 0.
void WINCAPACIDAD(bool adult) {
  Dialog window{"CAPACIDAD"};
  const OpenFiles files{Pacientes};
  (adult ? PAC.CapacidadMenores : PAC.CapacidadMayores) = 0;
  window.run(adult ? adultScale() : childScale(), Buttons{closeButton("Cerrar").asDefault()});
}

}  // namespace cuvela
