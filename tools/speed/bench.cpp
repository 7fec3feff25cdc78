// Measures the store and the windows against the best that plain SQLite and bare widgets can do on the same data.
// usage: cuvela_bench DATA_FOLDER    or, for the memory figure, cuvela_bench --scroll FOLDER

#include <sqlite3.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <stdexcept>

#include "discharges/movement_form.h"
#include "discharges/transit_batch.h"
#include "dorvane/files.h"
#include "dorvane/globals.h"
#include "patients/patient_list.h"
#include "runtime/qt/desktop.h"
#include "runtime/qt/frame.h"
#include "runtime/store/connection.h"
#include "runtime/store/schema.h"
#include "runtime/store/transaction.h"
#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "runtime/ui/window.h"
#include "runtime/values/clock.h"
#include "shared/pager.h"
#include "shared/patient_key.h"
#include "shared/safe_write.h"

namespace cuvela::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Seconds = double;

void require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error{what + ": " + lastError().description()};
}
void require(Status status, const std::string& what) { require(static_cast<bool>(status), what); }

Seconds median(std::vector<Seconds> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

/// The median time of `runs` calls of `work`, each after an untimed call of `prepare`.
Seconds timeOf(
    int runs, const std::function<void()>& work, const std::function<void()>& prepare = [] {}) {
  std::vector<Seconds> times;
  for (int i = 0; i < runs; ++i) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<Seconds>(std::chrono::steady_clock::now() - start).count());
  }
  return median(times);
}

/// The medians of `ours` and `theirs`, run in turn so that whatever else the machine does weighs on both alike;
/// `between`, untimed, follows each.
std::pair<Seconds, Seconds> takingTurns(
    int runs, const std::function<void()>& ours, const std::function<void()>& theirs,
    const std::function<void()>& between = [] {}) {
  std::vector<Seconds> oursTimes;
  std::vector<Seconds> theirTimes;
  for (int i = 0; i < runs; ++i) {
    oursTimes.push_back(timeOf(1, ours));
    between();
    theirTimes.push_back(timeOf(1, theirs));
    between();
  }
  return {median(oursTimes), median(theirTimes)};
}

// The data

constexpr int perCentre = 200;
constexpr int coverages[] = {coverage::Pami, coverage::Iosfa, 9001, 9002};

struct Size {
  int patients;
  fs::path folder;
  int centres() const { return patients / perCentre; }
  /// The centre that the figures use, amid the others.
  int centre() const { return centres() / 2 + 1; }
  /// Every patient in centre 1, for the stock model and the memory.
  fs::path oneCentre() const { return folder / "one-centre"; }
};

std::string nameOf(std::mt19937& random) {
  static const char* const syllables[] = {"MA", "RI", "AN", "TO", "NI", "LU",  "CA",  "SO",  "PE",  "ÑO", "GÓ", "DE",
                                          "LA", "RO", "BE", "TE", "ZA", "QUI", "FER", "NÁN", "CHI", "VE", "JU", "LIO"};
  std::string name;
  for (int word = 0; word < 3; ++word) {
    const int count = 2 + static_cast<int>(random() % 2);
    for (int i = 0; i < count; ++i) name += syllables[random() % std::size(syllables)];
    name += ' ';
  }
  return name;
}

PatientKey keyOfPatient(int index) {
  return {coverages[index % std::size(coverages)], 100'000 + index, "", 1 + index / perCentre};
}

/// The day on which the transits are judged.
const Date figuresDay{15, 6, 2024};

/// The patients in transit, as many at every size, so that only the history of orders grows: each one's transit
/// ended last month, and every third has another order that still covers it. Each had an order the month before too,
/// so that on `noneDueDay` every one has an ended order and a running one, and the batch reads all and writes none.
constexpr int inTransit = 12;
const Date noneDueDay{15, 5, 2024};
int transitPatient(const Size& size, int nth) { return nth * (size.patients / inTransit) + 3; }

/// Raised with every change to what `fill` writes, so that a data set filled before is filled anew.
constexpr int fillVersion = 3;
fs::path stampOf(const Size& size) { return size.folder / "filled"; }

bool filledByThisVersion(const Size& size) {
  std::ifstream stamp{stampOf(size)};
  int version = 0;
  return stamp >> version && version == fillVersion;
}

/// Patients, 200 to a centre, each with a year of continuity records, two movements, a laboratory report, a clinical
/// history and the copy of its first entry; every fifth has been in transit once a year for three years.
void fill(const Size& size) {
  fs::remove_all(size.folder);
  fs::create_directories(size.folder);
  useDataFolder(size.folder);
  for (DataFile* file : allDataFiles()) require(file->create(), "create " + file->label());
  std::mt19937 random{11};
  Transaction transaction{5s};
  for (const int code : coverages) {
    MUT.clear(), Mutuales.clear();
    MUT.CODIGO = code;
    MUT.NOMBRE = concat("COBERTURA ", code);
    require(Mutuales.add(), "coverage");
  }
  for (int centre = 1; centre <= size.centres(); ++centre) {
    Centros.clear();
    CEN.CodigoCentro = centre;
    CEN.NOMBREEST = concat("CENTRO ", centre);
    require(Centros.add(), "centre");
  }
  int orders = 0;
  const auto addOrder = [&](const PatientKey& key, Date issued, Date lastDay) {
    OPTMov.clear();
    setKey(OPT.patient, key);
    OPT.NroMov = ++orders;
    OPT.CentroOrigen = key.centre;
    OPT.FECHA = issued;
    OPT.FechaHasta = lastDay;
    OPT.NOMBRE = "CENTRO DE TRANSITO";
    require(OPTMov.add(), "transit order");
  };
  for (int i = 0; i < size.patients; ++i) {
    const PatientKey key = keyOfPatient(i);
    Pacientes.clear();
    setKey(PAC.patient, key);
    PAC.NOMBRE = nameOf(random);
    PAC.CUIL = concat(20'000'000'000 + i);
    PAC.Estado = i % 10 == 0 ? PatientState::Discharged : PatientState::Active;
    PAC.Tipo = PatientType::Chronic;
    PAC.TipoDialisis = DialysisType::Haemodialysis;
    PAC.Facturar = 1;
    PAC.SESIONES = 13;
    require(Pacientes.add(), "patient");
    for (int month = 1; month <= 12; ++month) {
      CPDMov.clear();
      setKey(CPD.patient, key);
      CPD.Periodo = Date{1, month, 2024};
      CPD.Situacion = 1;
      require(CPDMov.add(), "continuity");
    }
    for (const Date date : {Date{2, 1, 2024}, Date{1, 7, 2024}}) {
      Egresos.clear();
      setKey(EGR.patient, key);
      EGR.FECHAMOVIMIENTO = date;
      require(Egresos.add(), "movement");
    }
    PacLab.clear();
    setKey(PAC1.patient, key);
    PAC1.FechaInforme = Date{3, 3, 2024};
    require(PacLab.add(), "laboratory");
    HClinicas.clear();
    setKey(HCL.patient, key);
    require(HClinicas.add(), "history");
    DRIFile.clear();
    DRICopy.copyFrom(PAC);
    require(DRIFile.add(), "copy of the first entry");
    if (i % 5 == 0) {
      for (const int year : {2021, 2022, 2023}) addOrder(key, Date{1, 3, year}, Date{31, 3, year});
    }
  }
  for (int nth = 0; nth < inTransit; ++nth) {
    const PatientKey key = keyOfPatient(transitPatient(size, nth));
    require(Pacientes.updateAll(belongsTo(PAC.patient, key), {{PAC.Tipo, PatientType::InTransit}}), "in transit");
    addOrder(key, Date{1, 4, 2024}, Date{30, 4, 2024});
    addOrder(key, Date{1, 5, 2024}, Date{31, 5, 2024});
    if (nth % 3 == 0) addOrder(key, Date{1, 6, 2024}, Date{30, 6, 2024});
  }
  PacModul.clear();
  setKey(PAC3.patient, keyOfPatient((size.centre() - 1) * perCentre + 1));
  PAC3.SesionesPrescriptas = 13;
  require(PacModul.add(), "special billing");
  require(transaction.commit(), "commit");

  useDataFolder({});
  fs::create_directories(size.oneCentre());
  fs::copy_file(size.folder / "cuvela.db", size.oneCentre() / "cuvela.db");
  sqlite3* handle = nullptr;
  sqlite3_open(toText(size.oneCentre() / "cuvela.db").c_str(), &handle);
  const int moved = sqlite3_exec(handle, "UPDATE Pacientes SET CodigoCentro = 1", nullptr, nullptr, nullptr);
  sqlite3_close(handle);
  if (moved != SQLITE_OK) throw std::runtime_error{"cannot gather the patients in one centre"};
  std::ofstream{stampOf(size)} << fillVersion << '\n';
}

// The floor: hand-written statements, prepared once, on a connection of their own.

class Floor {
 public:
  /// Opened as the store opens its own, so that neither side pays for what the other does not: a lock on every call,
  /// the group and bits of each journal that it makes.
  explicit Floor(const fs::path& file) {
    if (Connection::openHandle(file, &handle_) != SQLITE_OK) {
      throw std::runtime_error{concat(toText(file), ": ", sqlite3_errmsg(handle_))};
    }
    sqlite3_busy_timeout(handle_, 5000);
    sqlite3_exec(handle_, "PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  }
  ~Floor() {
    for (auto& [text, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(handle_);
  }

  /// Runs it and copies out every column of every row.
  std::vector<std::vector<Value>> run(const std::string& sql, const std::vector<Value>& values = {}) {
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement && sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error{concat(sql, ": ", sqlite3_errmsg(handle_))};
    }
    for (int i = 0; i < std::ssize(values); ++i) {
      if (const auto* text = values[i].as<std::string>()) {
        sqlite3_bind_text(statement, i + 1, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
      } else if (const auto* whole = values[i].as<std::int64_t>()) {
        sqlite3_bind_int64(statement, i + 1, *whole);
      } else {
        sqlite3_bind_double(statement, i + 1, values[i].toReal());
      }
    }
    std::vector<std::vector<Value>> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
      auto& row = rows.emplace_back();
      // Each column as its type has it, as a list keeps what it shows.
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
          row.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
        } else if (sqlite3_column_type(statement, column) == SQLITE_FLOAT) {
          row.emplace_back(sqlite3_column_double(statement, column));
        } else {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
          row.emplace_back(
              std::string_view{text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column))});
        }
      }
    }
    sqlite3_reset(statement);
    if (result != SQLITE_DONE) throw std::runtime_error{concat(sql, ": ", sqlite3_errmsg(handle_))};
    return rows;
  }

  std::vector<std::string> columnsOf(const std::string& table) {
    std::vector<std::string> names;
    for (const auto& row : run(concat("SELECT name FROM pragma_table_info('", table, "')")))
      names.push_back(row[0].toText());
    return names;
  }

 private:
  sqlite3* handle_ = nullptr;
  std::map<std::string, sqlite3_stmt*> statements_;
};

// The figures

struct Figure {
  std::string name;
  double ratio;
  double limit;
  bool atLeast = false;
  bool met() const { return atLeast ? ratio >= limit : ratio <= limit; }
};

std::vector<Figure> figures;

std::string inUnits(Seconds time) {
  char text[32];
  if (time < 1e-3) {
    std::snprintf(text, sizeof text, "%.1f µs", time * 1e6);
  } else if (time < 1) {
    std::snprintf(text, sizeof text, "%.2f ms", time * 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.2f s", time);
  }
  return text;
}

/// One line: the figure, its ratio, its limit, and what the ratio was taken of.
void report(std::string name, double ratio, double limit, const std::string& measured, bool atLeast = false) {
  figures.push_back({std::move(name), ratio, limit, atLeast});
  const Figure& figure = figures.back();
  std::printf("%-58s %9.2f  limit %s%-5g %-6s  %s\n", figure.name.c_str(), figure.ratio, atLeast ? "≥ " : "≤ ", limit,
              figure.met() ? "ok" : "MISSED", measured.c_str());
  std::fflush(stdout);
}

/// Ours against what it is compared with.
void report(std::string name, Seconds ours, Seconds base, double limit, const std::string& against) {
  report(std::move(name), ours / base, limit, concat(inUnits(ours), " against ", inUnits(base), " ", against));
}

/// What the list reads of each patient, after its row, its version and, in name order, the name's sort key.
const char* const listColumns =
    "p.\"Facturar\", p.\"NOMBRE\", p.\"SESIONES\", p.\"CUIL\", "
    "p.\"DIALISISCUNO\", p.\"Letra\", p.\"NroAfiliado\", p.\"Estado\", p.\"Tipo\", p.\"TipoDialisis\", "
    "p.\"CodigoMutual\", p.\"OTROTEXTO1\", m.\"CODIGO\", m.\"NOMBRE\"";

/// The list's moves, through the pager and the query of the patient list, as its window makes them.
class PatientList {
 public:
  explicit PatientList(int order) : order_{order} { pager_.setSize(rows); }

  static constexpr int rows = 30;

  void setCoverage(int coverage) {
    if (coverage == 0) {
      filter_.coverage.clear();
    } else {
      filter_.coverage = coverage;
    }
    options_ = patientListOptions(filter_);
    pager_.setQuery(options_.query(options_.orders[order_]));
  }
  void show(Status status) {
    require(status, "page");
    // What the window does with each row to draw it.
    for (const View::Row& row : pager_.rows()) pager_.view().load(row);
  }
  void first() { show(pager_.locate({})); }
  void move(Tool tool) { show(pager_.move(tool)); }
  void locate(const std::string& name) {
    PAC.NOMBRE = name;
    show(pager_.locate(pager_.view().placeOfKey(1)));
  }
  const Pager& pager() const { return pager_; }

 private:
  int order_;
  PatientFilter filter_;
  BrowseOptions options_ = patientListOptions(filter_);
  Pager pager_{Pacientes};
};

/// The patient in the middle of the centre that the figures use.
PatientKey middlePatient(const Size& size) { return keyOfPatient((size.centre() - 1) * perCentre + 101); }

/// One figure that is measured at both sizes; its floor, if it has one, is measured beside it.
struct Probe {
  std::string name;
  std::function<void()> ours;
  std::function<void()> floor;
  /// Untimed, before each time `ours` is.
  std::function<void()> prepare = [] {};
  /// Untimed, before each time the floor is; through the floor's own connection, so that neither side finds its
  /// cache made stale by the other's preparation.
  std::function<void()> prepareFloor = [] {};
  /// Held at 100,000 to what it costs at 1,000. One that writes is held to its floor at each size instead: the same
  /// rows lie on more pages of a larger file, and plain SQLite takes longer for them too.
  bool flat = true;
};

/// The list's moves and a patient's look-ups at one size, on a connection of its own that stays open while the other
/// size is measured, as a station's does between two gestures.
class AtSize {
 public:
  explicit AtSize(const Size& size)
      : size_{size}, database_{size.folder / "cuvela.db"}, floor_{size.folder / "cuvela.db"} {
    use();
    addListProbes();
    addLookUps();
    addTransitBatch();
  }
  ~AtSize() {
    if (inUse != this) return;
    mainDatabase().swap(database_);
    inUse = nullptr;
  }
  AtSize(const AtSize&) = delete;
  AtSize& operator=(const AtSize&) = delete;

  /// Makes its connection the main one, and gives the size that had it its own back.
  void use() {
    if (inUse != this) {
      if (inUse) mainDatabase().swap(inUse->database_);
      mainDatabase().swap(database_);
      inUse = this;
    }
    GLO.Cuenta = size_.centre();
  }

  /// One untimed run of the probe.
  void warm(std::size_t probe) {
    use();
    probes_[probe].prepare();
    probes_[probe].ours();
  }

  /// One more time of the probe and one of its floor, the floor first if so asked.
  void sample(std::size_t probe, bool floorFirst) {
    use();
    const Probe& it = probes_[probe];
    const auto timeOurs = [&] { ours[it.name].push_back(timeOf(1, it.ours, it.prepare)); };
    const auto timeFloor = [&] {
      if (it.floor) floor[it.name].push_back(timeOf(1, it.floor, it.prepareFloor));
    };
    if (floorFirst) timeFloor();
    timeOurs();
    if (!floorFirst) timeFloor();
  }

  const std::vector<Probe>& probes() const { return probes_; }
  std::map<std::string, std::vector<Seconds>> ours, floor;

 private:
  void addListProbes() {
    const Value centre = size_.centre();
    for (const int order : {0, 1}) {
      // A filter on coverage makes the list read through an index of its choice, and the floor through the same.
      PatientFilter byCoverage;
      byCoverage.coverage = coverage::Iosfa;
      const Key* filterIndex = patientListOptions(byCoverage).orders[order].through();
      require(filterIndex != nullptr, "the index of a filter on coverage");
      const auto select = [order](const std::string& indexed) {
        return concat("SELECT p._id, p._version, ", order == 0 ? "" : "p.\"NOMBRE_sort\", ", listColumns,
                      " FROM Pacientes p", indexed, " LEFT JOIN Mutuales m ON m.\"CODIGO\" = p.\"CodigoMutual\" ",
                      "WHERE p.\"CodigoCentro\" = ?1 AND p.\"Estado\" = 1");
      };
      const std::string from = select("");
      const std::string by = order == 0 ? "record order" : "name order";
      const std::string ascending = order == 0 ? " ORDER BY p._id" : " ORDER BY p.\"NOMBRE_sort\", p._id";
      const std::string descending =
          order == 0 ? " ORDER BY p._id DESC" : " ORDER BY p.\"NOMBRE_sort\" DESC, p._id DESC";
      const std::string after = order == 0 ? " AND p._id > ?2" : " AND (p.\"NOMBRE_sort\", p._id) > (?2, ?3)";
      const std::string limit = " LIMIT 30";
      PatientList& list = *lists_.emplace_back(std::make_unique<PatientList>(order));
      list.setCoverage(0);
      const auto run = [this](std::string sql, std::vector<Value> values) {
        return [this, sql = std::move(sql), values = std::move(values)] { floor_.run(sql, values); };
      };

      probes_.push_back({"first page, " + by, [&list] { list.first(); }, run(from + ascending + limit, {centre})});

      const auto firstPage = floor_.run(from + ascending + limit, {centre});
      const auto& last = firstPage.back();
      std::vector<Value> bound{centre};
      if (order == 1) bound.emplace_back(last[2]);
      bound.emplace_back(last[0]);
      probes_.push_back({"next page, " + by, [&list] { list.move(Tool::PageDown); },
                         run(from + after + ascending + limit, bound), [&list] { list.first(); }});

      probes_.push_back({"last page, " + by, [&list] { list.move(Tool::Last); },
                         run(from + descending + limit, {centre}), [&list] { list.first(); }});

      if (order == 1) {
        probes_.push_back({"locate by name, " + by, [&list] { list.locate("MA"); },
                           run(from + " AND p.\"NOMBRE_sort\" >= ?2" + ascending + limit, {centre, sortKey("MA")})});
      }

      probes_.push_back({"change of filter, " + by,
                         [&list] {
                           list.setCoverage(coverage::Iosfa);
                           list.first();
                         },
                         run(select(" INDEXED BY " + schema::indexOf(Pacientes, *filterIndex)) +
                                 " AND p.\"CodigoMutual\" = ?2" + ascending + limit,
                             {centre, coverage::Iosfa}),
                         [&list] { list.setCoverage(0); }});
    }
  }

  /// What the forms look up of one patient.
  void addLookUps() {
    const PatientKey patient = middlePatient(size_);
    const std::string cuil = concat(20'000'000'000 + (size_.centre() - 1) * perCentre + 101);
    probes_.push_back({"duplicate-CUIL check", [cuil] {
                         require(AliasPacientes.first({.order = APA.ByCuil, .where = is(APA.CUIL, cuil)}), "CUIL");
                       }});
    probes_.push_back({"a patient's movements list", [patient] {
                         Pager movements{Egresos};
                         movements.setSize(PatientList::rows);
                         movements.setQuery({.order = EGR.KeyMutAfiFecha, .where = belongsTo(EGR.patient, patient)});
                         require(static_cast<bool>(movements.locate({})) && movements.rows().size() == 2, "movements");
                         for (const View::Row& row : movements.rows()) movements.view().load(row);
                       }});
    probes_.push_back({"the data of DRI", [patient] {
                         require(DRIFile.first({.where = belongsTo(DRICopy.patient, patient)}), "first entry's copy");
                       }});
  }

  /// The end-of-transit batch, which finds the same patients in transit at every size; they are put back each time.
  void addTransitBatch() {
    const auto putBack = [this] {
      Transaction transaction{5s};
      for (int nth = 0; nth < inTransit; ++nth) {
        (void)Pacientes.updateAll(belongsTo(PAC.patient, keyOfPatient(transitPatient(size_, nth))),
                                  {{PAC.Tipo, PatientType::InTransit}});
      }
      require(transaction.commit(), "back in transit");
    };
    const auto putBackByHand = [this] {
      floor_.run("BEGIN IMMEDIATE");
      for (int nth = 0; nth < inTransit; ++nth) {
        const PatientKey key = keyOfPatient(transitPatient(size_, nth));
        floor_.run(
            "UPDATE Pacientes SET _version = _version + 1, \"Tipo\" = ?1 WHERE \"CodigoMutual\" = ?2 AND "
            "\"NroAfiliado\" = ?3 AND \"Letra\" = ?4 AND \"CodigoCentro\" = ?5",
            {static_cast<int>(PatientType::InTransit), key.coverage, key.affiliate, key.letter, key.centre});
      }
      floor_.run("COMMIT");
    };
    const auto runOn = [](Date day) {
      return [day] {
        const StoppedClock clock{day};
        require(restorePermanentTypes(), "end of transit");
      };
    };
    // The same rule in one statement: an order has ended and none still covers the patient.
    const std::string ofPatient =
        "o.\"CodigoMutual\" = p.\"CodigoMutual\" AND o.\"AFILIADO\" = p.\"NroAfiliado\" AND o.\"Letra\" = p.\"Letra\" "
        "AND o.\"CodCentro\" = p.\"CodigoCentro\"";
    const std::string restore = concat(
        "UPDATE Pacientes AS p SET _version = _version + 1, \"Tipo\" = ?1 WHERE \"Tipo\" = ?2 AND EXISTS (SELECT 1 "
        "FROM OPTMov o WHERE ",
        ofPatient, " AND o.\"FechaHasta\" < ?3 AND o.\"FECHA\" <= ?3) AND NOT EXISTS (SELECT 1 FROM OPTMov o WHERE ",
        ofPatient, " AND o.\"FechaHasta\" >= ?3)");
    const auto byHand = [this, restore] {
      floor_.run("BEGIN IMMEDIATE");
      floor_.run(restore, {static_cast<int>(PatientType::Chronic), static_cast<int>(PatientType::InTransit),
                           figuresDay.number()});
      floor_.run("COMMIT");
    };
    const auto inTransitNow = [] {
      std::int64_t count = 0;
      require(Pacientes.count(is(PAC.Tipo, PatientType::InTransit), count), "patients in transit");
      return count;
    };

    putBack();
    runOn(noneDueDay)();
    require(inTransitNow() == inTransit, "none due in mid-May");
    runOn(figuresDay)();
    require(inTransitNow() == inTransit / 3, "only the transits still covered left");
    putBackByHand();
    byHand();
    require(inTransitNow() == inTransit / 3, "the same patients left by hand");
    probes_.push_back({.name = "the end-of-transit batch",
                       .ours = runOn(figuresDay),
                       .floor = byHand,
                       .prepare = putBack,
                       .prepareFloor = putBackByHand,
                       .flat = false});
    // What it reads, which must not grow with the file: every patient in transit and their orders, with none due.
    probes_.push_back({.name = "the end-of-transit batch's reads", .ours = runOn(noneDueDay), .prepare = putBack});
  }

  static inline AtSize* inUse = nullptr;

  Size size_;
  Database database_;
  Floor floor_;
  std::vector<std::unique_ptr<PatientList>> lists_;
  std::vector<Probe> probes_;
};

// Saves, each as durable as the other

std::string assignmentsOf(const std::vector<std::string>& columns, int& parameters) {
  std::vector<std::string> sets{"_version = _version + 1"};
  for (const std::string& column : columns) {
    if (column != "_id" && column != "_version") sets.push_back(concat("\"", column, "\" = ?", ++parameters));
  }
  return join(sets, ", ");
}

void measureSaves(const Size& size, Floor& floor, int runs) {
  const PatientKey patient = middlePatient(size);
  require(Pacientes.get(belongsTo(PAC.patient, patient)), "patient");
  const RowId row = Pacientes.position().row;

  // The whole record, as the form writes it.
  const std::vector<std::string> columns = floor.columnsOf("Pacientes");
  int parameters = 0;
  const std::string assignments = assignmentsOf(columns, parameters);
  const std::string update = concat("UPDATE Pacientes SET ", assignments, " WHERE _id = ?", parameters + 1,
                                    " AND _version = ?", parameters + 2);
  const auto floorSave = [&](const std::function<void(std::vector<Value>&)>& change,
                             const std::vector<std::string>& children) {
    const auto stored = floor.run(concat("SELECT * FROM Pacientes WHERE _id = ", row));
    std::vector<Value> values;
    for (std::size_t i = 2; i < columns.size(); ++i) values.emplace_back(stored[0][i]);
    values.emplace_back(row);
    values.emplace_back(stored[0][1]);
    change(values);
    floor.run("BEGIN IMMEDIATE");
    floor.run(update, values);
    if (floor.run("SELECT changes()")[0][0].toInteger() != 1)
      throw std::runtime_error{"the hand-written save wrote nothing"};
    for (const std::string& statement : children) floor.run(statement);
    floor.run("COMMIT");
  };

  const auto [saving, savingByHand] = takingTurns(
      runs,
      [&] {
        require(Pacientes.reget(row), "patient");
        PAC.SESIONES = PAC.SESIONES.value().toInteger() % 20 + 1;
        require(SAFEUPDATE(Pacientes, KEEPLINKS(Pacientes), true) == UpdateResult::Stored, "save");
      },
      [&] { floorSave([](auto&) {}, {}); });
  report("saving a patient", saving, savingByHand, 2, "by hand");

  // The affiliate number goes there through the form, and back by hand; the records of the twelve files follow it.
  const std::int64_t there = 900'000'000 + patient.affiliate;
  const int affiliateColumn = static_cast<int>(std::ranges::find(columns, "NroAfiliado") - columns.begin()) - 2;
  const auto keyChangeByHand = [&](std::int64_t from, std::int64_t to) {
    std::vector<std::string> children;
    for (const Relation* relation : relationsOf(Pacientes)) {
      const auto& links = relation->childLinks;
      const std::string where =
          concat(" WHERE \"", links[0]->name(), "\" = ", patient.coverage, " AND \"", links[1]->name(), "\" = ", from,
                 " AND \"", links[2]->name(), "\" = '' AND \"", links[3]->name(), "\" = ", patient.centre);
      // Their own children first, while they can still be found.
      for (const Relation* next : relationsOf(relation->child)) {
        children.push_back(
            concat("UPDATE ", next->child.label(), " SET \"", next->childLinks[1]->name(), "\" = ", to, where));
      }
      children.push_back(concat("UPDATE ", relation->child.label(), " SET \"", links[1]->name(), "\" = ", to, where));
    }
    floorSave([&](std::vector<Value>& values) { values[affiliateColumn] = to; }, children);
  };
  const auto [keyChange, keyChangeByHandTime] = takingTurns(
      runs,
      [&] {
        require(Pacientes.reget(row), "patient");
        const Links before = KEEPLINKS(Pacientes);
        PAC.NroAfiliado = there;
        require(SAFEUPDATE(Pacientes, before, true) == UpdateResult::Stored, "key change");
      },
      [&] { keyChangeByHand(there, patient.affiliate); });
  report("a key change with its children", keyChange, keyChangeByHandTime, 2, "by hand");
}

/// A transfer to the next centre through the movement form's transaction, and the same rows written by hand; each is
/// undone, untimed, before the next.
void measureTransfer(const Size& size, Floor& floor, int runs) {
  GLO.Cuenta = size.centre();
  const PatientKey patient = middlePatient(size);
  const int target = size.centre() + 1;
  const Date when{15, 6, 2024};
  require(Pacientes.get(belongsTo(PAC.patient, patient)), "patient");
  const RowId row = Pacientes.position().row;
  const std::string cuil = PAC.CUIL;
  const std::vector<std::pair<DataFile*, const PatientLink*>> copied{
      {&HClinicas, &HCL.patient},         {&InfAmb, &AMB.patient},   {&InfSico, &INF.patient}, {&PacLab, &PAC1.patient},
      {&PacRelevamientos, &PAC2.patient}, {&Ecografia, &ECO.patient}};
  const auto ofPatient = [&](const PatientLink& link, int centre) {
    return concat(" WHERE \"", link.coverage.name(), "\" = ", patient.coverage, " AND \"", link.affiliate.name(),
                  "\" = ", patient.affiliate, " AND \"", link.letter.name(), "\" = '' AND \"", link.centre.name(),
                  "\" = ", centre);
  };
  const auto undo = [&] {
    floor.run("BEGIN IMMEDIATE");
    for (const auto& [file, link] : copied) floor.run(concat("DELETE FROM ", file->label(), ofPatient(*link, target)));
    floor.run(concat("DELETE FROM Pacientes", ofPatient(PAC.patient, target)));
    floor.run(concat("DELETE FROM Egresos", ofPatient(EGR.patient, size.centre()),
                     " AND \"FECHAMOVIMIENTO\" = ", when.number()));
    floor.run(concat("UPDATE Pacientes SET Estado = 1, Facturar = 1, CUIL = '", cuil, "' WHERE _id = ", row));
    floor.run("COMMIT");
  };
  // Every column but the row's own, with the centre's replaced by the new one.
  const auto copyOf = [&](const std::string& table, const PatientLink& link, const std::string& others) {
    std::vector<std::string> columns;
    std::vector<std::string> values;
    for (const std::string& column : floor.columnsOf(table)) {
      if (column == "_id") continue;
      columns.push_back(concat("\"", column, "\""));
      values.push_back(column == link.centre.name() ? concat(target)
                       : column == "_version"       ? std::string{"0"}
                                                    : concat("\"", column, "\""));
    }
    return concat("INSERT INTO ", table, " (", join(columns, ", "), ") SELECT ", join(values, ", "), " FROM ", table,
                  ofPatient(link, size.centre()), others);
  };
  std::vector<std::string> byHand{
      concat("UPDATE Numerador SET _version = _version + 1, Valor = Valor + 1 WHERE CodigoCentro = ", size.centre()),
      concat("UPDATE Pacientes SET _version = _version + 1, CUIL = '", size.centre(),
             "2000', SESIONES = 0, Facturar = 2, Estado = 2 WHERE _id = ", row)};
  for (const auto& [file, link] : copied) byHand.push_back(copyOf(file->label(), *link, ""));
  byHand.push_back(copyOf("Pacientes", PAC.patient, ""));
  byHand.push_back(
      concat("INSERT INTO Egresos (_version, CodigoMutual, NroAfiliado, Letra, CodCentro, FECHAMOVIMIENTO, "
             "TipoMovimiento, MotivoEgreso) VALUES (0, ",
             patient.coverage, ", ", patient.affiliate, ", '', ", size.centre(), ", ", when.number(), ", ",
             static_cast<int>(MovementKind::Discharge), ", ", reason::Transfer, ")"));

  Form form{Egresos, {}};
  const auto [ours, theirs] = takingTurns(
      runs,
      [&] {
        Egresos.clear();
        setKey(EGR.patient, patient);
        EGR.TipoMovimiento = MovementKind::Discharge;
        EGR.FECHAMOVIMIENTO = when;
        EGR.MotivoEgreso = reason::Transfer;
        EGR.NuevoCentro = target;
        MovementState state{.patient = patient, .kind = MovementForm::Discharge};
        state.marcaDestino = 1;
        require(AplicarMovimiento(form, state), "transfer");
      },
      [&] {
        floor.run("BEGIN IMMEDIATE");
        for (const std::string& statement : byHand) floor.run(statement);
        floor.run("COMMIT");
      },
      undo);
  report("a transfer discharge", ours, theirs, 2, "by hand");
}

/// The centre's code goes to an unused one through the store, and back by set-based SQL.
void measureCentreCode(const Size& size, Floor& floor, int runs) {
  const int code = size.centre();
  const int unused = size.centres() + 1;

  // One statement for each file: the patients' records first, found through their patients while these still have
  // the old code, then the files that name the centre itself.
  std::vector<std::string> statements;
  const auto throughPatients = [&](const Relation& relation) {
    const auto& links = relation.childLinks;
    statements.push_back(concat("UPDATE ", relation.child.label(), " SET \"", links[3]->name(), "\" = ?1 WHERE (\"",
                                links[0]->name(), "\", \"", links[1]->name(), "\", \"", links[2]->name(), "\", \"",
                                links[3]->name(),
                                "\") IN (SELECT \"CodigoMutual\", \"NroAfiliado\", \"Letra\", \"CodigoCentro\" FROM "
                                "Pacientes WHERE \"CodigoCentro\" = ?2)"));
  };
  for (const Relation* relation : relationsOf(Pacientes)) {
    for (const Relation* next : relationsOf(relation->child)) throughPatients(*next);
    throughPatients(*relation);
  }
  for (const Relation* relation : relationsOf(Centros)) {
    const std::string column = relation->childLinks[0]->name();
    statements.push_back(
        concat("UPDATE ", relation->child.label(), " SET \"", column, "\" = ?1 WHERE \"", column, "\" = ?2"));
  }
  statements.emplace_back("UPDATE Centros SET \"CodigoCentro\" = ?1 WHERE \"CodigoCentro\" = ?2");

  const auto [ours, bySet] = takingTurns(
      runs,
      [&] {
        CEN.CodigoCentro = code;
        require(Centros.get(CEN.KeyCodigo), "centre");
        const Links before = KEEPLINKS(Centros);
        CEN.CodigoCentro = unused;
        require(SAFEUPDATE(Centros, before, false) == UpdateResult::Stored, "centre code");
      },
      [&] {
        floor.run("BEGIN IMMEDIATE");
        for (const std::string& statement : statements) floor.run(statement, {code, unused});
        floor.run("COMMIT");
      });
  report("change of a centre's code with all its patients", ours, bySet, 5, "by set-based SQL");
}

// One centre that holds them all

/// The list of every patient of centre 1, in name order, as the stock model shows them.
void listAllOfCentreOne(const fs::path& folder, Pager& pager) {
  useDataFolder(folder);
  GLO.Cuenta = 1;
  PatientFilter all;
  all.states = StatesShown::All;
  const BrowseOptions options = patientListOptions(all);
  pager.setSize(PatientList::rows);
  pager.setQuery(options.query(options.orders[1]));
}

/// The stock model takes seconds to read them all: each of its few times takes turns with a median of `runs` of ours.
void measureStockModel(const Size& size, int runs) {
  Pager pager{Pacientes};
  listAllOfCentreOne(size.oneCentre(), pager);
  std::vector<Seconds> ours;
  std::vector<Seconds> stock;
  {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "stock");
    database.setDatabaseName(QString::fromStdString(toText(size.oneCentre() / "cuvela.db")));
    require(database.open(), "stock model's database");
    for (int turn = 0; turn < 3; ++turn) {
      ours.push_back(timeOf(
          runs,
          [&] {
            require(pager.move(Tool::Last), "last page");
            for (const View::Row& row : pager.rows()) pager.view().load(row);
          },
          [&] { require(pager.locate({}), "first page"); }));
      stock.push_back(timeOf(1, [&] {
        QSqlTableModel model{nullptr, database};
        model.setTable("Pacientes");
        model.setFilter("CodigoCentro = 1");
        model.setSort(model.record().indexOf("NOMBRE_sort"), Qt::AscendingOrder);
        require(model.select(), "stock model");
        while (model.canFetchMore()) model.fetchMore();
        require(!model.record(model.rowCount() - 1).value("NOMBRE").toString().isEmpty(), "stock model's last row");
      }));
    }
    database.close();
  }
  QSqlDatabase::removeDatabase("stock");
  report(concat("last page of one centre with ", size.patients, ": times faster than Qt's stock model"),
         median(stock) / median(ours), 1000, concat(inUnits(median(ours)), " against ", inUnits(median(stock))), true);
}

/// What a process held at most, in kB: all of it, and of that SQLite's page cache.
struct Peak {
  long whole = 0;
  long cache = 0;
  /// SQLite fills its page cache up to a bound of its own, whatever the size of the file; of a small file it reads too
  /// few pages to fill it, which would pass for growth. Both peaks come at the end, as the cache is freed only on
  /// close.
  long beyondCache() const { return whole - cache; }
};

/// The peaks of a process that scrolls through the one centre to its end.
Peak scrollThrough(const fs::path& folder) {
  // Kept by default, but a build of SQLite may leave it out.
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 1);
  Pager pager{Pacientes};
  listAllOfCentreOne(folder, pager);
  require(pager.locate({}), "first page");
  do {
    require(pager.move(Tool::PageDown), "next page");
    for (const View::Row& row : pager.rows()) pager.view().load(row);
  } while (pager.thumb() != 100);
  Peak peak;
  // Not the resource usage: its peak would be the parent's, which it keeps across exec.
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) peak.whole = std::stol(line.substr(6));
  }
  // With no buffer of its own set aside for it, all of the page cache is counted as overflowing into the heap.
  sqlite3_int64 current = 0;
  sqlite3_int64 most = 0;
  sqlite3_status64(SQLITE_STATUS_PAGECACHE_OVERFLOW, &current, &most, 0);
  peak.cache = static_cast<long>(most / 1024);
  return peak;
}

Peak peakMemory(const fs::path& folder) {
  QProcess process;
  process.start(QCoreApplication::applicationFilePath(), {"--scroll", QString::fromStdString(toText(folder))});
  process.waitForFinished(-1);
  const QStringList peaks = QString::fromUtf8(process.readAllStandardOutput()).split(' ');
  Peak peak;
  if (peaks.size() == 2) peak = {peaks[0].toLong(), peaks[1].trimmed().toLong()};
  if (peak.whole <= 0 || peak.cache <= 0) throw std::runtime_error{"no peak memory from the scrolling process"};
  return peak;
}

// Windows

/// The stock widgets that a window is made of, by class, as a bare dialog would have them.
struct Widgets {
  std::map<std::string, int> counts;
  int tabs = 0;
};

Widgets widgetsOf(const QWidget& window) {
  static const char* const classes[] = {"QTableView",   "QPlainTextEdit",   "QTabWidget", "QGroupBox",
                                        "QComboBox",    "QAbstractSpinBox", "QLineEdit",  "QCheckBox",
                                        "QRadioButton", "QPushButton",      "QLabel"};
  Widgets widgets;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    bool inside = false;
    for (const QWidget* parent = widget->parentWidget(); parent && parent != &window; parent = parent->parentWidget()) {
      inside = inside || parent->inherits("QComboBox") || parent->inherits("QAbstractSpinBox") ||
               parent->inherits("QAbstractItemView") || parent->inherits("QPlainTextEdit");
    }
    if (inside) continue;
    for (const char* name : classes) {
      if (!widget->inherits(name)) continue;
      ++widgets.counts[name];
      if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) widgets.tabs += tabs->count();
      break;
    }
  }
  return widgets;
}

QWidget* makeWidget(const std::string& name) {
  if (name == "QTableView") return new QTableView;
  if (name == "QPlainTextEdit") return new QPlainTextEdit;
  if (name == "QGroupBox") return new QGroupBox{"Grupo"};
  if (name == "QComboBox") return new QComboBox;
  if (name == "QAbstractSpinBox") return new QLineEdit;
  if (name == "QLineEdit") return new QLineEdit;
  if (name == "QCheckBox") return new QCheckBox{"Casilla"};
  if (name == "QRadioButton") return new QRadioButton{"Opción"};
  if (name == "QPushButton") return new QPushButton{"Botón"};
  return new QLabel{"Rótulo:"};
}

/// Builds, shows and closes a dialog with those widgets, spread over as many tabs.
void openBareDialog(const Widgets& widgets, QWidget& parent) {
  QDialog dialog{&parent};
  auto* layout = new QGridLayout{&dialog};
  std::vector<QGridLayout*> pages;
  if (widgets.tabs > 0) {
    auto* tabs = new QTabWidget;
    layout->addWidget(tabs, 0, 0);
    for (int i = 0; i < widgets.tabs; ++i) {
      auto* page = new QWidget;
      pages.push_back(new QGridLayout{page});
      tabs->addTab(page, concat("Hoja ", i + 1).c_str());
    }
  } else {
    pages.push_back(layout);
  }
  int placed = 0;
  for (const auto& [name, count] : widgets.counts) {
    if (name == "QTabWidget") continue;
    for (int i = 0; i < count; ++i, ++placed) {
      QGridLayout* page = pages[placed % pages.size()];
      const int cell = placed / static_cast<int>(pages.size());
      page->addWidget(makeWidget(name), cell / 4, cell % 4);
    }
  }
  dialog.show();
  QCoreApplication::processEvents();
  dialog.close();
}

/// Opens the procedure's window as a list would, and closes it once it waits for the user. The time until then.
Seconds openOnce(qt::Desktop& desktop, const Handler& procedure, Widgets* widgets) {
  const auto start = std::chrono::steady_clock::now();
  Seconds opened = 0;
  std::function<void()> poll = [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      throw std::runtime_error{"a message came up: " + box->text().toStdString()};
    }
    if (desktop.frames().empty() || !desktop.frames().back()->isVisible() || !Window::top()) {
      QTimer::singleShot(0, poll);
      return;
    }
    opened = std::chrono::duration<Seconds>(std::chrono::steady_clock::now() - start).count();
    if (widgets) *widgets = widgetsOf(*desktop.frames().back());
    Window::top()->close();
    desktop.wake();
  };
  QTimer::singleShot(0, poll);
  procedure();
  return opened;
}

void measureForm(qt::Desktop& desktop, const std::string& name, const std::function<void()>& prepare,
                 const Handler& procedure, int runs) {
  Widgets widgets;
  prepare();
  (void)openOnce(desktop, procedure, &widgets);
  std::vector<Seconds> ours;
  std::vector<Seconds> bare;
  for (int i = 0; i < runs; ++i) {
    prepare();
    ours.push_back(openOnce(desktop, procedure, nullptr));
    bare.push_back(timeOf(1, [&] { openBareDialog(widgets, desktop); }));
  }
  int total = 0;
  for (const auto& [kind, count] : widgets.counts) total += count;
  report(concat("opening the ", name), median(ours), median(bare), 3,
         concat("a bare dialog with the same ", total, " widgets"));
}

void measureForms(qt::Desktop& desktop, const Size& size, int runs) {
  useDataFolder(size.folder);
  GLO.Cuenta = size.centre();
  const PatientKey patient = keyOfPatient((size.centre() - 1) * perCentre + 1);
  measureForm(
      desktop, "patient form",
      [&] {
        require(Pacientes.get(belongsTo(PAC.patient, patient)), "patient");
        GlobalRequest = Request::Change;
      },
      UPDATEPACIENTES, runs);
  measureForm(
      desktop, "special billing form",
      [&] {
        require(Pacientes.get(belongsTo(PAC.patient, patient)), "patient");
        require(PacModul.get(belongsTo(PAC3.patient, patient)), "special billing");
        handOver(patient);
        GlobalRequest = Request::Change;
      },
      UPDMODESPCIAL, runs);
}

void measureAll(qt::Desktop& desktop, const fs::path& data) {
  const Size small{1'000, data / "1000"};
  const Size large{100'000, data / "100000"};
  for (const Size* size : {&small, &large}) {
    if (filledByThisVersion(*size)) {
      // Indexes added since it was filled.
      for (const fs::path& folder : {size->folder, size->oneCentre()}) {
        useDataFolder(folder);
        for (DataFile* file : allDataFiles()) require(file->create(), "create " + file->label());
      }
      continue;
    }
    std::printf("Filling %d patients...\n", size->patients);
    std::fflush(stdout);
    fill(*size);
  }

  {
    AtSize atSmall{small};
    AtSize atLarge{large};
    // Sample by sample the two sizes take turns, and the program and its floor at each, in an order reversed every
    // other time, so that a swing of the machine's load weighs on all four alike.
    for (int round = 0; round < 20; ++round) {
      for (std::size_t probe = 0; probe < atLarge.probes().size(); ++probe) {
        atSmall.warm(probe);
        atLarge.warm(probe);
        for (int i = 0; i < 15; ++i) {
          const bool reversed = i % 2 == 1;
          for (AtSize* at : reversed ? std::array{&atLarge, &atSmall} : std::array{&atSmall, &atLarge}) {
            at->sample(probe, reversed);
          }
        }
      }
    }
    for (const Probe& probe : atLarge.probes()) {
      if (!probe.floor || !probe.flat) continue;
      report("patient list: " + probe.name, median(atLarge.ours[probe.name]), median(atLarge.floor[probe.name]), 2,
             "by hand");
    }
    for (const Probe& probe : atLarge.probes()) {
      if (!probe.flat) continue;
      const std::string name = probe.floor ? "patient list at 100,000: " + probe.name : probe.name + " at 100,000";
      report(name, median(atLarge.ours[probe.name]), median(atSmall.ours[probe.name]), 1.5, "at 1,000");
    }
    for (const Probe& probe : atLarge.probes()) {
      if (probe.flat) continue;
      for (const AtSize* at : {&atSmall, &atLarge}) {
        report(concat(probe.name, " at ", at == &atSmall ? "1,000" : "100,000"), median(at->ours.at(probe.name)),
               median(at->floor.at(probe.name)), 1.5, "by hand");
      }
    }
  }

  useDataFolder(large.folder);
  {
    Floor floor{large.folder / "cuvela.db"};
    measureSaves(large, floor, 41);
    measureTransfer(large, floor, 41);
    measureCentreCode(large, floor, 11);
  }
  measureStockModel(large, 11);
  measureForms(desktop, large, 21);
  const Peak atSmall = peakMemory(small.oneCentre());
  const Peak atLarge = peakMemory(large.oneCentre());
  const auto inMegabytes = [](long kilobytes) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(kilobytes) / 1024);
    return std::string{text};
  };
  report("peak memory beyond SQLite's page cache, scrolling one centre",
         static_cast<double>(atLarge.beyondCache()) / static_cast<double>(atSmall.beyondCache()), 1.1,
         concat(inMegabytes(atLarge.beyondCache()), " against ", inMegabytes(atSmall.beyondCache()),
                " at 1,000; the cache ", inMegabytes(atLarge.cache), " and ", inMegabytes(atSmall.cache)));
}

}  // namespace
}  // namespace cuvela::bench

int main(int argc, char** argv) {
  using namespace cuvela;
  if (argc == 3 && std::string_view{argv[1]} == "--scroll") {
    const bench::Peak peak = bench::scrollThrough(toPath(argv[2]));
    std::printf("%ld %ld\n", peak.whole, peak.cache);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: cuvela_bench DATA_FOLDER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application{argc, argv};
  const std::filesystem::path data = toPath(argv[1]);
  std::filesystem::create_directories(data);
  settings() = IniFile{data / "cuvela.ini"};
  qt::Desktop desktop;
  desktop.resize(1366, 768);
  desktop.show();
  int status = 0;
  desktop.post([&] {
    try {
      bench::measureAll(desktop, data);
      status = std::ranges::all_of(bench::figures, &bench::Figure::met) ? 0 : 1;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "cuvela_bench: %s\n", error.what());
      status = 2;
    }
    desktop.closeDown();
  });
  desktop.run();
  return status;
}
