#include "app/menus.h"

#include "cuvela/cuvela.h"
#include "dorvane/patients.h"
#include "peltrix/peltrix.h"
#include "peltrix/tables.h"
#include "shared/dialog.h"
#include "shared/patient_key.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

MenuItem menu(std::string caption, std::vector<MenuItem> items) { return {std::move(caption), {}, std::move(items)}; }

const MenuItem line;

void chooseCurrentCentre() { (void)tables::centres().choose(GLO.Cuenta); }

/// A procedure that works on one patient, or on one centre's data, makes no sense before there is a centre.
Handler inCurrentCentre(Handler procedure) {
  return [procedure = std::move(procedure)] {
    const Read centre = Centros.exists(is(CEN.CodigoCentro, GLO.Cuenta));
    if (centre.found()) return procedure();
    if (centre.missing()) notice("Primero agregue un centro en Archivos / Centros de Diálisis.");
    tellIfFailed(centre, Centros);
  };
}

void printOldEnvironmentalReport() {
  Pacientes.clear();
  if (call(Request::Select, PACIENTES)) REPINFAMBIENTALOLD(keyOf(PAC.patient), true);
}

MenuItem tablesMenu() {
  return menu("&Tablas", {
                             {"&Coberturas", ABMMUTUALES},
                             {"P&rofesionales", [] { PROFESIONALES(); }},
                             {"Rangos de La&boratorio", ABMRANGOSLAB},
                             line,
                             menu("&Pacientes",
                                  {
                                      {"Tipos de &Documento", ABMTIPODOC},
                                      {"Estados &Civiles", ABMESTADOCIVIL},
                                      {"&Etiologías", ETIOLOGIAS},
                                      {"Capacitación &Laboral", ABMCAPACITACION},
                                  }),
                             menu("M&otivos",
                                  {
                                      {"De &Alta", MOTIVOSALTA},
                                      {"De &Egreso", MOTIVOSEGRESOS},
                                      {"De &Reingreso", MOTIVOSREINGRESO},
                                      {"De &No Inscripción en Lista de Espera", ABMMOTIVOSNOINCUCAI},
                                  }),
                             menu("&Lugares",
                                  {
                                      {"&Provincias", PROVINCIA},
                                      {"&Localidades", CIUDAD},
                                      {"&Departamentos de San Juan", SELECTDEPARTAMENTOS},
                                      {"&Ciudades del Registro Nacional", ABMCIUDADESSINTRA},
                                  }),
                             menu("C&entros",
                                  {
                                      {"&Responsables", inCurrentCentre(ABMPARAMETROS)},
                                      {"&Empresas", ABMEMPRESAS},
                                      {"&Conductores", ABMCONDUCTORES},
                                      {"&Dependencias", ABMDEPENDENCIAS},
                                  }),
                             menu("PA&MI",
                                  {
                                      {"&Sucursales", PAMISUCURSALES},
                                      {"&Motivos de Emisión", PAMIMOTEMISION},
                                      {"&Prácticas a Transmitir", PAMIPRACTICAS},
                                      {"&Unidades de Gestión Local", UGLS},
                                  }),
                             line,
                             {"Temas de &Ayuda", ABMAYUDA},
                         });
}

}  // namespace

std::vector<MenuItem> mainMenus(Handler quit) {
  return {
      menu("&Archivos",
           {
               {"&Pacientes", inCurrentCentre(PACIENTES)},
               {"Pacientes &Agudos", inCurrentCentre(PACIENTESAGUDOS)},
               {"Consultas &IOSFA", inCurrentCentre(CONSULTASIOSFA)},
               {"Órdenes de Prestación Pa&mi", inCurrentCentre(ABMPAMIOPS)},
               {"Órdenes de &Tránsito", inCurrentCentre(BROWSEOPT)},
               line,
               {"&Centros de Diálisis", CENTROS},
               {"&Elegir Centro Actual", chooseCurrentCentre},
               line,
               {"&Salir", std::move(quit)},
           }),
      menu("&Facturación",
           {
               {"&Módulos", [] { ABMMODULOS(); }},
               {"&Valores por Cobertura", MUTHISTORICOS},
               {"&Categorías de Afiliados", [] { CATEGORIAS(); }},
               line,
               {"&Periodo de la Primera Diálisis", WINPER1RADIAL},
               {"&Exportación para la Asociación", inCurrentCentre(WINEXPORESPECIAL)},
           }),
      tablesMenu(),
      menu("&Informes", {{"Informe &Ambiental (formato anterior)", inCurrentCentre(printOldEnvironmentalReport)}}),
      menu("A&yuda", {{"&Sesiones a Facturar", WINAYUDASESION}}),
  };
}

}  // namespace cuvela
