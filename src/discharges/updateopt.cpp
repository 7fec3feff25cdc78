/*
 * Runs the window that enters or changes an order for a patient in transit, on the OPT buffer.
 * Patient and locality work alike: an accepted code is looked up, a missing one opens the
 * selection list, and a flag tells whether the name in PAC or CIU may be displayed. Accepting the
 * unit or transfer value computes the total, and the range of dates is checked when the form is
 * accepted.
 */
#include "cuvela/cuvela.h"
#include "dorvane/files.h"
#include "peltrix/tables.h"
#include "runtime/values/clock.h"
#include "shared/calendars.h"
#include "shared/cuit.h"
#include "shared/form.h"
#include "shared/patient_key.h"
#include "shared/places.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

/// Sessions at the unit value plus their transfers.
Decimal totalOf(const Decimal& sessions, const Decimal& unitValue, const Decimal& transferValue) {
  // 13 sessions at 100.00 with a transfer of 20.00 give 1300.00 + 260.00 = 1560.00.
  return sessions * unitValue + transferValue * sessions;
}

class TransitOrderForm {
 public:
  void run() {
    form_.run(Rows{
        Group{"Paciente en Tránsito:", patientControls()},
        Group{"Centro de Tránsito:", centreControls()},
        Group{"Autorización:", authorisationControls()},
    });
  }

 private:
  Control patientControls() {
    return Rows{
        entry("Fecha:", OPT.FECHA, "d6b").tip("Fecha de emisión del OPT").onAccept([this] { checkIssueDate(); }),
        Line{entry("Afiliado:", OPT.AFILIADO, "P############-##PB").onAccept([this] { acceptAffiliate(); }),
             button("", Icon::Search, [this] { choosePatient(); }).tip("Elegir el Paciente"),
             display("", PAC.NOMBRE).width(50).shownWhen([this] { return patientShown_; })},
    };
  }

  Control centreControls() {
    return Rows{
        entry("Código Centro:", OPT.CodCentroTransito, "n_5B").tip("Código Centro de Tránsito"),
        entry("Nombre:", OPT.NOMBRE, "s100").width(60).tip("Nombre Centro de Tránsito"),
        cuitEntry("Nro Cuit:", OPT.CUIT).tip("C.U.I.T. Centro de tránsito"),
        entry("Direccion:", OPT.Direccion, "s50").tip("Dirección Centro de tránsito"),
        Line{entry("Piso:", OPT.Piso, "s3"), entry("Depto:", OPT.Depto, "s3")},
        Line{entry("Cod Postal:", OPT.CodPostal, "n_4b").onAccept([this] { acceptPostalCode(); }),
             button("", Icon::Search, [this] { chooseLocality(); }).tip("Elegir la Localidad"),
             display("", CIU.LOCALIDAD).width(40).shownWhen([this] { return localityShown_; })},
        entry("Conductor de la Facturación:", OPT.Conductor, "s50").tip("Conductor de la facturación"),
    };
  }

  Control authorisationControls() {
    // Makes a handler for each amount that remembers its own field, so computeTotal() can refuse
    // the entry just accepted. The reference stays valid because it is bound to the field of OPT
    // itself, not to the parameter.
    const auto total = [this](Field& accepted) { return [this, &accepted] { computeTotal(accepted); }; };
    return Rows{
        Line{entry("Periodo:", OPT.PERIODO, "d14b").tip("Periodo de autorización"),
             calendarButton(OPT.PERIODO, PICKMONTHDATE, "Elegir el Periodo")},
        Line{entry("Desde Fecha:", OPT.FechaDesde, "d6b"), entry("Hasta Fecha:", OPT.FechaHasta, "d6b")},
        entry("Cantidad de Sesiones autorizadas:", OPT.Sesiones, "n2b")
            .tip("Cantidad de sesiones que se autorizan a descontar"),
        entry("Valor Unitario (Sesión) :", OPT.ValorUnitario, "n-9.2b").onAccept(total(OPT.ValorUnitario)),
        entry("Valor Traslado(Sesión)", OPT.ValorTraslado, "n-11.2b")
            .tip("Vlaor del Traslado por Sesión")
            .onAccept(total(OPT.ValorTraslado)),
        entry("Total:", OPT.Total, "n-11.2b").tip("Importe Total autorizado"),
        LookUp{"Profesional Responsable:", OPT.CodProfesional, "n_10b", tables::professionals(), {.nameWidth = 40}},
    };
  }

  void open() {
    // A stored order keeps the centre of origin it was written with.
    if (form_.inserting()) OPT.CentroOrigen = GLO.Cuenta;
    const Read patient = readPatient(keyOf(OPT.patient));
    if (failedAndTold(patient, Pacientes)) return form_.close();
    // A missing patient or locality only hides the name beside the code, while a failed read
    // closes the window.
    patientShown_ = patient.found();
    const Read locality = readLocality(OPT.OrdenCodPostal, OPT.CodPostal);
    if (failedAndTold(locality, Ciudad)) return form_.close();
    localityShown_ = locality.found();
    form_.markUnchanged();
  }

  void checkIssueDate() {
    // Today itself is accepted.
    if (OPT.FECHA > today()) form_.refuse(OPT.FECHA, "La fecha no puede ser superior a la corriente...");
  }

  /// Takes the patient key of the patient in the buffer.
  static void takePatient() { setKey(OPT.patient, keyOf(PAC.patient)); }

  /// The patient list, opened on the order's patient; false when it was cancelled.
  bool selectPatient() {
    PAC.CodigoMutual = OPT.CodigoMutual;
    PAC.NroAfiliado = OPT.AFILIADO;
    return call(Request::Select, PACIENTES);
  }

  void acceptAffiliate() {
    // Hidden first, so that each early return below leaves no name of another patient beside the
    // number. A failed read or a cancelled list sends the focus back to the number.
    patientShown_ = false;
    if (OPT.AFILIADO == 0) return;
    const Read patient = readPatient(keyOf(OPT.patient));
    if (failedAndTold(patient, Pacientes) || (patient.missing() && !selectPatient())) {
      return form_.focus(form_[OPT.AFILIADO]);
    }
    // The patient picked from the list may differ from the number keyed, so the order takes its
    // key from PAC. After a plain find this writes the same key again.
    takePatient();
    patientShown_ = true;
  }

  void choosePatient() {
    patientShown_ = selectPatient() && PAC.NroAfiliado != 0;
    if (patientShown_) return takePatient();
    // Cancelling the list clears the number too, even one accepted earlier.
    OPT.AFILIADO = 0;
  }

  bool selectLocality() {
    CIU.ORDEN = int{OPT.OrdenCodPostal};
    CIU.CODPOSTAL = int{OPT.CodPostal};
    // Returns before OPT is touched, so a cancelled list leaves the order's locality as it was.
    if (!call(Request::Select, CIUDAD)) return false;
    OPT.OrdenCodPostal = int{CIU.ORDEN};
    OPT.CodPostal = int{CIU.CODPOSTAL};
    return true;
  }

  void acceptPostalCode() {
    localityShown_ = false;
    if (OPT.CodPostal == 0) return;
    // A locality is identified by the postal code and OrdenCodPostal together. The latter has no
    // entry in the window: it changes when one is picked from the list.
    const Read locality = readLocality(OPT.OrdenCodPostal, OPT.CodPostal);
    if (failedAndTold(locality, Ciudad) || (locality.missing() && !selectLocality())) {
      return form_.focus(form_[OPT.CodPostal]);
    }
    localityShown_ = true;
  }

  void chooseLocality() {
    localityShown_ = selectLocality() && OPT.CodPostal != 0;
    // As with the patient, cancelling the list clears the code.
    if (!localityShown_) OPT.CodPostal = 0;
  }

  /// A total that its field cannot hold is refused rather than cut, on the value just accepted.
  void computeTotal(Field& accepted) {
    const Decimal total = totalOf(OPT.Sesiones.value().toDecimal(), OPT.ValorUnitario, OPT.ValorTraslado);
    // Tested before the assignment, so a refused amount leaves the former total in place.
    if (!OPT.Total.holds(total)) {
      form_.refuse(accepted, "El Total de la autorización excede el importe máximo que puede registrarse...");
      return;
    }
    OPT.Total = total;
  }

  bool checkDates() {
    // Equal dates pass, so an order may cover a single day.
    if (OPT.FechaHasta >= OPT.FechaDesde) return true;
    return form_.refuse(OPT.FechaHasta, "La Fecha hasta no puede ser menor que la fecha desde");
  }

  bool patientShown_ = false;
  bool localityShown_ = false;

  // The placeholder starts OrdenCodPostal at 1, so a postal code keyed in a new order is looked up
  // as the locality numbered 1 under that code until another is picked.
  Form form_{OPTMov,
             {.files = {Ciudad, Pacientes, Profesionales},
              .numberedBy = &OPT.KeyNroMovimiento,
              .placeholder = [] { OPT.OrdenCodPostal = 1; },
              .onOpen = [this] { open(); },
              .checks = [this] { return checkDates(); }}};
};

}  // namespace

void UPDATEOPT() { TransitOrderForm{}.run(); }

}  // namespace cuvela
