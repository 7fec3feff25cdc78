// The lists of the reference tables. To use one as a selector, put the current code into the key field of the table's
// record buffer, set GlobalRequest to 4 and call: GlobalResponse 1 means that the buffer holds the chosen record.
#pragma once

namespace cuvela {

/// Coverages.
void ABMMUTUALES();
/// Coverages, through the AliasMutuales buffer, so that the Mutuales buffer keeps its record.
void SELECTALIASMUTUALES();
/// Provinces.
void PROVINCIA();
/// Departments of the provinces.
void SELECTDEPARTAMENTOS();
/// Localities and their postal codes.
void CIUDAD();
/// Local management units.
void UGLS();
/// Admission reasons.
void MOTIVOSALTA();
/// Discharge reasons.
void MOTIVOSEGRESOS();
/// Readmission reasons.
void MOTIVOSREINGRESO();
/// Aetiologies of the renal disease.
void ETIOLOGIAS();
/// Professionals; the laboratory form sets the flag when it looks for the report's biochemist.
void PROFESIONALES(bool forLaboratory = false);

// The tables that nothing selects from; these lists are for their upkeep.

/// Reference ranges of the laboratory values.
void ABMRANGOSLAB();
/// The service orders that PAMI has issued.
void ABMPAMIOPS();
/// The person who signs each centre's printed forms.
void ABMPARAMETROS();
/// Help topics.
void ABMAYUDA();
/// Cities by the national registry's codes.
void ABMCIUDADESSINTRA();
/// Reasons for not being on the transplant waiting list.
void ABMMOTIVOSNOINCUCAI();
void ABMTIPODOC();
void ABMESTADOCIVIL();
void ABMCAPACITACION();
void ABMEMPRESAS();
void ABMCONDUCTORES();
void ABMDEPENDENCIAS();

}  // namespace cuvela
