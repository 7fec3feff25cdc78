/*
 * Runs the form that adds a patient or changes the one in `PAC`. On opening it decides what may be
 * edited: a recorded death hides the OK button, and records held in other files lock the key
 * fields. The coverage then shapes the affiliate number, its letter and the types on offer. Saving
 * goes through `checks`, and a newly added patient is also copied to `DRIFile`. Closing brings the
 * continuity of practice up to date.
 */
#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "patients/continuity.h"
#include "patients/coverage_layout.h"
#include "patients/patient_checks.h"
#include "patients/patient_tabs.h"
#include "peltrix/tables.h"
#include "runtime/values/clock.h"
#include "shared/discharge_reasons.h"
#include "shared/form.h"
#include "shared/patient_key.h"
#include "shared/transact.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

constexpr int helpTopic = 13;

// `importPatient` sets the same state, `MotivoAlta` and billing flag for imported patients, so a
// change to one of these here has to be made there too.
void PRIMENEWPATIENT() {
  PAC.CodigoMutual = coverage::Pami;
  PAC.CodigoCentro = GLO.Cuenta;
  PAC.Estado = PatientState::Active;
  PAC.MotivoAlta = 4;
  PAC.Facturar = 1;
}

// Called after a new patient has been saved. A failure is told with its code but not returned, so
// it does not affect the patient's own record.
void COPYTODRI() {
  DRICopy.copyFrom(PAC);
  if (const Status added = DRIFile.add(); !added) notice(concat("Error al Agregar DRI del Paciente...", added.code()));
}

/// Keeps other stations from accepting the same patient until this form closes.
bool holdPatient() {
  // Starting from `Held` lets the loop run at least once. It makes at most three attempts and
  // stops early on success or on any other error, which waiting would not cure.
  Status held = Error::Held;
  for (int attempt = 0; attempt < 3 && held == Error::Held; ++attempt) held = Pacientes.hold(std::chrono::seconds{1});
  if (!held) SHOWWARNING(Warning::UpdateFailed, Pacientes.label());
  return bool{held};
}

// The callbacks capture `this`, so the object must stay where it was built for as long as the form
// runs. `UPDATEPACIENTES` meets this with a temporary that lives until `run` returns.
class PatientForm {
 public:
  void run() {
    form_.run(Rows{header(), patientTabs(ageUnit_, capacity_)}, {button("Ayuda", Icon::Help, [this] { help(); })});
  }

 private:
  Control header() {
    coverage_.code.tip("Codigo de Mutuales");
    return Rows{
        Row{coverage_, Line{affiliate_.onAccept([this] { acceptAffiliate(); }), letter_}},
        Row{entry(" Nombre:", PAC.NOMBRE, "s50"), entry("Direccion:", PAC.Direccion, "s50")},
        Row{Line{entry("C.P.:", PAC.CodPostal, "n_4b"),
                 entry("Localidad", PAC.Localidad, "s50")
                     .width(36)
                     .tip("Se utiliza a partir de Febrero/2005 para guardar la localidad del Paciente")},
            LookUp{"Provincia:", PAC.Provincia, "n_2b", tables::provinces()}},
    };
  }

  void INITFORMWINDOW() {
    if (!form_.inserting() && !checkDeath()) return form_.close();
    // Set only once the death check has gone through, because `CLOSEFORM` relies on it to leave
    // alone a patient whose form was closed at that check.
    initialised_ = true;
    const Read coverage = tables::coverages().read(PAC.CodigoMutual);
    if (failedAndTold(coverage, Mutuales)) return form_.close();
    // A coverage that is missing, as opposed to unreadable, does not close the form: the affiliate
    // number then keeps the plain picture it was declared with.
    if (coverage.found()) shapeAffiliateNumber();
    offerTypesOfCoverage(form_, Moment::WindowOpens);
    computeAge();
    if (!form_.inserting() && !LOCKPATIENTKEY()) return form_.close();

    form_[PAC.FechaNacimiento].onAccept([this] { computeAge(); });
    form_[PAC.EdadHipertension].onAccept([this] { checkHypertensionAge(form_); });
  }

  /// False when it could not be found out.
  bool checkDeath() {
    // A death that is found is not a failure: the form stays open without its OK button, and the
    // result is still true. False means that the reading or its transaction failed, and
    // `INITFORMWINDOW` then closes the form.
    const Filter deaths = belongsTo(EGR.patient, keyOf(PAC.patient)) && isDeath(EGR.MotivoEgreso);
    const auto report = [this] {
      notice("El Paciente está dado de baja por fallecimiento...Imposible su modificación");
      form_.okButton.hide();
    };
    const auto work = [&] {
      const Status read = Egresos.forEach({.order = EGR.KeyMutAfiFecha, .where = deaths}, report);
      if (!read) SHOWWARNING(Warning::ReadFailed, Egresos.label());
      return read;
    };
    return transact(work, {.notBegun = "Error al loguear tabla EGRESOS....", .failed = ""}).committed();
  }

  /// False when it could not be found out: a key is never left open to change on a guess.
  bool LOCKPATIENTKEY() {
    const FilesWithout without = filesWithoutRecordsOf(keyOf(PAC.patient));
    // Must come before the comparison, since a file that could not be read is counted as one
    // without records.
    if (without.failed()) return false;
    // One file with records is enough to lock the key. If 8 files are counted, 8 without records
    // leave it open and 7 lock it.
    const bool locked = without.count != filesCountedForRecords();
    Controls{coverage_.code, affiliate_, letter_}.readOnly(locked);
    coverage_.chooser.show(!locked);
    // Without a type the patient could never be saved.
    form_[PAC.TipoDialisis].readOnly(PAC.TipoDialisis != DialysisType::None);
    return true;
  }

  void shapeAffiliateNumber() {
    // `MUT` must already hold the patient's coverage, which is why `INITFORMWINDOW` reads it
    // first. A mask of `###-##` gives the picture `@p###-##pb`.
    affiliate_.picture(concat("@p", MUT.MascaraAfiliado, "pb"));
    letter_.show(MUT.LlevaLetra == 1);
  }

  void SETCOVERAGELAYOUT() {
    letter_.hide();
    if (PAC.CodigoMutual == 0) return;
    offerTypesOfCoverage(form_, Moment::CoverageChanged);
    shapeAffiliateNumber();
    // With no number entered yet, `lettersInAffiliate` decides whether the letter shows, replacing
    // what `shapeAffiliateNumber` has just set. A number already there is checked against the new
    // coverage instead.
    if (PAC.NroAfiliado == 0) {
      letter_.show(coverage::lettersInAffiliate(PAC.CodigoMutual));
    } else {
      CHECKAFFILIATELENGTH(form_);
    }
  }

  bool checkAffiliateLength() {
    const bool fits = CHECKAFFILIATELENGTH(form_);
    letter_.show(MUT.LlevaLetra == 1);
    return fits;
  }

  void acceptAffiliate() {
    if (PAC.NroAfiliado == 0) return;
    // The result can be ignored here because `checks` repeats the test and refuses to save if it
    // fails.
    checkAffiliateLength();
    if (!form_.inserting() || affiliateConfirmed_) return;
    WINNROAFI(concat(PAC.NroAfiliado), PAC.CodigoMutual);
    // `WINNROAFI` answers through this global, which it sets to 0 on opening, so closing the
    // window without agreeing counts as a no. The number is then blanked and has to be typed
    // again.
    affiliateConfirmed_ = ConfirmaNroAfiliado == 1;
    if (affiliateConfirmed_) return;
    PAC.NroAfiliado = 0;
    affiliate_.focus();
  }

  // Without a birth date the age, its unit and `adult_` stay as they were.
  void computeAge() {
    if (!PAC.FechaNacimiento) return;
    const Age now = age(PAC.FechaNacimiento, today());
    PAC.Edad = now.count;
    ageUnit_.caption(now.unit == Age::Unit::Years ? "Años" : now.unit == Age::Unit::Months ? "Meses" : "Días");
    // Uses whole years and not `count`, whose unit varies: a count of 20 may mean months. Exactly
    // 16 is already adult, as in the titles of the two scales in `WINCAPACIDAD`.
    adult_ = now.years() >= 16;
  }

  bool checks() {
    if (!checkAffiliateLength()) return false;
    if (form_.inserting()) return checkCuilIsNew() && checkPatient(form_, capacity_);
    // Holding comes last, so that a patient who fails a check is not kept from other stations. A
    // new patient has no stored record to hold, and has the CUIL checked instead.
    return checkPatient(form_, capacity_) && holdPatient();
  }

  void help() const {
    if (!form_.inserting()) return;
    NroAyuda = helpTopic;
    AYUDA();
  }

  void CLOSEFORM() const {
    if (initialised_ && form_.position().row != 0) ActualizarContinuidadPractica(form_.position().row);
  }

  bool initialised_ = false;
  bool affiliateConfirmed_ = false;
  // Stays false while there is no birth date, so the capacity button then offers the scale for
  // children.
  bool adult_ = false;

  const LookUp coverage_{
      "Cobertura:",
      PAC.CodigoMutual,
      "n_5b",
      tables::coverages(),
      {.cancelled = CancelledList::KeepsCodeHidesName, .nameWidth = 46, .onChange = [this] { SETCOVERAGELAYOUT(); }}};
  const Control affiliate_ = entry("Nro Afiliado:", PAC.NroAfiliado, "n_15b").width(22).focusedFirst();
  const Control letter_ =
      entry(PAC.Letra, "s2").tip("Algunas Mutuales identifican al Nro. de afiliado + una Letra").hide();
  const Control ageUnit_ = label("años");
  const Control capacity_ = button(" C A P A C I D A D", [this] { WINCAPACIDAD(adult_); });

  // Declared last so that the controls and flags its callbacks use are built before it and
  // destroyed after it.
  Form form_{Pacientes,
             {.insertCaption = "Agregando Nuevo Paciente",
              .changeCaption = "Modificando Datos del Paciente",
              .rights = Right::Patients,
              .files = {AliasPacientes, CPDMov, DRIFile, Ecografia, Egresos, HClinicas, InfAmb, InfSico, PacLab,
                        PacModul, PacRelevamientos},
              .keys = {{{PAC.KeyMutualAfi, "Clave Mutual Afiliado Centro"}, PAC.KeyMutualCuilCentro}},
              .onClose = OnClose::AskToCancel,
              .prime = PRIMENEWPATIENT,
              .onOpen = [this] { INITFORMWINDOW(); },
              .checks = [this] { return checks(); },
              .afterSave =
                  [this] {
                    if (form_.inserting()) COPYTODRI();
                  },
              .afterClose = [this] { CLOSEFORM(); }}};
};

}  // namespace

void UPDATEPACIENTES() { PatientForm{}.run(); }

}  // namespace cuvela
