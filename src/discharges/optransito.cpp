/*
 * Prints the order for a patient treated in transit at another centre. OPTRANSITO hands runReport
 * a query for one order, joined to its patient, and orderBand lays out the centres, the patient,
 * the authorisation and the signature. The text functions read localities, provinces and other
 * tables on the way and leave them in shared buffers such as CIU and PRO. Each line is therefore
 * built right after its own lookups, before the next one overwrites them.
 */
#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "reports/report_frame.h"
#include "runtime/values/clock.h"
#include "runtime/values/picture.h"
#include "runtime/values/strings.h"
#include "shared/places.h"

namespace cuvela {
namespace {

const Font plain{.family = "Arial", .points = 9};
const Font bold = plain.asBold();
const Font sectionFont{.family = "Arial", .points = 9, .bold = true, .underline = true};

// Positions are counted from the margin, so the printed area runs from 15 to 195, and line is the
// step from one row to the next.
constexpr double margin = 15;
constexpr double width = 180;
constexpr double line = 5;

std::string formatted(const Value& value, const Picture& picture) { return picture.format(value); }

/// A CUIT that was never entered prints blank rather than as zeros.
std::string cuitText(const TextField& cuit) {
  // The picture puts in the dashes: 20123456789 prints as 20-12345678-9.
  return cuit.blank() ? std::string{} : formatted(cuit, "p##-########-#p");
}

std::string clipped(const TextField& field) { return std::string{clip(field.text())}; }

// The issuing centre's lines.

std::string centreAddress() {
  std::string text = clipped(CEN.Direccion);
  // Floor and flat pass through numberNotZero here, while transitAddress only tests its own fields
  // for blanks.
  if (numberNotZero(CEN.Piso.text())) text += concat(" Piso:", CEN.Piso);
  if (numberNotZero(CEN.Depto.text())) text += concat(" Depto:", CEN.Depto);
  return std::string{left(text, 80)};
}

std::string centreLocality() {
  // The order of the two reads matters: the province code comes from the locality just read into
  // CIU. If either is not found the whole line stays empty.
  if (!foundForReport(readLocality(CEN.OrdenCodPostal, CEN.CodPostal), Ciudad) ||
      !foundForReport(readProvince(CIU.CodProvincia), Provincias)) {
    return {};
  }
  return std::string{left(concat(CEN.CodPostal, "-", clipped(CIU.LOCALIDAD), " (", clipped(PRO.Provincia), ")"), 70)};
}

std::string centrePhones() {
  std::string text = clipped(CEN.Telefonos);
  if (!CEN.Fax.blank()) text += concat("    Fax:", clipped(CEN.Fax));
  return std::string{left(text, 80)};
}

std::string centreConductor() {
  Conductores.clear();
  CON.CODIGO = int{CEN.Conductor};
  return foundForReport(Conductores.get(CON.KeyCodigo), Conductores) ? clipped(CON.DESCRIPCION) : std::string{};
}

// The transit centre's and the patient's.

std::string transitAddress() {
  std::string text = clipped(OPT.Direccion);
  if (!OPT.Piso.blank()) text += concat(" Piso: ", clipped(OPT.Piso));
  if (!OPT.Depto.blank()) text += concat(" Depto: ", clipped(OPT.Depto));
  return std::string{left(text, 100)};
}

// More lenient than centreLocality: when the province is not found, postcode and locality still
// print without it.
std::string transitLocality() {
  if (!foundForReport(readLocality(OPT.OrdenCodPostal, OPT.CodPostal), Ciudad)) return {};
  std::string text = concat(OPT.CodPostal, " - ", clipped(CIU.LOCALIDAD));
  if (foundForReport(readProvince(CIU.CodProvincia), Provincias)) text += concat(" Provincia: ", PRO.Provincia);
  return std::string{left(text, 60)};
}

std::string patientDocument() {
  static const char* const kinds[] = {
      "LE nro.: ", "LC nro.: ", "CE nro.: ", "DNI nro.: ", "PAS nro.: ", "LM nro.: ", "LF nro.: "};
  // Types count from 1 and the table from 0, so type 4 takes the entry at index 3, "DNI nro.: ".
  // The test keeps the index inside the table; any other type prints an empty line.
  if (PAC.TipoDoc < 1 || PAC.TipoDoc > 7) return {};
  return concat(kinds[PAC.TipoDoc - 1], PAC.NroDoc);
}

std::string patientAddress() {
  std::string text = clipped(PAC.Direccion);
  // The street prints even when locality or province is missing. With both, the joined text is cut
  // at 60 characters, so a long street shortens what follows it.
  if (foundForReport(readLocality(PAC.OrdenCodPostal, PAC.CodPostal), Ciudad) &&
      foundForReport(readProvince(CIU.CodProvincia), Provincias)) {
    text += concat("       ", PAC.CodPostal, " - ", clipped(CIU.LOCALIDAD), " (", clipped(PRO.Provincia), ")");
  }
  return std::string{left(text, 60)};
}

struct Responsible {
  std::string name;
  std::string licence;
};

Responsible responsible() {
  Profesionales.clear();
  PRO1.CodigoInterno = int{OPT.CodProfesional};
  // A professional who is not found gives two empty texts, and the signature block prints with its
  // rule and caption only.
  if (!foundForReport(Profesionales.get(PRO1.KeyCodigoInterno), Profesionales)) return {};
  std::string licence = concat("M.P. ", clipped(PRO1.Matricula));
  // Types other than 1 and 2 print the licence number without an addition.
  if (PRO1.TipoMatricula == 1) licence += "  (Provincial)";
  if (PRO1.TipoMatricula == 2) licence += "  (Nacional)";
  return {clipped(PRO1.Nombre), licence};
}

std::string coverageName() {
  Mutuales.clear();
  MUT.CODIGO = PAC.CodigoMutual;
  return foundForReport(Mutuales.get(MUT.KeyCodigoMutual), Mutuales) ? clipped(MUT.NOMBRE) : std::string{};
}

// The band is 24 high and its last rule lies at 23, so a further line needs a larger band. The
// total "de 1" is fixed text and does not follow the number of pages.
Band heading(Date printed, int page) {
  Band band{24};
  band.text(margin, 0, width, "Vorix", {.family = "Bookman Old Style", .points = 14, .bold = true, .italic = true});
  band.rule(margin, 8, margin + width, 8);
  band.text(margin, 10, 150, "Orden de Prestación en Tránsito", bold.sized(12));
  band.text(margin + 150, 10, 30, "OPT", bold.sized(12), Align::Right);
  band.field(margin, 17, 60, "Impreso:", formatted(printed, "d6b"));
  band.field(margin + 130, 17, 50, "Pag.Nro:", concat(formatted(page, "N_2"), " de 1"));
  band.rule(margin, 23, margin + width, 23);
  return band;
}

Band orderBand() {
  Band band;
  double y = 2;
  // Both helpers capture y and band by reference and move y on themselves. From y = 2 a title
  // prints at 4, its first row at 10 and the next at 15.
  const auto section = [&](std::string_view title) {
    y += 2;
    band.text(margin, y, width, title, sectionFont);
    y += line + 1;
  };
  const auto row = [&](std::string_view caption, const std::string& value) {
    band.field(margin + 3, y, width - 3, caption, value, plain);
    y += line;
  };

  section("CENTRO TITULAR O DE ORIGEN");
  row("Centro:", clipped(CEN.NOMBREEST));
  // Four fields share one row, which is why y moves on only after the last. Their offsets and
  // widths fit the line exactly: the last starts at 144, is 36 wide and ends at 180.
  band.field(margin + 3, y, 45, "Nro. de Cuenta:", formatted(CEN.CodigoCentro, "n_5B"), plain);
  band.field(margin + 50, y, 44, "Nro. INCUCAI:", formatted(CEN.NroINCUCAI, "n_10"), plain);
  band.field(margin + 96, y, 46, "C.U.I.T.:", cuitText(CEN.CUIT), plain);
  band.field(margin + 144, y, 36, "Nro.SAN:", formatted(CEN.NroSAN, "n_5b"), plain);
  y += line;
  row("Dirección:", centreAddress());
  row("Localidad:", centreLocality());
  row("Teléfono:", centrePhones());
  row("Conductor de la Facturación:", centreConductor());

  section("CENTRO DE TRANSITO");
  row("Centro:", clipped(OPT.NOMBRE));
  band.field(margin + 3, y, 50, "Nro. de Cuenta:", formatted(OPT.CodCentroTransito, "n_5B"), plain);
  band.field(margin + 60, y, 60, "C.U.I.T. :", cuitText(OPT.CUIT), plain);
  y += line;
  row("Dirección:", transitAddress());
  row("Localidad:", transitLocality());
  row("Conductor de la Facturación:", clipped(OPT.Conductor));

  // Looked up once and kept as a string, because both the patient's section and the authorisation
  // need it.
  const std::string coverage = coverageName();
  section("DATOS DEL PACIENTE EN TRANSITO");
  row("Apellido y Nombre:", clipped(PAC.NOMBRE));
  band.field(margin + 3, y, 60, "Nro. Afiliado:", formatted(PAC.NroAfiliado, "s15"), plain);
  band.field(margin + 65, y, width - 65, "Cobertura:", coverage, plain);
  y += line;
  row("Documento:", patientDocument());
  row("Dirección:", patientAddress());

  section("AUTORIZACIÓN");
  // The value of a transfer is multiplied by the sessions: 150.50 for 12 sessions gives 1806.00.
  // The grand total is not worked out here but taken from the order.
  const Decimal transfers = OPT.ValorTraslado * OPT.Sesiones.value().toDecimal();
  const std::string authorisation =
      concat("Por la presente, AUTORIZO a descontar de mi facturación a ", coverage,
             " la cantidad de: ", formatted(OPT.Sesiones, "n2"),
             " sesiones\ncorrespondientes al periodo: ", formatted(OPT.PERIODO, "d14b"),
             ", de Hemodiálisis Crónica a valor de $ ", formatted(OPT.ValorUnitario, "n-9.2b"),
             " cada una, realizadas al paciente indicado en la \npresente autorización, quien se encuentra en el plan "
             "de Hemodiálisis Crónica en este Centro, más el importe de  $",
             formatted(transfers, "n-11.2"), "\npor traslados, lo que totaliza un monto de $",
             formatted(OPT.Total, "n-11.2b"));
  // Four lines, as the authorisation is worded.
  y += band.paragraph(margin + 3, y, width - 3, authorisation, plain.sized(8)) + 18;

  const Responsible signer = responsible();
  // The rule sits below the paragraph's own height plus a gap of 18 for the signature, so a longer
  // text pushes the whole block down.
  band.rule(margin + 110, y, margin + width, y);
  band.text(margin + 110, y + 1, 70, "Responsable ", bold, Align::Centre);
  band.text(margin + 110, y + 1 + line, 70, signer.name, plain, Align::Centre);
  band.text(margin + 110, y + 1 + 2 * line, 70, signer.licence, plain, Align::Centre);
  return band;
}

}  // namespace

void OPTRANSITO(int orderNumber) {
  // The date is taken once and captured by value, so the subject and the page headings agree even
  // if midnight passes while printing.
  const Date printed = today();
  runReport(
      {.title = "Orden de Prestación en Tránsito",
       .files = {Centros, Ciudad, Conductores, Mutuales, Profesionales, Provincias},
       .primary = OPTMov,
       .query = {.order = OPT.KeyNroMovimiento,
                 .where = is(OPT.NroMov, orderNumber),
                 .joins = {{Pacientes, PAC.KeyMutualAfi, {OPT.CodigoMutual, OPT.AFILIADO, OPT.Letra, OPT.CodCentro}}}},
       // The issuing centre is always the current one.
       .prepare =
           [] {
             Centros.clear();
             CEN.CodigoCentro = GLO.Cuenta;
             // Cleared again on a miss, so that the order prints blanks for the centre and not
             // what the lookup left in the buffer.
             if (!foundForReport(Centros.get(CEN.KeyCodigo), Centros)) Centros.clear();
           },
       .printRow = [](Paper& paper) { paper.add(orderBand()); },
       .subject = [printed] { return patientSubject(printed); },
       .header = [printed](int page) { return heading(printed, page); }},
      Destination::Ask);
}

}  // namespace cuvela
