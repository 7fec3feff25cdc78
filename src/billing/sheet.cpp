/*
 * Declares the billing tabs as tables of items and turns them into controls when a Sheet is built.
 * The tab functions point items at fields of PAC3; the constructor makes the controls, files them
 * in a Page by field or by name, and arranges them in lines and columns. Layouts later find them
 * through the Page's lookups to show, hide or retitle them, and checks use visible() to reach what
 * the user can see. A record field may stand on several tabs with another caption and use, so what
 * it means depends on the tab.
 */
#include "billing/sheet.h"

#include "dorvane/billing.h"
#include "runtime/values/require.h"

namespace cuvela::billing {
namespace {

// Whether a control is drawn at first. The item builders default to Hidden, so an item added
// without this argument stays unseen until a layout step shows it.
enum At { Hidden, Shown };

/// One control of a tab as it is drawn before any layout.
struct Item {
  // The kind decides which members the constructor of Sheet reads: an Entry uses picture and
  // width, an Option uses choices and radiosHidden, a Check uses ticked and unticked.
  enum Kind { Entry, Box, Check, Option, String, Module, AmountsButton } kind;
  // Points into the record that the tab edits, so the record must stay at its address while the
  // sheet is in use. Null for strings and the amounts button, which are found by name instead.
  Field* field = nullptr;
  std::string text;
  std::string picture;
  At at = Hidden;
  std::vector<Choice> choices;
  std::string name;  ///< of a string
  // What a check stores by default: 1 when ticked, 0 when not. A field that codes its answer
  // otherwise needs both values replaced, as in typeThreeTab().
  Value ticked = 1;
  Value unticked = 0;
  // Values of choices, not positions. A radio hidden this way still exists, so showRadios() can
  // show it later; one left out of choices could not be shown.
  std::vector<int> radiosHidden;
  std::string help;      ///< in place of the field's own
  bool beside = false;   ///< on the line of the item before it
  bool heading = false;  ///< a string that heads the controls after it
  bool wide = false;     ///< above or below the columns, across the whole tab
  int width = 0;         ///< of an entry, in characters, when narrower than its picture
};

Item E(std::string prompt, Field& field, std::string picture, At at = Hidden) {
  return {.kind = Item::Entry, .field = &field, .text = std::move(prompt), .picture = std::move(picture), .at = at};
}
Item C(std::string caption, Field& field, At at = Hidden) {
  return {.kind = Item::Check, .field = &field, .text = std::move(caption), .at = at};
}
Item O(std::string prompt, Field& field, std::vector<Choice> choices, At at = Hidden, std::vector<int> hidden = {}) {
  return {.kind = Item::Option,
          .field = &field,
          .text = std::move(prompt),
          .at = at,
          .choices = std::move(choices),
          .radiosHidden = std::move(hidden)};
}
// The name is the key by which a layout finds the string, so it must be unique within its tab: a
// second string of that name would replace the first in the lookup. The general tab therefore
// names its two "Kms." strings "Kms." and "Kms.2".
Item S(std::string name, std::string text, At at = Hidden) {
  return {.kind = Item::String, .text = std::move(text), .at = at, .name = std::move(name)};
}
// One item makes three controls: the entry, the button that looks up a module and the note for its
// concept. Only the entry follows the last argument; the other two start hidden even when the
// entry is shown.
Item M(std::string prompt, Field& module, std::string picture, At at = Hidden) {
  return {.kind = Item::Module, .field = &module, .text = std::move(prompt), .picture = std::move(picture), .at = at};
}
// The field must be a TextField although the parameter is a plain Field: the constructor of Sheet
// casts it, and a field of another type throws std::bad_cast.
Item T(std::string prompt, Field& field) { return {.kind = Item::Box, .field = &field, .text = std::move(prompt)}; }
Item amountsButton(At at = Hidden) { return {.kind = Item::AmountsButton, .at = at}; }
// The modifiers take the item by value, change that copy and hand it back, so they can be nested
// around a builder inside a tab's list.
Item withHelp(Item item, std::string help) { return item.help = std::move(help), item; }
Item besidePrevious(Item item) { return item.beside = true, item; }
// The text doubles as the name, so rewording a heading also changes the key that showString() or
// hideString() must use.
Item H(const std::string& text, At at = Hidden) {
  Item item = S(text, text, at);
  item.heading = true;
  return item;
}
Item wide(Item item) { return item.wide = true, item; }
Item narrowed(Item item, int width) { return item.width = width, item; }

// These lists and the texts below are initialised at namespace scope and read while a sheet is
// built, so no Sheet may be constructed before this file's static values are ready. The number
// beside each caption is the value the option works with, so renumbering a choice would change the
// meaning of values already in records.
const std::vector<Choice> patientTypes{{"Obligatorio", 1}, {"Voluntario", 2}, {"Indiferente", 3}};
const std::vector<Choice> transferTypes{
    {" Movil Simple", 1}, {" Movil Grupal", 2}, {" Ambulancia", 3}, {" A Cargo del Afiliado", 4}};
const std::string kmsPrompt = "Kms.distantes entre el domicilio del paciente y el  Centro más próximo (SOLO DE IDA):";
const std::string recentOrderPrompt =
    "Fecha: de la  OP MÁS RECIENTE respecto del periodo a facturar o Fecha 1ra.Diálisis (Ptes. con facturaciones "
    "previas)  :";
const std::string voucherHelp = "OS San Juan";

// Sixteen lines go to the left column, up to CateterDobleLumen; the right one begins with
// InterrumpioTratamiento. The split counts lines, not items: the seventeen items up to there make
// sixteen lines because "Kms." joins the KMS entry. Adding or removing a line in the left part
// calls for a new firstColumn in declaredTabs().
std::vector<Item> generalTab() {
  auto& r = PAC3;
  return {
      C(" Tratamiento Mensual", r.TratamientoMensual, Shown),
      C(" Colocación Cateter y Entrenamiento Mensual", r.ColocacionCateter, Shown),
      C(" Extracción Cateter", r.RetiroCateter, Shown),
      C(" Recolocación Cateter", r.RecolocacionCateter, Shown),
      // Only ever shown under a shorter caption, so it stands in the column.
      E(recentOrderPrompt, r.FechaAutorizada, "@D6"),
      E("Nro.Orden Autorización:", r.NroOrden, "@P########Pb"),
      E("Nro. Sucursal:", r.NroSucursal, "@p####pb"),
      C(" Facturar bajo módulo con transporte", r.Transporte),
      E(kmsPrompt, r.KMS, "@n_6.2b"),
      besidePrevious(S("Kms.", "Kms.")),
      O("Tipo Paciente:", r.TipoPac, patientTypes),
      E("CÓDIGO DE AUTORIZACIÓN:", r.CodigoAutorizacion, "@S20"),
      C(" El Paciente es Hemodializado crónico pediátrico", r.Pediatrico),
      C(" El Paciente factura con I.V.A.", r.FacturaIVA),
      M("Módulo:", r.Modulo, "@s2"),
      E("Fecha a partir de la cual se autoriza al paciente a facturar como AGUDO:", r.CampoPorLasDudas, "@D6B"),
      C("Check 16", r.CateterDobleLumen),
      C(" El Paciente interrumpió el tratamiento en esta institución (Por ejemplo: Por Internación / Traslado de "
        "Centro, etc.)",
        r.InterrumpioTratamiento),
      C(" Paciente Vulnerable geo-referenciado", r.VulnerableGeoReferenciado),
      E("Días Sesiones:", r.DiasSesiones, "@s50"),
      C(" Facturar por SESIÓN", r.FacturaPorSesion),
      E("Nro.Matrícula (ante IOSEP) Profesional Prof. Efector :", r.MatriculaEfector, "@P#####PB"),
      besidePrevious(S("Kms.2", "Kms.")),
      E("Nro.Matrícula (ante IOSEP) Prof. Prescriptor:", r.MatriculaPrescriptor, "@P#####PB"),
      narrowed(E("Nombre Profesional:", r.NombreProfesional, "@s50"), 30),
      O("Tipo de Traslado", r.TipoTraslado, transferTypes),
      T("Motivo por el cual el paciente se Traslada en  Ambulancia:", r.MotivoAmbulancia),
      E("Valor Traslado Ambulancia (SOLO IDA):", r.ValorAmbulancia, "@n-13.2B"),
      C(" El paciente se trasladó en ambulancia durante el periodo a facturar", r.AmbulanciaEnPeriodo),
      E("Desde Fecha:", r.AmbulanciaDesde, "@d17b"),
      E("Hasta Fecha:", r.AmbulanciaHasta, "@d17b"),
      amountsButton(),
      C("Cateter para Hemodialisis (Provisión - Incersión)", r.CateterHemodialisis),
      E("Sesiones traslados en ambulancia:", r.SesionesAmbulancia, "@n_2b"),
      E("Sesiones traslados No-Ambulancia:", r.SesionesNoAmbulancia, "@n_2b"),
  };
}

/// One voucher's block: its heading, number, sessions, date and time of the last dialysis.
std::vector<Item> voucher(const std::string& heading, std::string number, Field& code, std::string sessions,
                          Field& sessionCount, std::string date, Field& day, std::string time, Field& hour,
                          std::string sessionsPicture = "@n3b") {
  const std::string dateHelp = "Fecha última diálisis efectivizada del Bono - OS San Juan";
  const std::string timeHelp = "Fecha de la hora de la última diálisis efectivizada del Bono - OS San Juan";
  return {
      H(heading, Shown),
      withHelp(E(std::move(number), code, "@s10", Shown), voucherHelp),
      withHelp(E(std::move(sessions), sessionCount, std::move(sessionsPicture), Shown), voucherHelp),
      // Shown for every voucher: without its date none could ever be complete.
      withHelp(E(std::move(date), day, "@d6b", Shown), dateHelp),
      withHelp(E(std::move(time), hour, "@t1", Shown), timeHelp),
  };
}

std::vector<Item> vouchersTab() {
  auto& r = PAC3;
  std::vector<Item> items;
  // Five blocks of five items give 25 lines, in this order. The left column takes 15 of them,
  // three blocks of five; a sixth item in each block would need 18 there.
  for (auto&& block : {
           voucher("BONO 1", "Nro 1er. Bono del Periodo:", r.Bono1, "Sesiones Bono 1:", r.SesionesBono1,
                   "Fecha última diálisis Bono 1:", r.FechaBono1, "Hora última diálisis Bono 1:", r.HoraBono1),
           voucher("BONO 2", "Nro 2do. Bono del Periodo:", r.Bono2, "Sesiones Bono 2:", r.SesionesBono2,
                   "Fecha última diálisis Bono 2:", r.FechaBono2, "Hora última diálisis Bono 2:", r.HoraBono2),
           voucher("BONO 3", "Nro 3er. Bono del Periodo:", r.Bono3, "Sesiones Bono 3:", r.SesionesBono3,
                   "Fecha última diálisis Bono 3:", r.FechaBono3, "Hora última diálisis Bono 3:", r.HoraBono3),
           voucher("BONO COVID-19", "Nro Bono COVID-19:", r.BonoCovid, "Sesiones Bono COVID-19:", r.SesionesBonoCovid,
                   "Fecha última diálisis COVID-19:", r.FechaBonoCovid,
                   "Hora última diálisis COVID-19:", r.HoraBonoCovid, "@n3B"),
           voucher("BONO AGUDOS", "Nro Bono Agudo:", r.BonoAgudos, "Sesiones Bono Agudo:", r.SesionesBonoAgudos,
                   "Fecha última diálisis agudo:", r.FechaBonoAgudos, "Hora última diálisis Agudo:", r.HoraBonoAgudos),
       }) {
    items.insert(items.end(), block.begin(), block.end());
  }
  return items;
}

// Several fields serve another purpose here than on the general tab: NroOrden holds a count of
// transfer sessions, SesionesAmbulancia the sessions of an inpatient, and SubIndiceCobertura those
// done with COVID-19. A ticked Transporte means that transport is not billed, the reverse of the
// general tab. Code that reads these fields has to know the billing type first.
std::vector<Item> typeEightTab() {
  auto& r = PAC3;
  return {
      C("Tratamiento Mensual", r.TratamientoMensual),
      C("Colocación de Cateter", r.ColocacionCateter),
      C("Extraccion de Cateter", r.RetiroCateter),
      C("Recolocacion de Cateter", r.RecolocacionCateter),
      C("Paciente Pediátrico", r.Pediatrico),
      C("El paciente NO factura transporte", r.Transporte),
      E("Total Sesiones Traslados (Incluir solo si difieren de las diálisis realizadas):", r.NroOrden, "@n_2b"),
      C("  El Paciente NO factura prácticas ambulatorias", r.VulnerableGeoReferenciado),
      E("Fecha a partir de la cual se autoriza al paciente a facturar como AGUDO:", r.CampoPorLasDudas, "@d17b"),
      E("Total Sesiones a facturar PACIENTE INTERNADO :", r.SesionesAmbulancia, "@n2b"),
      E("Total Sesiones AGUDAS:", r.SesionesAdicionales, "@n2B"),
      C(" El paciente se dializó como CRÓNICO INTERNADO", r.SinDistancia),
      E("Cantidad sesiones efectuadas como Crónico Internado:", r.SesionesSinDistancia, "@n2b"),
      C(" Paciente infectado con COVID-19", r.TrasladoAmbulancia),
      E("Cantidad sesiones efectuadas como PACIENTE COVID-19:", r.SubIndiceCobertura, "@n2B"),
      E("Desde Fecha:", r.AmbulanciaDesde, "@d17b"),
      E("Hasta Fecha:", r.AmbulanciaHasta, "@d17b"),
      C("El Paciente Factura con I.V.A", r.FacturaAdicionales, Shown),
      E(kmsPrompt, r.KMS, "@n6.2b", Shown),
      besidePrevious(S("Kms.", "Kms.", Shown)),
      S("Tipo de Alta:", "Tipo de Alta:"),
      besidePrevious(O("", r.TipoTraslado,
                       {{"TRANSITORIA", 1}, {"DEFINITIVA", 2}, {" Ambulancia", 3}, {" A Cargo del Afiliado", 4}},
                       Hidden, {3, 4})),
  };
}

// Every item here starts shown, apart from the ambulance radio, value 3, of the transfer options,
// so the tab is complete before any step runs. That option has an empty prompt because the string
// before it on the same line serves as one.
std::vector<Item> pamiTab() {
  auto& r = PAC3;
  return {
      C(" El paciente se trasladó en ambulancia durante el periodo a facturar", r.AmbulanciaEnPeriodo, Shown),
      E("Sesiones traslados en ambulancia:", r.SesionesAmbulancia, "@n2B", Shown),
      E("Sesiones traslados No-Ambulancia:", r.SesionesNoAmbulancia, "@n_2B", Shown),
      E("Fecha Inicio traslado en Ambulancia", r.AmbulanciaDesde, "@d17b", Shown),
      E("Fecha Fin traslado en Ambulancia:", r.AmbulanciaHasta, "@d17b", Shown),
      H("MUY IMPORTANTE", Shown),
      C(" El Paciente interrumpió el tratamiento en esta institución (Por ejemplo: Por Internación / Traslado de "
        "Centro, etc.)",
        r.InterrumpioTratamiento, Shown),
      E("Fecha de la ÚLTIMA diálisis previo a la internación:", r.CampoPorLasDudas, "@d17b", Shown),
      S("Tipo de Traslado:", "Tipo de Traslado:", Shown),
      besidePrevious(O("", r.TipoTraslado, transferTypes, Shown, {3})),
      E(kmsPrompt, r.KMS, "@n6.2B", Shown),
      besidePrevious(S("kms.", "kms.", Shown)),
      H("TRASLADO EN AMBULANCIA", Shown),
      C(" Paciente Vulnerable geo-referenciado", r.VulnerableGeoReferenciado, Shown),
  };
}

// The left column takes 13 lines, up to NombreProfesional. The wide FechaAutorizada entry has 19
// lines before it, which is not fewer than 13, so it goes below the columns; declared among the
// first 13 lines it would go above them.
std::vector<Item> typeTwoTab() {
  auto& r = PAC3;
  return {
      C(" Tratamiento Mensual", r.TratamientoMensual, Shown),
      C(" Colocación de Cateter", r.ColocacionCateter, Shown),
      C(" Extraccion de Cateter", r.RetiroCateter, Shown),
      C(" Recolocacion de Cateter", r.RecolocacionCateter, Shown),
      C("Ext./Rec.de cateter simultánea", r.VulnerableGeoReferenciado),
      C(" Control Mensual Mod. 3 (Cambio set de transferencia)", r.InterrumpioTratamiento),
      C(" Facturar bajo módulo con transporte", r.Transporte, Shown),
      E("Nro.Orden Autorización:", r.NroOrden, "@P########Pb"),
      E("Nro. Sucursal:", r.NroSucursal, "@p####pb"),
      C("Traslado ambulatorio especial en silla de ruedas", r.Pediatrico),
      C("Confección de Acceso Vascular en AGUDOS", r.CateterHemodialisis),
      E(kmsPrompt, r.KMS, "@n6.2b", Shown),
      narrowed(E("Prestador:", r.NombreProfesional, "@s50"), 30),
      withHelp(E("FECHA DE INGRESO DE LA INTERNACION:", r.MatriculaEfector, "@d17b"), "Nro. Mat. Profesional Efector"),
      C(" El Paciente tiene sesiones con traslado en Ambulancia", r.AmbulanciaEnPeriodo),
      E("Sesiones traslados en ambulancia:", r.SesionesAmbulancia, "@n_2b"),
      E("MP Prestador:", r.MatriculaPrescriptor, "@P#####PB"),
      E("Sesiones traslados en vehículo NO ambulancia:", r.SesionesNoAmbulancia, "@n_2b"),
      C("El Paciente factura con I.V.A.", r.FacturaIVA),
      wide(E(recentOrderPrompt, r.FechaAutorizada, "@d17b")),
      O("Tipo Internación", r.TipoTraslado, {{"Clínica", 1}, {"Quirúrgica", 2}, {"Partos", 3}, {"Cesáreas", 4}}, Hidden,
        {3}),
      E("Sub_Indice Cobertura para este paciente (1 (uno) PARA PACTES PUROS):", r.SubIndiceCobertura, "@n3b"),
      O("Tipo Paciente", r.TipoPac, patientTypes, Shown, {3}),
      E("CÓDIGO DE AUTORIZACIÓN:", r.CodigoAutorizacion, "@s20"),
      C("", r.FacturaAdicionales),
      besidePrevious(S("acute only", "El paciente SOLO factura Diálisis Agudas - NO FACTURA DIALISIS NORMALES:")),
      E("Sesiones extras realizadas en el periodo:", r.SesionesAdicionales, "@n2b"),
      C(" Check 28", r.CateterDobleLumen),
  };
}

// NroSucursal holds the sessions of an admission period here and NroOrden a count of transfer
// sessions, while a ticked Transporte means that transfers are not billed. AmbulanciaDesde alone
// gives the period of the ambulance transfers, with no end date beside it.
std::vector<Item> typeTenTab() {
  auto& r = PAC3;
  return {
      E("CÓDIGO DE AUTORIZACIÓN:", r.CodigoAutorizacion, "@s50"),
      O("Tipo Paciente", r.TipoPac, patientTypes, Hidden, {3}),
      E("Fecha a partir de la cual se autoriza al Pte. a facturar:", r.FechaAutorizada, "@d17b"),
      C("El paciente NO factura traslados", r.Transporte),
      E("TOTAL Sesiones Periodo Ingreso/Re-Ingreso:", r.NroSucursal, "@s60"),
      C(" Módulo con Adicional del 20% por Ambulancia ", r.InterrumpioTratamiento),
      C(" Incluir en la facturación Colocación Catéter Doble Lumen para HD", r.Pediatrico),
      C("Facturar por Sesión", r.FacturaPorSesion),
      M("Módulo:", r.Modulo, "@s2"),
      C(" NO REALIZÓ PRÁCTICAS AMBULATORIAS", r.VulnerableGeoReferenciado),
      E(kmsPrompt, r.KMS, "@n6.2b"),
      E("Total Sesiones Traslados:", r.NroOrden, "@n2b"),
      C("El paciente se trasladó en ambulancia durante el periodo a facturar", r.AmbulanciaEnPeriodo),
      E("Periodo del traslado en ambulancia:", r.AmbulanciaDesde, "@d14b"),
      amountsButton(),
      E("Sesiones Traslados en ambulancia", r.SesionesAmbulancia, "@n2b"),
      E("Sesiones traslados en vehículo NO ambulancia:", r.SesionesNoAmbulancia, "@n2b"),
  };
}

// Every item starts hidden, so the tab is blank until a layout shows some. SubIndiceCobertura
// counts inpatient sessions here but COVID-19 sessions on the type 8 tab, so a value entered under
// one type must not be read as the other's.
std::vector<Item> typeFourTab() {
  auto& r = PAC3;
  const std::string outOfDistance = "Sesiones sin distancia - Ver comentarios";
  return {
      C("PACIENTE PEDIÁTRICO", r.Pediatrico),
      C("Tratamiento Mensual", r.TratamientoMensual),
      C("Colocación de  Cateter y Entrenamiento Mensual", r.ColocacionCateter),
      C("Extraccion Cateter", r.RetiroCateter),
      C("Acceso Vascular Transitorio", r.RecolocacionCateter),
      C("El paciente factura EXTRANEAL ICODEXTRINA 7.5% X 2LT (BAXTER)", r.SoloInternado),
      E("Cantidad de bolsas a facturar:", r.SesionesSinDistancia, "@n2B"),
      withHelp(C("El paciente se dializó como CRONICO INTERNADO", r.SinDistancia), outOfDistance),
      E("Total sesiones realizadas como CRÓNICO INTERNADO:", r.SubIndiceCobertura, "@n2B"),
      C("NO REALIZÓ PRÁCTICAS AMBULATORIAS", r.VulnerableGeoReferenciado),
      C("El paciente no factura traslados urbanos", r.Transporte),
      C("El paciente se traslada en ambulancia", r.AmbulanciaEnPeriodo),
      E("Total sesiones traslados en ambulancia:", r.SesionesAmbulancia, "@n2b"),
      E("Total sesiones traslados en vehículo NO ambulancia:", r.SesionesNoAmbulancia, "@n2B"),
      C("Paciente infectado con COVID-19", r.TrasladoAmbulancia),
      // The two-character module field holds a count here.
      E("Cantidad de sesiones realizadas bajo COVID-19:", r.ModuloSinDistancia, "@s2B"),
      E(kmsPrompt, r.KMS, "@n6.2B"),
      E("Total sesiones traslados (Solo indicar si difieren del total de diálisis realizadas):", r.NroOrden, "@n2b"),
  };
}

// VulnerableGeoReferenciado stands twice on this tab under two captions, so two controls are bound
// to one value. Both start hidden, as does everything else here. The left column ends with
// Pediatrico, the twelfth line, and the right one begins with ColocacionCateter.
std::vector<Item> typeThreeTab() {
  auto& r = PAC3;
  const std::string outOfDistance = "Sesiones sin distancia - Ver comentarios";
  Item inpatientOnly = C("El paciente solo se realizó sesiones de diálisis en condición de internado", r.SoloInternado);
  // On this tab the field codes its answer as the texts "1" for ticked and "2" for not, while on
  // the type 4 tab the same field uses the default 1 and 0. Code that tests for an unticked box
  // has to allow for this.
  inpatientOnly.ticked = "1";
  inpatientOnly.unticked = "2";
  return {
      C("EL PACIENTE NO REALIZÓ PRÁCTICAS AMBULATORIAS", r.VulnerableGeoReferenciado),
      E("Total Sesiones Traslados:", r.NroOrden, "@n2b"),
      E("Nro. Validación Web para el periodo:", r.NroValidacionWeb, "@n_10B"),
      E("Fecha 1ra. diálisis del periodo:", r.FechaAutorizada, "@D17B"),
      M("Módulo:", r.Modulo, "@s2b"),
      C("El Paciente NO factura traslados", r.Transporte),
      E(kmsPrompt, r.KMS, "@n6.2B"),
      inpatientOnly,
      withHelp(C("El Paciente se realizó sesiones SIN CONSIDERAR DISTANCIA", r.SinDistancia), outOfDistance),
      E("Cantidad de Sesiones realizadas sin considerar distancia:", r.SesionesSinDistancia, "@n2B"),
      M("Las sesiones realizadas (sin considerar distancia ) se facturarán bajo el módulo:", r.ModuloSinDistancia,
        "@s2B"),
      C("Cateter para Hemodialisis - Provisión / Inserción", r.Pediatrico),
      C("FAV - Gastos Quirofano + Hon.", r.ColocacionCateter),
      C("Extrac. cateter temporario", r.RetiroCateter),
      C("Interconsulta Especializada", r.RecolocacionCateter),
      C("Protesis Vascular, Provision, Anestesista, Quirófano y Honorarios", r.FacturaIVA),
      C("Obstrucción de Cateter Tesio", r.CateterHemodialisis),
      C("Extracción Cateter Permanente", r.VulnerableGeoReferenciado),
      C("El Paciente fue trasladado en ambulancia", r.TrasladoAmbulancia),
      E("Importe a facturar por traslado en ambulancia:", r.ImporteAmbulancia, "@n12.2B"),
      S("ambulance note",
        "Los traslados en ambulancia deben ser facturados SOLO por complementos (independiente del resto de la "
        "facturación)"),
      E("Fecha a partir de la cual se autoriza al Paciente a facturar como AGUDO:", r.CampoPorLasDudas, "@D17B"),
      // The long field holds a count of sessions here.
      E("Cantidad Sesiones traslado PACIENTE COVID-19:", r.MatriculaPrescriptor, "@n2b"),
      C("Paciente infectado con COVID-19", r.AmbulanciaEnPeriodo),
      E("Total sesiones realizadas bajo COVID-19:", r.SesionesAmbulancia, "@n2B"),
  };
}

// Keyed by the field's name, so renaming a field drops its tip without an error. A text applies on
// every tab where the item brings no help of its own, whatever caption the field has there. The
// map is built on the first call and shared by later ones.
const std::map<std::string, std::string>& helpTexts() {
  static const std::map<std::string, std::string> texts{
      {"TipoPac", "Obligatorio / Voluntario"},
      {"CodigoAutorizacion", "Contiene el CONTROL DE FACTURACIÓN - Ministerio de Salud Santa Fe"},
      {"Pediatrico", "Se Utiliza para saber si el paciente es hemodializado crónico pediátrico"},
      {"FacturaIVA", "Es para saber si tiene I.V.A (facturación por sesión)"},
      {"CampoPorLasDudas",
       "FECHA A PARTIR DE LA CUAL SE AUTORIZA A FACTURAR AL PACIENTE AGUDO DE MINISTERIO DE SALUD CBA."},
      {"CateterDobleLumen", "Determina si factura Cateter Doble Lumen o NO (Por ahora cobertura 5004 - Parque Salud)"},
      {"FechaAutorizada", "Campo por las dudas"},
      {"InterrumpioTratamiento", "Especifica si el paciente es vulnerable o no"},
      {"VulnerableGeoReferenciado", "Especifica Paciente Vulnerable - Embarazada"},
      {"NroOrden", "Nro. de Bono para IOSE (Stgo.)"},
      {"NroSucursal", "Nro Sucursdal IOSEP"},
      {"Transporte", "El Paciente factura la sesión con transporte urbano"},
      {"FacturaPorSesion", "INDICA SI EL SISTEMA DEBE FACTURAR A ESTE PACIENTE POR SESIÓN"},
      {"KMS", "Ver comentarios"},
      {"MatriculaEfector", "Nro. Mat. Profesional Efector (IOSEP)"},
      {"MatriculaPrescriptor", "Nro. Mat. Profesional Prescriptor (IOSEP)"},
      {"NombreProfesional", "Nombre del Nefrólogo - O.S. San Juan"},
      {"TipoTraslado", "Determina si el tipo de traslado del paciente"},
      {"MotivoAmbulancia", "Motivo Traslado en Ambulancia"},
      {"AmbulanciaEnPeriodo", "Especifica si el Paciente se traslado en ambulancia"},
      {"AmbulanciaDesde", "Fecha desde la cual el paciente se traslado en ambulancia"},
      {"AmbulanciaHasta", "Fecha hasta el paciente se traslado en ambulancia"},
      {"CateterHemodialisis", "Especifica Paciente Vulnerable - , Insuficientes cardiacos refractarios al tratamiento"},
      {"SesionesAmbulancia", "Cantidad Sesiones Traslado en ambulancia"},
      {"SesionesNoAmbulancia",
       "Cantidad de Sesiones para traslados Normales cuando el paciente se traslada en ambulancia"},
      {"SesionesAdicionales", "Ver Comentarios (Edad del Paciente - IOSEP)"},
      {"NroValidacionWeb", "Nro. de inscripción en la Web - Afiliados Apross"},
      {"SinDistancia", "Sesiones sin distancia"},
      {"SoloInternado", "Campo por las dudas"},
      {"SesionesSinDistancia", "Cantidad de Sesiones efectuadas sin Distancia"},
      {"TrasladoAmbulancia", "Especifica si el paciente fue trasladado en ambulancia"},
      {"ImporteAmbulancia", "Importe del traslado en ambulancias"},
      {"SubIndiceCobertura", "Contiene el Sub-Indice del paciente(SAN JUAN)"},
      {"FacturaAdicionales", "Ver comentarios - 1= Cobra"},
  };
  return texts;
}

std::string helpOf(const Item& item) {
  // An item's own help wins over the text for its field. An item without a field returns here,
  // before name() could be called through a null pointer. A field with no entry in the map gives
  // an empty text, and the constructor then sets no tip.
  if (!item.help.empty() || !item.field) return item.help;
  const auto found = helpTexts().find(item.field->name());
  return found == helpTexts().end() ? std::string{} : found->second;
}

/// A tab as declared: hidden ones wait for a billing type to show them.
struct DeclaredTab {  // NOLINT(clang-analyzer-optin.performance.Padding): eight tabs, fields in column order
  // The key that page() searches by, not a position: the numbers run 1, 3, 4, then 6 to 10, so 6
  // is the fourth tab.
  int number;
  const char* caption;
  // Applies to the tab as a whole, apart from its items: the voucher items are declared shown, yet
  // stay out of sight until their tab is shown.
  bool hidden;
  std::vector<Item> items;
  std::size_t firstColumn;  ///< how many lines the left column takes; all of them when 0
};

std::vector<DeclaredTab> declaredTabs() {
  return {
      {1, "PARÁMETROS GENERALES - PARTE 1", false, generalTab(), 16},
      // Vouchers 1 to 3 on the left, the COVID-19 and acute ones on the right.
      {3, "BONOS", true, vouchersTab(), 15},
      {4, "TIPO FACTUCACIÓN 8:  25 / 41 / 5701 / 5704 / 7304", true, typeEightTab(), 0},
      {6, "PAMI / PNC", false, pamiTab(), 0},
      {7, "TIPO FACTURACIÓN:  2", false, typeTwoTab(), 13},
      {8, "TIPO FACTURACIÓN: 10", false, typeTenTab(), 0},
      {9, "TIPO FACTURACIÓN: 4", true, typeFourTab(), 0},
      {10, "TIPO FACTURACIÓN: 3", false, typeThreeTab(), 12},
  };
}

/// The tab's lines in one column, or in two from `firstColumn` on, between the wide ones above and below them.
Control tabBody(const std::vector<Control>& cells, std::size_t firstColumn, const std::vector<Control>& wideAbove,
                const std::vector<Control>& wideBelow) {
  Rows first;
  Rows second;
  // Cells before split go left and the rest right. For the vouchers, split is 15 of 25 cells, so
  // indexes 0 to 14 fill the first column and 15 to 24 the second. A firstColumn of 0 makes split
  // equal to the count, and the body then uses the first column alone.
  const std::size_t split = firstColumn == 0 ? cells.size() : firstColumn;
  for (std::size_t cell = 0; cell < cells.size(); ++cell) (cell < split ? first : second).add(cells[cell]);
  Rows above;
  Rows below;
  for (const Control& cell : wideAbove) above.add(cell);
  for (const Control& cell : wideBelow) below.add(cell);
  const Control columns = split == cells.size() ? Control{first} : Columns{first, second};
  return Rows{above, columns, below};
}

}  // namespace

Control Page::operator[](const Field& field) const {
  // A field that the tab lacks gives an empty Control. Where a field stands twice on the tab a
  // single control is returned, so code that must reach both uses all().
  const auto found = byField_.find(&field);
  return found == byField_.end() ? Control{} : found->second;
}

Controls Page::all(const Field& field) const {
  Controls found;
  for (auto [at, end] = byField_.equal_range(&field); at != end; ++at) found.push_back(at->second);
  return found;
}

Control Page::named(const std::string& name) const {
  // Besides the strings' own names, the keys are "amounts" and those starting with "lookUp:" or
  // "concept:". An unknown or misspelt name yields an empty Control, not an error.
  const auto found = byName_.find(name);
  return found == byName_.end() ? Control{} : found->second;
}

Sheet::Sheet(const ModuleChooser& chooseModule, const AmountsButton& amounts) {
  const std::vector<DeclaredTab> tabs = declaredTabs();
  Tabs sheet;
  for (const DeclaredTab& declared : tabs) {
    // Look-up buttons made below keep a reference to this page, so pages_ must not relocate its
    // elements when the next tab is added, and the page must live as long as its buttons.
    Page& page = pages_.emplace_back(declared.number, declared.caption, declared.hidden);
    std::vector<Control> cells;
    std::vector<Control> wideAbove;
    std::vector<Control> wideBelow;
    for (const Item& item : declared.items) {
      Control control;
      Control beside;
      Control meaning;
      switch (item.kind) {
        case Item::Entry:
          control = entry(item.text, *item.field, item.picture);
          if (item.width > 0) control.width(item.width);
          break;
        case Item::Box: control = textBox(item.text, dynamic_cast<TextField&>(*item.field)).lines(3); break;
        case Item::Check: control = check(item.text, *item.field, item.ticked, item.unticked); break;
        case Item::Option:
          control = options(item.text, *item.field, item.choices);
          for (const int radio : item.radiosHidden) control.choice(radio).hide();
          break;
        case Item::String:
          control = item.heading ? heading(item.text) : label(item.text).width(item.beside ? 0 : 70);
          page.byName_[item.name] = control;
          break;
        case Item::Module: {
          Field& module = *item.field;
          control = entry(item.text, module, item.picture);
          // The handler runs on a click, long after this loop. Its references lead to the stored
          // page and to the record's field, not to loop variables, and chooseModule is captured by
          // copy, so the constructor's argument need not outlive the call.
          beside = button("", Icon::Search, [chooseModule, &page, &module] { chooseModule(page, module); })
                       .tip("Seleccionar Módulo")
                       .hide();
          meaning = label("").style(Style::Note).width(60).hide();
          // The field's name in the key keeps the buttons apart on a tab with two module entries,
          // such as type 3 with Modulo and ModuloSinDistancia.
          page.byName_["lookUp:" + module.name()] = beside;
          page.byName_["concept:" + module.name()] = meaning;
          break;
        }
        case Item::AmountsButton:
          // The handler gets the number of the tab whose button was pressed: 1 for the general
          // tab, 8 for the type 10 one. The number is copied because the declared tabs are local
          // to the constructor.
          control = button("Montos pactados por traslados en ambulancia",
                           [amounts, number = declared.number] { amounts(number); });
          page.byName_["amounts"] = control;
          break;
      }
      // Emplacing leaves an earlier entry for the same field in place, on which all() relies for a
      // field that stands twice on a tab.
      if (item.field) page.byField_.emplace(item.field, control);
      if (const std::string help = helpOf(item); !help.empty()) control.tip(help);
      if (item.at == Hidden) control.hide();
      page.controls.push_back(control);
      const Control cell = beside ? Control{Line{control, beside, meaning}} : control;
      // The test for a wide item comes first, so one that is also marked beside still stands
      // across the tab. With a firstColumn of 0 no count of lines is smaller, so on a one-column
      // tab a wide item goes below.
      if (item.wide) {
        // Across the tab, above the columns or below them by where it stands among them.
        (cells.size() < declared.firstColumn ? wideAbove : wideBelow).push_back(cell);
      } else if (item.beside && !cells.empty()) {
        // Joins the line before it and adds none, so the count that firstColumn splits by stays
        // the same. As the first item of a tab it would have no line to join and would take one of
        // its own.
        cells.back() = Line{cells.back(), cell};
      } else {
        cells.push_back(cell);
      }
    }
    page.tab = Tab{declared.caption, tabBody(cells, declared.firstColumn, wideAbove, wideBelow)};
    // A hidden tab is still built and filed, so page() finds it and a layout can show it without
    // making its controls anew.
    if (declared.hidden) page.tab.hide();
    sheet.add(page.tab);
  }
  body_ = Rows{header, sheet, swornStatement};
}

// The number has to be one given in declaredTabs(). The result is a reference, so there is no
// empty value for a caller to test.
Page& Sheet::page(int number) { return mustFind(pages_, number, &Page::number); }

const Page& Sheet::page(int number) const { return mustFind(pages_, number, &Page::number); }

Control Sheet::visible(const Field& field) const {
  // A field can have controls on several tabs, so the first one shown is taken, in the order of
  // declaredTabs(). An empty Control means that none is shown; Verdict::fail() then records the
  // refusal and leaves the chosen focus as it was.
  for (const Page& page : pages_) {
    for (const Control& control : page.all(field)) {
      if (control.shown()) return control;
    }
  }
  return {};
}

Control Sheet::visibleLookUp(const Field& module) const {
  for (const Page& page : pages_) {
    // A tab without an entry for the module has no such button, so the control is tested before it
    // is asked whether it is shown.
    if (Control button = page.lookUp(module); button && button.shown()) return button;
  }
  return {};
}

}  // namespace cuvela::billing
