/*
 * Pins down the value types on which records, entries and reports rest: decimals, dates, pictures,
 * fields and table lookups. Most tests are tables of input and expected result, so a new case is a
 * new row. Format and parse are tested apart because they differ in strictness: format prints a
 * number too big for its picture, while parse answers with no value. Broken preconditions end the
 * process, which the last test checks with death tests.
 */
#include "billing/sheet.h"
#include "dorvane/comorbidities.h"
#include "runtime/values/picture.h"
#include "runtime/values/record.h"
#include "runtime/values/require.h"
#include "shared/form.h"
#include "shared/warnings.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

TEST(Decimal, IsExactAndRoundsHalfAwayFromZero) {
  EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
  EXPECT_EQ((1234.50_dec * 1.105_dec).toString(2), "1364.12");
  // A binary double holds slightly less than 2.675 and would give 2.67.
  EXPECT_EQ((2.675_dec).toString(2), "2.68");
  EXPECT_EQ((-0.005_dec).toString(2), "-0.01");
  // Rounded to zero, the number loses its sign.
  EXPECT_EQ((-0.004_dec).toString(2), "0.00");
  EXPECT_EQ((Decimal{2} / 3).toString(4), "0.6667");
  EXPECT_EQ((9999999999999999999.99_dec - 0.01_dec).toString(), "9999999999999999999.98");
  EXPECT_LT(-1.5_dec, -1.25_dec);
  for (const char* junk : {"", "-", ".", "1e5", "1.2.3", " 1"}) EXPECT_FALSE(Decimal::parse(junk)) << junk;
}

TEST(Decimal, NeverWraps) {
  const Decimal huge = 999999999999999999999_dec;
  const Numeric<21, 2> field;
  // The results are far beyond what the type is asked to keep exactly, but they must stay large,
  // so that a field refuses them instead of storing a small wrong number.
  for (const Decimal result : {huge * huge * huge, huge * huge / 0.001_dec, *Decimal::parse(std::string(200, '9'))}) {
    EXPECT_GT(result, huge);
    EXPECT_FALSE(field.holds(result));
  }
}

TEST(Date, CountsFromItsEpochAndRollsOver) {
  // With 1 January 1801 as day 4, number 0 falls on 28 December 1800.
  EXPECT_EQ(Date(1, 1, 1801).number(), 4);
  EXPECT_EQ(Date(16, 6, 2024).weekday(), 0);
  EXPECT_EQ(Date(1, 13, 2023), Date(1, 1, 2024));
  // Month 0 is December of the year before, as month 13 is January of the next. 30 February 2024
  // passes the 29 days of that leap year by one and becomes 1 March.
  EXPECT_EQ(Date(31, 0, 2024), Date(31, 12, 2023));
  EXPECT_EQ(Date(30, 2, 2024), Date(1, 3, 2024));
  // 2100 divides by 100 but not by 400, so it is no leap year.
  EXPECT_EQ(Date(10, 2, 2100).lastOfMonth().day(), 28);
  EXPECT_EQ(Date{}.firstOfMonth(), Date{});
}

TEST(Date, AgeCountsCompletedUnits) {
  using enum Age::Unit;
  const Date on{15, 6, 2024};
  // One day short of two months is still told in days: 14 left in April, 31 in May and 15 in June
  // make 60.
  EXPECT_EQ(age({16, 4, 2024}, on), (Age{60, Days}));
  // One day short of 24 months, so 23 are complete. The next two cases do the same around a
  // sixteenth birthday.
  EXPECT_EQ(age({16, 6, 2022}, on), (Age{23, Months}));
  EXPECT_EQ(age({16, 6, 2008}, on), (Age{15, Years}));
  EXPECT_EQ(age({15, 6, 2008}, on), (Age{16, Years}));
}

TEST(Picture, Formats) {
  // A number wider than its picture is printed whole, as -12345 in n2 or 12345 in p##p. In n4b,
  // 1234 fills the width and loses its separator. A trailing b turns zero into an empty text.
  const struct {
    const char* picture;
    Value value;
    const char* text;
  } cases[] = {
      {"n15.2", 1234567.5_dec, "1,234,567.50"},
      {"@N_8.2B", 0, ""},
      {"n_4", 0, "0"},
      {"n2", -12345, "-12,345"},
      {"n6.2b", 1e21, "1,000,000,000,000,000,000,000.00"},
      {"n4b", 1234, "1234"},
      {"n05", 42, "00042"},
      {"s20", 1e20, "100000000000000000000"},
      {"D17B", concat(Date{5, 3, 2024}), "05/03/2024"},
      {"d6", 0, ""},
      {"d14b", Date{5, 3, 2024}, "03/2024"},
      {"t1", Time{0, 0}, "00:00"},
      {"p##-########-#pb", "20123456786", "20-12345678-6"},
      {"p##-########-#pb", "0", ""},
      {"P####P", 12, "0012"},
      {"p##p", 12345, "12345"},
      {"@ppb", 77, "77"},
      {"n_8b", "abc", "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(format(c.value, c.picture), c.text) << c.picture;
}

TEST(Picture, ParsesOnlyWhatFits) {
  // Two-digit years depend on today's date: seen from 2024, 24 is 2024 and 50 is 1950.
  const StoppedClock clock{{15, 6, 2024}};
  // Both point and comma may be the decimal sign. A single point before three digits groups
  // thousands, so 1.200 is 1200, but 0.125 cannot be grouped and has a decimal too many for n15.2.
  const struct {
    const char* picture;
    const char* text;
    std::optional<Value> value;
  } cases[] = {
      {"n15.2", "1,234.5", 1234.5_dec},
      {"n15.2", "1.234,50", 1234.5_dec},
      {"n15.2", "12,5", 12.5_dec},
      {"n15.2", "1.200", 1200},
      {"n15.2", "0.125", {}},
      {"n15.2", "-1", {}},
      {"n-6.2", "-12.5", -12.5_dec},
      {"n6.2", "1000", {}},
      {"n_4b", "12345", {}},
      {"n_4b", "1.5", {}},
      {"n_4b", "0", ""},
      {"d6b", "1/2/24", Date{1, 2, 2024}},
      {"d6b", "010250", Date{1, 2, 1950}},
      {"d6b", "29022023", {}},
      {"d6b", "1/2/202", {}},
      {"d6b", " ", ""},
      {"d14b", "3/2020", Date{1, 3, 2020}},
      {"t1", "0730", Time{7, 30}},
      {"t1", "24:00", {}},
      {"p##-##p", "01-23", "0123"},
      {"p##-##p", "12345", {}},
      {"p##-##p", "1a", {}},
      {"s3", "ñáé ", "ñáé"},
      {"s3", "abcd", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Picture{c.picture}.parse(c.text), c.value) << c.picture << " " << c.text;
}

TEST(Field, CutsTextByCharactersAndKeepsNumbersThatDoNotFit) {
  Text<3> text{"ñandú"};
  EXPECT_EQ(text.text(), "ñan");
  text = "a  ";
  EXPECT_TRUE(text == "a " && text.text() == "a");

  Short number;
  number = 40000;
  EXPECT_FALSE(number.fits());
  EXPECT_EQ(number, 40000);
  EXPECT_FALSE(Byte{}.holds(300) || Byte{}.holds(-1) || Byte{}.holds("x"));
  // A double keeps about 17 significant digits, and this number has 20.
  EXPECT_FALSE(Real{}.holds(12345678901234567891_dec));

  Numeric<4, 2> amount;
  // 99.994 rounds to 99.99, which fits four digits with two decimals. 99.995 would round to
  // 100.00, which needs five.
  amount = 99.994_dec;
  EXPECT_TRUE(amount == 99.99_dec && amount.fits());
  EXPECT_FALSE(amount.holds(99.995_dec));
}

TEST(MustFind, GivesTheEntryOfItsKeyAndStopsAtAKeyThatItsTableLacks) {
  struct Row {
    int code;
    const char* name;
  };
  std::vector<Row> rows{{1, "uno"}, {2, "dos"}};
  Row& found = mustFind(rows, 2, &Row::code);
  // Comparing addresses shows that the entry itself comes back and not a copy, so a caller can
  // change it in place.
  EXPECT_EQ(&found, &rows[1]);
  EXPECT_DEATH((void)mustFind(rows, 3, &Row::code), "broken rule: the table holds every key");

  // The tables of the windows, asked for what they do not have.
  EXPECT_DEATH((void)SHOWWARNING(static_cast<Warning>(999)), "broken rule");
  EXPECT_DEATH((void)comorbidityOf(PAC, PAC.SerologiaHBsAg), "broken rule");
  const billing::Sheet sheet{[](billing::Page&, Field&) {}, [](int) {}};
  EXPECT_DEATH((void)sheet.page(2), "broken rule");
  const Form form{SucPami, {}};
  // The message names this file, where the call stands, so a broken rule leads to its caller.
  EXPECT_DEATH((void)form.original(PAC.NOMBRE), "values_test.cpp:[0-9]+: broken rule");
}

}  // namespace
}  // namespace cuvela::test
