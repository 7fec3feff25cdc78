// The tables that hold only a code and a name.
#include "dorvane/reference.h"
#include "peltrix/peltrix.h"
#include "peltrix/reference_table.h"

namespace cuvela {

// The values are, in order, the caption, the file, the key of the code and the key of the name.
// The members left out keep their defaults: the list opens by name, a saved code can't be changed,
// and no other file is searched before a delete.
void PROVINCIA() { browseTable({"Provincias", Provincias, PRO.KeyCodProvincia, PRO.ByName}); }
void SELECTDEPARTAMENTOS() { browseTable({"Departamentos de San Juan", Departamentos, DEP1.KeyCodigo, DEP1.ByName}); }
void ABMCIUDADESSINTRA() {
  // The code gets a picture of its own because the default for a number, "n_5b", is narrower than
  // these codes need.
  browseTable({"Ciudades del Registro Nacional", CiudadesSintra, {CIU3.KeyCodigo, "Código", "n_10b"}, CIU3.ByName});
}

void ABMTIPODOC() { browseTable({"Tipos de Documento", TipoDoc, TIP1.KeyCodigo, TIP1.ByName}); }
void ABMESTADOCIVIL() { browseTable({"Estados Civiles", EstadoCivil, EST.KeyCodigo, EST.ByName}); }
void ETIOLOGIAS() { browseTable({"Etiologías", Etiologias, ETI.KeyCodigo, ETI.ByName}); }
void ABMCAPACITACION() { browseTable({"Capacitación Laboral", Capacitacion, CAP.KeyCodigo, CAP.ByName}); }

// The buffers' numbering follows no order: MOT1 goes with admissions, MOT with discharges and MOT2
// with readmissions. File and keys must come from the same one.
void MOTIVOSALTA() { browseTable({"Motivos de Alta", MotivosAlta, MOT1.KeyCodigo, MOT1.ByName}); }
void MOTIVOSEGRESOS() { browseTable({"Motivos de Egreso", MotivosEgresos, MOT.KeyCodigo, MOT.ByName}); }
void MOTIVOSREINGRESO() { browseTable({"Motivos de Reingreso", MotivosReIngreso, MOT2.KeyCodigo, MOT2.ByName}); }
void ABMMOTIVOSNOINCUCAI() {
  browseTable({"Motivos de No Inscripción en Lista de Espera", MotivosNoIncucai, MOT4.KeyCodigo, MOT4.ByName});
}

void UGLS() { browseTable({"Unidades de Gestión Local", UGLFile, UGL.KeyCodigo, UGL.ByName}); }
// KeyEmpresa stands where the other tables pass ByName: its first field supplies the name column,
// and the key itself the sort by name.
void ABMEMPRESAS() { browseTable({"Empresas", Empresas, EMP.KeyCodigo, EMP.KeyEmpresa}); }
void ABMCONDUCTORES() { browseTable({"Conductores", Conductores, CON.KeyCodigo, CON.ByName}); }
void ABMDEPENDENCIAS() { browseTable({"Dependencias", Dependencias, DEP.KeyCodigo, DEP.ByName}); }

}  // namespace cuvela
