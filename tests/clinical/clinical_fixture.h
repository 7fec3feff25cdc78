#pragma once

#include "dorvane/clinical.h"
#include "dorvane/reference.h"
#include "shared/patient_key.h"
#include "support/fixture.h"

namespace cuvela::test {

/// A patient chosen in the patient list, as the clinical windows find the patient's buffer, and two professionals.
class ClinicalFixture : public Fixture {
 protected:
  static constexpr int doctor = 10001;
  static constexpr int biochemist = 10002;

  ClinicalFixture() {
    givenPatient({{PAC.NOMBRE, "PRUEBA ANA"}});
    given(Profesionales, {{PRO1.CodigoInterno, doctor}, {PRO1.Nombre, "DRA. IRENE"}});
    given(Profesionales, {{PRO1.CodigoInterno, biochemist}, {PRO1.Nombre, "BIOQ. TOMÁS"}});
    user.open([] { (void)Pacientes.get(belongsTo(PAC.patient, aPatient)); });
  }

  /// A survey of the patient with every answer that its form demands, and `values` besides.
  static void givenSurvey(const Values& values = {}) {
    given(PacRelevamientos, of(PAC2.patient) +
                                Values{{PAC2.CapacitacionLaboral, 1},
                                       {PAC2.SituacionLaboral, 1},
                                       {PAC2.OcupacionEfectiva, 1},
                                       {PAC2.NivelEstudios, 2},
                                       {PAC2.EstudiosCompletos, 1},
                                       {PAC2.Vivienda, 1},
                                       {PAC2.Habitaciones, 2},
                                       {PAC2.Ocupantes, 2}} +
                                values);
  }

  /// Opens a patient's list, as the patient windows do.
  User& openRecords(void (*list)(const PatientKey&), const PatientKey& patient = aPatient) {
    return user.open([list, patient] { list(patient); });
  }

  /// Closes what a report shows, be it a preview or a notice, until the window that called it is on top again.
  void closeReport(const std::string& caller) {
    for (int step = 0; step < 6 && (user.window() != caller || !user.message().text.empty()); ++step) {
      if (const Message shown = user.message(); !shown.text.empty()) {
        user.expectMessage("", shown.buttons.front().answer);
      } else {
        user.key("Esc");
      }
    }
    ASSERT_EQ(user.window(), caller);
  }
};

}  // namespace cuvela::test
