#pragma once

#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "dorvane/reference.h"
#include "peltrix/peltrix.h"
#include "shared/look_up.h"

// The reference tables as look-ups and drop lists use them.
namespace cuvela::tables {

inline CodeTable coverages() { return {Mutuales, MUT.CODIGO, MUT.NOMBRE, ABMMUTUALES}; }
/// Through the alias, for a window that keeps another coverage in `MUT`.
inline CodeTable aliasCoverages() { return {AliasMutuales, ALI1.CODIGO, ALI1.NOMBRE, SELECTALIASMUTUALES}; }
inline CodeTable centres() { return {Centros, CEN.CodigoCentro, CEN.NOMBREEST, CENTROS}; }
inline CodeTable provinces() { return {Provincias, PRO.CodProvincia, PRO.Provincia, PROVINCIA}; }
inline CodeTable departments() { return {Departamentos, DEP1.CODIGO, DEP1.DEPARTAMENTO, SELECTDEPARTAMENTOS}; }
inline CodeTable admissionReasons() { return {MotivosAlta, MOT1.CODIGO, MOT1.DESCRIPCION, MOTIVOSALTA}; }
inline CodeTable aetiologies() { return {Etiologias, ETI.CODIGO, ETI.DESCRIPCION, ETIOLOGIAS}; }
inline CodeTable professionals() {
  return {Profesionales, PRO1.CodigoInterno, PRO1.Nombre, [] { PROFESIONALES(); }};
}

// These have no selector.
inline CodeTable documentTypes() { return {TipoDoc, TIP1.CODIGO, TIP1.DOCUMENTO}; }
inline CodeTable civilStatuses() { return {EstadoCivil, EST.CODIGO, EST.ESTADO}; }
inline CodeTable waitingListReasons() { return {MotivosNoIncucai, MOT4.CODIGO, MOT4.DESCRIPCION}; }

}  // namespace cuvela::tables
