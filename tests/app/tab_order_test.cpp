/*
 * Opens a table of windows one by one and compares the stops of the Tab key with a written list of
 * control labels. The fixture first stores a patient and a company and reads that patient, so that
 * windows have records to work on. Each case then goes through the same steps: open the procedure
 * with its request, answer a question if it asks one, compare the stops and leave. All the cases
 * share one fixture and one user, so a window left open would stand in the way of the next.
 */
#include "dorvane/clinical.h"
#include "dorvane/reference.h"
#include "shared/patient_key.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

using testing::ElementsAreArray;

/// The windows whose order of entry is not the order of their rows on the screen: clerks key by it.
class TabOrder : public Fixture {
 protected:
  TabOrder() {
    givenPatient({{PAC.NOMBRE, "PRUEBA ANA"}});
    given(Empresas, {{EMP.CODIGO, 1}, {EMP.EMPRESA, "DIALISIS SA"}});
    // Reads the patient into the file's shared record buffer. FORMCPD, for one, is opened for a
    // change without being handed a patient key, unlike the procedures wrapped by records below.
    user.open([] { (void)Pacientes.get(belongsTo(PAC.patient, aPatient)); });
  }
};

TEST_F(TabOrder, FollowsEachWindowsOwnOrderFromItsFirstControl) {
  // One window to open and the stops expected in it. The window text only labels a failure, since
  // the procedure is what gets opened.
  struct Case {
    const char* window;
    Request request;
    Handler procedure;
    // Labels in the order that Tab reaches them, the first control first. A label may repeat where
    // several controls share a text: categories ends with two separate stops called Buscar, and
    // both must be listed.
    std::vector<std::string> stops;
    /// Answered Yes before the window takes keys.
    std::string question = {};
  };
  constexpr Request insert = Request::Insert;
  // Wraps a procedure that takes a patient key as a Handler, which is called without arguments.
  // The lambda keeps only the function pointer and passes aPatient when the window is opened.
  const auto records = [](void (*list)(const PatientKey&)) -> Handler { return [list] { list(aPatient); }; };
  // Similar windows can differ, so a list should not be copied from one to another. The
  // psychological report goes from Fecha Informe: to Calendario and then Informe, while the
  // environmental report reaches Calendario only after Cancelar.
  const Case cases[] = {
      {"categories",
       insert,
       UPDATECATEGORIA,
       {"Cobertura:", "Código Categoría:", "Descripcion:", "Localidad:", "Monto:", "Aceptar", "Cancelar", "Buscar",
        "Buscar"}},
      {"billing values",
       insert,
       UPMUTUALESHIST,
       {"Codigo Mutual:", "Nombre:", "Importe Capita:", "Sesión Crónico Internado:", "Valor Sesion Hemodiálisis:",
        "Importe DPCA:", "Importe DPA:", "Valor Km. Paciente Urbano (por sesión):", "Colocación de Cateter:",
        "Extracción de Cateter:", "Hemodiálisis Aguda:", "Hemodiafiltración:", "Valor del Km.:",
        "Importe Sesión Pac. Crónico Internado Covid 19:", "Importe Sesión Pac. Agudo Covid 19:",
        "Importes Vigentes Desde Fecha :", "Hasta Fecha:", "Aceptar", "Cancelar"}},
      {"tariffs",
       insert,
       UPDMODULOS,
       {"Cobertura", "Tipo Dialisis", "Tipo Paciente", "Si el importe pertenece a la sesión o es el total del módulo",
        "Modulo:", "Concepto:", ">=", "<=", "Cod.Nomenclador Mutual (Base):", "Valor Módulo Base:",
        "Codigo Módulo Distancia:", "Valor Distancia:", "Aceptar", "Cancelar", "Buscar"}},
      {"laboratory",
       Request::None,
       records(LABORATORIO),
       {"Bioquímico:",
        "Fecha del Informe:",
        "Informe Nro:",
        "Hematocrito:",
        "Sodio(Na):",
        "EPO:",
        "Colesterol:",
        "Creatinina:",
        "Albúmina:",
        "Kalemia:",
        "Clearence Medido:",
        "Clearence Cal.:",
        "Vol Urinario:",
        "Urea al inicio:",
        "Urea post-diálisis:",
        "Bicarbonato CO3H):",
        "Nro. de transfusiones en el mes:",
        "en el año:",
        "Peso:",
        "Talla:",
        "Aceptar",
        "Cancelar",
        "Referencias",
        "Buscar"}},
      {"survey",
       Request::None,
       records(RELEVAMIENTO),
       {"Fecha del Informe:",
        "Capacitación Laboral:",
        "Situación Laboral",
        "Tiempos de Trabajo",
        "Jubilado por edad",
        "Jubilado por enfermedad",
        "No consigue trabajo",
        "Por elección no desea trabajar",
        "Por incapacidad",
        "Por edad",
        "Nivel de Estudios",
        "Estudios Completos o incompletos",
        "Ingresos Netos del grupo familiar",
        "Vivienda de ocupacion permanente",
        "N°. de habitaciones de la vivienda:",
        "N°. de ocupantes:",
        "La vivienda posee baño interno",
        "La vivienda posee red de agua",
        "Aceptar",
        "Cancelar",
        "Calendario"}},
      {"psychological report",
       Request::None,
       records(INFORMEPSICOLOGICO),
       {"Fecha Informe:", "Calendario", "Informe", "Aceptar", "Cancelar", "Profesional Efector:", "Buscar"}},
      {"environmental report",
       Request::None,
       records(INFORMEAMBIENTAL),
       {"Profesional Efector:", "Fecha Informe:", "Informe", "Aceptar", "Cancelar", "Calendario", "Buscar"}},
      {"ultrasound",
       Request::None,
       records(BROWSEECORENAL),
       {"Fecha Informe:", "Informe Nro:", "Profesional Efector:", "Buscar", "Tamaño renal", "Ecogenicidad", "Informe",
        "Aceptar", "Cancelar"}},
      {"monthly record",
       Request::Change,
       FORMCPD,
       {"Periodo:", "Region Sanitaria:", "Ocupación:", "Movimientos del Mes",
        "Fecha Ing Centro:", "Fecha de Re-Ingreso:", "Fecha Egreso:", "Situacion del paciente", "Aceptar", "Cancelar"}},
      {"monthly records",
       Request::None,
       records(BROWSECPD),
       {"", "Periodo:", "Filtrar", "Ver Todos", "Agregar", "Imprimir", "Salir"}},
      {"companies", Request::Select, EMPRESAS, {"", "Empresa:", "Seleccionar", "Salir"}},
      {"acute patients",
       insert,
       UPPTESAGUDOS,
       {"Buscar",
        "El Paciente Factura",
        "Nro Afiliado:",
        "CUIT:",
        "Nombre:",
        "Sexo:",
        "Tipo Doc.:",
        "Nro Doc:",
        "Fecha Nac:",
        "Dirección:",
        "Fecha 1ra. Diálisis:",
        "Buscar",
        "Tipo Dialisis:",
        "Sesiones Prescriptas:",
        "Factura Traslados",
        "Kms.declarados (SOLO IDA):",
        "Comentarios:",
        "Aceptar",
        "Cancelar",
        "Facturar con IVA",
        "Paciente Pediátrico",
        "Factura Flebotomía Transcutanea con colocación de cateter para HD"},
       "LAS ÚNICAS COBERTURAS AUTORIZADAS"},
      {"export",
       Request::None,
       WINEXPORESPECIAL,
       {"Medio de Exportación:", "Generar archivo de Exportación", "Salir",
        "Path Outlook:", "Seleccionar el programa de correo", "Iniciar Outlook"}},
  };
  for (const Case& each : cases) {
    open(each.request, each.procedure);
    // The question comes up before the window takes keys, so it has to be answered before the
    // stops can be read. Of these cases only the acute patients have one.
    if (!each.question.empty()) user.expectMessage(each.question, Answer::Yes);
    // The whole list must match in number and order, so a control added to a window, removed or
    // relabelled fails here as well as one that moved. The window's name is printed because the
    // loop goes on to the next case after a mismatch.
    EXPECT_THAT(user.tabStops(), ElementsAreArray(each.stops)) << each.window;
    user.leave();
  }
}

}  // namespace
}  // namespace cuvela::test
