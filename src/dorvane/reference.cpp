/*
 * Defines the global buffer and data file of each reference table. Objects in one source file are
 * constructed in the order of their definitions, so each record stands before the DataFile that
 * takes it, and Mutuales stands before AliasMutuales, which is built from it. Keep that order when
 * adding a table.
 */
#include "dorvane/reference.h"

namespace cuvela {

MutualesRecord MUT;
DataFile Mutuales{"Mutuales", "MUT", MUT};
// A buffer apart from MUT, so that two coverages can be held at once, one through Mutuales and one
// through AliasMutuales.
MutualesRecord ALI1;
DataFile AliasMutuales{Mutuales, "ALI1", ALI1};

CiudadRecord CIU;
DataFile Ciudad{"Ciudad", "CIU", CIU};

CiudadesSintraRecord CIU3;
DataFile CiudadesSintra{"CiudadesSintra", "CIU3", CIU3};

ProvinciasRecord PRO;
DataFile Provincias{"Provincias", "PRO", PRO};

ProfesionalesRecord PRO1;
DataFile Profesionales{"Profesionales", "PRO1", PRO1};

DepartamentosRecord DEP1;
DataFile Departamentos{"Departamentos", "DEP1", DEP1};

TipoDocRecord TIP1;
DataFile TipoDoc{"TipoDoc", "TIP1", TIP1};

EstadoCivilRecord EST;
DataFile EstadoCivil{"EstadoCivil", "EST", EST};

EtiologiasRecord ETI;
DataFile Etiologias{"Etiologias", "ETI", ETI};

MotivosAltaRecord MOT1;
DataFile MotivosAlta{"MotivosAlta", "MOT1", MOT1};

MotivosEgresosRecord MOT;
DataFile MotivosEgresos{"MotivosEgresos", "MOT", MOT};

MotivosReIngresoRecord MOT2;
DataFile MotivosReIngreso{"MotivosReIngreso", "MOT2", MOT2};

MotivosNoIncucaiRecord MOT4;
DataFile MotivosNoIncucai{"MotivosNoIncucai", "MOT4", MOT4};

CapacitacionRecord CAP;
DataFile Capacitacion{"Capacitacion", "CAP", CAP};

EmpresasRecord EMP;
DataFile Empresas{"Empresas", "EMP", EMP};

ConductoresRecord CON;
DataFile Conductores{"Conductores", "CON", CON};

DependenciasRecord DEP;
DataFile Dependencias{"Dependencias", "DEP", DEP};

UGLRecord UGL;
DataFile UGLFile{"UGL", "UGL", UGL};

RangosLaboratorioRecord RAN;
DataFile RangosLaboratorio{"RangosLaboratorio", "RAN", RAN};

ParametrosRecord PAR;
DataFile Parametros{"Parametros", "PAR", PAR};

AyudaRecord AYU;
DataFile Ayuda{"Ayuda", "AYU", AYU};

}  // namespace cuvela
