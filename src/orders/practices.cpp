/*
 * Holds the table that ties each practice code to its flag in the order record `PRA`, and builds
 * the list's text from it. The flags are references, so a tick is read from, and written to,
 * whatever order `PRA` holds at that moment. The order form walks the table for its check boxes
 * and to match PAMI's codes, so the order of the rows is the order on screen. The list follows
 * `listPlace` instead.
 */
#include "orders/practices.h"

#include <algorithm>

#include "runtime/values/require.h"

namespace cuvela {
namespace {

// Most texts take up a good part of this, so an order with several practices ticked may lose the
// end of its text in the list.
constexpr int longestListText = 250;

}  // namespace

// A row added here also gives the form a new check box. Its place among the groups, and the boxes
// disabled with it, are decided by code numbers in the form and not by this table.
const std::vector<Practice>& practices() {
  using enum PracticeKind;
  using enum AuthorisedBy;
  using enum DialysisType;
  // Built once, at the first call, and bound to the fields of `PRA` from then on. The first row
  // shows the two codes at work: an order of PAMI with 960194 or 960188 matches it. A former code
  // of 0 matches nothing, so an empty practice in PAMI's order ticks no box.
  static const std::vector<Practice> all{
      {960194, 960188, PRA.ModuloHD, Module, First, None, 1,
       " 960194:  MODULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA\nFUNCIÓN RENAL -HEMODIÁLISIS -  (EX 960188)",
       "/ 960188/194: MODULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA FUNCIÓN RENAL - HD"},
      {960195, 960189, PRA.ModuloHDVulnerable, Module, First, None, 2,
       " 960195: MODULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA\nFUNCION RENAL - HEMODIÁLISIS PACIENTES VULNERABLES-  "
       "(EX 960189)",
       "/ 960189/195: MODULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA FUNCIÓN RENAL - HD PTES. VULNERABLES"},
      {960192, 0, PRA.ModuloDP, Module, First, Dpca, 8,
       " 960192: MÓDULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA FUNCIÓN RENAL - DIÁLISIS PERITONEAL -",
       "/ 960192: MÓDULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA FUNCIÓN RENAL - DIÁLISIS PERITONEAL"},
      {960193, 0, PRA.ModuloDPVulnerable, Module, First, Dpa, 9,
       " 960193: MÓDULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA FUNCIÓN RENAL - DIÁLISIS PERITONEAL EN PACIENTES "
       "VULNERABLES -",
       "/ 960193: MÓDULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA FUNCIÓN RENAL - DIÁLISIS PERITONEAL - VULNERABLES"},
      {270213, 0, PRA.SesionDPBiocompatible, Module, First, PeritonealBiocompatible, 14,
       " 270213: SESION DE DIÁLISIS PERITONEAL CON LÍQUIDOS BIOCOMPATIBLES",
       "/ 270213: SESION DIÁLISIS PERITONEAL CON LIQUIDOS BIOCOMPATIBLES"},
      {270214, 0, PRA.SesionDPPediatrica, Module, First, PeritonealPaediatric, 15,
       " 270214: SESIÓN DE DIÁLISIS PERITONEAL PEDIÁTRICO (MENOR DE 15 AÑOS)",
       "/ 270214: SESIÓN DE DIÁLISIS PERITONEAL PEDIÁTRICO (<15 AÑOS)"},
      {960190, 0, PRA.ModuloHDF, HaemodiafiltrationModule, First, None, 3,
       " 960190: MODULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA\nFUNCION RENAL -HEMODIAFILTRACION-",
       "/ 960190: MODULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA FUNCIÓN RENAL - HEMODIAFILTRACIÓN"},
      {960191, 0, PRA.ModuloHDFVulnerable, HaemodiafiltrationModule, First, None, 4,
       " 960191: MODULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA\nFUNCION RENAL -HEMODIAFILTRACION EN PACIENTES "
       "VULNERABLES-",
       "/ 960191: MODULO MENSUAL DE TRATAMIENTO SUSTITUTIVO DE LA \nFUNCION RENAL -HEMODIAFILTRACION EN "
       "PACIENTES\nVULNERABLES- /"},
      // PAMI's orders are not compared for this one.
      {960196, 0, PRA.SesionHDFCritica, Session, Nobody, None, 16,
       " 960196: SESIÓN HEMODIAFILTRACIÓN CONTINUA EN PACIENTE INTERNADO EN ÁREA CRÍTICA",
       "/ 960196: SESIÓN HDF CONTINUA EN PTE.INTERNADO EN ÁREA CRÍTICA"},
      {270230, 0, PRA.SesionAgudo, Session, First, None, 5,
       " 270230: SESION AMBULATORIA DE DIALISIS EN FALLA RENAL AGUDA\n(INCLUYE TRASLADO)",
       "/ 270230: SESION AMBULATORIA DE DIALISIS EN FALLA RENAL AGUDA\n(INCLUYE TRASLADO) /"},
      {270231, 0, PRA.SesionAgudoInternado, Session, First, None, 6,
       " 270231: SESION DE DIÁLISIS EN FALLA RENAL AGUDA EN PACIENTE INTERNADO",
       "/ 270231: SESION DE DIÁLISIS EN FALLA RENAL AGUDA EN PACIENTE INTERNADO /"},
      {270232, 0, PRA.SesionCronicoInternado, Session, First, None, 7,
       " 270232: SESION DE DIALISIS EN FALLA RENAL CRONICA EN PACIENTE INTERNADO",
       "/ 270232: SESION DE DIALISIS EN FALLA RENAL CRONICA EN PACIENTE INTERNADO /"},
      {270210, 0, PRA.AccesoFistula, Access, FirstOrSecond, None, 10,
       " 270210: ACCESO VASCULAR DEFINITIVO: INGRESO AL TRATAMIENTO CON FISTULA ARTERIOVENOSA",
       "/ 270210: ACCESO VASCULAR DEFINITIVO: INGRESO AL TRATAMIENTO CON FISTULA ARTERIOVENOSA /"},
      {270211, 0, PRA.AccesoProtesis, Access, FirstOrSecond, None, 11,
       " 270211: ACCESO VASCULAR DEFINITIVO: INGRESO AL TRATAMIENTO CON ACCESO PROTESICO",
       "/ 270211: ACCESO VASCULAR DEFINITIVO: INGRESO AL TRATAMIENTO CON ACCESO PROTESICO /"},
      {270212, 0, PRA.AccesoCateterPeritoneal, Access, FirstOrSecond, None, 12,
       " 270212: ACCESO VASCULAR DEFINITIVO: INGRESO AL TRATAMIENTO CON CATETER PERITONEAL",
       "/ 270212: ACCESO VASCULAR DEFINITIVO: INGRESO AL TRATAMIENTO CON CATETER PERITONEAL /"},
      {270340, 0, PRA.PracticaTransito, Module, First, None, 13, " 270340: PRÁCTICAS PACIENTE EN TRÁNSITO",
       "/ 270340: PRÁCTICAS PACIENTE EN TRÁNSITO /"},
  };
  // Callers get the table itself and not a copy, so pointers and references to its rows stay good.
  return all;
}

// The code must be one of the table's. Though the row is const, its `flag` can still be written,
// since const does not reach through a reference member; the form clears ticks that way.
const Practice& practice(int code) { return mustFind(practices(), code, &Practice::code); }

// Works on the order that `PRA` holds at the call, so the list can use it as a column for each row
// it reads. With nothing ticked the text is empty.
std::string authorisedPractices() {
  // Pointers are sorted because the table is const and its rows, having a reference member, cannot
  // be assigned. The places matter: with 960192 (place 8) and 270232 (place 7) ticked, 270232
  // comes first, though it stands later in the table.
  std::vector<const Practice*> inListOrder;
  for (const Practice& each : practices()) inListOrder.push_back(&each);
  std::ranges::sort(inListOrder, {}, &Practice::listPlace);

  std::string text;
  for (const Practice* each : inListOrder) {
    // The slash that opens each text parts it from the one before. A label break such as
    // "AGUDA\n(INCLUYE" becomes "AGUDA (INCLUYE", which keeps the list on one line.
    if (each->ticked()) text = concat(clip(text), replaceAll(each->listText, "\n", " "));
  }
  // The cut falls at the end, so the practices with the highest places are lost first.
  return std::string{left(text, longestListText)};
}

}  // namespace cuvela
