/*
 * Builds and runs the window for one patient movement, a discharge or a readmission, on the EGR
 * buffer. Opening it settles the patient, the kind of movement and the date of the last one in
 * state_. Taking a discharge reason records it there too, and the conditions attached to the
 * controls read state_ and EGR to show what that reason needs. Accepting goes through
 * VerificarMovimiento; a new movement is then written by AplicarMovimiento, while a changed one
 * has its sessions updated before the save.
 */
#include <optional>

#include "cuvela/cuvela.h"
#include "discharges/movement_form.h"
#include "dorvane/files.h"
#include "peltrix/tables.h"
#include "runtime/values/clock.h"
#include "shared/patient_key.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

using enum ReasonLayout;

CodeTable dischargeReasons() { return {MotivosEgresos, MOT.CODIGO, MOT.DESCRIPCION, MOTIVOSEGRESOS}; }
CodeTable readmissionReasons() { return {MotivosReIngreso, MOT2.CODIGO, MOT2.DESCRIPCION, MOTIVOSREINGRESO}; }

// Reasons 9 and 10 share topic 2, and a reason without a topic of its own, 0 included, gets topic
// 19.
int helpTopicOf(int reason) {
  switch (reason) {
    case 16: return 1;
    case 9:
    case 10: return 2;
    case 15: return 3;
    default: return 19;
  }
}

/// "(27)  PAMI": how a movement names a coverage. A failed read is reported and leaves the field as it was.
void nameCoverage(Field& text, Coverage code) {
  const Read read = tables::coverages().read(code);
  if (failedAndTold(read, Mutuales)) return;
  // A code with no record empties the field, so the name of another coverage does not stay beside
  // it.
  text.assign(read.found() ? concat("(", code, ")", "  ", clip(MUT.NOMBRE)) : std::string{});
}

// The list holds copies of the three controls, so this relies on a copy still acting on the
// control it was taken from.
void showLookUpWhen(const LookUp& lookUp, const Condition& shown) {
  for (const Control& part : {lookUp.code, lookUp.chooser, lookUp.name}) part.shownWhen(shown);
}

class MovementWindow {
 public:
  void run() {
    form_.cancelButton.onAccept([this] { cancelled(); });
    form_.run(body());
  }

 private:
  bool inserting() const { return form_.inserting(); }
  bool discharge() const { return state_.kind == MovementForm::Discharge; }
  // Follows the reason last taken, not the code standing in the entry: setting the code back to 0
  // leaves the window as the last reason shaped it.
  ReasonLayout layout() const { return dischargeReason(state_.shownReason).layout; }
  // A shownReason of 0 means that none has been taken. It is ruled out before the layouts are
  // compared, so whatever layout() gives for 0 shows nothing through this test.
  bool shows(ReasonLayout wanted) const { return discharge() && state_.shownReason != 0 && layout() == wanted; }
  bool marked() const { return state_.marcaDestino == 1; }

  Control body() {
    const Control title = label([this] { return discharge() ? "EGRESO" : "RE-INGRESO"; }).style(Style::Title);
    // Keyed in the order of the window's structure rather than of its rows: after the reason's button come the kind
    // of change and its details, then the number and billing, the buttons, and last the reasons' codes and the new
    // coverage.
    reason_.code.after(form_.cancelButton);
    // The groups are built as named controls because the keying order differs from the order on
    // screen. The number and billing are drawn straight below the reasons, yet keyed after the
    // coverage, which is drawn further down. The after() calls set the first order and the Rows
    // below the second, so moving a row does not move its place in the keying.
    const Control reasons = reasonControls();
    const Control kinds = kindOfChange().after(reasons);
    const Control transplant = Line{entry("Fecha:", EGR.FechaTrasplante, "d6b"),
                                    options("Tipo Donante:", EGR.TipoDonante, {{"Vivo", 1}, {"Cadavérico", 2}})}
                                   .shownWhen([this] { return shows(Transplant); })
                                   .after(kinds);
    const Control centre = centreControls().after(transplant);
    const Control modalityDate = entry("Fecha:", EGR.FechaCambioModalidad, "d6b")
                                     .tip("Fecha cambio de modalidad")
                                     .shownWhen([this] { return !inserting() && shows(ModalityChange); })
                                     .after(centre);
    const Control modality =
        options("Nueva Modalidad:", EGR.NuevaModalidad,
                {{" DPCA", 1}, {" HD", 2}, {" Hemo,Acetato", 3}, {" DPI", 4}, {"DPA", 5}, {"HemodiaFiltración", 6}})
            .shownWhen([this] { return shows(ModalityChange); })
            .after(modalityDate);
    const Control coverage = coverageControls().after(modality);
    return Rows{
        Line{entry("Fecha:", EGR.FECHAMOVIMIENTO, "d6b").focusedFirst(), stretch(), title, stretch(),
             button("Ayuda", Icon::Help, [this] { help(); })},
        display("Paciente:", PAC.NOMBRE, "s50"),
        separator(),
        reasons,
        numberAndBilling().after(coverage),
        kinds,
        centre,
        coverage,
        // In rows of its own, so that its prompt does not push the date at the top aside when it appears.
        Rows{Line{modality, modalityDate}},
        transplant,
    };
  }

  Control reasonControls() {
    showLookUpWhen(reason_, [this] { return discharge(); });
    // One reason can be replaced by another while inserting, until a Plain one is taken: that sets
    // reasonLocked_, and nothing in this class clears it.
    reason_.code.enabledWhen([this] { return inserting() && !reasonLocked_; });
    reason_.chooser.shownWhen([this] { return inserting() && !reasonLocked_; });
    showLookUpWhen(readmission_, [this] { return state_.kind == MovementForm::Readmission; });
    readmission_.code.enabledWhen([this] { return inserting(); });
    readmission_.chooser.shownWhen([this] { return inserting(); });
    return Rows{
        reason_,
        readmission_,
        entry("Fecha última Diálisis (COMO PACIENTE AMBULATORIO):", EGR.OTROSTRING2, "d17b")
            .tip("Fecha última diálisis")
            .shownWhen([this] { return discharge() && asksLastDialysis(EGR.CodigoMutual); }),
        markFor(Transfer, "El Centro al cual se traslada el Paciente PERTENECE a esta administración"),
        markFor(CoverageChange, "La cobertura a la cual se traslada el Paciente FACTURA A TRAVÉS DE Quimbo"),
    };
  }

  /// The one check box, whose meaning is the reason's.
  Control markFor(ReasonLayout reason, std::string caption) {
    // Both boxes edit the same marcaDestino. A reason has a single layout, so at most one of them
    // is visible, and a tick cannot be meant for the other.
    return check(std::move(caption), state_.marcaDestino).onEdit([this] { markToggled(); }).shownWhen([this, reason] {
      return inserting() && shows(reason);
    });
  }

  Control numberAndBilling() {
    const Control number =
        entry("Nuevo Nro. Afiliado:", EGR.NuevoNroAfiliado, "s16").onEdit([this] { confirmNumber(); });
    number.enabledWhen([this] { return inserting(); });
    // Hidden only for a number correction whose coverage does not ask for the last dialysis.
    // DisponerPorMotivo sets the value to 0 under the same test, so a hidden box is not left
    // ticked; the two conditions have to change together.
    const Control billed =
        check(" El Paciente factura durante el periodo de baja", EGR.DIALISISPERIODO)
            .tip("Dialisis realizadas durante el periodo que se da la baja")
            .shownWhen([this] { return !shows(NumberCorrection) || asksLastDialysis(EGR.CodigoMutual); });
    return Group{
        "",
        Rows{
            Line{number, button("Ayuda", Icon::Search, WINAYUDA).tip("Ayuda Nro. de Afiliado").after(billed)}.shownWhen(
                [this] { return showsNewNumber(); }),
            billed,
            entry("Cantidad de sesiones a facturar:", EGR.SesionesFacturar, "n2b"),
        }};
  }

  /// Only the radio button of the kind that the reason has set.
  Control kindOfChange() {
    const Control kinds = options("", EGR.TipoCambio,
                                  {{" Trasplante", change::Transplant},
                                   {" Cambio de Centro", change::Centre},
                                   {" Cambio de Modalidad", change::Modality},
                                   {" Cambio de Cobertura", change::Coverage}});
    // Under a ModalityChange reason the modality button answers true and the other three false.
    // change::Centre matches no layout here, so its button stays hidden; a transfer is shown by
    // the centre's own controls.
    const auto kindShown = [this](int kind) {
      // The kind is captured by value, because the condition is evaluated long after the loop that
      // passes it has ended.
      return [this, kind] {
        if (!inserting() || !discharge()) return false;
        const ReasonLayout shown = layout();
        return (kind == change::Transplant && shown == Transplant) ||
               (kind == change::Modality && shown == ModalityChange) ||
               (kind == change::Coverage && shown == CoverageChange);
      };
    };
    for (const int kind : {change::Transplant, change::Centre, change::Modality, change::Coverage}) {
      kinds.choice(kind).shownWhen(kindShown(kind));
    }
    // Disabled because the choice is not keyed: DisponerPorMotivo writes TipoCambio from the
    // reason, and the group only displays it.
    return kinds
        .shownWhen([this] { return inserting() && oneOf(layout(), Transplant, ModalityChange, CoverageChange); })
        .disable();
  }

  Control centreControls() {
    // A transfer asks for the centre's code only while the box is ticked; unticked, the name is
    // typed in the entry below instead. A company change asks for the code whatever the box holds,
    // and its name entry stays disabled, to be filled by centreTaken(). A stored movement shows
    // the name alone.
    showLookUpWhen(centre_, [this] { return inserting() && ((shows(Transfer) && marked()) || shows(CompanyChange)); });
    // After a change of company name the centre is only chosen from the list.
    centre_.code.enabledWhen([this] { return !shows(CompanyChange); })
        .tip("Lo Uso para determinar el Codigo del nuevo Centro cuando hace transferencias de pacientes entre Centros");
    coverage_.code.tip("Codigo de la Nueva Cobertura");
    return Rows{
        entry("Fecha:", EGR.FechaCambioCentro, "d6b").shownWhen([this] { return !inserting() && shows(Transfer); }),
        centre_,
        entry("Nuevo Código y nombre del  Centro:", EGR.NombreNuevoCentro, "s50")
            .shownWhen([this] { return (shows(Transfer) && (!marked() || !inserting())) || shows(CompanyChange); })
            .enabledWhen([this] { return inserting() && !shows(CompanyChange); }),
    };
  }

  /// The new coverage is keyed after the discharge reason's code, and the readmission reason after it.
  Control coverageControls() {
    // Typed by hand when the box is not ticked. A stored movement shows it however the coverage
    // was given, since DisponerPorMotivoCambio fills it from the code when there is one.
    const Control name = entry("Nombre Nueva Cobertura:", EGR.NombreNuevaCobertura, "s100")
                             .width(60)
                             .shownWhen([this] { return shows(CoverageChange) && (!marked() || !inserting()); })
                             .enabledWhen([this] { return inserting(); })
                             .after(reason_.code);
    const Control chosen =
        Line{coverage_, button("Ayuda", Icon::Search, WINAYUDACOBER).tip("Ayuda Cambio de Cobertura")}
            .shownWhen([this] { return inserting() && shows(CoverageChange) && marked(); })
            .after(name);
    readmission_.after(chosen);
    return Rows{
        entry("Cobertura Anterior:", EGR.CoberturaAnterior, "s50")
            .tip("Cobertura anterior")
            .shownWhen([this] { return shows(CoverageChange); })
            .enabledWhen([this] { return inserting(); }),
        chosen,
        name,
    };
  }

  // A number correction shows the new number whether inserting or not. A coverage change shows it
  // only while inserting, with a coverage chosen by code and no typed name: picking code 27 brings
  // the number up, and unticking the box, which resets the code, hides it again.
  bool showsNewNumber() const {
    if (shows(NumberCorrection)) return true;
    return shows(CoverageChange) && inserting() && EGR.NuevaCobertura != Coverage::None &&
           EGR.NombreNuevaCobertura.blank();
  }

  void open() {
    // Patient and kind come first: latestMovement() selects on state_.patient, and the branches
    // further down ask discharge(), which reads state_.kind.
    state_.patient = handedOverPatient();
    state_.kind = kindOfMovement();
    const std::optional<Date> latest = latestMovement();
    if (!latest) return form_.close();
    state_.lastMovement = *latest;
    setKey(EGR.patient, state_.patient);
    const Read patient = readPatient(state_.patient);
    if (failedAndTold(patient, Pacientes)) return form_.close();
    // A missing patient does not close the window. The buffer is emptied so that the name on
    // display, and the sessions and coverage read from it below, are not those of another patient.
    if (patient.missing()) Pacientes.clear();

    if (inserting()) {
      EGR.FECHAMOVIMIENTO = today();
      if (discharge()) EGR.SesionesFacturar = int{PAC.SESIONES};
      // The date and sessions just proposed are not the user's input, so the form takes them as
      // its starting state.
      form_.markUnchanged();
    } else {
      // Counted as changes: the movement is written as the window shows it, even when accepted untouched.
      state_.originalDate = EGR.FECHAMOVIMIENTO;
      // A stored value such as 12 becomes 1, the ticked state of the box bound to this field; 0
      // stays unticked.
      if (EGR.DIALISISPERIODO > 0) EGR.DIALISISPERIODO = 1;
      if (discharge()) DisponerPorMotivoCambio();
    }
    form_.okButton.enabledWhen([this] { return state_.kind != MovementForm::Undecided; });
  }

  /// A new movement is a discharge of an active patient; a stored one of no known kind cannot be saved.
  MovementForm kindOfMovement() const {
    if (inserting()) {
      return EstadoPacienteEgreso == PatientState::Active ? MovementForm::Discharge : MovementForm::Readmission;
    }
    switch (EGR.TipoMovimiento) {
      case MovementKind::Discharge: return MovementForm::Discharge;
      case MovementKind::Readmission: return MovementForm::Readmission;
      default: return MovementForm::Undecided;
    }
  }

  /// None when the movements could not be read; a blank date when there are none.
  std::optional<Date> latestMovement() const {
    Date latest;
    // Each movement overwrites the date, so the one that remains belongs to the last in
    // KeyMutAfiFecha order. The walk reads into AEg and not into EGR, where the form keeps the
    // movement being edited.
    const Status read =
        AliasEgresos.forEach({.order = AEg.KeyMutAfiFecha, .where = belongsTo(AEg.patient, state_.patient)},
                             [&] { latest = AEg.FECHAMOVIMIENTO; });
    if (read) return latest;
    SHOWWARNING(Warning::ReadFailed, AliasEgresos.label());
    return std::nullopt;
  }

  /// Shapes the window for the reason just taken, and writes the kind of discharge it makes.
  void DisponerPorMotivo() {
    // While the whole form is being accepted the defaults below must not run again: they would
    // tick the box anew and drop a centre already chosen.
    if (form_.acceptingAll() || !inserting() || EGR.MotivoEgreso == 0) return;
    const DischargeReason& reason = dischargeReason(EGR.MotivoEgreso);
    // Set ahead of the switch, since the entries given the focus there are shown only under the
    // new reason.
    state_.shownReason = EGR.MotivoEgreso;
    EGR.TipoCambio = reason.kind;
    EGR.TipoDonante = reason.donor;
    // A reason may carry no modality, and then the value already in the field stays, whereas kind
    // and donor are overwritten each time.
    if (reason.modality) EGR.NuevaModalidad = *reason.modality;
    switch (reason.layout) {
      case Transplant: form_.focus(form_[EGR.FechaTrasplante]); break;
      case Transfer:
        state_.marcaDestino = 1;
        // Clearing the code makes a second choice of a transfer start without the centre picked
        // before.
        EGR.NuevoCentro = 0;
        break;
      case CoverageChange:
        state_.marcaDestino = 1;
        // The patient's present coverage is the former one as far as this movement is concerned.
        nameCoverage(EGR.CoberturaAnterior, PAC.CodigoMutual);
        form_.focus(coverage_.code);
        break;
      case NumberCorrection:
        if (!asksLastDialysis(EGR.CodigoMutual)) EGR.DIALISISPERIODO = 0;
        break;
      case TwoOrders: EGR.DIALISISPERIODO = 1; break;
      case CompanyChange: state_.marcaDestino = 0; break;
      case ModalityChange: break;
      case Plain: reasonLocked_ = true; break;
    }
  }

  // The counterpart of DisponerPorMotivo for a stored discharge. It takes over the reason for the
  // layout and refreshes the coverage names, but leaves the kind, donor, modality and box as they
  // are. Without a new coverage code the typed name is kept.
  void DisponerPorMotivoCambio() {
    state_.shownReason = EGR.MotivoEgreso;
    if (layout() == CoverageChange) {
      nameCoverage(EGR.CoberturaAnterior, PAC.CodigoMutual);
      if (EGR.NuevaCobertura != Coverage::None) nameCoverage(EGR.NombreNuevaCobertura, EGR.NuevaCobertura);
    }
  }

  // Keeps a code from standing beside a name typed for another destination. Unticking drops the
  // code of the centre or coverage, and ticking drops the typed coverage name. Ticking for a
  // transfer leaves the centre's name, which centreTaken() replaces once a centre is chosen.
  void markToggled() {
    if (shows(Transfer)) {
      if (!marked()) EGR.NuevoCentro = 0;
    } else if (shows(CoverageChange)) {
      // The cast is needed because a conditional expression cannot mix a void operand with one
      // that has a value.
      marked() ? EGR.NombreNuevaCobertura.clear() : void(EGR.NuevaCobertura = Coverage::None);
    }
  }

  void readmissionReasonTaken() {
    // The text comes from the reason record in MOT2. For code 0 it is emptied, so it does not keep
    // the description of the reason before.
    EGR.DescMotivoReingreso = EGR.MotivoReingreso == 0 ? std::string{} : std::string{MOT2.DESCRIPCION};
  }

  void centreTaken() {
    if (EGR.NuevoCentro == 0) return;
    // Centre 12 named NORTE gives "12 - NORTE".
    EGR.NombreNuevoCentro = concat(EGR.NuevoCentro.truncated(), " - ", clip(CEN.NOMBREEST));
  }

  // A number correction is confirmed against the current coverage and a coverage change against
  // the new one; other reasons ask nothing. A coverage given by name alone has no code to confirm
  // against, so its number counts as confirmed. Once affiliateConfirmed is set, later edits of the
  // number are not asked about again.
  void confirmNumber() {
    if (!inserting() || state_.affiliateConfirmed) return;
    if (EGR.MotivoEgreso == reason::NumberCorrection) {
      WINNROAFI(EGR.NuevoNroAfiliado, EGR.CodigoMutual);
    } else if (EGR.MotivoEgreso != reason::CoverageChange) {
      return;
    } else if (EGR.NuevaCobertura != Coverage::None) {
      WINNROAFI(EGR.NuevoNroAfiliado, EGR.NuevaCobertura);
    } else {
      ConfirmaNroAfiliado = 1;
    }
    if (ConfirmaNroAfiliado == 1) {
      state_.affiliateConfirmed = true;
      return;
    }
    // An unconfirmed number is not kept: the field is emptied and gets the focus back, so that the
    // entry starts over.
    EGR.NuevoNroAfiliado.clear();
    form_.focus(form_[EGR.NuevoNroAfiliado]);
  }

  void help() {
    // AYUDA() takes no argument, so the topic has to be in the global NroAyuda before the call.
    NroAyuda = helpTopicOf(MOT.CODIGO);
    AYUDA();
  }

  void cancelled() {
    VCRRequest = Tool::None;
    if (asksLastDialysis(PAC.CodigoMutual)) EstadoModificado = 1;
  }

  Status add() {
    // On failure VCRRequest is left alone and the status goes back to the form.
    const Status added = AplicarMovimiento(form_, state_);
    // The list closes after a new movement; no toolbar move is to follow it.
    if (added) VCRRequest = Tool::None;
    return added;
  }

  // Handed to VerificarMovimiento, AplicarMovimiento and updateSessionsAfterChange, so what open()
  // and the handlers record here is what checking and saving work from.
  MovementState state_;
  bool reasonLocked_ = false;

  const LookUp reason_{
      "Motivo de la baja:", EGR.MotivoEgreso, "n2b", dischargeReasons(), {.nameWidth = 40, .onChange = [this] {
                                                                            DisponerPorMotivo();
                                                                          }}};
  const LookUp readmission_{
      "Motivo de Reingreso:", EGR.MotivoReingreso, "n2b", readmissionReasons(), {.nameWidth = 40, .onChange = [this] {
                                                                                   readmissionReasonTaken();
                                                                                 }}};
  // Cancelling this list keeps the code already entered.
  const LookUp centre_{"Código Nuevo Centro:",
                       EGR.NuevoCentro,
                       "n4b",
                       tables::centres(),
                       {.cancelled = CancelledList::KeepsCode, .nameWidth = 40, .onChange = [this] { centreTaken(); }}};
  const LookUp coverage_{
      "Código de la Nueva Cobertura:", EGR.NuevaCobertura, "n4b", tables::coverages(), {.nameWidth = 40}};

  Form form_{Egresos,
             {.caption = "ALTAS Y BAJAS",
              .canDelete = false,
              .files = {AliasEgresos, AliasPacientes, Ayuda, Centros, Ecografia, HClinicas, InfAmb, InfSico,
                        MotivosEgresos, MotivosReIngreso, Mutuales, Numerador, PacLab, PacModul, PacRelevamientos,
                        Pacientes, PractIndicadasOP},
              .keys = {{{EGR.KeyMutAfiFecha,
                         "Para que no se cargue en el mismo día dos movimientos sobre el mismo paciente"}}},
              .onOpen = [this] { open(); },
              .checks = [this] { return VerificarMovimiento(form_, state_); },
              .beforeSave =
                  [this] {
                    // Done before the record is written, with state_.originalDate still holding
                    // the date the movement had when it was opened. Returning true lets the save
                    // go on.
                    if (!inserting()) updateSessionsAfterChange(state_);
                    return true;
                  },
              .add = [this] { return add(); }}};
};

}  // namespace

// Each call builds a new window, so neither state_ nor the locked reason carries over to the next
// movement; the globals do.
void UPDATEEGRESOS() { MovementWindow{}.run(); }

}  // namespace cuvela
