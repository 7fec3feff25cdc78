/*
 * Describes the library's windows, forms and reports as rows of one constant table, so that other
 * code can select them by kind, menu path or need instead of naming procedures one by one. A row
 * opens through a plain pointer without arguments: the caller first puts in place what the row's
 * need names, then calls the pointer. Where a procedure takes arguments, a lambda in the row
 * supplies them, reading those that vary from the shared buffers PAC, CEN or OPT at that moment.
 * Nothing here checks the buffers, so the need is a precondition for the caller to meet.
 */
#include "app/catalogue.h"

#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "dorvane/discharges.h"
#include "dorvane/patients.h"
#include "peltrix/peltrix.h"
#include "runtime/values/clock.h"
#include "shared/patient_key.h"
#include "sombral/sombral.h"

namespace cuvela {
namespace {

using enum Kind;
using enum Needs;

// Reads the PAC buffer when a row is opened, not when the table is built, so the same row serves
// whichever patient is in the buffer by then. The key comes back by value, and that temporary
// lives until the procedure it is passed to returns, which is when its window closes. The
// reference parameter therefore stays valid throughout, and a later read into PAC does not change
// it. Any new row that calls this must carry the need Patient, as the present ones do.
PatientKey patient() { return keyOf(PAC.patient); }

// Row order matters: rows with a menu path come first, in menu order. A lambda here must capture
// nothing, or it would not convert to the plain pointer. ABMMODULOS and its like need one even
// when called without arguments, because a pointer to a function does not carry its default
// arguments. Accelerator letters are distinct within each menu, so a new item needs a free one.
// ABMTIPODOC shows how a line is placed before a submenu: it is the first item of Pacientes and
// its last field is true. MENUIMP passes period 0 for the current month, and DEM passes mode 1 for
// the latest discharge.
const Procedure procedures[] = {
    {"PACIENTES", List, PACIENTES, CurrentCentre, "&Archivos/&Pacientes"},
    {"PACIENTESAGUDOS", List, PACIENTESAGUDOS, CurrentCentre, "&Archivos/Pacientes &Agudos"},
    {"CONSULTASIOSFA", List, CONSULTASIOSFA, CurrentCentre, "&Archivos/Consultas &IOSFA"},
    {"ABMPAMIOPS", List, ABMPAMIOPS, CurrentCentre, "&Archivos/Órdenes de Prestación Pa&mi"},
    {"BROWSEOPT", List, BROWSEOPT, CurrentCentre, "&Archivos/Órdenes de &Tránsito"},
    {"CENTROS", List, CENTROS, Nothing, "&Archivos/&Centros de Diálisis", true},

    {"ABMMODULOS", List, [] { ABMMODULOS(); }, Nothing, "&Facturación/&Módulos"},
    {"MUTHISTORICOS", List, MUTHISTORICOS, Nothing, "&Facturación/&Valores por Cobertura"},
    {"CATEGORIAS", List, [] { CATEGORIAS(); }, Nothing, "&Facturación/&Categorías de Afiliados"},
    {"WINPER1RADIAL", Window, WINPER1RADIAL, Nothing, "&Facturación/&Periodo de la Primera Diálisis", true},
    {"WINEXPORESPECIAL", Window, WINEXPORESPECIAL, CurrentCentre, "&Facturación/&Exportación para la Asociación"},

    {"ABMMUTUALES", List, ABMMUTUALES, Nothing, "&Tablas/&Coberturas"},
    {"PROFESIONALES", List, [] { PROFESIONALES(); }, Nothing, "&Tablas/P&rofesionales"},
    {"ABMRANGOSLAB", List, ABMRANGOSLAB, Nothing, "&Tablas/Rangos de La&boratorio"},
    {"ABMTIPODOC", List, ABMTIPODOC, Nothing, "&Tablas/&Pacientes/Tipos de &Documento", true},
    {"ABMESTADOCIVIL", List, ABMESTADOCIVIL, Nothing, "&Tablas/&Pacientes/Estados &Civiles"},
    {"ETIOLOGIAS", List, ETIOLOGIAS, Nothing, "&Tablas/&Pacientes/&Etiologías"},
    {"ABMCAPACITACION", List, ABMCAPACITACION, Nothing, "&Tablas/&Pacientes/Capacitación &Laboral"},
    {"MOTIVOSALTA", List, MOTIVOSALTA, Nothing, "&Tablas/M&otivos/De &Alta"},
    {"MOTIVOSEGRESOS", List, MOTIVOSEGRESOS, Nothing, "&Tablas/M&otivos/De &Egreso"},
    {"MOTIVOSREINGRESO", List, MOTIVOSREINGRESO, Nothing, "&Tablas/M&otivos/De &Reingreso"},
    {"ABMMOTIVOSNOINCUCAI", List, ABMMOTIVOSNOINCUCAI, Nothing,
     "&Tablas/M&otivos/De &No Inscripción en Lista de Espera"},
    {"PROVINCIA", List, PROVINCIA, Nothing, "&Tablas/&Lugares/&Provincias"},
    {"CIUDAD", List, CIUDAD, Nothing, "&Tablas/&Lugares/&Localidades"},
    {"SELECTDEPARTAMENTOS", List, SELECTDEPARTAMENTOS, Nothing, "&Tablas/&Lugares/&Departamentos de San Juan"},
    {"ABMCIUDADESSINTRA", List, ABMCIUDADESSINTRA, Nothing, "&Tablas/&Lugares/&Ciudades del Registro Nacional"},
    {"ABMPARAMETROS", List, ABMPARAMETROS, CurrentCentre, "&Tablas/C&entros/&Responsables"},
    {"ABMEMPRESAS", List, ABMEMPRESAS, Nothing, "&Tablas/C&entros/&Empresas"},
    {"ABMCONDUCTORES", List, ABMCONDUCTORES, Nothing, "&Tablas/C&entros/&Conductores"},
    {"ABMDEPENDENCIAS", List, ABMDEPENDENCIAS, Nothing, "&Tablas/C&entros/&Dependencias"},
    {"PAMISUCURSALES", List, PAMISUCURSALES, Nothing, "&Tablas/PA&MI/&Sucursales"},
    {"PAMIMOTEMISION", List, PAMIMOTEMISION, Nothing, "&Tablas/PA&MI/&Motivos de Emisión"},
    {"PAMIPRACTICAS", List, PAMIPRACTICAS, Nothing, "&Tablas/PA&MI/&Prácticas a Transmitir"},
    {"UGLS", List, UGLS, Nothing, "&Tablas/PA&MI/&Unidades de Gestión Local"},
    {"ABMAYUDA", List, ABMAYUDA, Nothing, "&Tablas/Temas de &Ayuda", true},

    {"REPINFAMBIENTALOLD", Report, [] { REPINFAMBIENTALOLD(patient(), true); }, Patient,
     "&Informes/Informe &Ambiental (formato anterior)"},

    {"WINAYUDASESION", Window, WINAYUDASESION, Nothing, "A&yuda/&Sesiones a Facturar"},

    // What the patient list opens for the highlighted patient.
    {"WINDATOSINICIALES", Window, WINDATOSINICIALES, CurrentCentre},
    {"VENTANAVARIOS", Window, [] { VENTANAVARIOS(patient()); }, Patient},
    {"MENUIMP", Window, [] { MENUIMP(patient(), 0, PAC.Estado.code()); }, Patient},
    {"EGRESOS", List, [] { EGRESOS(patient(), PAC.Estado.code()); }, Patient},
    {"BROWSECPD", List, [] { BROWSECPD(patient()); }, Patient},
    {"BROWSEDATOSDIAL", List, [] { BROWSEDATOSDIAL(patient()); }, Patient},
    {"FACTESPECIAL", List, [] { FACTESPECIAL(patient(), PAC.SESIONES, PAC.TipoDialisis); }, Patient},
    {"PAMIOPPACIENTES", List, [] { PAMIOPPACIENTES(patient(), PAC.TipoDialisis, PAC.Tipo); }, Patient},
    {"BROWSESVIS", List, [] { BROWSESVIS(patient()); }, Patient},

    // The clinical records, which the launcher opens.
    {"LABORATORIO", List, [] { LABORATORIO(patient()); }, Patient},
    {"RELEVAMIENTO", List, [] { RELEVAMIENTO(patient()); }, Patient},
    {"WINHC", List, [] { WINHC(patient()); }, Patient},
    {"INFORMEPSICOLOGICO", List, [] { INFORMEPSICOLOGICO(patient()); }, Patient},
    {"INFORMEAMBIENTAL", List, [] { INFORMEAMBIENTAL(patient()); }, Patient},
    {"BROWSEECORENAL", List, [] { BROWSEECORENAL(patient()); }, Patient},

    // The reports, which the print menu and the lists open.
    {"DRI", Report, [] { DRI(patient(), true); }, Patient},
    {"RCP", Report, [] { RCP(patient(), true); }, Patient},
    {"IMPCPD", Report, [] { IMPCPD(patient(), today().firstOfMonth().number()); }, Patient},
    {"HC", Report, [] { HC(patient(), true); }, Patient},
    {"HC_SELEC", Report, [] { HC_SELEC(patient(), true); }, Patient},
    {"LAB", Report, [] { LAB(patient(), true); }, Patient},
    {"ECORENAL", Report, [] { ECORENAL(patient(), true); }, Patient},
    {"REPINFPSICO", Report, [] { REPINFPSICO(patient(), true); }, Patient},
    {"REPINFAMBIENTAL", Report, [] { REPINFAMBIENTAL(patient(), true); }, Patient},
    {"DEM", Report, [] { DEM(patient(), 1, 0, 0); }, Patient},
    {"DATOSCENTRO", Report, [] { DATOSCENTRO(CEN.CodigoCentro); }, Centre},
    {"OPTRANSITO", Report, [] { OPTRANSITO(OPT.NroMov); }, TransitOrder},

    // Notices that the forms show, and that close by themselves.
    {"WINAYUDA", Window, WINAYUDA},
    {"WINAYUDACOBER", Window, WINAYUDACOBER},
    {"WIN9_10", Window, WIN9_10},
    {"WINNOOLVIDAR", Window, WINNOOLVIDAR},

    // Selectors, which the forms open.
    {"EMPRESAS", List, EMPRESAS},
    {"SELECTALIASMUTUALES", List, SELECTALIASMUTUALES},

    // The forms and questions.
    {"UPDATEPACIENTES", Form},
    {"UPDATEDIRPACIENTES", Form},
    {"WINNROAFI", Form},
    {"WINCAPACIDAD", Form},
    {"WINIMAGENPACIENTE", Form},
    {"UPDATECENTROS", Form},
    {"UPDATECATEGORIA", Form},
    {"UPMUTUALESHIST", Form},
    {"UPDMODULOS", Form},
    {"UPSUCPAMI", Form},
    {"UPNOMEOP", Form},
    {"UPPRACATRANS", Form},
    {"UPDATELABORATORIO", Form},
    {"UPDATERELEVAMIENTOS", Form},
    {"UPDATEHC", Form},
    {"UPDATEINFPSICOLOGICO", Form},
    {"UPDATEINFAMBIENTAL", Form},
    {"UPDATEECORENAL", Form},
    {"FORMCPD", Form},
    {"UPDATEEGRESOS", Form},
    {"UPDATEOPT", Form},
    {"UPDMODESPCIAL", Form},
    {"WINMONTOSAMBULANCIA", Form},
    {"WINPERIODOSVI", Form},
    {"UPSVISTRADITUM", Form},
    {"UPPAUTPOROP", Form},
    {"UPPTESAGUDOS", Form},
    {"UPCONSULTASIOSFA", Form},
    {"AYUDA", Form},
};

}  // namespace

// Gives a view of the table, not a copy. The array has static storage, so the span and the names
// and paths in it stay valid for the whole run and may be kept. Its length is taken from the
// array, so a new row needs no count updated. A caller that goes through the rows must test the
// pointer before calling it: the form rows leave it null, because a form works on what its own
// list has left in the buffers.
std::span<const Procedure> catalogue() { return procedures; }

}  // namespace cuvela
