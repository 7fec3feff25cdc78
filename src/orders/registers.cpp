/*
 * Runs the list and the edit form of two registers that share the file `PacientesAgudos` and are
 * told apart by `PAG.OtroDatoB1`. The list filters on the current centre and the register's kind,
 * and the form gives a new record those same two values, so that it appears in the list it was
 * added from. A register's `dialysed` mark decides which fields the form has, whether it asks a
 * question on opening and which checks hold back the save. Data passes through the record buffers
 * `PAG`, `CIU` and `MUT`, not through arguments.
 */
#include "orders/registers.h"

#include "cuvela/cuvela.h"
#include "dorvane/orders.h"
#include "peltrix/tables.h"
#include "shared/browse.h"
#include "shared/cuit.h"
#include "shared/form.h"
#include "shared/warnings.h"

namespace cuvela {

// The kind is stored in the records and filtered on, so changing it would drop the saved ones from
// the list. The coverage is just a starting value here, since the form lets the user pick another.
const Register acuteRegister{
    .kind = 0,
    .listCaption = "AGUDOS - OSECAC(26) //  AVALIAN(7304)  - STA FE",
    .formTitle = "AGUDOS",
    .formName = "agudos",
    .coverage = coverage::Osecac,
    .form = UPPTESAGUDOS,
    .dialysed = true,
};

// The form shows this coverage without letting the user change it, so new records keep what is set
// here.
const Register consultationsRegister{
    .kind = 1,
    .listCaption = "CONSULTAS IOSFA (5703) - SALTA",
    .formTitle = "CONSULTAS IOSFA (5703)",
    .formName = "consultas",
    .coverage = coverage::Iosfa,
    .form = UPCONSULTASIOSFA,
    .dialysed = false,
};

namespace {

constexpr int acuteDpca = 6;  // the acute treatment that bills no phlebotomy

// Looked up by postal code, which several localities may share. The code alone therefore does not
// settle the name, and the record stores both.
CodeTable localities() { return {Ciudad, CIU.CODPOSTAL, CIU.LOCALIDAD, CIUDAD}; }

// The coverage's name comes from `MUT`, which the list fills through its join; without that join
// the column would not follow the row.
std::vector<ListColumn> columnsOf(const Register& kept) {
  std::vector<ListColumn> columns{
      iconColumn("", [] { return PAG.FACTURAR == 1 ? Icon::Accept : Icon::None; }),
      column("Nro Afiliado", PAG.NROAFILIADO, "n_14b"),
      column("Nombre", PAG.NOMBRE, "s50").width(34),
      column("Ses.", PAG.SESIONES, "n2").width(4),
  };
  // The coverage's code is shown just where the user can choose it; in the other register it is
  // fixed.
  if (kept.dialysed) columns.push_back(column("", PAG.CODIGOMUTUAL, "n_4"));
  columns.push_back(column("Mutual", MUT.NOMBRE, "s100").width(30));
  columns.push_back(column("Otro Dato B 1", PAG.OtroDatoB1, "n3").width(12));
  return columns;
}

// The callbacks of the form and its controls hold `this`, so the object must stay in place until
// `run` returns. `kept_` is a reference, so the register must live as long too.
class RegisterForm {
 public:
  explicit RegisterForm(const Register& kept) : kept_{kept} {}

  void run() {
    // The name is stored beside the code to tell localities with one code apart. Clearing the code
    // clears the name as well, so no name is left without its code.
    const LookUp locality{"Ciudad:",
                          PAG.CodPostal,
                          "n_4b",
                          localities(),
                          {.buttonOnly = true,
                           .nameWidth = 40,
                           .name = [this] { return localityName(); },
                           .onChange = [] { PAG.Localidad = PAG.CodPostal == 0 ? "" : left(CIU.LOCALIDAD, 30); }}};
    // Made ahead of the rows because it serves twice: as a row of its own, and as the control that
    // the date of the first dialysis follows in keying order.
    const Control address = entry("Dirección:", PAG.Direccion, "s30");
    const Rows body{
        label(kept_.formTitle).style(Style::Title),
        Line{coverage(), stretch(),
             check(" El Paciente Factura", PAG.FACTURAR).tip("Si se factura o no este paciente")},
        Row{entry("Nro Afiliado:", PAG.NROAFILIADO, "n_14B"), cuitEntry("CUIT:", PAG.CUIT)},
        entry("Nombre:", PAG.NOMBRE, "s50"),
        Row{options("Sexo:", PAG.Sexo, {{"Masculino", 1}, {"Femenino", 2}}),
            Line{tableList("Tipo Doc.:", PAG.TipoDoc, tables::documentTypes(), Unlisted::Refused).width(8),
                 entry("Nro Doc:", PAG.NroDoc, "s20").tip("Nro de Documento")}},
        Row{entry("Fecha Nac:", PAG.FechaNacimiento, "d6b"),
            // Beside the birth date, keyed after the address.
            kept_.dialysed ? entry("Fecha 1ra. Diálisis:", PAG.FechaPrimeraDialisis, "d17b").after(address)
                           : Control{}},
        address,
        locality,
    };
    // In the same rows, so that every prompt stands in one column.
    if (kept_.dialysed) {
      for (const Control& each : treatment(form_.cancelButton)) body.add(each);
    } else {
      // The same field holds the prescribed sessions in the other register; here it counts
      // consultations, and `checks` refuses 0.
      body.add(entry("Nro. de Consultas a facturar:", PAG.SESIONES, "n2b"));
    }
    body.add(textBox("Comentarios:", PAG.Comentarios).lines(3));
    form_.run(body);
  }

 private:
  Control coverage() {
    if (!kept_.dialysed) return display("Mutual:", CodeName{tables::coverages(), PAG.CODIGOMUTUAL});
    LookUp chosen{"Mutual:", PAG.CODIGOMUTUAL, "n_4B", tables::coverages(), {.buttonOnly = true, .nameWidth = 50}};
    chosen.code.tip("Codigo de Mutuales");
    return chosen;
  }

  /// The billing marks stand among the treatment, but are keyed after `lastButton`.
  static Controls treatment(const Control& lastButton) {
    // Made first because the phlebotomy box is keyed after it in turn. The keying order is thus
    // the last button, these two marks, then phlebotomy, wherever they are drawn.
    const Control billing = Line{check("Facturar con IVA", PAG.FacturaIVA).tip("1: FACTURA CON IVA"),
                                 check("Paciente Pediátrico", PAG.Pediatrico)}
                                .after(lastButton);
    // Accepting a type clears the phlebotomy mark if the type is 6, and the box is disabled for
    // that type, so the user cannot tick it again.
    return {
        options("Tipo Dialisis:", PAG.TipoDialisis,
                {{"Hemodiálisis Aguda ", 1},
                 {"Hemodiálisis Venovenosa Continua Extendida", 2},
                 {"Hemodiafiltración Continua Venovenosa", 3},
                 {"Hemofiltración Venovenosa Continua", 4},
                 {"Ultrafiltración Continua Venovenosa", 5},
                 {"DPCA  Aguda", acuteDpca}})
            .vertical()
            .onAccept(billNoPhlebotomyOnDpca),
        Line{entry("Sesiones Prescriptas:", PAG.SESIONES, "n2b"),
             check(" Factura Traslados", PAG.FacturaTraslados).tip("1: FACTURA TRASLADOS")},
        entry("Kms.declarados (SOLO IDA):", PAG.KmsDeclarados, "n10.2B").tip("KMS. DECLARADOS"),
        billing,
        check("Factura Flebotomía Transcutanea con colocación de cateter para HD", PAG.FacturaFlebotomia)
            .tip("Flebotomía Transcutanea con colocación de cateter para HD")
            .enabledWhen([] { return PAG.TipoDialisis != acuteDpca; })
            .after(billing),
    };
  }

  // Run on opening as well as on a change of type, so a saved record with type 6 and the mark set
  // is corrected when it is opened. Going back to another type does not bring the mark back.
  static void billNoPhlebotomyOnDpca() {
    if (PAG.TipoDialisis == acuteDpca) PAG.FacturaFlebotomia = 0;
  }

  /// Of the localities that share the postal code, the one that was chosen; the first when it is not known.
  std::string localityName() {
    if (PAG.CodPostal == 0) return {};
    const std::pair<int, std::string> wanted{PAG.CodPostal, PAG.Localidad};
    // The answer is kept for the last pair of code and name, so redrawing the form does not walk
    // the file again. The empty starting value cannot match by accident, because code 0 has
    // already returned.
    if (wanted == named_.first) return named_.second;
    std::string first;
    std::string matching;
    const Status walked = Ciudad.forEach(
        {.order = CIU.KeyCodPostal, .where = is(CIU.CODPOSTAL, wanted.first), .memos = Memos::Skip}, [&] {
          if (first.empty()) first = CIU.LOCALIDAD;
          // Both sides are compared by their first 30 characters, since that is all the record
          // stores; a locality with a name of 35 would otherwise never match itself. If two share
          // those 30, the first one read is taken.
          if (matching.empty() && clip(left(CIU.LOCALIDAD, 30)) == clip(wanted.second)) matching = CIU.LOCALIDAD;
        });
    // Not read again for the same code, so that a busy database is told once.
    tellLaterIfFailed(walked, Ciudad);
    // A stored name that matches none of the code's localities falls back on the first of them,
    // and a code without localities gives an empty name.
    named_ = {wanted, matching.empty() ? first : matching};
    return named_.second;
  }

  // Centre and kind are what the list filters on, so both must be set for the new record to show
  // there. New patients start out marked for billing.
  void prime() const {
    PAG.Letra = "";
    PAG.CodigoCentro = GLO.Cuenta;
    PAG.FACTURAR = 1;
    PAG.CODIGOMUTUAL = kept_.coverage;
    PAG.OtroDatoB1 = kept_.kind;
  }

  // The reminder comes up just for new records of the dialysed register, and answering NO closes
  // the form. A record without a centre closes it too, since the list could not find it again.
  void open() {
    if (form_.inserting() && kept_.dialysed && !remindOfCoverages()) return form_.close();
    if (PAG.CodigoCentro == 0) {
      notice("Error al localizar Centro...El Proceso abortará..");
      return form_.close();
    }
    billNoPhlebotomyOnDpca();
  }

  static bool remindOfCoverages() {
    // Compared with NO rather than with SI, so an answer that is neither of the two goes on.
    return ask({.text = "SE RECUERDA QUE LAS ÚNICAS COBERTURAS AUTORIZADAS A FACTURAS AGUDOS |POR ESTE MEDIO "
                        "SON:||26     - OSECAC|7304 - AVALIAN (SANTA FE)||Desea Continuar?",
                .caption = "ATENCIÓN  !!",
                .sign = Sign::Exclamation,
                .buttons = {{Answer::Yes, "SI"}, {Answer::No, "NO"}},
                .preferred = Answer::Yes,
                .beeps = true}) != Answer::No;
  }

  // Returning false holds back the save. The centre is tried once more from `GLO.Cuenta`, and if
  // that is 0 too the form closes, as nothing the user can key here would supply it.
  bool checks() {
    if (PAG.CodigoCentro == 0) PAG.CodigoCentro = GLO.Cuenta;
    if (PAG.CodigoCentro == 0) {
      notice("NO SE HA PODIDO LOCALIZAR CENTRO...");
      form_.close();
      return false;
    }
    // The consultations register ends here: it needs a number of consultations, but has no
    // treatment type or IVA mark to check.
    if (!kept_.dialysed) {
      if (PAG.SESIONES != 0) return true;
      notice("Indique el nro. de consultas a facturar ...");
      return false;
    }
    if (PAG.TipoDialisis == 0) return form_.refuse(PAG.TipoDialisis, "Especifique Tipo de Diálisis");
    return checkIva();
  }

  /// Against the record's own coverage, whichever one was read last.
  static bool checkIva() {
    // Without the mark there is nothing to compare, so the coverage is not read at all.
    if (PAG.FacturaIVA == 0) return true;
    const CodeTable coverages = tables::coverages();
    if (const Read coverage = coverages.read(PAG.CODIGOMUTUAL); failedAndTold(coverage, coverages.file)) return false;
    // The coverage needs both its own mark and a percentage. One with the mark at 1 and a
    // percentage of 0 passes this test and is stopped by the last notice.
    if (MUT.FacturaIVA == 0) {
      notice("Ha especificado que el paciente facture con I.V.A. pero la cobertura no posee tal indicación");
      return false;
    }
    if (MUT.PorcentajeIVA != 0) return true;
    notice("Ha indicado facturar con I.V.A. pero la cobertura no posee indicado el porcentaje del mismo");
    return false;
  }

  const Register& kept_;
  std::pair<std::pair<int, std::string>, std::string> named_;
  // Declared after `kept_`, which it reads for its name while it is being built; members are
  // initialised in the order they are declared.
  Form form_{PacientesAgudos,
             {.name = kept_.formName,
              .files = {Ciudad, Mutuales, TipoDoc},
              .keys = {{PAG.KeyVarios, PAG.KeyNroRegistro}},
              .numberedBy = &PAG.KeyNroRegistro,
              .onClose = OnClose::AskToCancel,
              .reopens = Reopens::WhereFirstOpened,
              .prime = [this] { prime(); },
              .primedCountAsChanges = true,
              .onOpen = [this] { open(); },
              .checks = [this] { return checks(); }}};
};

}  // namespace

// The filter holds a copy of the kind but reads `GLO.Cuenta` each time it is called. The join
// finds the coverage of each row by `PAG.CODIGOMUTUAL`.
void browseRegister(const Register& kept) {
  const int kind = kept.kind;
  Browse browse{PacientesAgudos,
                {.caption = kept.listCaption,
                 .form = kept.form,
                 .orders = {{PAG.KeyNombre, Locator::Incremental, {}, [] { return &PAG.ByCentreRegisterAndName; }}},
                 .filter = [kind] { return is(PAG.CodigoCentro, GLO.Cuenta) && is(PAG.OtroDatoB1, kind); },
                 .joins = {{Mutuales, MUT.KeyCodigoMutual, {PAG.CODIGOMUTUAL}}}},
                columnsOf(kept)};
  browse.runLayout(Rows{
      browse.listWithButtons(),
      label("IMPORTANTE:").style(Style::Heading).colour(Colour::Red),
      label("Los pacientes registrados no son auditados, depende pura y exclusivamente de la cobertura la"),
      label("efectivización del cobro de las prácticas realizadas"),
  });
}

// The temporary lives until the whole statement ends, so the callbacks have their object
// throughout `run`.
void editRegister(const Register& kept) { RegisterForm{kept}.run(); }

}  // namespace cuvela
