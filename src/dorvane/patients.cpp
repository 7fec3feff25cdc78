/*
 * Defines the patient buffers ahead of the data files built on them; APA gives Pacientes a second,
 * separate buffer.
 */
#include "dorvane/patients.h"

namespace cuvela {

DRIRecord DRICopy;
DataFile DRIFile{"DRI", "DRI", DRICopy};

PacientesRecord PAC;
DataFile Pacientes{"Pacientes", "PAC", PAC};
PacientesRecord APA;
DataFile AliasPacientes{Pacientes, "APA", APA};

}  // namespace cuvela
