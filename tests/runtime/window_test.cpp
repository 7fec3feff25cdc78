/*
 * Drives real windows the way a person does and checks focus, refusals, order of controls, layout,
 * menus and messages. The test runs outside the GUI thread: user sends the typing and clicks,
 * while onGui and fromGui run code on that thread, where widgets must be touched. A window is
 * built inside a procedure that user opens, and its controls write straight into the fixture's
 * fields. Handlers append to log, which gives the order of events. Locals that handlers capture by
 * reference have to outlive the window's use.
 */
#include "runtime/ui/window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <thread>

#include "runtime/qt/frame.h"
#include "runtime/qt/look.h"

#include "runtime/qt/desktop.h"
#include "support/fixture.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

using namespace std::chrono_literals;

class WindowTest : public Fixture {
 protected:
  // Builds the window inside the opened procedure, because run lasts as long as the window does.
  // The contents get the window itself, so their handlers can call acceptAll or demand on it.
  User& show(std::function<Control(Window&)> contents) {
    return user.open([contents] {
      Window window{"Prueba"};
      window.run(contents(window));
    });
  }

  Handler logs(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  // Call it on the GUI thread while a message box is the active modal window: the cast gives null
  // for anything else.
  static QMessageBox& messageBox() { return *qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

  Short number;
  Byte code;
  Text<10> text;
  std::vector<std::string> log;
};

TEST_F(WindowTest, RejectsWhatThePictureOrTheFieldCannotHoldAndMarksTheEntryUntilItIsRight) {
  number = 7;
  show([&](Window&) { return Rows{entry("N", number, "n_5"), entry("T", text, "s3"), button("Ok", logs("pressed"))}; });
  // A silent bell must not hide the refusal: the entry shows it until it holds a value again.
  const auto marked = [this](int entry) { return user.marked(entry == 0 ? "N" : "T"); };
  EXPECT_FALSE(marked(0));
  // 40000 is too big for a Short, 12x is no number and 123456 is wider than n_5. Each is refused
  // with one beep, the entry goes back to 7 and keeps the focus, and Ok is not pressed.
  for (const char* typed : {"40000", "12x", "123456"}) {
    const int beeps = user.beeps();
    user.typeWithoutLeaving("N", typed).press("Ok");
    EXPECT_TRUE(user.beeps() == beeps + 1 && user.isOn("N") && user.text("N") == "7") << typed;
    EXPECT_TRUE(marked(0) && !marked(1)) << typed;
  }
  EXPECT_THAT(log, IsEmpty());
  // 3276 would fit, but the mark stays while the typing goes on. It goes when Ok takes the focus
  // and 32767, the largest Short, is stored.
  user.typeWithoutLeaving("N", "327").keys("6");
  EXPECT_TRUE(marked(0));
  user.keys("7").press("Ok");
  EXPECT_EQ(number, 32767);
  EXPECT_THAT(log, ElementsAre("pressed"));
  EXPECT_FALSE(marked(0));

  // Left with the value it kept, it is right again.
  user.type("N", "x");
  EXPECT_TRUE(user.isOn("N") && marked(0));
  user.key("Tab");
  EXPECT_TRUE(user.isOn("T") && !marked(0));

  // A key that the entry's width stops is refused as well, until the entry is left.
  const int beeps = user.beeps();
  user.typeWithoutLeaving("T", "abcd");
  EXPECT_TRUE(user.beeps() == beeps + 1 && marked(1));
  user.press("Ok");
  EXPECT_TRUE(text.text() == "abc" && !marked(1));
}

TEST_F(WindowTest, TheAcceptAllPassVisitsUsableControlsOnEveryTabInOrder) {
  // Nine letters do not fit s3. The pass must neither cut nor refuse a text that nobody typed, and
  // the edit handler stays silent.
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
  // Code is still 0, so demand stops the pass there and puts the focus on it.
  user.press("All");
  EXPECT_TRUE(user.isOn("Code"));
  user.type("Code", "1").press("All");
  // The second pass starts again from the first control, which is why "first" is there twice. The
  // disabled entry and the hidden tab leave no trace.
  EXPECT_THAT(log, ElementsAre("first", "stopped", "first", "last", "completed"));
  EXPECT_EQ(text.text(), "demasiado");
}

TEST_F(WindowTest, ControlsOfOneFieldAgreeAndAnUnknownCodeSurvives) {
  // No choice stands for 9. The controls then show nothing chosen, and merely showing them must
  // not change the field.
  code = 9;
  show([&](Window&) {
    return Rows{options("Op", code, {{"Uno", 1}, {"Dos", 2}}), check("Es dos", code, 2, 5),
                dropList("Lista", code, {{"U", 1}})};
  });
  EXPECT_TRUE(user.text("Op").empty() && user.text("Lista").empty() && code == 9);
  // Ticked, the check stores 2, which the options show as Dos; unticked, it stores 5, for which
  // there is no option.
  EXPECT_EQ(user.press("Es dos").text("Op"), "Dos");
  EXPECT_EQ(user.press("Es dos").text("Op"), "");
  EXPECT_EQ(code, 5);
  EXPECT_EQ(user.choose("Lista", "U").text("Op"), "Uno");
  // Right moves from Uno to Dos, which stores 2 and so ticks the check.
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
  // One Tab leaves the whole group, and Shift+Tab comes back to it as one stop.
  EXPECT_TRUE(user.key("Tab").isOn("N"));
  EXPECT_TRUE(user.key("Shift+Tab").isOn("Op"));
  // Tab B holds an empty Rows and a hidden entry. It keeps its index 1 but is not shown.
  EXPECT_FALSE(fromGui([] { return desktop().findChild<QTabWidget*>()->isTabVisible(1); }));
}

TEST_F(WindowTest, CtrlTabTurnsTheShownTabsFromAnyControl) {
  show([&](Window&) {
    return Rows{
        entry("N", number, "n3"),
        Tabs{Tab{"A", entry("T", text, "s10")}, Tab{"B", entry("Oculto", text, "s10")}.hide(),
             Tab{"C", check("Ch", code)}},
        button("Ok", {}),
    };
  });
  // Each press starts from the tab where the one before ended. Tab 1 is hidden, so the turns go 0
  // to 2, round to 0, to 2, back to 0 and round to 2.
  const struct {
    const char* from;
    const char* key;
    int tab;
  } presses[] = {{"N", "Ctrl+Tab", 2},
                 {"Ok", "Ctrl+Tab", 0},
                 {"T", "Ctrl+Tab", 2},
                 {"Ch", "Ctrl+Shift+Tab", 0},
                 {"N", "Ctrl+Shift+Tab", 2}};
  for (const auto& [from, key, tab] : presses) {
    user.focus(from).key(key);
    EXPECT_EQ(fromGui([] { return desktop().findChild<QTabWidget*>()->currentIndex(); }), tab) << from << " " << key;
  }
  // Turning the tabs from a control outside them leaves the focus where it was.
  EXPECT_TRUE(user.isOn("N"));
}

TEST_F(WindowTest, TheArrowsChooseAsWellInAGroupWithNothingChosen) {
  show([&](Window&) {
    return Rows{options("Op", code, {{"Uno", 1}, {"Dos", 2}, {"Tres", 3}}), button("Ninguno", [&] { code = 0; })};
  });
  // The expected text comes from the same arrow pressed with Uno chosen; with nothing chosen the
  // arrow must end on the same option.
  for (const char* arrow : {"Down", "Right", "Up", "Left"}) {
    user.choose("Op", "Uno").focus("Op").key(arrow);
    const std::string withAChoice = user.text("Op");
    user.press("Ninguno").focus("Op").key(arrow);
    EXPECT_EQ(user.text("Op"), withAChoice) << arrow;
  }
}

TEST_F(WindowTest, AControlDeclaredAfterAnotherFollowsItWithAllInsideIt) {
  show([&](Window& window) {
    // The controls are named first because after needs the one to follow, which itself takes its
    // place further down.
    const Control ok = button("Ok", [&] { log.emplace_back(window.acceptAll() ? "completed" : "stopped"); });
    const Control last = entry("Ultimo", number, "n3").onAccept(logs("last"));
    const Control moved = Line{entry("T", text, "s10").onAccept(logs("moved")), button("Buscar", {})};
    // Both follow Ok and keep the order in which they are listed: Ultimo, then T with its button
    // Buscar. The accept-all pass takes the same order as the Tab key.
    return Rows{
        Line{last.after(ok), moved.after(ok)},
        entry("Code", code, "n3").onAccept(logs("code")),
        ok,
    };
  });
  EXPECT_THAT(user.tabStops(), ElementsAre("Code", "Ok", "Ultimo", "T", "Buscar"));
  user.press("Ok");
  EXPECT_THAT(log, ElementsAre("code", "last", "moved", "completed"));
}

TEST_F(WindowTest, AnEntryTakesOneLineWhetherTypedOrPasted) {
  show([&](Window&) { return Rows{entry("T", text, "s10"), entry("N", number, "n_5"), button("Ok", {})}; });
  // Breaks at the end vanish and control characters are dropped without a gap. A tab or line break
  // between words becomes a space, one for a CR LF pair and none extra after the comma's tab.
  const std::pair<std::string, std::string> pasted[] = {
      {"GARCÍA\r\n", "GARCÍA"},
      {"A\aB\033C\177\n", "ABC"},
      // Two cells of a spreadsheet's row; the lines of an address.
      {"NÚÑEZ\tANA", "NÚÑEZ ANA"},
      {"PÉREZ,\tA\nB", "PÉREZ, A B"},
      {"A\r\nB\rC\u2028D", "A B C D"},
  };
  for (const auto& [clipboard, kept] : pasted) {
    // What the entry shows before it is left is what it then stores.
    user.paste("T", clipboard);
    // A space left at the end of the shown text does not count, as the field ignores it too.
    EXPECT_EQ(clip(user.text("T")), kept) << clipboard;
    user.press("Ok");
    EXPECT_EQ(text.text(), kept) << clipboard;
  }
  user.typeWithoutLeaving("T", "AB\aC\033\177").keys("D").press("Ok");
  EXPECT_EQ(text.text(), "ABCD");
  // A break after the number is no obstacle, since nothing follows it.
  user.paste("N", "12\r\n").press("Ok");
  EXPECT_EQ(number, 12);
  // Two numbers are not one, whether a tab or a line break parts them.
  for (const char* two : {"3\t4", "3\n4"}) {
    // Joining the parts would store 34. The paste is refused, so the field keeps 12 and the entry
    // keeps the focus.
    user.paste("N", two).press("Ok");
    EXPECT_TRUE(number == 12 && user.isOn("N")) << two;
  }
}

TEST_F(WindowTest, ATextBoxStopsAtItsFieldsWidth) {
  show([&](Window&) { return Rows{textBox("T", text), button("Ok", {})}; });
  // The pasted break counts as one character: ñandú, the break and 1234 make the ten of the field.
  // The x and the line break typed after them find no room.
  user.paste("T", "ñandú\r\n123456789").keys("x\n").press("Ok");
  EXPECT_EQ(text.text(), "ñandú\n1234");
}

TEST_F(WindowTest, OnlyTheWindowOnTopGetsItsTimerAndTypingSurvivesIt) {
  show([&](Window& window) {
    window.setTimer(1s, logs("tick"));
    return Rows{entry("T", text, "s10"), button("Open", [] { Window{"Encima"}.run(closeButton("Cerrar")); })};
  });
  // The tick comes while abc is typed but not yet stored, so the refresh after it must leave the
  // entry alone.
  user.typeWithoutLeaving("T", "abc").wait(1s);
  EXPECT_EQ(user.text("T"), "abc");
  // Five seconds would bring five more ticks if the covered window still got them.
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
  // Closing goes from the top down: Encima goes without a question, then Prueba asks. After No it
  // stays open, and the second attempt has to ask again.
  onGui([] { desktop().close(); });
  user.expectMessage("¿Cerrar?", Answer::No).expectWindow("Prueba");
  onGui([] { desktop().close(); });
  user.expectMessage("¿Cerrar?", Answer::Yes).expectWindow("");
}

// Measured from the window's corner, so moving the whole window does not change it.
QRect placeOf(const QWidget& widget) { return {widget.mapTo(widget.window(), QPoint{}), widget.size()}; }

/// Where a widget was each time it was painted.
class PaintedPlaces : public QObject {
 public:
  // The widget is its parent and deletes it, so the creator must not.
  explicit PaintedPlaces(QWidget& widget) : QObject{&widget} { widget.installEventFilter(this); }
  std::vector<QRect> places;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) places.push_back(placeOf(*static_cast<QWidget*>(watched)));
    // False lets the event go on to the widget, which paints as usual.
    return false;
  }
};

TEST_F(WindowTest, AWindowIsLaidOutBeforeItIsPaintedAndKeepsTheRoomOfWhatItShowsLater) {
  PaintedPlaces* painted = nullptr;
  std::string longer;
  bool more = false;
  show([&](Window& window) {
    // The window must exist before its button can be watched, but must not have been painted yet,
    // so the watcher is put in place here.
    window.onOpen([&] {
      painted = new PaintedPlaces{*desktop().frames().back()->findChild<QPushButton*>()};
      // What the first refreshes change, and the message that the window opens with, come before its first paint.
      window.post([&] {
        longer = "Un texto que ensancha la ventana\ny la alarga al aparecer";
        notice("Hola");
      });
    });
    return Rows{label([&] { return longer; }),
                label("Dos líneas\nque aparecen").keepsRoom().shownWhen([&] { return more; }),
                button("Ok", [&] { more = !more; })};
  });
  user.expectMessage("Hola");
  const QRect place = fromGui([&] { return placeOf(*static_cast<QWidget*>(painted->parent())); });
  // A single paint at another place would mean that the person saw the window before it had its
  // final layout.
  EXPECT_THAT(painted->places, testing::Each(place));
  user.press("Ok");
  EXPECT_TRUE(user.sees("Dos líneas que aparecen"));
  EXPECT_EQ(fromGui([&] { return placeOf(*static_cast<QWidget*>(painted->parent())); }), place);
}

TEST_F(WindowTest, AWindowIsAsWideFromTheStartAsWhatItShowsLater) {
  bool more = false;
  show([&](Window&) {
    const auto shownLater = [&] { return more; };
    return Rows{
        Line{entry("N", number, "n3"), entry("Al lado", text, "s10").width(50).shownWhen(shownLater)},
        entry("Debajo", text, "s10").width(70).shownWhen(shownLater),
        button("Ok", [&] { more = !more; }),
    };
  });
  const auto width = [] { return fromGui([] { return desktop().frames().back()->width(); }); };
  // Measured while both later entries are hidden. The wider of them must already count, whether it
  // stands in a line of its own or beside another control.
  const int before = width();
  user.press("Ok");
  EXPECT_TRUE(user.sees("Al lado") && user.sees("Debajo"));
  EXPECT_EQ(width(), before);
}

TEST_F(WindowTest, ADropListOpensOnItsCurrentRowAndTheFirstDownFromNothingPicksTheFirstRow) {
  show([&](Window&) {
    return Rows{dropList("L", code, {{"Uno", 1}, {"Dos", 2}, {"Tres", 3}}), button("Ninguno", [&] { code = 0; })};
  });
  // The open list has the focus, as it gets it from the window system.
  const auto openList = [this] {
    user.focus("L").key("Alt+Down");
    return fromGui([] {
      QAbstractItemView* rows = desktop().frames().back()->findChild<QComboBox*>()->view();
      rows->setFocus(Qt::PopupFocusReason);
      return rows;
    });
  };
  const auto press = [](QAbstractItemView* rows, Qt::Key key) {
    onGui([&] {
      // sendEvent delivers at once and does not take the event over, so it can live on the stack.
      QKeyEvent event{QEvent::KeyPress, key, Qt::NoModifier};
      QApplication::sendEvent(rows, &event);
    });
  };

  EXPECT_EQ(user.focus("L").key("Down").text("L"), "Uno");
  user.press("Ninguno");
  // With nothing chosen, Down must land on the first row and not pass over it to the second.
  QAbstractItemView* rows = openList();
  press(rows, Qt::Key_Down);
  press(rows, Qt::Key_Return);
  EXPECT_EQ(code, 1);

  user.choose("L", "Dos");
  rows = openList();
  // The current row must be the one selected row too, so that what is highlighted is what Return
  // takes.
  EXPECT_EQ(fromGui([&] { return rows->selectionModel()->selectedRows(); }), QModelIndexList{rows->currentIndex()});
  EXPECT_EQ(fromGui([&] { return rows->currentIndex().row(); }), 1);
  // Closes the list before the test ends.
  press(rows, Qt::Key_Escape);
}

TEST_F(WindowTest, AltWithAKeyThatNothingTakesTypesNothing) {
  show([&](Window&) {
    return Rows{entry("T", text, "s10"), dropList("L", code, {{"Xa", 1}}), button("&Ok", logs("ok"))};
  });
  const int beeps = user.beeps();
  // The list has a row that begins with X, so a plain X would choose it. With Alt, the three keys
  // must do nothing but beep.
  user.typeWithoutLeaving("T", "APROSS").key("Alt+X").key("Alt+Shift+P");
  EXPECT_EQ(user.text("T"), "APROSS");
  EXPECT_EQ(user.focus("L").key("Alt+X").text("L"), "");
  EXPECT_EQ(user.beeps(), beeps + 3);
  // An access key clicks its button after showing it pressed for a moment.
  user.key("Alt+O");
  std::this_thread::sleep_for(300ms);
  // An empty call passes through the GUI thread before log is read on this one.
  onGui([] {});
  EXPECT_THAT(log, ElementsAre("ok"));
}

TEST_F(WindowTest, AMessageOpenedByTheMouseMarksItsDefaultButtonAndFitsItsTitle) {
  show([&](Window&) {
    return button("Preguntar",
                  [] { (void)confirm("¿Está seguro?", "Cancelando actualización de los datos del paciente"); });
  });
  user.press("Preguntar");
  onGui([] {
    QMessageBox& box = messageBox();
    for (QAbstractButton* button : box.buttons()) {
      const bool preferred = button == box.defaultButton();
      // A button may have a few pixels of the accent colour by chance; more than 20 count as
      // marked. Each button is checked, so a mark on the wrong one fails as well.
      EXPECT_EQ(pixelsIn(*button, qt::accent) > 20, preferred) << button->text().toStdString();
    }
    // Room for the title in a bold face, and for the icon and the buttons of a title bar.
    QFont bold = box.font();
    bold.setBold(true);
    // The title is longer than the question, so a box sized by its text alone would cut it.
    EXPECT_GE(box.width(), QFontMetrics{bold}.horizontalAdvance(box.windowTitle()) + 100);
  });
  user.expectMessage("¿Está seguro?", Answer::No);
}

TEST_F(WindowTest, TheToolkitsDialogsSayArchivoAsTheProgramDoes) {
  show([&](Window&) { return button("Elegir", [] { (void)chooseFile({"Foto", "Imágenes", "*.jpg", {}}); }); });
  user.press("Elegir");
  onGui([] {
    QStringList texts;
    for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) texts << label->text();
    for (const QComboBox* list : QApplication::activeModalWidget()->findChildren<QComboBox*>()) {
      // The rows of the lists count as well, since the names of the file types stand there and not
      // in labels.
      for (int row = 0; row < list->count(); ++row) texts << list->itemText(row);
    }
    // Without its first letter, the word is found with a capital or a small one.
    EXPECT_FALSE(texts.join('|').contains("ichero")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.join('|').contains("archivo")) << texts.join('|').toStdString();
  });
  user.chooseFile({});
}

TEST_F(WindowTest, AMessageWithoutItsPreferredButtonPrefersItsFirst) {
  Answer answer{};
  user.open([&] {
    // Ok is preferred but not offered. The first button, Yes, takes its place, while the answer
    // still is the one that the person gives.
    answer = ask({.text = "¿Seguir?", .buttons = {spanish(Answer::Yes), spanish(Answer::No)}, .preferred = Answer::Ok});
  });
  EXPECT_EQ(user.message().preferred, Answer::Yes);
  user.expectMessage("¿Seguir?", Answer::No);
  EXPECT_EQ(answer, Answer::No);
}

TEST_F(WindowTest, NewMenusTakeThePlaceOfTheOldOnes) {
  const auto captions = [] {
    return fromGui([] {
      std::vector<std::string> shown;
      for (const QAction* action : desktop().menuBar()->actions()) {
        // Actions without a menu of their own are passed over.
        if (action->menu()) shown.push_back(action->text().toStdString());
      }
      return shown;
    });
  };
  const std::vector<std::string> before = captions();
  onGui([] { desktop().setMenus({{.caption = "Viejo", .items = {{.caption = "Uno", .action = [] {}}}}}); });
  onGui([] { desktop().setMenus({{.caption = "Nuevo", .items = {{.caption = "Dos", .action = [] {}}}}}); });
  EXPECT_THAT(captions(), Contains("Nuevo"));
  EXPECT_THAT(captions(), Not(Contains("Viejo")));
  onGui([] { desktop().setMenus({}); });
  // An empty set takes away the menus set here and leaves those that the window had before.
  EXPECT_EQ(captions(), before);
}

}  // namespace
}  // namespace cuvela::test
