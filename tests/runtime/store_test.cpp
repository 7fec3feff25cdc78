/*
 * Exercises the data layer against a real SQLite file: reading and writing records, walks by key,
 * joins, transactions, locks and holds. Most tests work on a small Items table whose record
 * buffer, item, is shared by the helpers and the walks, so a read replaces what the buffer held.
 * Locks and conflicts are produced with a second lock object, a thread or a second process.
 * Statuses are compared with the exact error, since callers tell Locked, Held, Changed and Driver
 * apart.
 */
#include <sys/stat.h>

#include <thread>

#include "runtime/store/transaction.h"
#include "runtime/store/view.h"
#include "runtime/system/paths.h"
#include "shared/patient_key.h"
#include "support/fixture.h"
#include "support/station.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

struct ItemRecord : Record {
  Short code{this, "code"};
  Name<20> name{this, "name"};
  Numeric<21, 2> amount{this, "amount"};
  Short coverage{this, "coverage"};
  Memo notes{this, "notes"};

  UniqueKey byCode{this, "byCode", {code}};
  Key byName{this, "byName", {name}};
  Key byAmount{this, "byAmount", {descending(amount)}};
};

class Store : public Fixture {
 protected:
  Store() { EXPECT_TRUE(items.create()); }

  // Clears the buffer first, so nothing from an earlier read or walk slips into the new row.
  Status add(int code, const char* name = "", Decimal amount = 0) {
    items.clear();
    item.code = code;
    item.name = name;
    item.amount = amount;
    return items.add();
  }

  // Walks the table through the shared buffer, which afterwards holds what the walk left in it;
  // tests read item right after a call for that reason.
  std::vector<int> codes(Query query = {}) {
    std::vector<int> found;
    EXPECT_TRUE(items.forEach(std::move(query), [&] { found.push_back(item.code); }));
    return found;
  }

  ItemRecord item;
  DataFile items{"Items", "ITE", item};
};

TEST_F(Store, KeepsValuesExactlyAndTreatsThemOnlyAsData) {
  const char* name = "O'Hara\"; DROP -- %_";
  ASSERT_TRUE(add(1, name, 9999999999999999999.99_dec));
  ASSERT_TRUE(add(2, "O'Hara"));
  EXPECT_THAT(codes({.where = is(item.name, name)}), ElementsAre(1));
  EXPECT_EQ(item.amount, 9999999999999999999.99_dec);
  EXPECT_THAT(codes({.where = is(item.name, "O'Hara  ")}), ElementsAre(2));
  EXPECT_THAT(codes({.where = is(item.name, "%")}), IsEmpty());

  // 40000 is beyond the 32767 of a Short. The add must fail instead of storing a changed number,
  // and the count stays at 2.
  item.code = 40000;
  EXPECT_EQ(items.add(), Error::Driver);
  EXPECT_EQ(lastError().file, "Items");
  EXPECT_EQ(count(items), 2);
}

TEST_F(Store, WalksByKeyInBothDirections) {
  ASSERT_TRUE(add(3, "ñu", -5) && add(1, "Oso", 100) && add(4, "NÚ", 9.5_dec) && add(2, "nu", -40));
  EXPECT_THAT(codes(), ElementsAre(3, 1, 4, 2));
  // Case and accents do not part NÚ from nu, so 4 and 2 come in the order they were added. The ñ
  // is a letter of its own between n and o, which puts ñu after both and before Oso.
  EXPECT_THAT(codes({.order = item.byName}), ElementsAre(4, 2, 3, 1));
  EXPECT_THAT(codes({.order = item.byAmount}), ElementsAre(1, 4, 3, 2));
  // Amounts below zero give 3 and 2, the name from "o" on gives 1, and byCode sorts the union.
  EXPECT_THAT(codes({.order = item.byCode, .where = below(item.amount, 0) || atLeast(item.name, "o")}),
              ElementsAre(1, 2, 3));

  View view{items, {.order = item.byName}};
  // "ña" matches no row: its place lies between nu and ñu. Next therefore gives 3, and going back
  // gives 2, then 4, then the start of the table.
  item.name = "ña";
  view.seek(view.placeOfKey());
  EXPECT_TRUE(view.next().found() && item.code == 3);
  EXPECT_TRUE(view.previous().found() && view.previous().found() && item.code == 4);
  EXPECT_EQ(view.previous(), Error::NoRecord);
}

TEST_F(Store, AWalkSeesItsOwnWritesAndRowsAreNeverReused) {
  for (int code = 1; code <= 9; ++code) ASSERT_TRUE(add(code));
  const RowId last = items.position().row;
  std::vector<int> seen;
  ASSERT_TRUE(items.forEach({.order = item.byCode}, [&]() -> Status {
    seen.push_back(item.code);
    // Row 4 is removed before the walk gets to it, so it must not turn up in seen. From 7 on, each
    // row is removed while it is the current one, and the walk must still find the next.
    if (item.code == 3) RETURN_IF_ERROR(items.removeAll(is(item.code, 4)));
    return item.code > 6 ? items.remove() : Status{};
  }));
  EXPECT_THAT(seen, ElementsAre(1, 2, 3, 5, 6, 7, 8, 9));
  ASSERT_TRUE(add(9));
  // SQLite may give a plain row number again once the highest row is deleted. The new 9 must get
  // another number, or a remembered position would lead to a different record.
  EXPECT_EQ(items.reget(last), Error::NoRecord);
}

TEST_F(Store, ARecordReadWithoutItsMemosKeepsThemWhenWritten) {
  item.notes = "historia";
  // The code was never set, so the row is added and found again under code 0.
  ASSERT_TRUE(items.add() && items.get(item.byCode, Memos::Skip).found());
  EXPECT_TRUE(item.notes.blank());
  item.name = "otro";
  ASSERT_TRUE(items.put());
  EXPECT_EQ(stored("SELECT name, notes FROM Items"), "otro|historia");

  // With just the name read, the rest of the buffer does not stand for the stored row, and put
  // refuses it.
  ASSERT_TRUE(items.first({.only = {item.name}}).found());
  EXPECT_EQ(items.put(), Error::NoRecord);
}

TEST_F(Store, AJoinKeepsRecordsWithoutAMatch) {
  given(Mutuales, {{MUT.CODIGO, 5}, {MUT.NOMBRE, "CINCO"}});
  given(items, {{item.code, 1}, {item.coverage, 5}});
  given(items, {{item.code, 2}, {item.coverage, 6}});
  std::vector<std::string> names;
  ASSERT_TRUE(items.forEach({.joins = {{Mutuales, MUT.KeyCodigoMutual, {item.coverage}}}},
                            [&] { names.push_back(MUT.NOMBRE); }));
  // No mutual has code 6, so MUT must be blank for the second row and not still say CINCO from the
  // first.
  EXPECT_THAT(names, ElementsAre("CINCO", ""));
}

TEST_F(Store, TheFirstFailureOfATransactionIsFinal) {
  ASSERT_TRUE(add(1));
  // Wherever the failure falls, the calls after it run on with their statuses ignored. Commit
  // still reports it, and neither 2 nor 3 is stored, so the count is 1 in each round.
  for (const Operation failing : {Operation::Begin, Operation::Read, Operation::Write, Operation::Commit}) {
    failAt(failing);
    Transaction transaction{1s};
    // As careless code would, checking nothing.
    (void)items.get(is(item.code, 99));
    (void)add(2);
    (void)add(3);
    EXPECT_EQ(transaction.commit(), Error::Driver);
    EXPECT_EQ(count(items), 1);
  }
}

TEST_F(Store, ARolledBackWriteCanBeRepeated) {
  ASSERT_TRUE(add(1));
  item.name = "nuevo";
  {
    const Transaction abandoned{1s};
    ASSERT_TRUE(items.put() && items.put());
  }
  // Leaving the block without a commit undid both writes. The buffer must again count as a copy of
  // the stored row, or this put would be taken for a conflict.
  EXPECT_TRUE(items.put());
}

TEST_F(Store, GivesUpOnALockAfterItsWait) {
  const DatabaseLock lock;
  Transaction transaction{50ms};
  EXPECT_EQ(transaction.status(), Error::Locked);
  // The transaction never got its lock, and a write inside it reports the same error.
  EXPECT_EQ(add(1), Error::Locked);
}

// The notice of one gesture's wait in vain does not wait again, but the next procedure that the person starts does.
TEST_F(Store, WaitsOnceMoreForTheNextProcedure) {
  auto anotherStation = std::make_unique<DatabaseLock>(DatabaseLock::Stage::Committing);
  user.open([] {
    if (Transaction{50ms}.status() == Error::Locked) notice("en uso");
  });
  user.expectMessage("en uso");
  // Lets go of the lock after 300 ms, well past the 50 ms of the first transaction, so the read
  // below succeeds only by waiting anew.
  std::thread ending{[&] {
    std::this_thread::sleep_for(300ms);
    anotherStation.reset();
  }};
  Read read;
  user.open([&] { read = items.exists({}); }).expectWindow("");
  // The thread uses anotherStation by reference and must end before that goes out of scope.
  ending.join();
  EXPECT_TRUE(read.missing());
}

// Other stations' commits wait while a reading transaction lasts, so nothing may wait for the person meanwhile.
TEST_F(Store, TheNoticesOfATransactionWithinAReadingOneWaitForBoth) {
  Database elsewhere{folder / "otra.db"};
  ItemRecord record;
  DataFile others{"Otros", "OTR", record, elsewhere};
  ASSERT_TRUE(others.create());
  bool read = false;
  user.open([&] {
    const Transaction reading{1s, mainDatabase(), Access::Read};
    {
      Transaction writing{1s, elsewhere};
      notice("escrito");
      EXPECT_TRUE(others.add() && writing.commit());
    }
    // Reached while the notice is still unanswered: read is already true when the test goes on to
    // expect the message.
    read = static_cast<bool>(reading.status());
  });
  EXPECT_TRUE(read);
  user.expectMessage("escrito");
}

TEST_F(Store, AHoldWhoseLockFileCannotBeUsedNamesItAndWhy) {
  givenPatient();
  ASSERT_TRUE(Pacientes.first({}).found());
  std::filesystem::create_directory(folder / "Pacientes.lock");
  EXPECT_EQ(Pacientes.hold(0s), Error::Driver);
  EXPECT_THAT(lastError().driverText,
              HasSubstr("no se puede usar el archivo " + toText(folder / "Pacientes.lock") + ": es una carpeta"));
}

TEST_F(Store, StampsItsDatabaseAndOneThatAnEarlierVersionMade) {
  const std::vector<std::string> stamp = sql("PRAGMA application_id; PRAGMA user_version");
  EXPECT_THAT(stamp, ElementsAre(Not("0"), Not("0")));
  // Zero in both is what SQLite gives a database that nobody stamped.
  sql("PRAGMA application_id = 0; PRAGMA user_version = 0");
  useDataFolder(folder);
  ASSERT_TRUE(add(1));
  EXPECT_EQ(sql("PRAGMA application_id; PRAGMA user_version"), stamp);
}

TEST_F(Store, SaysSoWhenItsDatabaseIsMovedOrReplacedUnderIt) {
  namespace fs = std::filesystem;
  const fs::path database = folder / "cuvela.db";
  const fs::path aside = folder / "aparte.db";
  for (const bool replaced : {false, true}) {
    useDataFolder(folder);
    // The row of the first round is still there in the second, because the original file is put
    // back. The rounds need different codes for the unique key.
    ASSERT_TRUE(add(replaced ? 1 : 2));
    fs::rename(database, aside);
    // The copy has the same name and content, so the refusal has to come from the file's identity.
    if (replaced) fs::copy_file(aside, database);
    EXPECT_EQ(add(3), Error::Driver);
    EXPECT_THAT(lastError().driverText, HasSubstr("La base de datos fue movida o reemplazada")) << replaced;
    // In the round without a copy there is nothing to remove, and remove then just returns false.
    fs::remove(database);
    fs::rename(aside, database);
  }
}

const Station::Part reader{"reader", [](const auto&) {
                             (void)Pacientes.exists({});
                             Station::say(lastError().text);
                           }};

// Opening a named pipe waits for good for something to be written into it.
TEST_F(Store, RefusesADatabaseThatIsNoFileWithoutOpeningIt) {
  const std::filesystem::path database = folder / "cuvela.db";
  std::filesystem::remove(database);
  ASSERT_EQ(::mkfifo(database.c_str(), 0660), 0);
  // The read runs in another process, so that a wait on the pipe would hold up that process and
  // not this one.
  Station other{reader};
  EXPECT_EQ(other.hear(20s), "cuvela.db no es un archivo sino una tubería con nombre");
  EXPECT_EQ(other.finish(20s), 0);
}

const Station::Part editor{"editor", [](const auto&) {
                             if (!Pacientes.first({}).found() || !Pacientes.hold(0s)) return;
                             PAC.NOMBRE = "DE LA OTRA ESTACION";
                             Station::say(Pacientes.put() ? "written" : "failed");
                             // Stays alive with its hold until it is killed.
                             Station::listen();
                           }};

TEST_F(Store, AnotherProcessTripsTheWatchAndItsHoldEndsWithIt) {
  givenPatient();
  givenPatient({}, {27, 2002, "", 1});
  ASSERT_TRUE(Pacientes.first({}).found());
  Station other{editor};
  ASSERT_EQ(other.hear(), "written");

  // This process read the patient before the other station wrote it, so writing or removing it now
  // would undo an unseen change.
  EXPECT_EQ(Pacientes.put(), Error::Changed);
  EXPECT_EQ(Pacientes.remove(), Error::Changed);
  EXPECT_EQ(Pacientes.hold(50ms), Error::Held);
  // A hold covers one record: the second patient can be held while the first is taken.
  EXPECT_TRUE(AliasPacientes.last({}).found() && AliasPacientes.hold(0s));
  other.kill();
  EXPECT_TRUE(Pacientes.hold(0s));
  Pacientes.release();
  AliasPacientes.release();
}

}  // namespace
}  // namespace cuvela::test
