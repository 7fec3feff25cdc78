/*
 * Builds the steps that lay out a billing type's tab and keeps the verdict of its checks. A step
 * function returns a closure that touches nothing until run(), when() or onInsert() calls it with
 * a Scene, so rows can list steps before a sheet exists. The closures hold fields by reference, so
 * a field must outlive the steps that name it. Steps run in list order, and a later one can
 * override an earlier one on the same control. Checks report to a Verdict, and passed() is called
 * after them because it moves the focus.
 */
#include "billing/rules.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dorvane/billing.h"
#include "dorvane/centres.h"
#include "dorvane/globals.h"
#include "dorvane/patients.h"
#include "runtime/ui/message.h"
#include "shared/warnings.h"

namespace cuvela::billing {

// The patient, as the layouts tell patients apart.

bool peritoneal() { return oneOf(TipoDialisisActual, DialysisType::Dpca, DialysisType::Dpa); }
bool acute() { return PAC.Tipo == PatientType::Acute; }
bool chronicOrInTransit() { return oneOf(PAC.Tipo, PatientType::Chronic, PatientType::InTransit); }
// Reads the type on PAC, while peritoneal() reads TipoDialisisActual, so neither can stand in for
// the negation of the other.
bool onHaemodialysis() { return PAC.TipoDialisis == DialysisType::Haemodialysis; }

// Steps.

Step show(const Field& field, std::string caption, std::string picture) {
  return [&field, caption = std::move(caption), picture = std::move(picture)](Scene& scene) {
    const Control control = scene.page[field];
    // An empty caption or picture keeps the present one, so this step cannot blank them; retitle()
    // passes its text on unchecked.
    if (!caption.empty()) control.caption(caption);
    if (!picture.empty()) control.picture(picture);
    control.show();
  };
}

Step showPicture(const Field& field, std::string picture) { return show(field, {}, std::move(picture)); }

Step hide(std::initializer_list<std::reference_wrapper<const Field>> fields) {
  // The list's backing array ends with the call that built it, so the closure keeps its own vector
  // of addresses.
  std::vector<const Field*> hidden;
  for (const Field& field : fields) hidden.push_back(&field);
  return [hidden](Scene& scene) {
    for (const Field* field : hidden) scene.page[*field].hide();
  };
}

Step hide(const Field& field) {
  return [&field](Scene& scene) { scene.page[field].hide(); };
}

Step retitle(const Field& field, std::string caption) {
  return [&field, caption = std::move(caption)](Scene& scene) { scene.page[field].caption(caption); };
}

Step showString(std::string name, std::string text) {
  return [name = std::move(name), text = std::move(text)](Scene& scene) {
    const Control string = scene.page.named(name);
    if (!text.empty()) string.caption(text);
    string.show();
  };
}

Step hideString(std::string name) {
  return [name = std::move(name)](Scene& scene) { scene.page.named(name).hide(); };
}

Step showModule(const Field& module) {
  return [&module](Scene& scene) {
    scene.page[module].show();
    scene.page.lookUp(module).show();
  };
}

Step showLookUpButton(const Field& module) {
  return [&module](Scene& scene) { scene.page.lookUp(module).show(); };
}

Step hideModule(const Field& module) {
  return [&module](Scene& scene) {
    scene.page[module].hide();
    scene.page.lookUp(module).hide();
  };
}

namespace {

/// Shows the concept of the module in the field beside its entry on the page; hides it when there is no such module.
void showConcept(Page& page, const Field& module) {
  const Control meaning = page.conceptOf(module);
  // Clearing first keeps values of an earlier read out of the record; the three assignments must
  // come before the read that uses them.
  MOD.clear();
  MOD.Cobertura = PAC3.CodigoMutual;
  MOD.MODULO = module.value().toText();
  MOD.TipoPac = PAC3.TipoPac;
  const Read read = Modulos.get(MOD.KeyCobModTipo);
  tellIfFailed(read, Modulos);
  // The caption is emptied as well as hidden, so a later show cannot bring back the concept of a
  // former module.
  meaning.caption(read.found() ? std::string{MOD.CONCEPTO} : std::string{}).show(read.found());
}

}  // namespace

Step lookUpConcept(const Field& module) {
  return [&module](Scene& scene) { showConcept(scene.page, module); };
}

Step showRadios(const Field& field, std::vector<Choice> radios) {
  return [&field, radios = std::move(radios)](Scene& scene) {
    const Control option = scene.page[field];
    option.show();
    for (const Choice& radio : radios) {
      const Control button = option.choice(radio.value).show();
      if (!radio.caption.empty()) button.caption(radio.caption);
    }
  };
}

Step set(Field& field, Value value) {
  return [&field, value = std::move(value)](Scene&) { field.assign(value); };
}

Step onInsert(Step step) {
  return [step = std::move(step)](Scene& scene) {
    if (scene.inserting) step(scene);
  };
}

Step when(std::function<bool()> holds, Steps then, Steps otherwise) {
  return [holds = std::move(holds), then = std::move(then), otherwise = std::move(otherwise)](Scene& scene) {
    // The condition is asked when the step runs, not when the row is built, so it sees the patient
    // loaded by then.
    for (const Step& step : holds() ? then : otherwise) step(scene);
  };
}

void run(const Steps& steps, Scene& scene) {
  for (const Step& step : steps) step(scene);
}

// Checks.

void Verdict::refuse(std::string text, const Control& focus) {
  notice(std::move(text));
  fail(focus);
}

void Verdict::inform(std::string text) { notice(std::move(text)); }

void Verdict::require(std::initializer_list<Required> fields) {
  for (const Required& each : fields) {
    // With readAsNumber a text such as "00" converts to 0 and counts as missing. The loop goes on
    // after a refusal: with two fields missing both notices are given, and the focus ends on the
    // later one that has a visible control.
    const bool missing = each.readAsNumber ? each.field.value().toDecimal() == 0 : each.field.blank();
    if (each.applies && missing) refuse(each.text, at(each.field, each.focus));
  }
}

bool Verdict::ask(std::string caption, std::string text, YesCaption yes, const Control& focus) {
  const Message question{
      .text = std::move(text),
      .caption = std::move(caption),
      .sign = Sign::Exclamation,
      .buttons = {MessageButton{Answer::Yes, yes == YesCaption::AccessKey ? "&Si"
                                             : yes == YesCaption::Si      ? "Si"
                                                                          : "SI"},
                  MessageButton{Answer::No, yes == YesCaption::Upper ? "NO" : "No"}},
      .preferred = Answer::Yes,
      .beeps = true,
  };
  // A No adds no notice, since the question has just been on the screen.
  if (cuvela::ask(question) != Answer::No) return true;
  fail(focus);
  return false;
}

void Verdict::fail(const Control& focus) {
  failed_ = true;
  // A refusal without a control keeps the focus set by an earlier one.
  if (focus) focus_ = focus;
}

bool Verdict::passed() const {
  if (focus_) focus_.focus();
  return !failed_;
}

Decimal number(const TextField& field) { return Value{field.text()}.toDecimal(); }

std::string plain(const Decimal& value) {
  // 12.00 equals its whole part and is written 12; 12.50 does not and keeps its decimals.
  return value == Decimal{value.toInteger()} ? concat(value.toInteger()) : value.toString();
}

}  // namespace cuvela::billing
