/*
 * Fills an empty data folder with the code tables, help topics and first coverage that the program
 * needs. The rows stand in constant tables; addCodes and addTopic load them one at a time into the
 * global record buffers and add them to their files. addStarterData looks for existing records
 * twice, once cheaply and once inside the transaction that does the writing, so a folder that
 * already holds a record is left as it is. The contents of the buffers it uses are overwritten, so
 * no record being edited may be open in them.
 */
#include "app/starter_data.h"

#include "dorvane/files.h"
#include "shared/transact.h"

namespace cuvela {
namespace {

// One row of a code table: the number that other records store and the text that stands for it.
struct Code {
  int code;
  const char* name;
};

// Ties rows to the data file and the two buffer fields that receive them, so that one loop can
// fill every table. The fields are references into the file's shared record buffer, so `code` and
// `name` must belong to `file`; otherwise add() would store a record without them.
struct Codes {
  DataFile& file;
  Field& code;
  Field& name;
  std::vector<Code> rows;
};

// These numbers are not ours to choose: the printed forms show them against a fixed legend, the discharge form acts on
// them, and the registry import translates into them.
// clang-format off
const Codes starterCodes[] = {
  {TipoDoc, TIP1.CODIGO, TIP1.DOCUMENTO, {
    {1, "LE"}, {2, "LC"}, {3, "CI"}, {4, "DNI"}, {5, "PAS"}, {6, "LM"}, {7, "DNIF"}, {8, "DNIM"}}},

  {EstadoCivil, EST.CODIGO, EST.ESTADO, {
    {1, "Soltero"}, {2, "Casado"}, {3, "Viudo"}, {4, "Sep.legal"}, {5, "Sep.Hecho"}, {6, "Divorciado"},
    {7, "Concubino"}}},

  // In the order of the registry's own numbers, 1 to 24.
  {Provincias, PRO.CodProvincia, PRO.Provincia, {
    {24, "Capital Federal"}, {3, "Buenos Aires"}, {7, "Catamarca"}, {19, "Chaco"}, {6, "Chubut"}, {1, "Córdoba"},
    {5, "Corrientes"}, {4, "Entre Ríos"}, {17, "Formosa"}, {12, "Jujuy"}, {22, "La Pampa"}, {8, "La Rioja"},
    {18, "Mendoza"}, {14, "Misiones"}, {9, "Neuquén"}, {11, "Río Negro"}, {13, "Salta"}, {21, "San Juan"},
    {23, "San Luis"}, {10, "Santa Cruz"}, {2, "Santa Fe"}, {16, "Santiago del Estero"}, {20, "Tierra del Fuego"},
    {15, "Tucumán"}}},

  // The entry form prints each of these less one.
  {Etiologias, ETI.CODIGO, ETI.DESCRIPCION, {
    {1, "Desconocida"}, {2, "Glomerulonefritis"}, {3, "Nefritis túbulo intersticial"}, {4, "Nefropatía obstructiva"},
    {5, "Nefroangioesclerosis"}, {6, "Poliquistosis renal"}, {7, "Amiloidosis"}, {8, "Nefropatía Lúpica"},
    {9, "Nefropatía diabética"}, {10, "Síndrome urémico Hemolitico"}, {11, "Mieloma"}, {12, "Otra/s"},
    {13, "Fallo de Trasplante"}, {14, "Nefropatía Familiar"}}},

  {MotivosAlta, MOT1.CODIGO, MOT1.DESCRIPCION, {
    {1, "Traslado de Centro"}, {4, "Ingreso"}, {5, "Cambio de Cobertura"}, {6, "Cambio de Modalidad"},
    {7, "Rectificación de N° de Afiliado"}, {9, "Cambio de Razón Social"}}},

  {MotivosEgresos, MOT.CODIGO, MOT.DESCRIPCION, {
    {1, "Fallecimiento de causa cardíaca"}, {2, "Fallecimiento de causa cerebrovascular"},
    {3, "Fallecimiento de causa infecciosa"}, {4, "Fallecimiento por neoplasia"},
    {5, "Fallecimiento por otras causas"}, {6, "Fallecimiento de causa desconocida"},
    {7, "Transplante con dador relacionado"}, {8, "Transplante con dador cadavérico"},
    {9, "Cambio de modalidad a D.P.C.A."}, {10, "Cambio de modalidad a Hemodiálisis"},
    {11, "Interrupción por indicación médica"}, {12, "Interrupción por decisión del paciente"},
    {13, "Recuperación de la función renal"}, {14, "Traslado de Centro"},
    {15, "Cambio de O.S./ Financiador / Cobertura"}, {16, "Rectificación de N° de Afiliado"},
    {17, "Traslado al Exterior"}, {18, "Baja Administrativa"}, {19, "Cambio de Razón Social"},
    {20, "Cambio de modalidad a Hemodiafiltración"}, {21, "Cambio de modalidad a DPA"},
    {22, "Facturación con dos OP de crónico"}}},

  {MotivosReIngreso, MOT2.CODIGO, MOT2.DESCRIPCION, {
    {7, "Fallo del Transplante Donante Vivo"}, {8, "Fallo del Transplante Donante Cadavérico"},
    {12, "Post-interrupción decidida por Paciente"}, {13, "Nuevo deterioro de la función renal"},
    {14, "Reingreso al Centro"}, {19, "Cambio de modalidad a Hemodiálisis"}, {20, "Cambio de modalidad a D.P.C.A."},
    {22, "Cambio de modalidad a Hemodiafiltración"}, {23, "Cambio de modalidad a DPA"}}},

  {MotivosNoIncucai, MOT4.CODIGO, MOT4.DESCRIPCION, {{20, "OTRO MOTIVO"}, {50, "INSCRIPTO"}}},

  {Capacitacion, CAP.CODIGO, CAP.DESCRIPCION, {
    {1, "Profesional"}, {2, "Ocupación Intermedia"}, {3, "Trabajador Calificado No Manual"},
    {4, "Trabajador Calificado Manual"}, {5, "Trabajador Parcialmente Calificado"}, {6, "Trabajador No Calificado"},
    {7, "Sin Profesión ni oficio."}}},

  // Without limits: those are for each centre's physicians to set.
  {RangosLaboratorio, RAN.Codigo, RAN.Descripcion, {
    {1, "Creatinina (mg/dl)"}, {2, "Clearence Medido (ml/min)"}, {3, "Clearence Calculado (ml/min)"},
    {4, "Urea (mg/dl)"}, {5, "Urea Post-Diálisis (mg/dl)"}, {6, "Bicarbonato (mEq/L)"}, {7, "Hematocrito (%)"},
    {8, "Kalemia (mEq/L)"}, {9, "Sodio (mEq/L)"}, {10, "Colesterol (mg/dl)"}, {11, "Volumen Urinario (ml/día)"},
    {12, "EPO (UI/mes)"}, {13, "Albúmina (grs/%)"}}},

  // A centre cannot be saved without one of each.
  {Conductores, CON.CODIGO, CON.DESCRIPCION, {{1, "Sin especificar"}}},
  {Dependencias, DEP.CODIGO, DEP.DEPENDENCIA, {{1, "Sin especificar"}}},
};
// clang-format on

struct Topic {
  // Goes into AYU.Orden, so a topic must keep its number; the gaps, such as 3 to 13, are harmless
  // because each topic is added by itself.
  int number;
  const char* title;
  const char* text;
};

// The topics that the "Ayuda" buttons ask for.
constexpr Topic helpTopics[] = {
    {1, "Rectificación del Nro. de Afiliado",
     "Ingrese el número de afiliado correcto, completo y sin guiones ni barras.\n\n"
     "El paciente queda de baja con el número anterior y de alta con el nuevo, con una copia de sus registros "
     "clínicos."},
    {2, "Cambio de modalidad",
     "Si el paciente debe facturar este periodo bajo ambas modalidades, el sistema lo da de alta con la nueva.\n\n"
     "Si no, imprima primero el D.E.M. y luego reingrese al paciente con el motivo de la nueva modalidad."},
    {3, "Cambio de cobertura",
     "Si el paciente sigue en el centro, ingrese el código de la nueva cobertura y su nuevo número de afiliado: queda "
     "de baja con la anterior y de alta con la nueva. Si la cobertura no existe, agréguela en Tablas / Coberturas.\n\n"
     "Si no sigue en el centro, escriba solo el nombre de la nueva cobertura."},
    {13, "Alta de un paciente",
     "Elija la cobertura e ingrese el número de afiliado. Luego complete cada solapa, y la capacidad del paciente con "
     "su botón.\n\nAl aceptar, el sistema señala el primer dato obligatorio que falte."},
    {19, "Egresos y reingresos",
     "Ingrese la fecha y el motivo del movimiento. Según el motivo, la ventana pide los demás datos.\n\n"
     "Un paciente dado de baja por fallecimiento no puede reingresar."},
    {22, "Importación desde el Registro Nacional",
     "Indique los datos que pide la ventana y elija el archivo de texto del paciente exportado por el Registro.\n\n"
     "Después de importarlo, abra la ficha del paciente para revisarla y completarla."},
};

// Adds the rows in the order of the table and stops at the first failure, whose status it hands
// back.
Status addCodes(const Codes& table) {
  for (const auto& [code, name] : table.rows) {
    // Clearing before each row keeps fields that the table does not name from carrying over what
    // an earlier record left in the buffer.
    table.file.clear();
    table.code.assign(code);
    table.name.assign(name);
    // An error leaves the function here, and addStarterData passes it on to transact instead of
    // going on with the next table.
    RETURN_IF_ERROR(table.file.add());
  }
  return {};
}

// Uses the Ayuda buffer in the same way as addCodes: clear, fill, add. The caller decides what a
// failure means.
Status addTopic(const Topic& topic) {
  Ayuda.clear();
  AYU.Orden = topic.number;
  AYU.Titulo = topic.title;
  AYU.Texto = topic.text;
  return Ayuda.add();
}

/// The coverage that every new patient starts with.
Status addPami() {
  Mutuales.clear();
  MUT.CODIGO = coverage::Pami;
  MUT.NOMBRE = "PAMI";
  // Agrees with the mask below, which has 12 places before the hyphen and 2 after it: 12 + 2 = 14.
  // Change the two together.
  MUT.DigitosAfiliado = 14;
  MUT.MascaraAfiliado = "############-##";
  MUT.TipoFacturacion = BillingType::PamiPnc;
  return Mutuales.add();
}

// Asks each data file for any record at all and returns the first answer other than "missing". A
// failed read therefore ends the search too, so that a file that cannot be read does not pass for
// an empty one.
Read findAnyRecord() {
  for (DataFile* file : allDataFiles()) {
    // The empty condition matches whatever record the file holds.
    if (const Read found = file->exists({}); !found.missing()) return found;
  }
  // Reached when every file answered that it has nothing, which is the one result that lets the
  // starter data in.
  return Error::NoRecord;
}

}  // namespace

// A failed first look does not return early: it goes on to the transaction, where the second look
// turns the failure into the status and adds nothing.
void addStarterData() {
  // An ordinary start does not wait for the other stations' writes.
  if (findAnyRecord().found()) return;
  (void)transact([] {
    // Another station may have come first.
    if (const Read used = findAnyRecord(); !used.missing()) return Status{used};
    // Each error leaves the lambda at once, so the topics are tried after all the code tables have
    // gone in, and the coverage after all the topics.
    for (const Codes& table : starterCodes) RETURN_IF_ERROR(addCodes(table));
    for (const Topic& topic : helpTopics) RETURN_IF_ERROR(addTopic(topic));
    // The last status is the transaction's own result, so a failure to add the coverage counts for
    // the whole set and not just for its record.
    return addPami();
  });
}

}  // namespace cuvela
