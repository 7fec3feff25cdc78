/*
 * Checks the vouchers of the special billing record in PAC3 against each other, the ambulance
 * figures and the sessions of the patient in PAC. It gathers its verdict in one flag and goes
 * through all the checks, so the user hears of every problem in one pass. The questions can empty
 * a voucher in the record itself, so their order matters: later comparisons see the emptied
 * values, and these stay even when the result is a refusal.
 */
#include "billing/checks.h"

#include <array>
#include <string>
#include <string_view>

#include "billing/rules.h"
#include "dorvane/billing.h"
#include "dorvane/globals.h"
#include "dorvane/patients.h"
#include "runtime/ui/message.h"
#include "shared/warnings.h"

namespace cuvela::billing {
namespace {

auto& r = PAC3;

// A view of one voucher's fields in the record: the members are references, so drop() can be const
// and still write to PAC3, and copying a Voucher copies no data. `amount` may be null, for a
// voucher without one.
struct Voucher {
  const char* name;  ///< as the questions name it
  Text<10>& code;
  Byte& sessions;
  DateField& date;
  TimeField& time;
  Numeric<21, 2>* amount;

  // An amount alone does not count as data, nor does complete() ask for one.
  bool hasData() const { return sessions != 0 || bool{date} || time.number() != 0; }
  bool complete() const { return !code.blank() && sessions != 0 && bool{date} && time.number() != 0; }
  void drop() const {
    code.clear();
    sessions = 0;
    date = Date{};
    time = Time{};
    if (amount) *amount = 0;
  }
};

std::array<Voucher, 4> ordinaryAndCovid() {
  return {{
      {"nro. 1", r.Bono1, r.SesionesBono1, r.FechaBono1, r.HoraBono1, &r.ImporteBono1},
      {"nro. 2", r.Bono2, r.SesionesBono2, r.FechaBono2, r.HoraBono2, &r.ImporteBono2},
      {"nro. 3", r.Bono3, r.SesionesBono3, r.FechaBono3, r.HoraBono3, &r.ImporteBono3},
      {"COVID-19", r.BonoCovid, r.SesionesBonoCovid, r.FechaBonoCovid, r.HoraBonoCovid, &r.ImporteBonoCovid},
  }};
}

/// ABORTAR refuses; CONTINUAR empties the voucher. True unless it refused.
bool askAboutVoucher(const Voucher& voucher, const std::string& text) {
  const Answer answer =
      ask({.text = text,
           .caption = "ATENCIÓN !!",
           .sign = Sign::Exclamation,
           .buttons = {MessageButton{Answer::Abort, "ABORTAR"}, MessageButton{Answer::Ignore, "CONTINUAR"}},
           .preferred = Answer::Abort,
           .beeps = true});
  if (answer == Answer::Ignore) voucher.drop();
  return answer != Answer::Abort;
}

}  // namespace

bool ValidarBonos() {
  bool passed = true;
  const auto refuse = [&passed](const std::string& text) {
    notice(text);
    passed = false;
  };
  const std::array vouchers = ordinaryAndCovid();
  // Covers data without a number; the next loop covers a number without all its data. A voucher
  // emptied here has no number, so it is not asked about again.
  for (const Voucher& voucher : vouchers) {
    if (!voucher.hasData() || !voucher.code.blank()) continue;
    passed &= askAboutVoucher(voucher, concat("Ha ingresado datos sobre el BONO ", voucher.name,
                                              " pero no ha completado el nro. de bono... ||Desea continuar?"));
  }
  Decimal sessions = 0;
  for (const Voucher& voucher : vouchers) {
    const bool numbered = !voucher.code.blank();
    if (numbered && !voucher.complete()) {
      // Drops the five characters of "nro. ", so "nro. 2" is named "2", while "COVID-19" stays
      // whole.
      const std::string name = std::string_view{voucher.name}.starts_with("nro. ")
                                   ? std::string{std::string_view{voucher.name}.substr(5)}
                                   : std::string{voucher.name};
      passed &= askAboutVoucher(voucher, concat("Ha ingresado el Número de BONO ", name,
                                                " pero restan dato/s de completar ||Desea continuar?"));
    }
    // Added after the question, so an emptied voucher adds 0. The COVID-19 voucher, recognised by
    // the address of its code, is left out of the sum.
    if (numbered && &voucher.code != &r.BonoCovid) sessions = sessions + Decimal{int{voucher.sessions}};
  }
  if (r.AmbulanciaEnPeriodo != 0) {
    if (r.BonoCovid.blank()) {
      refuse(
          "Ha especificado que el paciente factura adicional por COVID-19 pero no ha detallado el nro. de bono "
          "correspondiente...");
    }
    // If the COVID-19 voucher was emptied above, its sessions are 0 by now: 4 ambulance sessions
    // are then refused both for the blank number and for the difference.
    if (r.SesionesAmbulancia != Decimal{int{r.SesionesBonoCovid}}) {
      refuse(concat("La cantidad de sesiones COVID-19 especificadas: ", plain(r.SesionesAmbulancia),
                    "  difieren de la cantidad de sesiones detalladas sobre el bono correspondiente ",
                    int{r.SesionesBonoCovid}));
    }
    if (r.SesionesAmbulancia != r.SesionesNoAmbulancia) {
      const Answer answer =
          ask({.text = concat("La cantidad de sesiones COVID-19 especificadas: ", plain(r.SesionesAmbulancia),
                              "  difieren de la cantidad de traslados COVID-19 especificados ",
                              plain(r.SesionesNoAmbulancia), "||Está Ud. de acuerdo?"),
               .caption = "ATENCIÓN !!",
               .sign = Sign::Exclamation,
               .buttons = {MessageButton{Answer::Yes, "SI"}, MessageButton{Answer::No, "NO"}},
               .preferred = Answer::Yes,
               .beeps = true});
      if (answer == Answer::No) passed = false;
    }
  }
  if (r.SesionesAdicionales != 0) {
    const Voucher acute{"AGUDOS", r.BonoAgudos, r.SesionesBonoAgudos, r.FechaBonoAgudos, r.HoraBonoAgudos, nullptr};
    if (!acute.complete()) {
      refuse("Ha especificado DIALISIS AGUDAS pero no ha ingresado datos sobre el BONO AGUDOS destinado para tal fin");
    }
    // An incomplete voucher with another count gives both messages; one with 2 sessions and no
    // time, against 2 additional sessions, just the first.
    if (r.SesionesAdicionales != r.SesionesBonoAgudos) {
      refuse(
          "El total de sesiones AGUDAS especificadas no coinciden con el total de sesiones indicadas sobre el BONO "
          "AGUDOS destinado para tal fin");
    }
  }
  // With 12 sessions prescribed, vouchers of 5, 4 and 3 pass; if the third was emptied, the sum is
  // 9 and is refused. Acute patients are exempt.
  if (PAC.Tipo != PatientType::Acute && sessions != Decimal{int{PAC.SESIONES}}) {
    refuse(concat("La sumatoria de las sesiones detalladas sobre los módulos: ", padLeft(plain(sessions), 2),
                  " no coinciden con el total de sesiones prescriptas: ", padLeft(concat(int{PAC.SESIONES}), 2)));
  }
  return passed;
}

}  // namespace cuvela::billing
