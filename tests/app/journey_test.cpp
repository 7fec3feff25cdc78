/*
 * Plays one long story through the running program's windows and menus, from starter data to a
 * deleted patient, and checks after the steps what the database, the settings, the printed pages
 * and the exported files hold. The steps share one database, one program and the windows left
 * open, so each relies on what earlier ones stored and on where they ended. Pérez is added by hand
 * under coverage 27, and a second patient is imported under 52. He is moved to another centre and
 * the first centre then changes its code, so centre_ tells under which code his records are looked
 * up.
 */
#include "app/main_program.h"
#include "app/starter_data.h"
#include "runtime/qt/desktop.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "support/fixture.h"
#include "support/gui.h"
#include "support/pdf.h"
#include "support/registry_sample.h"

namespace cuvela::test {
namespace {

// The title to which the patient steps return. Several of them begin with this list already open
// instead of opening it from the menu.
constexpr const char* patientList = "ALTAS / BAJAS Y MODIFICACIONES DE PACIENTES";

/// A centre's first days, from an empty data folder, through the windows and menus of the running program. Each step
/// checks what it stored; a failed step leaves the next ones to show what else went wrong.
class Journey : public Fixture {
 protected:
  /// The one record of the patient added by hand, in the centre where the patient is now.
  std::string ofPerez(const DataFile& file, const PatientLink& link, const std::string& columns) const {
    // The key columns are named through the link because files name them differently, as with
    // CodigoCentro and CodCentro. The selected columns come back as one text joined by bars, such
    // as "3|2|Riñones pequeños". centre_ must be set to the centre in question before the call.
    return stored(concat("SELECT ", columns, " FROM ", file.label(), " WHERE ", link.coverage.name(), " = 27 AND ",
                         link.affiliate.name(), " = 15000000000200 AND ", link.centre.name(), " = ", centre_));
  }

  // The program is destroyed on the GUI thread, where it was made. This body runs before the
  // fixture's own destructor, so what the fixture provides is still there, and reset() does
  // nothing if the program was not made.
  ~Journey() override {
    onGui([this] { program_.reset(); });
  }

  void startFromAnEmptyFolder() {
    user.open(addStarterData);
    GLO.Cuenta = 0;
    // Kept in a member and not made as a temporary, because the later steps go on using its menus.
    // Starter data and the zeroed centre come before it, so that start() meets a first run and
    // asks for a centre.
    onGui([this] { program_ = std::make_unique<MainProgram>(desktop()); });
    user.open([this] { program_->start(); });
  }

  /// The centre's form, as the first run and the list's button open it.
  User& fillInCentre(int code, const std::string& name) {
    // Stops before Aceptar, since what appears afterwards depends on where the form was opened
    // from; the returned user lets the caller go on in the same chain. The installation key is
    // derived from the code so that the centres differ: 9999 % 100 + 1 gives 100, and 20 gives 21.
    return user.expectMessage("SI NO POSEE CÓDIGO DE CENTRO INGRESE 9999")
        .type("Código:", concat(code))
        .type("Nombre:", name)
        .choose("Asociación a la que pertenece", "Sin especificar")
        .choose("Depende de :", "Sin especificar")
        .type("Clave Instalación equipamiento informático (PAMI):", concat(code % 100 + 1));
  }

  void setUpTheFirstCentre() {
    // An empty title here means that no window is left over the program's main one.
    fillInCentre(9999, "CENTRO PROVISORIO").press("Aceptar").expectWindow("");
    EXPECT_EQ(GLO.Cuenta, 9999);
    EXPECT_EQ(stored("SELECT CodigoCentro, NOMBREEST FROM Centros"), "9999|CENTRO PROVISORIO");
  }

  void addASecondCentre() {
    user.menu("Archivos/Centros de Diálisis").press("Agregar Nuevo Centro");
    fillInCentre(20, "CENTRO VECINO").press("Aceptar").expectWindow("Centros de Diálisis Administrados");
    user.press("Salir").expectWindow("");
    EXPECT_THAT(sql("SELECT CodigoCentro FROM Centros ORDER BY 1"), ElementsAre("20", "9999"));
    // Adding a centre must not make it the current one; the steps that follow store their records
    // under 9999.
    EXPECT_EQ(GLO.Cuenta, 9999);
  }

  void addTheCoverage() {
    user.menu("Tablas/Coberturas").press("Agregar").type("Código:", "52").type("Nombre:", "APROSS");
    user.type("Cantidad de dígitos:", "8").press("Aceptar").press("Salir").expectWindow("");
    // Coverage 27 was not entered here: it comes with the starter data. Its 14 digits are the
    // length of the affiliate number 15000000000200 that is typed for Pérez.
    EXPECT_THAT(sql("SELECT CODIGO, NOMBRE, DigitosAfiliado FROM Mutuales ORDER BY 1"),
                ElementsAre("27|PAMI|14", "52|APROSS|8"));
  }

  void addATariff() {
    user.menu("Facturación/Módulos").press("Agregar");
    user.type("Cobertura", "52").press("HD").type("Cod.Nomenclador Mutual (Base):", "4010101");
    // Amounts are typed with a decimal comma and stored with a point, so 1500,50 is read back as
    // 1500.50.
    user.type("Modulo:", "HD").type("Valor Módulo Base:", "1500,50").press("Aceptar");
    EXPECT_THAT(user.column(1), ElementsAre("HD"));
    user.press("Salir").expectWindow("");
    EXPECT_EQ(stored("SELECT Cobertura, TIPODIALISIS, TipoPac, MODULO, CODIGO, IMPORTE FROM Modulos"),
              "52|2|1|HD|4010101|1500.50");
  }

  void addABiochemist() {
    // Code 10001 is used again as the biochemist of the laboratory form and as the professional
    // responsible for the transit order.
    user.menu("Tablas/Profesionales").press("Agregar").type("Código:", "10001").type("Nombre:", "BIOQ. TOMÁS LÓPEZ");
    user.type("Matrícula:", "4455").press("Aceptar").press("Salir").expectWindow("");
    EXPECT_EQ(stored("SELECT CodigoInterno, Nombre FROM Profesionales"), "10001|BIOQ. TOMÁS LÓPEZ");
  }

  void addAPatient() {
    user.menu("Archivos/Pacientes").press("Agregar");
    user.type("Cobertura:", "27").type("Nro Afiliado:", "15000000000200").press("SI");
    user.type("Nombre:", "PEREZ JUAN");
    user.type("Direccion:", "SAN MARTIN 100").press("Masculino").type("Fecha Nacimiento:", "02/03/1950");
    user.choose("Tipo Doc.:", "DNI").choose("Estado Civil:", "Casado");
    // The leading blanks are part of the captions. These two choices are stored as Tipo 1 and
    // TipoDialisis 2.
    user.press(" 1. Crónico Ambulatorio/Internado").press("  2. Hemodiálisis");
    user.press("Marca Todas la comorbilidades: NO").press("Marca Todos NO").press("Marca Todos NEGATIVO");
    user.type("Fecha del Análisis:", "01/06/2024").type("Fecha Declaración Jurada::", "01/06/2024");
    user.type("CUIT:", "20123456786").type("Registro Nacional a Diálisis:", "1");
    user.type("Pra. Diálisis en este Centro:", "01/02/2024").type("Pra. Diálisis en esta Obra Social:", "01/02/2024");
    user.choose(PAC.InscriptoTrasplante, "No").choose(PAC.MotivoNoIncucai, "OTRO MOTIVO");
    // The detail typed here returns in print: the CPD form must show it as "Motivos (No
    // Inscripto): EDAD".
    user.type("Detalle del motivo:", "EDAD").choose(PAC.RecibeAntiHipertensivos, "No");
    // Opens a window of its own, which must be closed before the form can go on; the choice made
    // there is the final 3 in the stored row.
    user.press("C A P A C I D A D")
        .press("Solo capaz de realizar actividad física bajo cuidado personal")
        .press("Cerrar");
    user.choose(PAC.MutualSolicitoHC, "No").choose(PAC.EcografiaRenal, "No").choose(PAC.AtencionRenalPrevia, "No");
    user.press("Aceptar").expectWindow(patientList);
    EXPECT_THAT(user.highlighted(), Contains("PEREZ JUAN"));
    EXPECT_EQ(stored("SELECT CodigoMutual, NroAfiliado, CodigoCentro, Estado, Tipo, TipoDialisis, CapacidadMayores "
                     "FROM Pacientes"),
              "27|15000000000200|9999|1|1|2|3");
    // No step fills in these two files: accepting the patient's form must add the records by
    // itself.
    EXPECT_EQ(stored("SELECT NOMBRE FROM DRI"), "PEREZ JUAN");
    EXPECT_EQ(stored("SELECT NOMBRE, CodigoCentro FROM CPDMov"), "PEREZ JUAN|9999");
  }

  void importAnotherPatient() {
    const std::filesystem::path file = folder / "registro.txt";
    // ASSERT leaves only this step; the steps after it still run and report their own failures.
    ASSERT_TRUE(writeFile(file, sampleRegistryExport()));
    // Continues in the patient list that addAPatient left open. The file button is found by the
    // field it stands beside.
    user.press("Importar DRI Sintra").type("Cobertura:", "52").pressBeside("Path Archivo Sintra:").chooseFile(file);
    user.type("CUIT del Paciente:", sampleCuit).press("Continuar ...").expectMessage(" Ha sido registrado con éxito..");
    user.expectWindow(patientList);
    EXPECT_THAT(user.column(1), Contains("DE LA MUÑECA FICTICIA MARÍA"));
    // The file does not decide the centre: the imported patient has to land in the current one,
    // 9999.
    EXPECT_EQ(stored("SELECT CodigoCentro, CUIL FROM Pacientes WHERE NroAfiliado = 15000000000100"),
              concat("9999|", sampleCuit));
  }

  void fillTheClinicalRecords() {
    // The highlighted row decides whose records the following forms edit. Each form must return to
    // "VARIOS" before the next button can be pressed.
    user.highlight("PEREZ JUAN")
        .press(
            "Historia Clínica / Ecografía Renal / Laboratorio / Relevamiento / Informe "
            "Psicológico / Informe Ambiental");
    user.press("Historia Clínica").type("Nro HC:", "HC-1").type(HCL.Informe[0], "Ingresa en hemodiálisis.");
    user.press("Aceptar").expectWindow("VARIOS");
    user.press("Ecografía Renal").type("Informe Nro:", "3").choose(ECO.TamanioRenal, "Reducido");
    user.type(ECO.Informe, "Riñones pequeños").press("Aceptar").expectWindow("VARIOS");
    user.press("Laboratorio")
        .type("Bioquímico:", "10001")
        .type(PAC1.NroInforme, "1")
        .type(PAC1.Hematocrito, "33")
        .type(PAC1.Kalemia, "4,5");
    // The starter ranges have no limits, so each result is noted as out of range and saved all the same.
    user.press("Aceptar").expectMessage("RECUERDE").expectMessage("Hematocrito del Paciente está fuera de rango");
    user.expectMessage("Kalemia del Paciente está fuera de rango").expectWindow("VARIOS");
    user.press("Relevamiento Condiciones Generales").choose("Capacitación Laboral:", "Profesional");
    user.choose(PAC2.SituacionLaboral, " Solo Trabaja Tiempo Parcial").choose(PAC2.OcupacionEfectiva, "Sin Trabajo");
    user.press("No consigue trabajo").choose(PAC2.NivelEstudios, "Primarios");
    user.choose(PAC2.EstudiosCompletos, "Incompletos").choose(PAC2.Vivienda, " Precaria");
    user.type(PAC2.Habitaciones, "3").type(PAC2.Ocupantes, "4").press("Aceptar").expectWindow("VARIOS");
    user.press("Informe Psicológico").type(INF.FechaInforme, "10/06/2024").type(INF.Informe, "Buena adaptación.");
    user.press("Aceptar").expectWindow("VARIOS");
    user.press("Informe Ambiental").type(AMB.FechaInforme, "11/06/2024").type(AMB.Informe, "Vivienda precaria.");
    user.press("Aceptar").expectWindow("VARIOS");
    user.press("Salir").expectWindow(patientList);

    // Read back only after every form was saved, and by his full key, so a record stored under
    // another patient or centre is not found. Choices are stored as numbers: "Reducido" and "
    // Precaria" are each 2. Results get two decimals, so 33 becomes 33.00.
    EXPECT_EQ(ofPerez(HClinicas, HCL.patient, "NroHC, Informe"), "HC-1|Ingresa en hemodiálisis.");
    EXPECT_EQ(ofPerez(Ecografia, ECO.patient, "NroInforme, TamanioRenal, Informe"), "3|2|Riñones pequeños");
    EXPECT_EQ(ofPerez(PacLab, PAC1.patient, "NroInforme, Hematocrito, Kalemia"), "1|33.00|4.50");
    EXPECT_EQ(ofPerez(PacRelevamientos, PAC2.patient, "Vivienda, Habitaciones, Ocupantes"), "2|3|4");
    EXPECT_EQ(ofPerez(InfSico, INF.patient, "Informe"), "Buena adaptación.");
    EXPECT_EQ(ofPerez(InfAmb, AMB.patient, "Informe"), "Vivienda precaria.");
  }

  void fillTheSpecialBilling() {
    // This title shows that the form opened to add a record, as he has none yet. The row stored
    // here is looked for again after the transfer, when it must have stayed behind, and after the
    // change of code.
    user.highlight("PEREZ JUAN").press("Módulo Especial de Facturación").expectWindow("Agregando Registro");
    user.press(" Movil Simple").type(PAC3.KMS, "12,5").press("Aceptar").expectWindow(patientList);
    EXPECT_EQ(ofPerez(PacModul, PAC3.patient, "TipoTraslado, KMS"), "1|12.50");
  }

  /// First as PAMI issued it, then as the patient's.
  void recordAServiceOrder() {
    // The order has to be entered as PAMI's first, because the patient's form below takes its
    // content from there. The step begins by leaving the patient list, which the previous one left
    // open.
    user.press("Salir").menu("Archivos/Órdenes de Prestación Pami").press("Actualizar Ops");
    user.type(PAM9.NroOP, "123456789012").type(PAM9.NroAfiliado, "15000000000200");
    user.type(PAM9.FechaAutorizacion, "03/06/2024").type(PAM9.Practica1, "960194").type(PAM9.Practica2, "270210");
    user.press("Aceptar").press("Salir").expectWindow("");
    EXPECT_EQ(stored("SELECT CodigoCentro, CAST(Practica1 AS INT), CAST(Practica2 AS INT) FROM PAMIOPS"),
              "9999|960194|270210");

    user.menu("Archivos/Pacientes").highlight("PEREZ JUAN");
    user.press("ORDEN DE PRESTACIÓN DEL PACIENTE:  PAMI / PNC (Vinculación)").press("Agregar");
    user.type("Nro OP:", "123456789012");
    // Nobody ticked these: typing the number must have found PAMI's order and turned its two
    // practices into ticks.
    EXPECT_TRUE(user.ticked(PRA.ModuloHD) && user.ticked(PRA.AccesoFistula));
    // A reminder follows the save, and a click closes it.
    user.press("Aceptar").expectWindow("").click();
    user.expectWindow("OPs. PACIENTE");
    EXPECT_THAT(user.column(1), ElementsAre("123456789012"));
    user.press("Salir").expectWindow(patientList);
    // printf writes the number without decimals or an exponent, so that it compares with the
    // digits typed. The authorization date was typed only in PAMI's order, which shows that it was
    // carried over; it is stored as a day number.
    EXPECT_EQ(
        ofPerez(PractIndicadasOP, PRA.patient, "printf('%.0f', NROOP), FECHAAUTORIZACION, ModuloHD, AccesoFistula"),
        concat("123456789012|", Date{3, 6, 2024}.number(), "|1|1"));
  }

  // Each print uses the same file name, and the text is returned as a value for the caller to
  // check.
  PdfText print(const std::string& button) { return printFromPreview(user, folder / "formulario.pdf", button); }

  /// Each form of the print menu, with words that its own records put there.
  void printEveryForm() {
    user.highlight("PEREZ JUAN").press("Imprimir").expectWindow("Menú Impresiones");
    const std::string patient = "Apellido y Nombre: PEREZ JUAN";
    // The words come from earlier steps, so a failed step shows here again: HC-1 from the clinical
    // history, 33.00 and 4.50 from the laboratory, EDAD from the patient's form. The number of
    // pages must match exactly.
    const struct {
      const char* button;
      int pages;
      std::vector<std::string> words;
    } forms[] = {
        {"Registro de Ingreso a Diálisis (DRI)",
         3,
         {"Nro. de Cuenta: 9999", patient, "C.U.I.L.: 20-12345678-6", "Historia Clínica nro.: HC-1",
          "Hematocrito: 33.00 %", "Fecha del Estudio: 01/06/2024"}},
        {"Informe Situación Socio-Laboral(ISSL)",
         1,
         {"Paciente PEREZ JUAN", "X Primario", "Material Precaria Pension u Hotel", "3 Nro. de habitaciones",
          "4 Cantidad de ocupantes"}},
        {"Continuidad de Práctica Dialítica (CPD)",
         1,
         {"Periodo: 06/2024", patient, "Nro. de Cuenta: 9999", "Motivos (No Inscripto): EDAD"}},
        {"Historia Clínica", 1, {patient, "Historia Clínica nro.: HC-1", "Ingresa en hemodiálisis."}},
        {"Laboratorio", 1, {"Protocolo de Laboratorio N°: 1", patient, "BIOQ. TOMÁS LÓPEZ", "Kalemia / K + : 4.50"}},
        {"Informe Ecografía Renal", 1, {"Informe de Ecografía Renal Nro: 3", patient, "Riñones pequeños"}},
        {"Informe Psicológico", 1, {patient, "Fecha del Informe: 10/06/2024", "Buena adaptación."}},
        {"Informe Ambiental", 1, {patient, "Fecha del Informe: 11/06/2024", "Vivienda precaria."}},
    };
    for (const auto& form : forms) {
      SCOPED_TRACE(form.button);
      const PdfText text = print(form.button);
      // The menu has to be back before the next form's button can be pressed.
      user.expectWindow("Menú Impresiones");
      ASSERT_EQ(text.pageCount(), form.pages);
      for (const std::string& words : form.words) EXPECT_THAT(text.all(), HasSubstr(words));
      // The text found outside the margins is compared with nothing, so a failure names the words
      // that stick out.
      for (int page = 0; page < text.pageCount(); ++page) EXPECT_EQ(text.outsideMargins(page), "");
    }
    user.press("Salir").expectWindow(patientList);
  }

  void issueATransitOrder() {
    user.press("Salir").menu("Archivos/Órdenes de Tránsito").press("Agregar");
    // The number opens the patient list, on the patient.
    user.type("Fecha:", "14/06/2024").type("Afiliado:", "15000000000200").doubleClick("PEREZ JUAN");
    user.type("Código Centro:", "20").type("Nombre:", "CENTRO VECINO").type("Periodo:", "06/2024");
    user.type("Desde Fecha:", "17/06/2024").type("Hasta Fecha:", "28/06/2024");
    user.type("Cantidad de Sesiones autorizadas:", "5").type("Valor Unitario (Sesión) :", "1500,50");
    user.type("Valor Traslado(Sesión)", "100").type("Profesional Responsable:", "10001");
    // The total is worked out by the form: 5 sessions at 1500.50 plus 100 for transport make 5 ×
    // 1600.50 = 8002.50. The screen shows it with a comma for thousands, although a comma typed
    // into a field is the decimal sign.
    EXPECT_EQ(user.text("Total:"), "8,002.50");
    user.press("Aceptar").expectWindow("Actualizacion  Estado Pacientes");
    EXPECT_THAT(user.rows(),
                ElementsAre(ElementsAre("14/06/2024", "06/2024", "15000000000200", "PEREZ JUAN", "CENTRO VECINO")));
    // The order belongs to the centre that sends him, 9999, and names 20 only as the place of
    // transit, so ofPerez still finds it under his present centre.
    EXPECT_EQ(ofPerez(OPTMov, OPT.patient, "NroMov, CentroOrigen, CodCentroTransito, Sesiones, Total"),
              "1|9999|20|5|8002.50");

    const PdfText order = print("Imprimir");
    ASSERT_EQ(order.pageCount(), 1);
    for (const char* words : {"Orden de Prestación en Tránsito", "CENTRO PROVISORIO", "CENTRO VECINO", "PEREZ JUAN",
                              "$8,002.50", "BIOQ. TOMÁS LÓPEZ"}) {
      EXPECT_TRUE(order.has(0, words)) << words;
    }
    EXPECT_TRUE(order.insideMargins(0));
    user.press("Salir").expectWindow("");
  }

  /// The environmental report in its older layout, for the patient chosen from the list.
  void printTheOldEnvironmentalReport() {
    user.menu("Informes/Informe Ambiental (formato anterior)").highlight("PEREZ JUAN");
    // Choosing the patient is what prints here; the list then closes and leaves no window open.
    const PdfText report = print("Seleccionar");
    user.expectWindow("");
    ASSERT_EQ(report.pageCount(), 1);
    for (const char* words : {"Apellido y Nombre: PEREZ JUAN", "Fecha del Informe: 11/06/2024", "Vivienda precaria."}) {
      EXPECT_TRUE(report.has(0, words)) << words;
    }
    EXPECT_TRUE(report.insideMargins(0));
  }

  void enterValidationCodes() {
    user.menu("Archivos/Pacientes").highlight("DE LA MUÑECA FICTICIA MARÍA");
    user.press("SVI - CÓDIGOS VALIDACIÓN PTES. APROSS / APROSS COSSPRA").expectWindow("VALIDACIONES TRADITUM");
    user.type("Periodo a Validar:", "06/2024").press("Continuar").expectWindow("Update Records...");
    user.type("Nro Validación - SVI - Diálisis - 1:", "12345678").type("Fecha Prestación 1:", "03/06/2024");
    user.press("Aceptar").expectWindow(patientList);
    // The two bars in a row are an empty Letra. The period is typed as a month and stored as its
    // first day: 06/2024 becomes the number of 1 June 2024.
    EXPECT_EQ(stored("SELECT CodigoMutual, Letra, CodCentro, Periodo, ValidacionDialisis1 FROM SVITRADITUM"),
              concat("52||9999|", Date{1, 6, 2024}.number(), "|12345678"));
  }

  void transferThePatient() {
    user.highlight("PEREZ JUAN").press("Egresos Reingresos").expectWindow("ALTAS Y BAJAS");
    user.type("Motivo de la baja:", "14").type("Fecha última Diálisis (COMO PACIENTE AMBULATORIO):", "14/06/2024");
    // The messages are expected in this order, and the answers given carry the discharge through
    // to the new centre. A question added or moved in the program has to be matched here.
    user.type("Código Nuevo Centro:", "20").press("Aceptar").expectMessage("evitar DEBITOS");
    user.expectMessage("difieren", Answer::Yes).expectMessage("SON CORRECTOS", Answer::Yes);
    user.expectMessage("CENTRO CODIGO: 20-CENTRO VECINO|PERTENECIENTE", Answer::Yes)
        .expectMessage("REVISE los registros");
    user.expectMessage("NO FACTURARÁ", Answer::Yes).expectWindow(patientList);
    // The list shows the centre's active patients, so he is gone from it although his record is
    // kept.
    EXPECT_THAT(user.column(1), ElementsAre("DE LA MUÑECA FICTICIA MARÍA"));
    user.press("Salir").expectWindow("");

    // A transfer leaves two records of the same person: the new one in 20 with Estado 1, and the
    // old one in 9999 with Estado 2.
    EXPECT_THAT(sql("SELECT CodigoCentro, Estado FROM Pacientes WHERE NroAfiliado = 15000000000200 ORDER BY 1"),
                ElementsAre("20|1", "9999|2"));
    EXPECT_EQ(stored("SELECT MotivoEgreso, NombreNuevoCentro FROM Egresos"), "14|20 - CENTRO VECINO");
    // The clinical records go along; the special billing and the service orders stay.
    centre_ = 20;
    EXPECT_EQ(ofPerez(HClinicas, HCL.patient, "NroHC"), "HC-1");
    EXPECT_EQ(ofPerez(PacLab, PAC1.patient, "NroInforme"), "1");
    // Counts cannot be negative, so a sum of 0 means that neither file has a record in the new
    // centre.
    EXPECT_EQ(count(PacModul, "CodCentro = 20") + count(PractIndicadasOP, "CodigoCentro = 20"), 0);
  }

  /// The provisional code becomes the definitive one; the program goes on in the same centre.
  void changeTheCentresCode() {
    user.menu("Archivos/Centros de Diálisis").highlight("9999").press("Cambiar datos del Centro Seleccionado");
    user.type("Código:", "31");
    user.press("Aceptar").expectMessage("Se ha MODIFICADO el código de Centro", Answer::Yes);
    user.expectWindow("Centros de Diálisis Administrados").press("Salir").expectWindow("");
    // The changed centre is the current one, so the code has to change in memory and in the
    // settings as well; otherwise the program would go on under a centre that no longer exists.
    EXPECT_EQ(GLO.Cuenta, 31);
    EXPECT_EQ(settings().get("Sistema", "Centro"), "31");
    EXPECT_THAT(sql("SELECT CodigoCentro FROM Centros ORDER BY 1"), ElementsAre("20", "31"));
    // Both records left in 9999 follow to 31, his old one included; his record in centre 20 must
    // not be touched.
    EXPECT_THAT(sql("SELECT NOMBRE, CodigoCentro FROM Pacientes ORDER BY 2, 1"),
                ElementsAre("PEREZ JUAN|20", "DE LA MUÑECA FICTICIA MARÍA|31", "PEREZ JUAN|31"));
    // From here on his records are looked up in the centre that he left, now under its new code.
    centre_ = 31;
    EXPECT_EQ(ofPerez(PacModul, PAC3.patient, "KMS"), "12.50");
    user.menu("Archivos/Órdenes de Tránsito");
    EXPECT_THAT(user.column(3), ElementsAre("PEREZ JUAN")) << "the centre's orders stay its own";
    user.press("Salir");
    EXPECT_EQ(stored("SELECT count(*) FROM CPDMov WHERE CodigoCentro = 9999"), "0");
    // Those in no relation keep the old code.
    EXPECT_EQ(stored("SELECT CodigoCentro FROM PractIndicadasOP"), "9999");
    // Entered while the centre was 9999 and still carrying that code: the change must leave these
    // rows alone, and the last step checks them again.
    EXPECT_EQ(stored("SELECT CodigoCentro FROM PAMIOPS"), "9999");
    EXPECT_EQ(stored("SELECT CodCentro FROM SVITRADITUM"), "9999");
  }

  void exportForTheAssociation() {
    user.menu("Facturación/Exportación para la Asociación").expectWindow("  Exportación de Archivos");
    user.choose("Medio de Exportación:", "Archivo").press("Generar archivo de Exportación");
    user.expectMessage("SE HA GENERADO UN ARCHIVO |DE EXPORTACION").press("Salir").expectWindow("");
    // The centre's new code, 31, ends both this name and that of the export folder below.
    EXPECT_TRUE(std::filesystem::exists(folder / "Mails" / "2731.RAR"));
    // The centre's PAMI patients, and their surveys, under the centre's new code.
    const std::filesystem::path exported = folder / "Exp31";
    // The exported files are SQLite databases despite their ending, so they can be queried like
    // the main one. One row is right: she belongs to coverage 52, and his record in centre 20 is
    // not this centre's.
    EXPECT_THAT(rowsOf(exported / "TEMPAC.TPS", "SELECT NOMBRE, CodigoCentro FROM TEMPacientes"),
                ElementsAre("PEREZ JUAN|31"));
    EXPECT_THAT(rowsOf(exported / "TEMPRL.TPS", "SELECT NroAfiliado, CodCentro, Ocupantes FROM TEMPReleva"),
                ElementsAre("15000000000200|31|4"));
  }

  /// She leaves peritoneal dialysis for haemodialysis, and the exit form says so.
  void changeTheSecondPatientsModality() {
    user.menu("Archivos/Pacientes").highlight("DE LA MUÑECA FICTICIA MARÍA").press("Egresos Reingresos");
    user.expectWindow("ALTAS Y BAJAS").type("Motivo de la baja:", "10").press("Aceptar");
    // Answering No to both modalities makes it a change from one to the other, which the printed
    // form and the stored TipoCambio of 3 must show.
    user.expectMessage("ambas modalidades", Answer::No)
        .expectMessage("SON CORRECTOS", Answer::Yes)
        .expectMessage("NO FACTURARÁ", Answer::Yes);
    // A reminder follows the save, and a click closes it; she is now among the discharged.
    user.expectMessage("POR RAZONES TÉCNICAS").expectWindow("").click();
    user.expectWindow(patientList).press(" De Baja").highlight("DE LA MUÑECA FICTICIA MARÍA");
    // For a patient already discharged the same button opens the list of movements instead of the
    // exit form.
    user.press("Egresos Reingresos").expectWindow("Movimientos de Altas y Bajas");
    const PdfText exit = print("Imprimir DEM");
    ASSERT_EQ(exit.pageCount(), 1);
    // The exit date was not typed in this step, so the form has to supply it. The code 31 shows
    // that the print uses the centre's new code.
    for (const char* words : {"Nro. de Cuenta: 31", "Apellido y Nombre: DE LA MUÑECA FICTICIA MARÍA",
                              "Fecha del Egreso/Cambio: 15/06/2024 Causa del Egreso o Cambio: 3-2",
                              "X NUEVA MODALIDAD TERAPÉUTICA Fecha: 15/06/2024", "X Hemo, Bicarbonato"}) {
      EXPECT_TRUE(exit.has(0, words)) << words;
    }
    EXPECT_TRUE(exit.insideMargins(0));
    user.press("Salir").expectWindow(patientList).press("Salir").expectWindow("");
    // The filter is needed because Egresos also holds his exit, with reason 14.
    EXPECT_EQ(stored("SELECT MotivoEgreso, TipoCambio FROM Egresos WHERE CodigoMutual = 52"), "10|3");
  }

  /// The imported patient goes with every record of her own; her validation codes were never under her key.
  void deleteAPatient() {
    user.menu("Archivos/Pacientes").press(" De Baja").highlight("DE LA MUÑECA FICTICIA MARÍA").press("Borrar");
    user.expectMessage("Realmente desea eliminar el Registro", Answer::Yes).expectWindow(patientList);
    EXPECT_THAT(user.column(1), ElementsAre("PEREZ JUAN")) << "the record he left behind";
    user.press("Salir").expectWindow("");
    // His records are not counted, as they are under coverage 27: the deletion is checked by her
    // coverage alone.
    EXPECT_EQ(count(Pacientes, "CodigoMutual = 52"), 0);
    EXPECT_EQ(count(PacLab, "CodigoMutual = 52") + count(PacRelevamientos, "CodigoMutual = 52"), 0);
    EXPECT_EQ(count(SVITRADITUM), 1);
  }

  void expectEveryChildWithItsParent() {
    EXPECT_THAT(orphans(), IsEmpty());
    // These three files still name centre 9999, which no longer exists, so they are listed apart
    // from the check for orphans. The literal in front of each row tells which file it came from.
    EXPECT_THAT(sql("SELECT 'orders', CodigoCentro FROM PractIndicadasOP UNION ALL SELECT 'PAMI', CodigoCentro FROM "
                    "PAMIOPS UNION ALL SELECT 'codes', CodCentro FROM SVITRADITUM"),
                ElementsAre("orders|9999", "PAMI|9999", "codes|9999"));
  }

 private:
  // Made by the first step and used by the others; the destructor releases it on the GUI thread.
  std::unique_ptr<MainProgram> program_;
  // The centre in which ofPerez looks: 9999 at first, 20 after the transfer, then 31, the new code
  // of the centre he left.
  int centre_ = 9999;
};

// A single test, because no step prepares its own data. Moving one breaks others: the professional
// must exist before the laboratory form, the transit order before the transfer, and the transfer
// before the change of code, which is expected to find both of his records.
TEST_F(Journey, FromAnEmptyFolderToADeletedPatient) {
  startFromAnEmptyFolder();
  setUpTheFirstCentre();
  addASecondCentre();
  addTheCoverage();
  addATariff();
  addABiochemist();
  addAPatient();
  importAnotherPatient();
  fillTheClinicalRecords();
  fillTheSpecialBilling();
  recordAServiceOrder();
  printEveryForm();
  issueATransitOrder();
  printTheOldEnvironmentalReport();
  enterValidationCodes();
  transferThePatient();
  changeTheCentresCode();
  exportForTheAssociation();
  changeTheSecondPatientsModality();
  deleteAPatient();
  expectEveryChildWithItsParent();
}

}  // namespace
}  // namespace cuvela::test
