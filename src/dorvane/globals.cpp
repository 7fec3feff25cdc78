/*
 * Returns the variables shared between windows to their first values, by assignment or by
 * clearing.
 */
#include "dorvane/globals.h"

namespace cuvela {

void resetGlobals() {
  GlobalRequest = {};
  GlobalResponse = {};
  VCRRequest = {};
  GLO = {};
  // A global field declared outside GLO must be listed here, or it keeps its old value.
  for (Field* field : std::initializer_list<Field*>{
           &NroAyuda, &ConfirmaNroAfiliado, &PeriodoPrimeraDialisis, &TextoSeleccionadoHC, &ResultadoImportacion,
           &CentroImportacion, &RecalcularEstado, &EstadoModificado, &EstadoPacienteEgreso, &TipoDialisisActual,
           &TipoPacienteActual, &SesionesPrescriptasActual, &ActualizaVoluntario, &ActualizaCosppra,
           &ActualizaMinisterio, &ActualizaIncluirSalud, &HistoriarValores}) {
    field->clear();
  }
}

}  // namespace cuvela
