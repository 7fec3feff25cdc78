#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <random>
#include <stdexcept>

#include "app/catalogue.h"
#include "app/demo/demo.h"
#include "app/demo/records.h"
#include "app/main_program.h"
#include "app/menus.h"
#include "runtime/qt/printing.h"
#include "runtime/store/transaction.h"
#include "runtime/ui/window.h"
#include "shared/dialog.h"
#include "support/catalogue.h"
#include "support/fixture.h"

// Someone who clicks, types and pastes at random in every window, answering whatever is asked, as long as a budget of
// gestures lasts. Whatever happens, nothing may crash or hang, and once the windows are closed nothing may be left in
// use, held or half written.
namespace cuvela::test {
namespace {

constexpr int gestures = 400;
constexpr std::uint64_t usualSeed = 20240615;

/// With CUVELA_TRAIL set, every gesture is printed as it is played, for a replay that ends in a crash.
const bool traced = std::getenv("CUVELA_TRAIL") != nullptr;

/// Where a run begins: a menu item and, optionally, a button of the window that it opens.
struct Start {
  std::string name;
  std::string menu;
  std::string button;
  Handler procedure;
};

/// Without "&" and blanks around it.
std::string plain(std::string_view caption) {
  std::string plain;
  for (const char character : caption) {
    if (character != '&') plain += character;
  }
  return std::string{trim(plain)};
}

/// A cell by which to pick the row.
std::string cellOf(const std::vector<std::string>& row) {
  const auto cell = std::ranges::find_if(row, [](const std::string& text) { return !trim(text).empty(); });
  return cell == row.end() ? std::string{} : *cell;
}

/// Letters and digits only, as a test's name must be.
std::string nameOf(std::string_view path) {
  std::string name;
  bool newWord = true;
  for (const char character : path) {
    if (std::isalnum(static_cast<unsigned char>(character)) == 0) {
      newWord = true;
      continue;
    }
    name += newWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(character))) : character;
    newWord = false;
  }
  return name.substr(0, 48);
}

void addItems(const std::vector<MenuItem>& items, const std::string& path, std::vector<Start>& starts) {
  for (const MenuItem& item : items) {
    if (item.caption.empty() || plain(item.caption) == "Salir") continue;
    const std::string here = path.empty() ? plain(item.caption) : concat(path, "/", plain(item.caption));
    if (item.action) starts.push_back({nameOf(here), here, {}, item.action});
    addItems(item.items, here, starts);
  }
}

/// Every item of the main menus, every button of the patient list, and every other list, window and report of the
/// catalogue, opened over the demo's complete patient as the window that opens it would leave them.
std::vector<Start> allStarts() {
  std::vector<Start> starts;
  addItems(mainMenus([] {}), "", starts);
  const auto patients = std::ranges::find(starts, "Archivos/Pacientes", &Start::menu);
  const Start list = *patients;
  for (const char* button :
       {"Agregar", "Cambiar", "Borrar", "Imprimir", "Egresos Reingresos", "C.  P.  D.", "Datos Diálisis",
        "Importar DRI Sintra", "Historia Clínica", "Modificar Dirección", "Módulo Especial de Facturación",
        "ORDEN DE PRESTACIÓN DEL PACIENTE", "SVI - CÓDIGOS VALIDACIÓN"}) {
    starts.push_back({concat(list.name, nameOf(button)), list.menu, button, list.procedure});
  }
  for (const Procedure& procedure : catalogue()) {
    if (procedure.kind == Kind::Form || !procedure.menu.empty()) continue;
    starts.push_back({nameOf(procedure.name), std::string{procedure.name}, {}, [procedure] {
                        EXPECT_TRUE(leaveFor(procedure, demo::completePatient));
                        procedure.open();
                      }});
  }
  return starts;
}

/// The seed of the whole run; another one can be tried, or a failure replayed, with CUVELA_SEED.
std::uint64_t chosenSeed() {
  const char* chosen = std::getenv("CUVELA_SEED");
  return chosen ? std::stoull(chosen) : usualSeed;
}

/// Each start has a stream of its own, so that it can be replayed alone.
std::uint64_t seedOf(const Start& start) {
  std::uint64_t seed = chosenSeed();
  for (const char character : start.name) seed = (seed ^ static_cast<unsigned char>(character)) * 1099511628211U;
  return seed;
}

class HostileUser : public Fixture, public testing::WithParamInterface<Start> {
 protected:
  HostileUser() {
    user.open([this] {
      openDataFolder(folder);
      fillWithDemoData();
    });
    std::ofstream{folder / "basura.txt"} << "12;\"ñ\x01%';\n" << std::string(5000, 'x');
    // Printing goes the whole way, short of a printer.
    qt::printInto(folder / "impreso.pdf");
  }
  ~HostileUser() override { qt::printInto(std::nullopt); }

  void play(const Start& start, std::uint64_t seed) {
    random_.seed(seed);
    for (left_ = gestures; left_ > 0;) {
      if (user.windows() == 0 && user.message().text.empty() && user.dialog().empty()) open(start);
      try {
        gesture();
      } catch (const std::runtime_error& refused) {
        // The window changed under the gesture: a message came up, or the control went away. A person would just try
        // something else.
        note(concat("  (", refused.what(), ")"));
      }
    }
    user.leave();
  }

  std::string trail() const {
    std::string trail;
    for (const std::string& gesture : trail_) trail += gesture + "\n";
    return trail;
  }

 private:
  void open(const Start& start) {
    note(concat("open ", start.menu));
    --left_;
    user.open([procedure = start.procedure] { (void)call(Request::None, procedure); });
    if (start.button.empty() || !user.message().text.empty()) return;
    // Some buttons serve only some patients.
    for (const std::vector<std::string>& row : user.rows()) {
      user.highlight(cellOf(row));
      for (const Usable& control : user.controls()) {
        if (control.kind == ControlKind::Button && plain(control.caption).starts_with(start.button)) {
          note(concat("press ", start.button, " on ", cellOf(row)));
          user.press(control);
          return;
        }
      }
    }
    throw std::logic_error{concat("no button \"", start.button, "\" for any patient in ", user.window())};
  }

  void gesture() {
    --left_;
    if (const Message message = user.message(); !message.text.empty()) return answer(message);
    if (const std::string dialog = user.dialog(); !dialog.empty()) return answerDialog(dialog);
    const std::vector<Usable> controls = user.controls();
    if (traced) std::fprintf(stderr, "in \"%s\"\n", user.window().c_str());
    const int roll = number(100);
    if (roll < 12 || controls.empty()) return pressKey();
    if (roll < 15) return useTool();
    if (roll < 17) return note("click"), void(user.click());
    if (roll < 19) return note("wait"), void(user.wait(std::chrono::milliseconds{number(3000)}));
    work(controls[number(static_cast<int>(controls.size()))]);
  }

  void answer(const Message& message) {
    const Answer chosen = message.buttons[number(static_cast<int>(message.buttons.size()))].answer;
    note(concat("answer ", static_cast<int>(chosen), " to \"", message.text, "\""));
    user.expectMessage("", chosen);
  }

  void answerDialog(const std::string& title) {
    const bool choose = number(3) == 0;
    note(concat(choose ? "choose basura.txt in \"" : "cancel \"", title, "\""));
    user.chooseFile(choose ? folder / "basura.txt" : std::filesystem::path{});
  }

  void pressKey() {
    static const char* const keys[] = {"Esc",    "Return",    "Return",   "Tab",   "Tab",   "Shift+Tab",  "Up",
                                       "Down",   "Down",      "Left",     "Right", "PgUp",  "PgDown",     "Home",
                                       "End",    "Del",       "Ins",      "F1",    "F2",    "Space",      "Backspace",
                                       "Ctrl+'", "Ctrl+Home", "Ctrl+End", "Alt+A", "Alt+C", "Ctrl+PgDown"};
    const std::string key = keys[number(std::size(keys))];
    // Esc closes the window, so it comes less often than the others.
    if (key == "Esc" && number(3) > 0) return pressKey();
    note("key " + key);
    user.key(key);
  }

  void useTool() {
    std::vector<Tool> usable;
    for (int code = static_cast<int>(Tool::Insert); code <= static_cast<int>(Tool::Help); ++code) {
      if (user.canUse(static_cast<Tool>(code))) usable.push_back(static_cast<Tool>(code));
    }
    if (usable.empty()) return pressKey();
    const Tool tool = usable[number(static_cast<int>(usable.size()))];
    note(concat("tool ", static_cast<int>(tool)));
    user.tool(tool);
  }

  void work(const Usable& control) {
    const std::string name = concat("\"", plain(control.caption), "\"");
    switch (control.kind) {
      case ControlKind::Entry:
      case ControlKind::TextBox:
      case ControlKind::SpinBox:
        if (!control.editable) return note("focus " + name), void(user.focus(control));
        if (number(4) == 0) return note(concat("paste into ", name)), void(user.paste(control, junk()));
        {
          // Nobody types more than a few lines: long texts come pasted, and typing them key by key would take long.
          const std::string text = junk().substr(0, 300);
          note(concat("type into ", name, ": ", text));
          user.typeWithoutLeaving(control, text);
        }
        if (number(2) == 0) note("key Tab"), user.key(number(4) == 0 ? "Return" : "Tab");
        return;
      case ControlKind::DropList: {
        if (control.choices.empty()) return note("focus " + name), void(user.focus(control));
        const Choice& choice = control.choices[number(static_cast<int>(control.choices.size()))];
        note(concat("choose ", choice.caption, " in ", name));
        user.choose(control, choice.caption);
        return;
      }
      case ControlKind::TabBar: {
        const Choice& tab = control.choices[number(static_cast<int>(control.choices.size()))];
        note("press tab " + tab.caption);
        user.press(tab.caption);
        return;
      }
      case ControlKind::List: return workList();
      default:
        // Buttons that close their window come less often.
        if (control.closes && number(3) > 0) return pressKey();
        if (number(20) == 0) return note("right-click " + name), void(user.rightClick(control));
        note("press " + name);
        user.press(control);
    }
  }

  void workList() {
    const auto rows = user.rows();
    const int roll = number(10);
    if (rows.empty() || roll == 0) {
      note("pop-up menu");
      const std::vector<std::string> items = user.popUpMenu();
      std::vector<std::string> usable;
      for (const std::string& item : items) {
        if (item != "-" && !item.starts_with("~")) usable.push_back(item);
      }
      if (usable.empty()) return;
      const std::string item = usable[number(static_cast<int>(usable.size()))];
      note("pick " + item);
      user.popUpMenu(item);
      return;
    }
    const std::string cell = cellOf(rows[number(rows.size())]);
    note(concat(roll < 4 ? "double-click " : "click ", cell));
    roll < 4 ? user.doubleClick(cell) : user.highlight(cell);
  }

  /// What a careless or malicious hand types or pastes.
  std::string junk() {
    static const char* const samples[] = {
        "",         " ",           "%",          "%_%",        "'",
        "\"",       "' OR '1'='1", "ñÑáéíóúü",   "\t",         "\n",
        "\x01\x7f", "-1",          "0",          "-0,5",       "1e308",
        "3.14159",  "1,5",         "NULL",       "\\",         "../../x",
        "C:\\",     "31/02/2024",  "00/00/0000", "99/99/9999", "29/02/2023",
        "12:99",    "25:61",       "01/01/1800", "01/01/2999", "27-12345678-0",
        "€",
    };
    switch (number(6)) {
      case 0: {
        static const int lengths[] = {40, 300, 5000};
        return std::string(lengths[number(std::size(lengths))], number(2) ? 'W' : '9');
      }
      case 1: {
        std::string digits = number(3) == 0 ? "-" : "";
        for (int count = 1 + number(30); count > 0; --count) digits += static_cast<char>('0' + number(10));
        return digits;
      }
      case 2: {
        static const char* const characters[] = {"a", "X", "0", "9",  " ",  ".", ",", ";", ":",  "-",  "+",   "*",
                                                 "/", "%", "'", "\"", "\\", "ñ", "Ñ", "é", "\t", "\n", "\x02"};
        std::string text;
        for (int count = 1 + number(60); count > 0; --count) text += characters[number(std::size(characters))];
        return text;
      }
      default: return samples[number(std::size(samples))];
    }
  }

  int number(std::size_t below) {
    return static_cast<int>(std::uniform_int_distribution<std::size_t>{0, below - 1}(random_));
  }

  void note(std::string gesture) {
    if (traced) std::fprintf(stderr, "  %s\n", gesture.c_str());
    trail_.push_back(std::move(gesture));
    if (trail_.size() > 12) trail_.pop_front();
  }

  std::mt19937_64 random_;
  int left_ = 0;
  std::deque<std::string> trail_;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

TEST_P(HostileUser, LeavesNothingInUseHeldOrBroken) {
  const Start& start = GetParam();
  const std::string replay = concat("CUVELA_SEED=", chosenSeed(), " cuvela_tests --gtest_filter='*/", start.name, "'");
  // Printed first, so that a crash or a hang can be replayed too.
  std::fprintf(stderr, "Hostile user in %s %s: %s\n", start.menu.c_str(), start.button.c_str(), replay.c_str());
  SCOPED_TRACE(replay);

  try {
    play(start, seedOf(start));
  } catch (const std::exception& failure) {
    FAIL() << failure.what() << "\nlast gestures:\n" << trail();
  }
  for (const DataFile* file : allDataFiles())
    EXPECT_EQ(file->Used, 0) << file->label() << " is still in use\n" << trail();
  EXPECT_EQ(Transaction::current(), nullptr);
  EXPECT_THAT(held(), IsEmpty());
  // Another station can write, so no statement or transaction of this one is left open.
  EXPECT_NO_THROW(sql("BEGIN EXCLUSIVE; ROLLBACK"));
  EXPECT_THAT(sql("PRAGMA integrity_check"), ElementsAre("ok"));
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, HostileUser, testing::ValuesIn(allStarts()),
                         [](const testing::TestParamInfo<Start>& start) { return start.param.name; });

}  // namespace
}  // namespace cuvela::test
