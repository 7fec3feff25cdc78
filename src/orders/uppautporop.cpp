/*
 * Edits one service order of the patient handed over, working directly on the record `PRA`. On
 * opening, the patient and dialysis types left in shared state decide which practice boxes are
 * enabled. Keying the number of a new order fills in its date and practices from PAMI's order, and
 * accepting a box outside the peritoneal practices clears the ticks that cannot stand together.
 * The attention dates show while a session practice is ticked. `checkOrder` has the last word on
 * the save.
 */
#include <algorithm>
#include <set>

#include "cuvela/cuvela.h"
#include "dorvane/patients.h"
#include "orders/order_checks.h"
#include "orders/practices.h"
#include "shared/form.h"
#include "shared/patient_key.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

using enum PatientType;

/// The boxes that a session practice disables while it is ticked.
const std::set<int> notWithSessions{960194, 960195, 960190, 960191, 270210, 270211};
/// Of these, the first one ticked clears the others.
constexpr int firstGroup[] = {960194, 960195, 960190, 960191, 270230, 270340, 270231, 960196, 270232};
/// Goes with any of them, and 270231 goes with it.
constexpr int critical = 960196;

// Matched by index with `PRA.FechaAtencion`, so both must keep the same 30 places.
constexpr const char* attentionPrompts[30] = {"Primera:",          "Segunda:",          "Tercera:",
                                              "Cuarta:",           "Quinta:",           "Sexta:",
                                              "Septima:",          "Octava:",           "Novena:",
                                              "Decima:",           "Decima Primera:",   "Decima Segunda:",
                                              "Decima Tercera:",   "Decima Cuarta:",    "Decima Quinta:",
                                              "Decima Sexta:",     "Decima Séptima:",   "Décima Octava:",
                                              "Decima Novena:",    "Vigésima:",         "Vigésima Primera:",
                                              "Vigésima Segunda:", "Vigésima Tercera:", "Vigésima Cuarta:",
                                              "Vigésima Quinta:",  "Vigésima Sexta:",   "Vigésima Séptima:",
                                              "Vigésima Octava:",  "Vigésima Novena:",  "Trigésima:"};

// True for 960196, 270230, 270231 and 270232, the rows of that kind in the table.
bool sessionTicked() {
  return std::ranges::any_of(practices(),
                             [](const Practice& each) { return each.ticked() && each.kind == PracticeKind::Session; });
}

// Holds just what the screen needs, such as which boxes are disabled and what is shown; the order
// itself stays in `PRA`. Callbacks hold `this`, so the object must not move while the form runs.
class OrderForm {
 public:
  void run() {
    form_.run(Rows{
        display("PACIENTE:", [this] { return patient_; }).style(Style::Data),
        Line{entry("Nro OP:", PRA.NROOP, "n_12b").onEdit([this] { prime(); }),
             entry("Fecha Autorización:", PRA.FECHAAUTORIZACION, "d17b"),
             entry("", PRA.FechaVencimiento, "d17b").captionFrom([this] { return transitPrompt_; }).shownWhen([this] {
               return transitShown_;
             })},
        practiceBoxes(),
        separator(),
        attentionDates(),
    });
  }

 private:
  Control practiceBoxes() {
    Rows boxes;
    boxes.add(heading("Modulos Autorizados (Indicados en la OP)::"));
    for (const Practice& each : practices()) {
      const int code = each.code;
      // A box is disabled for either of two reasons: the patient's type, fixed on opening, or a
      // ticked session, which changes as the user works. Disabling alone leaves the tick as it
      // was; clearing is done in `groupPractices`.
      Control box = check(each.label, each.flag).enabledWhen([this, code] {
        return !disabledByType_.contains(code) && !(sessionsShown_ && notWithSessions.contains(code));
      });
      // The peritoneal practices take no part in the groups.
      if (each.dialysis == DialysisType::None) box.onAccept([this] { groupPractices(); });
      // The count of sessions goes with the transit practice.
      boxes.add(code != 270340 ? box : Line{box, label("  "), transitSessions()});
    }
    return boxes;
  }

  Control transitSessions() {
    return entry("Total Sesiones realizadas durante el tránsito:", PRA.SesionesTransito, "n3b").enabledWhen([this] {
      return transitSessions_;
    });
  }

  Control attentionDates() {
    const Columns columns;
    // Columns start at slots 0, 7, 14, 21 and 28. The first four hold seven dates and the last
    // holds slots 28 and 29, where `std::min` stops it from running past the array.
    for (int first = 0; first < 30; first += 7) {
      const Rows column;
      for (int slot = first; slot < std::min(first + 7, 30); ++slot) {
        column.add(entry(attentionPrompts[slot], PRA.FechaAtencion[slot], "d17b"));
      }
      columns.add(column);
    }
    return Rows{heading("Fechas de Atención Paciente Agudo / Agudo Internado / Crónico Internado/ HDF internado en "
                        "Área Crítica:"),
                columns}
        .shownWhen([this] { return sessionsShown_; });
  }

  // The key goes into the order first, because the test below looks at its parts: with coverage,
  // member number or centre empty, the order would belong to no patient, and the form closes. The
  // boxes and dates are then set up for the record as it stands.
  void open() {
    setKey(PRA.patient, handedOverPatient());
    if (PRA.CodigoMutual == Coverage::None || PRA.NroAfiliado == 0 || PRA.CodigoCentro == 0) {
      notice("Error al actualizar DATOS DE RELACION ... ABORTANDO");
      return form_.close();
    }
    enableByPatient();
    patient_ = concat(clip(PAC.NOMBRE), " - ", format(PAC.NroAfiliado, "p############-##p"));
    layOutDates();
  }

  // The patient's type comes first, and the dialysis type counts just for patients who are neither
  // acute nor in transit. Such a patient on `Dpca` ends with 270340, 270210 and 270211 disabled
  // and can still have the peritoneal catheter, 270212; one on haemodialysis has 270212 disabled
  // instead.
  void enableByPatient() {
    switch (TipoPacienteActual) {
      case Acute:
      case AcuteInHospital:
        disabledByType_ = {960194, 960195, 960190, 960191, 270210, 270211, 270212, 270340};
        transitSessions_ = false;
        return;
      case InTransit:
        disabledByType_ = {960194, 960195, 960190, 960191, 270230, 270231, 270232, 270210, 270211, 270212};
        transitShown_ = true;
        return;
      default: break;
    }
    transitSessions_ = false;
    disabledByType_ = {270340};
    switch (TipoDialisisActual) {
      case DialysisType::Dpca:
      case DialysisType::Dpa: disabledByType_.insert({270210, 270211}); return;
      case DialysisType::Haemodialysis:
      case DialysisType::Haemodiafiltration: disabledByType_.insert(270212); return;
      default: return;
    }
  }

  /// Keeps the ticks of the record consistent, whichever box was clicked.
  void groupPractices() {
    // The winner is the first ticked in the order of `firstGroup`, not the box just clicked. With
    // 270231 and 960196 ticked, 270231 wins and 960196 stays; with 960196 and 270232, 960196 wins
    // and 270232 is cleared.
    for (const int winner : firstGroup) {
      if (!practice(winner).ticked()) continue;
      for (const int other : firstGroup) {
        if (other == winner || other == critical || (winner == critical && other == 270231)) continue;
        practice(other).flag = 0;
      }
      // Reached just when something in the group is ticked; otherwise the transit date stays shown
      // or hidden as it was.
      transitShown_ = winner == 270340;
      if (transitShown_) transitPrompt_ = "Fecha límite del tránsito:";
      break;
    }
    // At most one access stays, whatever the first group holds: with 270210 and 270212 ticked,
    // 270212 is cleared.
    for (const int access : {270210, 270211, 270212}) {
      if (!practice(access).ticked()) continue;
      for (const int other : {270210, 270211, 270212}) {
        if (other != access) practice(other).flag = 0;
      }
      break;
    }
    // Must come last, since the ticks cleared above may include the session that kept the dates on
    // screen.
    layOutDates();
  }

  /// Hidden dates stay in the record, and are saved with it.
  void layOutDates() { sessionsShown_ = sessionTicked(); }

  /// A new order takes its date and practices from PAMI's first order with that number, once.
  void prime() {
    // An order already saved keeps its own date and practices, and changing the number again after
    // a successful lookup does not overwrite what the user has ticked since.
    if (!form_.inserting() || PRA.NROOP == 0 || primed_) return;
    PAMIOPS.clear();
    PAM9.NroOP = PRA.NROOP;
    const Read order =
        PAMIOPS.first({.order = PAM9.KeyOP, .where = is(PAM9.NroOP, PRA.NROOP.value()), .memos = Memos::Skip});
    // One that could not be read is tried again on the next edit of the number.
    if (failedAndTold(order, PAMIOPS)) return PAMIOPS.clear();
    // Set before the test for a missing order, so a number that PAMI's file does not have also
    // uses up the one lookup. The date is then left empty for the user to key.
    primed_ = true;
    if (order.missing()) {
      PAMIOPS.clear();
      PRA.FECHAAUTORIZACION = Date{};
      return;
    }
    PRA.FECHAAUTORIZACION = PAM9.FechaAutorizacion;
    // Both practices are tried against the whole table, former codes included, so 960189 ticks the
    // box of 960195. An empty practice holds 0 and matches none.
    for (const double authorised : {double{PAM9.Practica1}, double{PAM9.Practica2}}) {
      for (const Practice& each : practices()) {
        if (!each.matches(authorised)) continue;
        each.flag = 1;
        // A session has to bring up the attention dates, which `groupPractices` does at its end;
        // the other kinds need no change of layout here.
        if (each.kind == PracticeKind::Session) groupPractices();
      }
    }
  }

  std::string patient_;
  std::set<int> disabledByType_;
  bool transitShown_ = false;
  // Stays true for patients in transit alone; for the others `enableByPatient` turns it off on
  // opening.
  bool transitSessions_ = true;
  std::string transitPrompt_ = "Fecha última dialisis paciente en Tránsito:";
  bool sessionsShown_ = false;
  bool primed_ = false;

  // `checkOrder` is given the form itself, and its false holds back the save.
  Form form_{PractIndicadasOP,
             {.files = {PAMIOPS, Pacientes},
              .keys = {{{PRA.KeyUnica, "PRA:KeyUnica"}}},
              .onClose = OnClose::AskToCancel,
              .reopens = Reopens::WhereFirstOpened,
              .onOpen = [this] { open(); },
              .checks = [this] { return checkOrder(form_); }}};
};

}  // namespace

// The temporary outlives the call to `run`, which the callbacks depend on. Each opening starts
// with fresh state, so the lookup of PAMI's order is available again.
void UPPAUTPOROP() { OrderForm{}.run(); }

}  // namespace cuvela
