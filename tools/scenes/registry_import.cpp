/*
 * Pictures the import window filled in, without starting the import.
 */
#include "gallery.h"
#include "support/registry_sample.h"

namespace cuvela::test {

TEST_F(Gallery, RegistryImport) {
  // Makes the centre given next the current one; the coverage typed below has the same code.
  GLO.Cuenta = 900;
  given(Centros, {{CEN.CodigoCentro, 900}, {CEN.NOMBREEST, "CENTRO DE DIÁLISIS DE PRUEBA"}});
  given(Mutuales, {{MUT.CODIGO, 900}, {MUT.NOMBRE, "OBRA SOCIAL DE PRUEBA"}});
  user.open(WINDATOSINICIALES).type("Cobertura:", "900");
  user.type("Path Archivo Sintra:", "/home/recepcion/Descargas/dri.txt").type("CUIT del Paciente:", sampleCuit);
  picture("windatosiniciales");
}

}  // namespace cuvela::test
