/*
 * Opens the day calendar and the two month calendars and checks how days are laid out, how keys,
 * buttons and spin boxes move the date, and what date comes back. Opening stores a handler's
 * return value in the fixture's result, which stays empty until the calendar closes; answer() then
 * takes it. A null Date therefore means closed without a choice, while an empty optional means not
 * closed yet. Several expectations count on the fixture's today lying in June 2024.
 */
#include "shared/calendars.h"

#include <optional>

#include "runtime/qt/desktop.h"
#include "runtime/qt/frame.h"
#include "runtime/ui/window.h"
#include "support/fixture.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

class CalendarTest : public Fixture {
 protected:
  User& openDays(Date start = {}, const char* title = "") {
    // The arguments are captured by copy and the fixture by pointer, because the result is written
    // only when the calendar returns.
    return user.open([=, this] { result = PICKDATE(title, start); });
  }

  User& openMonths(Date (*calendar)(Date), Date start = {}) {
    return user.open([=, this] { result = calendar(start); });
  }

  /// Where the middle of a day or a weekday's name is drawn.
  static QPoint placeOf(const std::string& caption) {
    // Widgets are looked at through fromGui. The caption is matched whole, so "1" does not find
    // "11", and it must be present in the top window.
    return fromGui([&] {
      const Control control =
          *std::ranges::find(Window::top()->controls(), caption, [](const Control& each) { return each.caption(); });
      return desktop().frames().back()->peerOf(control.state()).widget()->geometry().center();
    });
  }

  /// The calendar has closed, with this date.
  std::optional<Date> answer() { return std::exchange(result, std::nullopt); }

  std::optional<Date> result;
};

TEST_F(CalendarTest, PutsEachDayUnderItsWeekday) {
  // January 2005 starts on a Saturday and ends on a Monday. February 2009 fills exactly four
  // weeks. The century years differ: 1900 has no leap day, while 2000, divisible by 400, has one.
  const struct {
    Date first;
    const char* weekday;
    int days;
    const char* lastWeekday;
  } months[] = {{{1, 1, 2005}, "Sa", 31, "Mo"},
                {{1, 2, 2009}, "Su", 28, "Sa"},
                {{1, 2, 1900}, "Th", 28, "We"},
                {{1, 2, 2000}, "Tu", 29, "Tu"}};
  for (const auto& month : months) {
    // Opening on the last day of the month before and pressing Right reaches the month by a move;
    // from 31 January it must land in February and not skip to March.
    openMonths(PICKMONTHDATE, month.first - 1).key("Right");
    EXPECT_EQ(placeOf("1").x(), placeOf(month.weekday).x()) << user.window();
    EXPECT_EQ(placeOf(concat(month.days)).x(), placeOf(month.lastWeekday).x()) << user.window();
    EXPECT_FALSE(user.sees(concat(month.days + 1))) << user.window();
    user.leave();
  }
}

TEST_F(CalendarTest, KeysMoveTheMarkedDay) {
  const struct {
    Date from;
    const char* key;
    // A day that the target month lacks runs over into the next: 31 January plus a month is 31
    // February, three days past the 28th, hence 3 March. A week before 4 January 1801 would fall
    // in 1800, so that date stays put.
    Date to;
  } moves[] = {
      {{31, 12, 2023}, "Right", {1, 1, 2024}},      {{1, 3, 2024}, "Left", {29, 2, 2024}},
      {{28, 6, 2024}, "Down", {5, 7, 2024}},        {{15, 6, 2024}, "Up", {8, 6, 2024}},
      {{31, 1, 2023}, "PgDown", {3, 3, 2023}},      {{10, 1, 2024}, "PgUp", {10, 12, 2023}},
      {{29, 2, 2024}, "Ctrl+PgDown", {1, 3, 2025}}, {{15, 6, 2024}, "Ctrl+PgUp", {15, 6, 2023}},
      {{4, 1, 1801}, "Up", {4, 1, 1801}},
  };
  for (const auto& move : moves) {
    EXPECT_TRUE(openDays(move.from).key(move.key).ticked(concat(move.to.day()))) << move.key;
    user.key("Return");
    EXPECT_EQ(answer(), move.to) << move.key;
  }
}

TEST_F(CalendarTest, ButtonsMoveTheMarkedDayAndEnterStillChoosesIt) {
  openDays({5, 3, 2004}, "Informe  ");
  EXPECT_EQ(user.window(), "Informe");
  EXPECT_TRUE(user.press("Next month").sees("April 5, 2004"));
  // Home returns to the opening date, 5 March, so Previous month gives February and not March.
  EXPECT_TRUE(user.key("Home").press("Previous month").sees("February 5, 2004"));
  // The focus was last used on a button, yet Return must choose the marked day rather than press
  // Today again.
  user.press("Today").key("Return");
  EXPECT_EQ(answer(), today());
}

TEST_F(CalendarTest, OnlyCancellingTheDayCalendarGivesNoDate) {
  // Set to a value that the calendar has no use for, to show at the end that its caller's request
  // survives.
  GlobalRequest = Request::Change;
  openDays({}, "  ").expectWindow("Calendar").key("Esc");
  EXPECT_EQ(answer(), Date{});
  openDays().press("Cancel");
  EXPECT_EQ(answer(), Date{});
  openDays().press("OK");
  EXPECT_EQ(answer(), today());
  // Leaving the day calendar this way still answers with the marked day, unlike the month
  // calendars.
  openDays().leave();
  EXPECT_EQ(answer(), today());
  EXPECT_EQ(GlobalRequest, Request::Change);
}

TEST_F(CalendarTest, TheSecondPressOnADayChoosesIt) {
  // Only two presses in a row on one day choose it. The Right key and the bare click each come
  // between presses on 3, so the count starts over and the calendar is still open until the final
  // pair.
  openDays().press("15").press("3").key("Right").press("3").click().press("3").expectWindow("Calendar").press("3");
  EXPECT_EQ(answer(), Date(3, 6, 2024));
}

TEST_F(CalendarTest, MonthCalendarsWorkByKeyboardAlone) {
  for (const auto calendar : {PICKMONTHDATE, PICKMONTHDATE2}) {
    // Arrows move by a month. The 31st is remembered: in February the focus rests on 28 without a
    // tick, and in March 31 is ticked again.
    openMonths(calendar, {31, 1, 2005}).key("Up").expectWindow("December 2004").key("Right").key("Down");
    EXPECT_FALSE(user.expectWindow("February 2005").ticked("28"));
    EXPECT_TRUE(user.isOn("28"));
    EXPECT_TRUE(user.key("Down").key("PgDown").key("PgDown").key("PgUp").ticked("31"));
    // PgDown twice and PgUp once add one year. Shift+Tab steps the focus back to 30, and Return
    // takes the focused day, not the ticked one.
    user.key("Shift+Tab").key("Return");
    EXPECT_EQ(answer(), Date(30, 3, 2006));
  }
}

TEST_F(CalendarTest, LeavingAMonthCalendarGivesNoDate) {
  openMonths(PICKMONTHDATE).key("Down").key("Esc");
  EXPECT_EQ(answer(), Date{});
  openMonths(PICKMONTHDATE, {9, 7, 2016}).press("Mar").rightClick("Jan");
  EXPECT_EQ(answer(), Date{});
  openMonths(PICKMONTHDATE2).rightClick("Year");
  EXPECT_EQ(answer(), Date{});
  openMonths(PICKMONTHDATE2, {9, 7, 2016}).leave();
  EXPECT_EQ(answer(), Date{});
}

TEST_F(CalendarTest, ButtonsChooseTheMonthAndTheYear) {
  // Year and month presses only turn the page; here a single press on a day chooses it and closes.
  openMonths(PICKMONTHDATE, {20, 1, 2005})
      .press("2007")
      .press("2006")
      .press("Apr")
      .expectWindow("April 2006")
      .press("5");
  EXPECT_EQ(answer(), Date(5, 4, 2006));
}

TEST_F(CalendarTest, SpinBoxesTakeAWholeNumberAndLeaveTheArrowsToTheWindow) {
  // Month 13 of 2024 carries over into January 2025.
  openMonths(PICKMONTHDATE2).type("Month", "13").expectWindow("January 2025");
  // Left and Up turn the month even with the focus in the Year box, so the box must not consume
  // them.
  user.focus("Year").key("Left").expectWindow("December 2024").focus("Year").key("Up").expectWindow("November 2024");
  user.type("Year", "999999").expectMessage("after the year 2099");
  EXPECT_EQ(user.text("Year"), "2099");
  // The year is still being typed when the day is pressed and has to be taken first. The month is
  // still November.
  user.typeWithoutLeaving("Year", "2010").press("5");
  EXPECT_EQ(answer(), Date(5, 11, 2010));
}

TEST_F(CalendarTest, MonthCalendarsKeepToTheirYears) {
  // One month back would be December 1800. The month is kept and the year is held at 1801.
  openMonths(PICKMONTHDATE, {1, 1, 1801}).key("Left");
  user.expectMessage("You cannot use the calendar for|dates before the year 1801")
      .expectWindow("December 1801")
      .leave();
  // A starting year past the limit is shown as given; the limit applies at the first move, which
  // keeps June and pulls the year to 2099.
  openMonths(PICKMONTHDATE, {1, 5, 2150}).expectWindow("May 2150").press("Jun");
  user.expectMessage("dates after the year 2099").expectWindow("June 2099");
}

}  // namespace
}  // namespace cuvela::test
