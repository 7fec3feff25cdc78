#include "runtime/ui/window.h"

#include <QTabWidget>

#include "runtime/qt/desktop.h"
#include "support/fixture.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

class WindowTest : public Fixture {
 protected:
  User& show(std::function<Control(Window&)> contents) {
    return user.open([contents] {
      Window window{"Prueba"};
      window.run(contents(window));
    });
  }

  Handler logs(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  Short number;
  Byte code;
  Text<10> text;
  std::vector<std::string> log;
};

TEST_F(WindowTest, RejectsWhatThePictureOrTheFieldCannotHold) {
  number = 7;
  show([&](Window&) {
    return Rows{entry("N", number, "n_5"), entry("T", text, "s10"), button("Ok", logs("pressed"))};
  });
  for (const char* typed : {"40000", "12x", "123456"}) {
    const int beeps = user.beeps();
    user.typeWithoutLeaving("N", typed).press("Ok");
    EXPECT_TRUE(user.beeps() == beeps + 1 && user.isOn("N") && user.text("N") == "7") << typed;
  }
  EXPECT_THAT(log, IsEmpty());
  user.typeWithoutLeaving("N", "32767").press("Ok");
  EXPECT_EQ(number, 32767);
  EXPECT_THAT(log, ElementsAre("pressed"));
}

TEST_F(WindowTest, TheAcceptAllPassVisitsUsableControlsOnEveryTabInOrder) {
  text = "demasiado";
  show([&](Window& window) {
    return Rows{
        Tabs{
            Tab{"A", Rows{entry(text, "s3").onAccept(logs("first")).onEdit(logs("edited")),
                          entry(number, "n3").disable().onAccept(logs("disabled"))}},
            Tab{"B", entry(number, "n3").onAccept(logs("hidden tab"))}.hide(),
            Tab{"C", Rows{entry("Code", code, "n3").onAccept([&] { window.demand(code, ""); }),
                          check("", code).onAccept(logs("last"))}},
        },
        button("All", [&] { log.emplace_back(window.acceptAll() ? "completed" : "stopped"); }),
    };
  });
  user.press("All");
  EXPECT_TRUE(user.isOn("Code"));
  user.type("Code", "1").press("All");
  EXPECT_THAT(log, ElementsAre("first", "stopped", "first", "last", "completed"));
  EXPECT_EQ(text.text(), "demasiado");
}

TEST_F(WindowTest, ControlsOfOneFieldAgreeAndAnUnknownCodeSurvives) {
  code = 9;
  show([&](Window&) {
    return Rows{options("Op", code, {{"Uno", 1}, {"Dos", 2}}), check("Es dos", code, 2, 5),
                dropList("Lista", code, {{"U", 1}})};
  });
  EXPECT_TRUE(user.text("Op").empty() && user.text("Lista").empty() && code == 9);
  EXPECT_EQ(user.press("Es dos").text("Op"), "Dos");
  EXPECT_EQ(user.press("Es dos").text("Op"), "");
  EXPECT_EQ(code, 5);
  EXPECT_EQ(user.choose("Lista", "U").text("Op"), "Uno");
  EXPECT_TRUE(user.focus("Op").key("Right").ticked("Es dos"));
}

TEST_F(WindowTest, TabStopsOnceInAGroupOfChoicesAndATabWithNothingToShowIsNotOffered) {
  code = 2;
  show([&](Window&) {
    return Rows{
        options("Op", code, {{"Uno", 1}, {"Dos", 2}, {"Tres", 3}}),
        entry("N", number, "n3"),
        Tabs{Tab{"A", entry("T", text, "s10")}, Tab{"B", Rows{Rows{}, entry("Oculto", text, "s10").hide()}}},
    };
  });
  EXPECT_EQ(user.focus("Op").key("Left").text("Op"), "Uno");
  EXPECT_TRUE(user.key("Tab").isOn("N"));
  EXPECT_TRUE(user.key("Shift+Tab").isOn("Op"));
  EXPECT_FALSE(fromGui([] { return desktop().findChild<QTabWidget*>()->isTabVisible(1); }));
}

TEST_F(WindowTest, AnEntryTakesOneLineWhetherTypedOrPasted) {
  show([&](Window&) { return Rows{entry("T", text, "s10"), entry("N", number, "n_5"), button("Ok", {})}; });
  const std::pair<std::string, std::string> pasted[] = {
      {"GARCÍA\r\n", "GARCÍA"},
      {"\tA\aB\033C\177\n", "ABC"},
  };
  for (const auto& [clipboard, kept] : pasted) {
    user.paste("T", clipboard).press("Ok");
    EXPECT_EQ(text.text(), kept) << clipboard;
  }
  user.typeWithoutLeaving("T", "AB\aC\033\177").keys("D").press("Ok");
  EXPECT_EQ(text.text(), "ABCD");
  user.paste("N", "1\t2\r\n").press("Ok");
  EXPECT_EQ(number, 12);
}

TEST_F(WindowTest, ATextBoxStopsAtItsFieldsWidth) {
  show([&](Window&) { return Rows{textBox("T", text), button("Ok", {})}; });
  user.paste("T", "ñandú\r\n123456789").keys("x\n").press("Ok");
  EXPECT_EQ(text.text(), "ñandú\n1234");
}

TEST_F(WindowTest, OnlyTheWindowOnTopGetsItsTimerAndTypingSurvivesIt) {
  show([&](Window& window) {
    window.setTimer(1s, logs("tick"));
    return Rows{entry("T", text, "s10"), button("Open", [] { Window{"Encima"}.run(closeButton("Cerrar")); })};
  });
  user.typeWithoutLeaving("T", "abc").wait(1s);
  EXPECT_EQ(user.text("T"), "abc");
  user.press("Open").wait(5s);
  EXPECT_THAT(log, ElementsAre("tick"));
  EXPECT_TRUE(user.press("Cerrar").isOn("Open"));
}

TEST_F(WindowTest, ClosingTheMainWindowStopsAtAWindowThatRefuses) {
  show([&](Window& window) {
    window.onCloseRequest([] { return confirm("¿Cerrar?"); });
    return button("Open", [] { Window{"Encima"}.run(label("")); });
  });
  user.press("Open");
  onGui([] { desktop().close(); });
  user.expectMessage("¿Cerrar?", Answer::No).expectWindow("Prueba");
  onGui([] { desktop().close(); });
  user.expectMessage("¿Cerrar?", Answer::Yes).expectWindow("");
}

}  // namespace
}  // namespace cuvela::test
