/*
 * Lists the CPDMov records of one patient, optionally narrowed to a single month. The typed date
 * and the month in force are kept apart: typing alone changes nothing until a button copies the
 * date over and restarts the list, which then asks filter() again. Changes and deletions go
 * through FORMCPD, and printing hands the current CPD record to IMPCPD.
 */
#include "cuvela/cuvela.h"
#include "dorvane/clinical.h"
#include "shared/browse.h"
#include "shared/patient_key.h"

namespace cuvela {
namespace {

class ContinuityList {
 public:
  explicit ContinuityList(const PatientKey& patient) : patient_{patient} {}

  void run() {
    browse_.runLayout(Rows{
        // Above the list on the screen, after it for Tab.
        Line{entry("Periodo:", typed_, "d14"), button("Filtrar", [this] { filterByMonth(); }),
             button("Ver Todos", Icon::Search, [this] { showAll(); }), stretch(), browse_.insertButton}
            .after(browse_.list),
        Columns{browse_.list,
                Sidebar{browse_.changeButton, browse_.deleteButton,
                        button("Imprimir", Icon::Print, [this] { print(); }), stretch(), browse_.exitButton}},
    });
  }

 private:
  Filter filter() const {
    // The patient's condition applies with or without a month; an empty month_ adds nothing to it.
    const Filter ofPatient = belongsTo(CPD.patient, patient_);
    return month_ ? ofPatient && is(CPD.Periodo, month_) : ofPatient;
  }

  void filterByMonth() {
    if (!typed_) return;
    // A typed 17 May becomes 1 May, the value that filter() compares with Periodo.
    month_ = typed_.firstOfMonth();
    browse_.restart();
  }

  void showAll() {
    // Both dates are emptied, so the entry does not go on showing a month that no longer limits
    // the list.
    typed_ = month_ = Date{};
    browse_.restart();
  }

  /// The certificate of the highlighted month, whatever month the filter shows.
  void print() {
    if (browse_.hasRows() && !browse_.pick()) return;
    IMPCPD(keyOf(CPD.patient), CPD.Periodo.number());
  }

  const PatientKey patient_;
  DateField typed_;
  Date month_;
  // Declared last because its filter reads patient_ and month_, which must be constructed before
  // it.
  Browse browse_{
      CPDMov,
      {.caption = "Movimientos CPD", .form = FORMCPD, .filter = [this] { return filter(); }, .selects = false},
      {
          column("Periodo", CPD.Periodo, "d14b"),
          column("Nombre", CPD.NOMBRE, "s50"),
          column("Codigo Mutual", CPD.CodigoMutual, "n_4"),
          column("Nro Afiliado", CPD.NroAfiliado, "n_14"),
          column("Letra", CPD.Letra, "s3"),
          column("Nro Centro", CPD.CodigoCentro, "n_5"),
      }};
};

}  // namespace

void BROWSECPD(const PatientKey& patient) { ContinuityList{patient}.run(); }

}  // namespace cuvela
