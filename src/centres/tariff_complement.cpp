#include "centres/tariff_complement.h"

#include <optional>

#include "dorvane/centres.h"
#include "runtime/store/transaction.h"

namespace cuvela {
namespace {

enum class Option { RestoreFullAmounts, ComputeComplements };

/// How a run over the coverage's modules ended.
struct Outcome {
  enum class Kind {
    Done,
    Aborted,  ///< with a beep
    Stopped,
  };
  Kind kind = Kind::Done;
  std::string message;
};

/// Every question of the process: with a beep, and the answers captioned for it alone. Enter presses the first
/// unless another is preferred.
Answer question(std::string text, std::string caption, std::vector<MessageButton> buttons,
                std::optional<Answer> preferred = {}) {
  if (!preferred) preferred = buttons.front().answer;
  return ask({.text = std::move(text),
              .caption = std::move(caption),
              .sign = Sign::Information,
              .buttons = std::move(buttons),
              .preferred = preferred,
              .beeps = true});
}

std::optional<Option> chooseOption() {
  const Answer answer = question(
      "Ud. Desea:||Opción A:|    Recuperar valores historiados|Opción B:|    Calcular valores para complementar "
      "diferencias",
      "ATENCIÓN !!!", {{Answer::Abort, "Opción A"}, {Answer::Retry, "Opción B"}, {Answer::Cancel, "Abortar"}});
  if (answer == Answer::Abort) return Option::RestoreFullAmounts;
  if (answer == Answer::Retry) return Option::ComputeComplements;
  return std::nullopt;
}

void explain(Option option) {
  notice(option == Option::RestoreFullAmounts
             ? "Este proceso recuperará valores historiados |(PREVIAMENTE, por ejemplo: complemento por |diferencia de "
               "facturación), |a los efectos de emitir la facturación |del periodo bajo ESOS VALORES"
             : "Este proceso restará del importe actual |el valor histórico de facturación para calcular|la diferencia "
               "para complementar, pasando el importe ACTUAL|a un campo provisorio para su posterior recuperación");
}

bool goAhead() {
  return question("Desea Continuar?", "ATENCIÓN !!", {{Answer::Ok, "Continuar"}, {Answer::Abort, "Abortar"}},
                  Answer::Abort) == Answer::Ok;
}

bool confirmed() {
  return question("CONFIRMA EL PROCESO SOLICITADO?", "ATENCIÓN !!",
                  {{Answer::Yes, "SI;Continuar"}, {Answer::No, "NO;Abortar"}}) == Answer::Yes;
}

/// Works on the module in the alias buffer; sets `outcome` and answers with a failure to stop the walk.
class ModuleStep {
 public:
  explicit ModuleStep(Outcome& outcome) : outcome_{outcome} {}

  /// The full amounts come back from where the complement put them.
  Status restore() {
    Modulos.clear();
    MOD.Cobertura.assign(ALI29.Cobertura);
    MOD.TIPODIALISIS.assign(ALI29.TIPODIALISIS);
    MOD.TipoPac.assign(ALI29.TipoPac);
    MOD.MODULO.assign(ALI29.MODULO);
    MOD.CODIGO.assign(ALI29.CODIGO);
    // A read that fails is no more a located module than one that finds nothing; either aborts the run.
    if (const Read module = Modulos.get(MOD.KeyUnica, Memos::Skip); !module.found()) {
      Modulos.clear();
      return stop(Outcome::Kind::Aborted, "Error al localizar Módulo ... abortando", module);
    }
    if (MOD.ImporteProvisorio == 0) {
      return stop(Outcome::Kind::Stopped,
                  "No se ha hallado importe bajo el campo de resguardo provisorio... abortando");
    }
    ALI29.IMPORTE = MOD.ImporteProvisorio;
    ALI29.VALORDISTANCIA = MOD.ValorDistanciaProvisorio;
    return write("Error al actualizar Importe principal de facturación ... abortando");
  }

  /// What is left to bill is the difference from what was billed; the full amounts wait aside.
  Status complement() {
    const Decimal amount = ALI29.IMPORTE;
    const Decimal distance = ALI29.VALORDISTANCIA;
    ALI29.IMPORTE = amount - ALI29.ImporteHistorico;
    ALI29.VALORDISTANCIA = distance - ALI29.ValorDistanciaHistorico;
    ALI29.ImporteProvisorio = amount;
    ALI29.ValorDistanciaProvisorio = distance;
    return write("Error al calcular Importe a complementar ... abortando");
  }

 private:
  Status write(const char* failure) {
    const Status written = AliasModulos.put();
    return written ? written : stop(Outcome::Kind::Aborted, failure, written);
  }

  Status stop(Outcome::Kind kind, std::string message, Status status = Error::NoRecord) {
    outcome_ = {kind, std::move(message)};
    return status;
  }

  Outcome& outcome_;
};

/// Runs the option over every module of the coverage in one transaction, which it commits only when asked to.
Outcome run(Option option, Coverage coverage, bool commit) {
  Transaction transaction{std::chrono::seconds{1}};
  if (!transaction.status()) {
    return {Outcome::Kind::Aborted, "Error al loguear cuvel para efectivizar el proceso solicitado.... ABORTANDO"};
  }
  Outcome outcome;
  ModuleStep step{outcome};
  AliasModulos.clear();
  const Status walked =
      AliasModulos.forEach({.order = ALI29.KeyCobertura, .where = is(ALI29.Cobertura, coverage), .memos = Memos::Skip},
                           [&] { return option == Option::RestoreFullAmounts ? step.restore() : step.complement(); });
  if (outcome.kind != Outcome::Kind::Done) return outcome;
  // A walk cut short by a failed read is no finished run.
  if (!walked || (commit && !transaction.commit())) return {Outcome::Kind::Aborted, "PROCESO ABORTADO"};
  return outcome;
}

void end(Browse& list, const Outcome& outcome) {
  if (!outcome.message.empty()) notice(outcome.message);
  if (outcome.kind == Outcome::Kind::Aborted) beep();
  list.close();
}

}  // namespace

void complementTariffs(Browse& list, Coverage coverage) {
  const std::optional<Option> option = chooseOption();
  if (!option) return;
  explain(*option);
  if (!goAhead()) return;

  // Whatever would stop the run is told before the question, and nothing is held while it is on the screen.
  if (const Outcome trial = run(*option, coverage, false); trial.kind != Outcome::Kind::Done) return end(list, trial);
  if (!confirmed()) return end(list, {Outcome::Kind::Stopped, "PROCESO ABORTADO"});
  if (const Outcome done = run(*option, coverage, true); done.kind != Outcome::Kind::Done) return end(list, done);
  notice("PROCESO FINALIZADO");
  list.reread();
}

}  // namespace cuvela
