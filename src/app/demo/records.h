// What the demo's areas share. They run in one transaction, whose first failure is final, so none checks its steps.
#pragma once

#include <vector>

#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "runtime/values/clock.h"

namespace cuvela::demo {

using Values = std::vector<Assignment>;

/// Adds a record that is blank but for `values`.
void add(DataFile& file, const Values& values);
/// The same for a patient's record: `add(PacLab, PAC1.patient, completePatient, {...})`.
void add(DataFile& file, const PatientLink& link, const PatientKey& patient, const Values& values);
/// Alters records of the starter data or of an earlier area.
void change(DataFile& file, const Filter& where, const Values& values);

inline constexpr int mainCentre = 1;
inline constexpr int otherCentre = 2;

// Professionals.
inline constexpr int nephrologist = 10001;
inline constexpr int biochemist = 10002;
inline constexpr int psychologist = 10003;
inline constexpr int socialWorker = 10004;

// Patients are active, chronic and on haemodialysis unless their name says otherwise.

/// Has every tab of the patient form filled in, and heads the main centre's list.
inline const PatientKey completePatient{coverage::Pami, 99000000000100, "", mainCentre};
inline const PatientKey peritonealPatient{coverage::Pami, 99000000000200, "", mainCentre};
inline const PatientKey transitPatient{coverage::Pami, 99000000000300, "", mainCentre};
inline const PatientKey acutePatient{coverage::Pami, 99000000000400, "", mainCentre};
inline const PatientKey dischargedPatient{coverage::Pami, 99000000000500, "", mainCentre};
inline const PatientKey deceasedPatient{coverage::Pami, 99000000000600, "", mainCentre};
inline const PatientKey osecacPatient{coverage::Osecac, 99000007, "", mainCentre};
inline const PatientKey ministryPatient{coverage::MinisterioDeSalud, 99000008, "", mainCentre};
inline const PatientKey aprossPatient{coverage::Apross, 9900000000009, "", mainCentre};
inline const PatientKey cosppraPatient{coverage::AprossCosppra, 9900000000010, "", mainCentre};
inline const PatientKey incluirSaludPatient{coverage::IncluirSalud, 99000011, "", mainCentre};
inline const PatientKey parqueSaludPatient{coverage::ParqueSalud, 990012, "A", mainCentre};
inline const PatientKey iosfaPatient{coverage::Iosfa, 99000013, "", mainCentre};
inline const PatientKey otherCentrePatient{coverage::Pami, 99000000001400, "", otherCentre};

// The areas, in the order in which they are filled.
void addTables();
void addCentres();
void addPatients();
void addClinicalRecords();
void addTariffs();
void addDischarges();
void addBilling();
void addOrders();

}  // namespace cuvela::demo
