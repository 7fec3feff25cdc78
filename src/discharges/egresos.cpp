/*
 * Lists one patient's movements and decides which of them may be added, changed or deleted.
 * EGRESOS builds a MovementList and runs it; the browse calls back into the object for its filter,
 * its permissions and the steps around the update form. Column texts read the current row from EGR
 * and the joined reason tables. The globals EstadoModificado and RecalcularEstado carry the result
 * of an update out of the list.
 */
#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "shared/browse.h"
#include "shared/discharge_reasons.h"
#include "shared/patient_key.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

std::string kindText() {
  switch (EGR.TipoMovimiento) {
    case MovementKind::Discharge: return "Baja";
    case MovementKind::Readmission: return "Reingreso";
    default: return "Desconocido";
  }
}

// Discharge and readmission reasons live in separate tables, both joined to the row, so the kind
// of movement decides which description applies.
std::string reasonText() {
  switch (EGR.TipoMovimiento) {
    case MovementKind::Discharge: return MOT.DESCRIPCION;
    case MovementKind::Readmission: return MOT2.DESCRIPCION;
    default: return "Desconocido";
  }
}

std::string billingText() {
  const bool unbilled = EGR.TipoMovimiento == MovementKind::Discharge && EGR.DIALISISPERIODO == 0;
  return unbilled ? "EL PACIENTE NO FACTURA DURANTE EL PERIODO DE BAJA" : "";
}

class MovementList {
 public:
  MovementList(const PatientKey& patient, int state) : patient_{patient}, state_{state} {}

  void run() {
    EstadoModificado = 0;
    // hasRows is tested first because EGR describes a movement only when the list has one.
    const Control print = browse_.action("Imprimir DEM", Icon::Print, [this] { printExitForm(); }).shownWhen([this] {
      return browse_.hasRows() && EGR.TipoMovimiento == MovementKind::Discharge &&
             dischargeReason(EGR.MotivoEgreso).printsExitForm;
    });
    browse_.runLayout(Rows{
        browse_.listWithButtons({print}),
        display("", billingText).style(Style::Data).colour(Colour::Red),
        display("Paciente:", PAC.NOMBRE, "s50"),
    });
  }

 private:
  /// A patient who has died can have no further movement; a death is changed only on purpose.
  bool mayUpdate(Request request) {
    switch (request) {
      case Request::Insert: return !diedBefore();
      case Request::Change:
        // The question comes up only when the stored reason is a death; other movements open for
        // change at once.
        return !dischargeReason(EGR.MotivoEgreso).death ||
               confirm(
                   "EL MOTIVO DE EGRESO DEL MOVIMIENTO |QUE DESEA MODIFICAR FUE POR MUERTE|REALMENTE DESEA "
                   "MODIFICARLO ?",
                   "ATENCION !!");
      case Request::Delete:
        // Cleared before the question, so that a refused deletion leaves no request to recalculate
        // from an earlier one.
        RecalcularEstado = 0;
        if (!confirm("Al Borrar el registro puede que altere el ESTADO|del paciente... Desea Continuar ?",
                     "Atención !!")) {
          return false;
        }
        RecalcularEstado = 1;
        return true;
      default: return true;
    }
  }

  // Looks through AliasEgresos, so the row selected in EGR is left alone. Only a clear "missing"
  // returns false: when the read fails the failure is told and the answer is still true, which
  // blocks the insert.
  bool diedBefore() {
    const Filter deaths = belongsTo(AEg.patient, patient_) && is(AEg.TipoMovimiento, MovementKind::Discharge) &&
                          isDeath(AEg.MotivoEgreso);
    const Read death = AliasEgresos.exists(deaths);
    if (death.missing()) return false;
    if (death.found()) notice("La Causa de Baja fue por fallecimiento, por ende|No puede reingresar al Paciente");
    tellIfFailed(death, AliasEgresos);
    return true;
  }

  void printExitForm() { DEM(keyOf(EGR.patient), 2, EGR.MotivoEgreso, EGR.FECHAMOVIMIENTO.number()); }

  void opened() {
    if (!browse_.hasRows()) browse_.update(Request::Insert);
  }

  // patient_ has to stay declared before browse_, because members are initialised in declaration
  // order and the initialiser of browse_ reads it. The callbacks capture this, so the object must
  // stay in place while the browse runs.
  PatientKey patient_;
  int state_;
  Browse browse_{
      Egresos,
      {.caption = "Movimientos de Altas y Bajas",
       .form = UPDATEEGRESOS,
       .orders = {{EGR.KeyFechaAsc}},
       .filter = [this] { return belongsTo(EGR.patient, patient_); },
       .joins = {{MotivosReIngreso, MOT2.KeyCodigo, {EGR.MotivoReingreso}},
                 {MotivosEgresos, MOT.KeyCodigo, {EGR.MotivoEgreso}},
                 {Pacientes, PAC.KeyMutualAfi, {EGR.CodigoMutual, EGR.NroAfiliado, EGR.Letra, EGR.CodCentro}}},
       .files = {AliasEgresos},
       .selects = false,
       .patient = patient_,
       .onShown = [this] { opened(); },
       .mayUpdate = [this](Request request) { return mayUpdate(request); },
       .beforeForm = [this] { EstadoPacienteEgreso.assign(state_); },
       // The patients' list brings the states up to date once this closes.
       .afterForm = [this](Request, bool) { browse_.close(); }},
      {
          column("Registro", EGR.FECHAMOVIMIENTO, "d6b").under("Fechas"),
          column("Ultima Diálisis", EGR.OTROSTRING2, "d17").under("Fechas"),
          column("Nro Afiliado", EGR.NroAfiliado, "n_15"),
          column("Tipo Mov.", 12, kindText),
          column("Motivo", 40, reasonText),
          column("", EGR.DIALISISPERIODO, "n2"),
      }};
};

}  // namespace

void EGRESOS(const PatientKey& patient, int patientState) { MovementList{patient, patientState}.run(); }

}  // namespace cuvela
