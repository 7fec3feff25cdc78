#include "billing/checks.h"
#include "billing/layouts.h"
#include "billing/sheet.h"
#include "cuvela/cuvela.h"
#include "dorvane/billing.h"
#include "dorvane/centres.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "shared/form.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

using billing::Page;
using billing::Sheet;

auto& r = PAC3;

std::string dialysisOf(DialysisType type) {
  switch (type) {
    case DialysisType::Dpca: return " - DPCA";
    case DialysisType::Haemodialysis: return " - HEMODIÁLISIS";
    case DialysisType::Dpa: return " - DPA";
    case DialysisType::Haemodiafiltration: return " - HEMODIAFILATRACIÓN";
    default: return "";
  }
}

class SpecialBillingForm {
 public:
  void run() { form_.run(sheet_.body()); }

 private:
  static void prime() {
    r.TipoPac = 1;
    r.FacturaAdicionales = 0;
    r.TratamientoMensual = 1;
  }

  void open() {
    sheet_.header.caption(concat("Paciente: ", clip(PAC.NOMBRE.text()), dialysisOf(PAC.TipoDialisis)));
    if (form_.inserting() && GLO.NroMutual == 588) r.TratamientoMensual = 0;
    Page& general = sheet_.page(1);
    for (const Field* treatment :
         {&r.RetiroCateter, &r.TratamientoMensual, &r.ColocacionCateter, &r.RecolocacionCateter}) {
      general[*treatment].hide();
    }
    // After the copy was taken, so that sessions that differ from the patient's count as a change.
    r.CodigoMutual.assign(GLO.NroMutual.value());
    r.NroAfiliado.assign(GLO.NroAfiliado.value());
    r.CodCentro = GLO.Cuenta;
    r.SesionesPrescriptas = SesionesPrescriptasActual;
    r.Letra = GLO.Letra.text();

    MUT.clear();
    MUT.CODIGO = r.CodigoMutual;
    const Read coverage = Mutuales.get(MUT.KeyCodigoMutual);
    if (failedAndTold(coverage, Mutuales)) return form_.close();
    if (coverage.missing()) {
      notice("SE HA PRODUCIDO UN ERROR AL LOCALIZAR LA COBERTURA...");
      halt("the coverage of a special billing record is missing");
    }
    if (MUT.MedioModulo == 1 && form_.inserting()) r.FacturaAdicionales = 0;
    billing::applyLayout(sheet_, form_.inserting());
    react();
  }

  /// The few controls that follow a change of another while the form is open.
  void react() {
    Page& general = sheet_.page(1);
    Page& typeTwo = sheet_.pageOf(2);
    const Controls generalKms{general[r.KMS], general.named("Kms.")};
    general[r.TipoPac].onAccept([&general, &typeTwo, generalKms] {
      if (MUT.TipoFacturacion == 8) {
        if (r.TipoPac == 2) {
          generalKms.show();
        } else {
          r.MatriculaEfector = 0;
          Controls{general[r.KMS], general.named("Kms."), general.named("Kms.2"), general[r.MatriculaEfector]}.hide();
        }
        general[r.Transporte].show();
      }
      if (oneOf(r.CodigoMutual, 5001, 5002)) {
        const bool inpatient = r.TipoPac == 2;
        general[r.TipoTraslado].enable(inpatient);
        if (!inpatient) r.TipoTraslado = 0;
        Controls{general[r.MatriculaEfector], general[r.MatriculaPrescriptor]}.show(inpatient);
      } else if (oneOf(r.CodigoMutual, coverage::ParqueSalud, 5005)) {
        followInterUrban(general, typeTwo, false);
      }
    });
    general[r.CateterDobleLumen].onAccept([&general] {
      if (r.CodigoMutual != 5320) return;
      const Control inpatient = general[r.CateterHemodialisis];
      if (r.CateterDobleLumen == 1) {
        inpatient.caption("El paciente es DPCA/DPA - agudo internado").show();
      } else {
        inpatient.hide();
        r.CateterHemodialisis = 0;
      }
    });
    general[r.TipoTraslado].onAccept([&general] {
      if (r.CodigoMutual == 5001) return;
      Controls{general[r.MotivoAmbulancia], general[r.ValorAmbulancia]}.show(r.TipoTraslado == 3);
    });
    Page& typeEight = sheet_.pageOf(8);
    typeEight[r.TipoTraslado].onAccept([&typeEight] {
      Controls{typeEight[r.AmbulanciaDesde], typeEight[r.AmbulanciaHasta]}.show(r.TipoTraslado == 1);
    });
    typeTwo[r.TipoPac].onAccept([&general, &typeTwo] {
      if (oneOf(r.CodigoMutual, 5001, 5002)) {
        const bool inpatient = r.TipoPac == 2;
        if (!inpatient) r.TipoTraslado = 0;
        Controls{typeTwo[r.TipoTraslado], typeTwo[r.MatriculaEfector], typeTwo[r.MatriculaPrescriptor]}.show(inpatient);
      } else if (oneOf(r.CodigoMutual, coverage::ParqueSalud, 5005)) {
        followInterUrban(general, typeTwo, true);
      }
    });
    Page& typeThree = sheet_.pageOf(3);
    typeThree[r.SinDistancia].onAccept([&typeThree] { typeThree[r.SoloInternado].show(r.SinDistancia == 1); });
  }

  /// Kilometres count only for an inter-urban patient of Parque Salud and 5005.
  static void followInterUrban(Page& general, Page& typeTwo, bool alsoOnTypeTwo) {
    const bool interUrban = r.TipoPac == 2;
    Controls kms{general[r.KMS], general.named("Kms.")};
    if (alsoOnTypeTwo) kms.push_back(typeTwo[r.KMS]);
    if (!interUrban) {
      r.KMS = 0;
      r.MatriculaEfector = 0;
    }
    kms.show(interUrban);
    typeTwo[r.KMS].enable();
  }

  void chooseModule(Page& page, Field& module) {
    const bool chosen = call(Request::Select, [] { ABMMODULOS(r.TipoPac, r.CodigoMutual); });
    const Control meaning = page.conceptOf(module);
    if (chosen) {
      module.assign(MOD.MODULO.value());
      meaning.caption(MOD.CONCEPTO.text()).show();
      return;
    }
    meaning.hide();
    if (&module != &r.ModuloAdicional) module.clear();
    page[module].focus();
  }

  void showAmounts(int tab) {
    const bool called = r.SesionesAmbulancia > 0 && (tab != sheet_.pageOf(10).number || r.AmbulanciaEnPeriodo == 1);
    if (called) WINMONTOSAMBULANCIA();
  }

  static bool beforeSave() {
    if (oneOf(r.CodigoMutual, coverage::MinisterioDeSalud, 60)) {
      notice(
          "El VALOR MENSUAL será abonado si se completan|las sesiones del CRONOGRAMA MENSUAL que en la |mayoria de "
          "los meses es de 13 sesiones. En |caso de no completar las 13 sesiones o las que sean se pagará por "
          "sesión.");
      notice(
          "NO OLVIDAR ADJUNTAR A LA FACTURACION DE CADA|PACIENTE LA COPIA DE FACTURA DE TRANSPORTE |DE DICHO "
          "PACIENTE (esto no es necesario si es Módulo Base)");
      notice(
          "EL INFORME SOCIOECONOMICO  PARA EL ALTA DEL| PACIENTE DEBE SER CONFECCIONADO POR ASISTENTE SOCIAL DEL "
          "HOSPITAL PUBLICO");
    }
    return true;
  }

  /// Registers a web validation number the first time the centre uses it, once the record is stored.
  static void registerWebNumber() {
    if (!oneOf(r.CodigoMutual, coverage::Apross, coverage::AprossCosppra) || r.NroValidacionWeb == 0) return;
    CtrlWeb.clear();
    CTR2.CodCentro = r.CodCentro;
    CTR2.NroValidacionWeb = r.NroValidacionWeb;
    const Read known = CtrlWeb.get(CTR2.KeyNro);
    if (known.failed()) return notice(concat("Error al agregar Registro de Control de Altas Web...", known.code()));
    if (known.found()) return;
    CtrlWeb.clear();
    CTR2.CodCentro = r.CodCentro;
    CTR2.NroValidacionWeb = r.NroValidacionWeb;
    CTR2.Periodo = r.FechaAutorizada;
    CTR2.NroAfiliado = r.NroAfiliado;
    CTR2.Nombre = PAC.NOMBRE.text();
    if (const Status added = CtrlWeb.add(); !added) {
      notice(concat("Error al agregar Registro de Control de Altas Web...", added.code()));
    }
  }

  Sheet sheet_{[this](Page& page, Field& module) { chooseModule(page, module); },
               [this](int tab) { showAmounts(tab); }};
  Form form_{PacModul,
             {// The right of the request's own operation, asked at every call.
              .rights = Right::SpecialBilling,
              .files = {AliasPacientes, CtrlWeb, Modulos, Mutuales, Pacientes},
              .keys = {{{PAC3.KeyMutualAfiCentro, "PAC3:KeyMutualAfiCentro"}}},
              .reopens = Reopens::WhereFirstOpened,
              .prime = prime,
              .onOpen = [this] { open(); },
              .checks = [this] { return billing::ValidarFacturacionEspecial(sheet_); },
              .beforeSave = beforeSave,
              .afterSave = registerWebNumber}};
};

}  // namespace

void UPDMODESPCIAL() { SpecialBillingForm{}.run(); }

}  // namespace cuvela
