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
/// Reference ranges of the laboratory values; for upkeep only.
void ABMRANGOSLAB();

}  // namespace cuvela
