/*
 * Lets the user key the SVI validation codes of a patient's month: fourteen rows, each with a
 * dialysis code, a transfer code and one date that serves both. The controls are bound to the
 * global SVI record, so the checks read what was keyed straight from there and need the controls
 * only to put the focus on a wrong date. An index counts from 0 in the record and from 1 in the
 * captions and messages.
 */
#include <array>
#include <string>

#include "cuvela/cuvela.h"
#include "dorvane/billing.h"
#include "dorvane/patients.h"
#include "runtime/ui/message.h"
#include "shared/form.h"

namespace cuvela {
namespace {

constexpr int rows = 14;

auto& r = SVI;

// Judged by its number, so a code of zeros counts as not entered and asks for no date.
bool entered(const TextField& code) { return Value{code.text()}.toDecimal() > 0; }

/// True when the user goes on although some codes have no date.
bool goesOnWithout(const std::string& notice) {
  // The parameter hides the function of the same name, hence the qualified call.
  cuvela::notice(notice);
  return ask({.text = "Recuerde que la falta de información requerida por la cobertura puede ser causante de "
                      "DEBITOS..||Desea Continuar?",
              .caption = "ATENCIÓN !!",
              .sign = Sign::Exclamation,
              .buttons = {MessageButton{Answer::Yes, "SI"}, MessageButton{Answer::No, "NO"}},
              .preferred = Answer::Yes,
              .beeps = true}) != Answer::No;
}

class ValidationCodesForm {
 public:
  void run() {
    Rows dialysis{heading("DIÁLISIS")};
    Rows transfers{heading("TRASLADOS")};
    Rows dates{heading("FECHA  \nPRESTACIÓN")};
    for (int row = 0; row < rows; ++row) {
      const int number = row + 1;
      const Control code =
          entry(concat("Nro Validación - SVI - Diálisis - ", number, ":"), r.ValidacionDialisis[row], "n_8b")
              .tip("Validación Diálisis");
      dialysis.add(code);
      transfers.add(entry(concat("Nro Validación - SVI - Traslados - ", number, ":"), r.ValidacionTraslado[row], "n_8b")
                        .tip("Validación Diálisis"));
      // Kept by row so that checks() can focus the entry of the date it refuses.
      dateEntries_[row] = entry(concat("Fecha Prestación ", number, ":"), r.FechaPrestacion[row], "d17b");
      dates.add(dateEntries_[row]);
    }
    notes_.hide();
    const Control important = button("IMPORTANTE", Icon::Help, [this] { notes_.show(!notes_.shown()); });
    // The codes are keyed first; the month, primed by the list, only after the buttons.
    form_.run(Rows{Line{entry("Periodo:", r.Periodo, "d14b").after(important),
                        display("PACIENTE:", PAC.NOMBRE, "s50").style(Style::Heading)},
                   Columns{dialysis, transfers, dates, notes_}},
              {important});
  }

 private:
  /// Stops at the first date outside the month and at a "NO"; equal dates only warn. Nothing is kept from an
  /// earlier press.
  bool checks() {
    // Just the month and year of Periodo count, not its day. With a period in March, the 31st of
    // that March passes, while the 1st of April and a day in March of the next year are refused.
    // An empty date is skipped here and left to the questions below.
    const Date month = r.Periodo;
    for (int row = 0; row < rows; ++row) {
      const Date day = r.FechaPrestacion[row];
      if (day && (day.month() != month.month() || day.year() != month.year())) {
        notice(
            concat("La fecha de la prestación ", row + 1, " no está enmarcada dentro del periodo de presentación..."));
        form_.focus(dateEntries_[row]);
        return false;
      }
    }
    // Stops at the first code without a date, so the user is asked once for the dialysis codes and
    // once for the transfers, however many dates are missing. A date without a code is not
    // questioned.
    const auto withoutDate = [](const auto& codes) {
      for (int row = 0; row < rows; ++row) {
        if (entered(codes[row]) && !r.FechaPrestacion[row]) return true;
      }
      return false;
    };
    if (withoutDate(r.ValidacionDialisis) &&
        !goesOnWithout("Existe SVI-Diálisis ingresado sin su correspondiente fecha de prestación...")) {
      return false;
    }
    if (withoutDate(r.ValidacionTraslado) &&
        !goesOnWithout("Existe SVI-traslados ingresado sin su correspondiente fecha de prestación ...")) {
      return false;
    }
    // Compares each pair of rows once. An empty first date ends the inner loop at once, so two
    // empty dates never count as equal. If rows 1 and 4 hold the same day, the pair 0 and 3 sets
    // the flag, and one notice covers all repeats.
    bool equal = false;
    for (int first = 0; first < rows - 1; ++first) {
      for (int second = first + 1; second < rows && r.FechaPrestacion[first]; ++second) {
        equal = equal || r.FechaPrestacion[first] == r.FechaPrestacion[second];
      }
    }
    if (equal) notice("Existen Fecha IGUALES ingresadas ... por favor verificar y corregir ...");
    return true;
  }

  std::array<Control, rows> dateEntries_;
  const Control notes_ = Rows{
      heading("IMPORTANTE"),
      label("POR FAVOR RESPETAR \nEL ORDEN DE INGRESO DE LOS SVI"),
      label("SI EL PACIENTE FACTURA MÓDULO \nCOMPLETO / ES DPCA ó DPA \nSOLO NECESITA UN (1) CÓDIGO DE \nVALIDACIÓN "
            "SVI PARA LAS DIÁLISIS. \nCOMPLETE SOLO EL NRO. DE VALIDACIÓN 1"),
      label("SOBRE LOS TRASLADOS SE REQUIERE \nUN CÓDIGO DE VALIDACIÓN POR\nCADA TRASLADO EFECTUADO."),
      label("CON RESPECTO A LAS FECHAS DE LAS\nPRESTACIONES, DEBE INGRESAR UNA POR\nCADA DIÁLISIS/TRASLADO REALIZADO"),
  };
  Form form_{SVITRADITUM,
             {.caption = "Update Records...",
              .files = {Pacientes},
              .keys = {{{SVI.KeyMutualAfiCentro, "SVI:KeyMutualAfiCentro"}}},
              .patient = &SVI.patient,
              .onClose = OnClose::AskToCancel,
              .reopens = Reopens::WhereFirstOpened,
              // The key and the month are primed after the copy is taken, so that leaving a new month unsaved is
              // always asked about.
              .primedCountAsChanges = true,
              .onOpen =
                  [this] {
                    // A stored record keeps its own month.
                    if (form_.inserting()) r.Periodo = GLO.periodoSVI;
                  },
              .checks = [this] { return checks(); }}};
};

}  // namespace

void UPSVISTRADITUM() { ValidationCodesForm{}.run(); }

}  // namespace cuvela
