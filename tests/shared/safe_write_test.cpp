/*
 * Drives SAFEUPDATE and SAFEDELETE through stored records: a changed key has to reach the children
 * and their children, a failure has to leave everything as it was, and a restricting child has to
 * stop a deletion. The helpers change and remove act on a file's first record and leave the result
 * in updated and deleted, which the tests read afterwards.
 */
#include "shared/safe_write.h"

#include "support/fixture.h"

namespace cuvela::test {
namespace {

// Shares coverage and affiliate number with aPatient, so a cascade that matched on too few fields
// would change these records too.
const PatientKey neighbour{aPatient.coverage, aPatient.affiliate, "B", 2};

class SafeWrite : public Fixture {
 protected:
  /// Two centres, each with a patient who has a record in every child file.
  static void givenEverything() {
    for (const PatientKey& patient : {aPatient, neighbour}) {
      given(Centros, {{CEN.CodigoCentro, patient.centre}});
      givenPatient({}, patient);
      for (const Relation& relation : relations()) {
        Values values;
        // Four links mean the patient's key, in the order of the array below. A relation that
        // meets neither test, such as the three links from Modulos to PacModul, leaves values
        // empty and adds no row.
        if (relation.childLinks.size() == 4) {
          const Value key[] = {patient.coverage, patient.affiliate, patient.letter, patient.centre};
          for (int i = 0; i < 4; ++i) values.push_back({*relation.childLinks[i], key[i]});
        } else if (&relation.parent == &Centros && relation.child.record().fields().size() == 1) {
          values.push_back({*relation.childLinks[0], patient.centre});
        }
        if (&relation.child == &OPTMov && !values.empty()) {
          values.push_back({OPT.NroMov, patient.centre});
          values.push_back({OPT.CentroOrigen, patient.centre});
        }
        if (!values.empty()) given(relation.child, values);
      }
    }
  }

  /// Reads the file's first record, changes one field and stores it.
  User& change(DataFile& file, Field& field, Value value) {
    return user.open([=, this, &file, &field] {
      ASSERT_TRUE(file.first({}).found());
      // Must come before the assignment: the links hold the old key, by which the children are
      // found.
      const Links links = KEEPLINKS(file);
      field.assign(value);
      updated = SAFEUPDATE(file, links);
    });
  }

  User& remove(DataFile& file) {
    return user.open([this, &file] { deleted = file.first({}).found() && SAFEDELETE(file); });
  }

  UpdateResult updated{};
  bool deleted = false;
};

TEST_F(SafeWrite, CarriesAChangedKeyIntoChildrenAndGrandchildren) {
  givenEverything();
  change(Pacientes, PAC.NroAfiliado, 555);
  EXPECT_EQ(updated, UpdateResult::Stored);
  EXPECT_THAT(sql("SELECT NroAfiliado FROM HClinicasC"), ElementsAre("555", "1001"));
  change(Centros, CEN.CodigoCentro, 9);
  EXPECT_THAT(sql("SELECT NroAfiliado, CodCentro FROM HClinicasC"), ElementsAre("555|9", "1001|2"));
  EXPECT_THAT(orphans(), IsEmpty());
}

TEST_F(SafeWrite, ACascadeThatFailsAtAnyWriteLeavesEverythingAsItWas) {
  givenEverything();
  const auto before = everything();
  failAt(Operation::Commit);
  change(Centros, CEN.CodigoCentro, 9).expectMessage("Probable Causa: Centros.");
  int write = 1;
  // Each turn first checks the attempt before it, the first turn the failed commit above, and then
  // fails one write later. The loop ends when the change needs fewer writes than the number set to
  // fail.
  for (;; ++write) {
    ASSERT_EQ(updated, UpdateResult::Failed);
    ASSERT_EQ(everything(), before) << "write " << write - 1;
    failAt(Operation::Write, write);
    change(Centros, CEN.CodigoCentro, 9);
    if (!faultHappened()) break;
    user.expectMessage("Probable Causa: ");
  }
  // 1 + 10 + 14 = 25 writes, so 26 is the first that is never reached.
  EXPECT_EQ(write, 26);  // the centre, ten children, and fourteen files under its patients
  EXPECT_EQ(updated, UpdateResult::Stored);
}

TEST_F(SafeWrite, RefusesToMoveAModuleWithBillingRecordsToAnotherCoverage) {
  given(Modulos, {{MOD.Cobertura, 27}, {MOD.MODULO, "A"}, {MOD.TipoPac, 1}});
  given(PacModul, of(PAC3.patient) + Values{{PAC3.Modulo, "A"}, {PAC3.TipoPac, 1}});
  change(Modulos, MOD.Cobertura, 28).expectMessage("referenciado desde el archivo PacModul.");
  EXPECT_EQ(updated, UpdateResult::Failed);
  change(Modulos, MOD.MODULO, "B");
  // Each table holds one row, so the unfiltered join gives one line: the coverage stayed 27 and
  // the module's new name reached PacModul.
  EXPECT_EQ(stored("SELECT Cobertura, CodigoMutual, PacModul.Modulo FROM Modulos, PacModul"), "27|27|B");
}

TEST_F(SafeWrite, ReportsALockHeldPastTheWait) {
  givenPatient();
  const DatabaseLock lock;
  change(Pacientes, PAC.NOMBRE, "OTRO").expectMessage("(32)) mientras se iniciaba la transacción en update.");
  EXPECT_EQ(updated, UpdateResult::Failed);
}

TEST_F(SafeWrite, DeletesOnlyWhatHasNoRestrictingChildren) {
  givenPatient();
  for (const auto& [file, link] :
       {std::pair{&PacLab, &PAC1.patient}, {&HClinicas, &HCL.patient}, {&FacCue, &FAC1.patient}}) {
    given(*file, of(*link));
  }
  given(Egresos, of(EGR.patient, neighbour));
  // HClinicas is named though PacLab would refuse too, since children are visited in the order of
  // their labels.
  remove(Pacientes).expectMessage("referenciado desde el archivo HClinicas.");
  EXPECT_FALSE(deleted);

  sql("DELETE FROM HClinicas; DELETE FROM PacLab");
  failAt(Operation::Commit);
  remove(Pacientes).expectMessage("se intentaba borrar el registro para el archivo Pacientes.");
  EXPECT_EQ(count(Pacientes), 1);
  remove(Pacientes);
  EXPECT_TRUE(deleted);
  // The patient is gone, and the FacCue record stays because its relation leaves children on
  // delete.
  EXPECT_EQ(count(Pacientes) + count(FacCue), 1);
}

}  // namespace
}  // namespace cuvela::test
