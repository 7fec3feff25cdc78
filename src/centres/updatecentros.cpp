/*
 * Edits the record of one dialysis centre in a form with an upper area and eight tabs, three of
 * which one function builds from a table of medical directors. The controls are bound to the CEN
 * buffer, so the hooks find there what the clerk has typed. opened() runs as the form opens,
 * checkCuit() as the tax number is accepted, checks() before a save and followNewCode() after it.
 * Those that compare codes rely on the form still knowing the code that the record came with.
 */
#include "centres/locality.h"
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "dorvane/reference.h"
#include "peltrix/tables.h"
#include "shared/cuit.h"
#include "shared/form.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

/// Billing through this conductor earns the supplement of the Malargüe zone.
constexpr int mendozaConductor = 2;

// Each table joins a file with its code field and the field that holds the name. The two with a
// fourth entry serve LookUp controls, the two without it serve tableList, which here refuses
// unlisted codes.
CodeTable companies() { return {Empresas, EMP.CODIGO, EMP.EMPRESA, EMPRESAS}; }
CodeTable managementUnits() { return {UGLFile, UGL.CODIGO, UGL.DESCRIPCION, UGLS}; }
CodeTable conductors() { return {Conductores, CON.CODIGO, CON.DESCRIPCION}; }
CodeTable dependencies() { return {Dependencias, DEP.CODIGO, DEP.DEPENDENCIA}; }

/// The fields of one of the three medical directors, and the prompts that its tab gives some of them.
struct Director {
  std::string tab;
  // The references point into the CEN buffer, so the table holds no values of its own and follows
  // whichever record is loaded. The rows below are filled by position: a member moved or inserted
  // shifts what comes after it, and swapping two neighbours of one type, such as surname and
  // names, would still compile.
  Text<50>& surname;
  Text<50>& names;
  Text<20>& nationalLicence;
  Text<20>& provincialLicence;
  Short& province;
  Text<50>& title;
  Text<100>& grantedBy;
  DateField& granted;

  std::string surnamePrompt = "Apellido:";
  std::string namesPrompt = "Nombre:";
  std::string grantedByPrompt = "Otorgada por:";
  std::string grantedPrompt = "Fecha:";
  std::string provincePrompt = "Provincia:";
  /// Leaving the province list without a choice hides the name, and clears the code only on the second director's tab.
  CancelledList provinceList = CancelledList::KeepsCodeHidesName;
};

// clang-format off
const Director directors[] = {
    {" Director Médico (1)", CEN.DirectorApellido, CEN.DirectorNombre, CEN.DirectorMatriculaNacional,
     CEN.DirectorMatriculaProvincial, CEN.DirectorProvincia, CEN.DirectorTitulo, CEN.DirectorEntidad,
     CEN.DirectorFecha, "Apellido: ", "Nombre/s:", "Otorgada Por:", "Fecha: "},
    {" Director Médico (2)", CEN.Director2Apellido, CEN.Director2Nombre, CEN.Director2MatriculaNacional,
     CEN.Director2MatriculaProvincial, CEN.Director2Provincia, CEN.Director2Titulo, CEN.Director2Entidad,
     CEN.Director2Fecha, "Apellido:", "Nombre:", "Otorgada por:", "Fecha:", "Provincia:", CancelledList::ClearsCode},
    {" Director Médico (3)", CEN.Director3Apellido, CEN.Director3Nombre, CEN.Director3MatriculaNacional,
     CEN.Director3MatriculaProvincial, CEN.Director3Provincia, CEN.Director3Titulo, CEN.Director3Entidad,
     CEN.Director3Fecha, "Apellido:", "Nombre:", "Otorgada por:", "Fecha:", "Codigo Provincia:"},
};
// clang-format on

Control directorTab(const Director& director) {
  // The field, the prompt and the rule for a cancelled list come from the director's row, so
  // nothing here tests which director is being built. A new difference between the tabs belongs in
  // Director.
  const LookUp province{
      director.provincePrompt, director.province, "n2b", tables::provinces(), {.cancelled = director.provinceList}};
  province.code.tip("Provincia de emision del titulo (en caso de que sea provincial)");
  return Tab{director.tab,
             Rows{
                 heading("Director Médico"),
                 Row{entry(director.surnamePrompt, director.surname, "s50"),
                     entry(director.namesPrompt, director.names, "s50")},
                 Row{entry("Especialidad:", director.title, "s50").tip("Titulo especialista habilitante:"),
                     entry(director.grantedByPrompt, director.grantedBy, "s100")
                         .width(50)
                         .tip("Entidad que otorga el titulo de matrícula habilitante")},
                 Row{entry(director.grantedPrompt, director.granted, "d6b")
                         .tip("Fecha en que se otorgó el titulo de matrícula habilitante:"),
                     entry("Nro. matrícula nacional:", director.nationalLicence, "s20")},
                 Row{entry("Nro. matrícula provincial:", director.provincialLicence, "s20"), province},
             }};
}

// Lives for one call of UPDATECENTROS. The hooks capture this, which holds because the object
// lasts until run() has returned.
class CentreForm {
 public:
  void run() {
    // Derived again at each opening, so a change of GLO.PathArchivos is followed the next time the
    // form runs.
    GLO.Auditor = GLO.PathArchivos / "Auditor.tps";
    // Only the cancel button clears the chosen centre; the hooks around a save leave GLO.Centro
    // alone.
    form_.cancelButton.onAccept([] { GLO.Centro = 0; });
    form_.run(
        Rows{upperArea(), Tabs{generalTab(), directorTab(directors[0]), directorTab(directors[1]),
                               directorTab(directors[2]), practicesTab(), waterTab(), germicidesTab(), reuseTab()}});
  }

 private:
  /// Read left to right and down, in the order that the Tab key follows.
  Control upperArea() {
    constexpr int wide = 36;
    // The order of these rows is also the keying order, so moving an entry changes both. The city
    // fills two fields, CodPostal and OrdenCodPostal, the second of which prime starts at 1. The
    // PAMI and PNC keys typed here are compared with each other in checks().
    return Rows{
        Row{entry("Código:", CEN.CodigoCentro, "n_5B").focusedFirst(),
            entry("Nombre:", CEN.NOMBREEST, "s60").width(wide).tip("Nombre del establecimiento")},
        Row{entry("Grupo Empresarial", CEN.NombreCentro, "s60").width(wide).tip("Nombre del Centro"),
            entry("Domicilio (Solo Calle):", CEN.Direccion, "s50").width(wide)},
        Row{Line{entry("Nro Puerta:", CEN.NroPuerta, "s5"), entry("Piso:", CEN.Piso, "n3b"),
                 entry("Depto:", CEN.Depto, "s3")},
            entry("Barrio", CEN.Barrio, "s100").width(wide).tip("Barrio del Centro")},
        Row{entry("Departamento:", CEN.PartidoDepartamento, "s50").width(wide).tip("Partido o Departamento"),
            LocalityLookUp{"Ciudad:", CEN.CodPostal, CEN.OrdenCodPostal, "n_4b"}},
        Row{entry("Telefono:", CEN.Telefonos, "s100").width(wide), entry("e Mail:", CEN.Email, "s100").width(wide)},
        tableList("Asociación a la que pertenece", CEN.Conductor, conductors(), Unlisted::Refused),
        // The long prompts of the keys get a column of their own, away from the short ones above.
        Rows{
            Line{entry("Clave Instalación equipamiento informático (PAMI):", CEN.ClavePAMI, "n_5b")
                     .tip("CLAVE DE iNSTALACIÓN mantenimiento informático PAMI"),
                 label("Dato requerido por el SII (Sistema Interactivo de Información) de Pami")},
            Line{entry("Clave Instalación equipamiento informático (PNC):", CEN.ClavePNC, "n_5B")
                     .tip("Clave Instalacion Mantenimiento Informatico PNC"),
                 entry("Nombre Usuario Pami:", CEN.UsuarioPAMI, "s20")
                     .tip("Está conformado por las siglas UP + nro CUIT del prestador"),
                 label("Puede solicitarlo en Vorix")},
        },
    };
  }

  // company_ and malargue_ are members, not built here like their neighbours: the first needs
  // several settings before it is placed, and opened() has to reach the second later. Choosing
  // type 2, a centre that depends on a company, brings up the company's code and chooser.
  Control generalTab() {
    return Tab{
        "Datos Grales del Centro",
        Rows{
            tableList("Depende de :", CEN.Dependencia, dependencies(), Unlisted::Refused),
            Row{entry("Nro INCUCAI:", CEN.NroINCUCAI, "n_10B"),
                entry("Nro Cuit:", CEN.CUIT, cuitPicture).onAccept([this] { checkCuit(); })},
            Row{entry("Nro. de Insc. S.S.S.:", CEN.NroInscripcionSSS, "s15").tip("Nro. de Inscripción en la S.S.S."),
                entry(" Vto. SSS:", CEN.VtoInscripcionSSS, "d6b")
                    .tip("Fecha de Vencimiento del Nro. de Inscripción en la SSS")},
            Line{LookUp{"UGL:", CEN.UGL, "s7", managementUnits()},
                 options("", CEN.TipoCentro, {{"El Centro es Independiente", 1}, {"Depende de una Empresa", 2}}),
                 company_},
            Row{entry("Habilitación otorgada por:", CEN.HabilitacionOtorgadaPor, "s100")
                    .width(50)
                    .tip("Habilitación otorgada por"),
                entry("Nro. habilitación:", CEN.NroHabilitacion, "s20").tip("Nro de habilitación")},
            Row{entry("Fecha Habilitación:", CEN.FechaHabilitacion, "d6b").tip("Fecha de la habilitación del centro"),
                entry("Vto Habilitación:", CEN.VtoHabilitacion, "d6b")
                    .tip("Fecha Vencimiento habilitación Ministerio de Salud")},
            check(" El Centro percibe porcentaje adicional ( ZONA DESFAVORABLE)", CEN.ZonaDesfavorable)
                .tip("Se utiliza para saber si el Centro percibe adicional sobre el importe del módulo de PAMI"),
            malargue_,
        }};
  }

  static Control practicesTab() {
    // Passed as a condition, not as a value, so the two bath boxes follow the haemodialysis box.
    // It governs whether they can be used, not what they hold. It reads only CEN, which lets the
    // tab be built without a form object.
    const auto withHaemodialysis = [] { return CEN.PracticaHemodialisis == 1; };
    return Tab{
        "Prácticas y Equipamiento ",
        Rows{
            Group{"Tipo/s de Diálisis que el Centro realiza: ",
                  Rows{Line{check(" Hemo", CEN.PracticaHemodialisis),
                            check(" Baño de Bicarbonato", CEN.BanioBicarbonato).enabledWhen(withHaemodialysis),
                            check(" Baño de Acetato", CEN.BanioAcetato).enabledWhen(withHaemodialysis),
                            check("Hemodiafiltración", CEN.PracticaHemodiafiltracion)
                                .tip("Práctica: Hemodiafiltración S/N")},
                       Line{check(" DPCA", CEN.PracticaDPCA), check(" Transplantes", CEN.Trasplantes),
                            check(" Diálisis Adultos", CEN.DialisisAdultos),
                            check(" Diálisis Pediátrica", CEN.DialisisPediatrica)}}},
            section("Equipos del Centro"),
            Columns{
                Rows{entry("Nro de Puestos:", CEN.NroPuestos, "n_3b"),
                     entry("Nro. de puestos flotantes:", CEN.PuestosFlotantes, "n4b"),
                     entry("Nro. Puestos Aislados:", CEN.PuestosAislados, "n3b").tip("Nros. de Centros Aislados")},
                Rows{entry("Nro. de máquinas con preparación central del dializado:", CEN.MaquinasPreparacionCentral,
                           "n3b"),
                     entry("Nro de máquinas con proporcionadora individual solamente:", CEN.MaquinasProporcionadora,
                           "n3b"),
                     entry("Nro de máquinas con prop. ind. y ultrafiltración controlada:", CEN.MaquinasUltrafiltracion,
                           "n3b"),
                     entry("Nro de máquinas con prop. ind., ultraf. cont. y sodio variable:", CEN.MaquinasSodioVariable,
                           "n4b")}},
        }};
  }

  // The numbers beside the choices are what the record stores, so renumbering them would change
  // the meaning of saved centres. For the demineralizer 1 is yes and 2 is no: test for 1, since a
  // test for non-zero would take a no for a yes.
  static Control waterTab() {
    return Tab{
        "Tratamiento del Agua",
        Rows{
            heading("Tratamiento del agua"),
            Group{"Tratamiento del Agua",
                  options("", CEN.TratamientoAgua,
                          {{" Sin tratamiento", 1}, {" Pretratamiento solamente", 2}, {" Pretratamiento + ósmosis", 3}})
                      .vertical()},
            Group{"Desmineralizador", options("", CEN.Desmineralizador, {{" Si", 1}, {" No", 2}})},
        }};
  }

  static Control germicidesTab() {
    return Tab{"Germicidas", Rows{
                                 heading("G  E  R  M  I  C  I  D  A  S"),
                                 check(" Formaldheído", CEN.Formaldehido),
                                 check(" Acido Peracético", CEN.AcidoPeracetico),
                                 check(" Otros", CEN.OtrosGermicidas),
                                 entry("Otros:", CEN.DetalleGermicidas, "s255").width(80),
                             }};
  }

  static Control reuseTab() {
    // Taking a Field lets one lambda serve the three membranes, so they share the three-digit
    // picture and the tip.
    const auto percentage = [](std::string prompt, Field& field) {
      return entry(std::move(prompt), field, "n3b").tip("el valor se expresa en porcentaje");
    };
    return Tab{"Reuso / Membranas",
               Rows{
                   section("Reuso"),
                   options("", CEN.Reuso, {{"Máquina automática", 1}, {"Otros Procedimientos", 2}, {"No reuso", 3}}),
                   section("Membranas "),
                   percentage("Celulósica:", CEN.MembranaCelulosica),
                   percentage("Semisintética:", CEN.MembranaSemisintetica),
                   percentage("Sintética:", CEN.MembranaSintetica),
                   label("Valores expresados en porcentaje"),
               }};
  }

  void opened() {
    if (form_.inserting()) {
      // Posted, not shown on the spot, because the form is still opening at this point. A centre
      // saved under 9999 and given its definitive code later is then a changed record, so it
      // passes through the question in checks() and through followNewCode().
      form_.post([] {
        notice(
            "SI NO POSEE CÓDIGO DE CENTRO INGRESE 9999, hasta recibir el definitivo de parte de la Entidad "
            "correspondiente, muchas gracias");
      });
    }
    // Decided once: choosing another conductor meanwhile does not change it.
    malargue_.show(CEN.Conductor == mendozaConductor);
  }

  /// A rejected CUIT becomes "0", which passes the next time.
  void checkCuit() {
    // Blank and "0" both stand for no number and are accepted without a message, so the CUIT is
    // not compulsory.
    if (CEN.CUIT.blank() || clip(CEN.CUIT) == "0") return;
    const CuitFault fault = faultOfCuit(CEN.CUIT);
    if (fault == CuitFault::None) return;
    // A wrong length has its own text; every other fault is told as one of the check digit.
    notice(fault == CuitFault::Length ? "El Número de C.U.I.T. es Incorrecto."
                                      : "Error Digito Verificador.|El Numero de C.U.I.T. es Incorrecto.",
           {}, Sign::Information);
    // The field is overwritten before it is refused, so the clerk returns to an entry that already
    // holds "0" and can leave it as it is or type the number again. The rejected digits are lost.
    CEN.CUIT = "0";
    form_.refuse(CEN.CUIT);
    notice("CUIT INCORRECTO");
  }

  bool checks() {
    // The conditions run from left to right, so the question comes up only for an existing centre
    // whose code differs from the one it opened with. Opened as 120 and typed as 125, it is asked;
    // with 120 typed again, it is not. No is the preferred answer, and the changed code stays in
    // the field after it.
    if (!form_.inserting() && CEN.CodigoCentro != form_.original(CEN.CodigoCentro) &&
        !confirm("Se ha MODIFICADO el código de Centro...||Esto puede acarraer graves perjuicios para|el "
                 "sistema...||REALMENTE DESEA CONTINUAR ?",
                 "ATENCION !!", Answer::No, Sign::Information)) {
      return false;
    }
    // Two keys left empty are both zero, and equal.
    if (Value{CEN.ClavePAMI}.toDecimal() == CEN.ClavePNC) {
      // Keys of 4410 and 4410 are refused, and so are 0 and 0; 4410 and 0 pass.
      notice("Las Claves de mantenimiento informático PAMI y PNC no pueden ser iguales...");
      return false;
    }
    return true;
  }

  /// The main program goes on in the current centre under its new code.
  void followNewCode() const {
    // Runs after the save, when CEN holds the new code and the form still gives the old one. With
    // GLO.Cuenta at 120, a centre changed from 120 to 125 moves it to 125; if GLO.Cuenta is 300 it
    // stays there. A new centre has no earlier code to match and is left out.
    if (!form_.inserting() && form_.original(CEN.CodigoCentro) == Value{GLO.Cuenta}) GLO.Cuenta = CEN.CodigoCentro;
  }

  // Built by a lambda called at once, so that its parts can be set up and the member still be
  // const.
  const LookUp company_ = [] {
    LookUp company{"Empresa:", CEN.Empresa, "n2b", companies()};
    company.code.tip("Si el Tipo de Centro es Empresa debe determinar a que Empresa pertenece");
    // The name stays wherever a company is on record, whatever the type.
    const auto ofACompany = [] { return CEN.TipoCentro == 2; };
    // Code and chooser need the same condition, or one would stay without the other. Hiding them
    // leaves CEN.Empresa as it is.
    company.code.shownWhen(ofACompany);
    company.chooser.shownWhen(ofACompany);
    return company;
  }();
  // Kept as a member so that opened() can show or hide the very control that generalTab() lays
  // out.
  const Control malargue_ =
      check(
          " El Centro percibe porcentaje adicional (20% +) sobre la facturación de la cobertura OSEP - por hallarse "
          "en la zona: MALARGUE",
          CEN.AdicionalMalargue)
          .tip("Centros Mendoza en zona Desfavorable - Malargue");

  // Declared last, so it is built after the controls that its hooks use and destroyed before them.
  // A member that a hook needs should stay above it.
  Form form_{Centros,
             {.insertCaption = "Agregando Nuevo Centro",
              .changeCaption = "Modificando Datos del Centro",
              .files = {Ciudad, Conductores, Dependencias, Empresas, Provincias, UGLFile},
              .reopens = Reopens::WhereFirstOpened,
              .prime = [] { CEN.OrdenCodPostal = 1; },
              .onOpen = [this] { opened(); },
              .checks = [this] { return checks(); },
              .afterSave = [this] { followNewCode(); }}};
};

}  // namespace

void UPDATECENTROS() { CentreForm{}.run(); }

}  // namespace cuvela
