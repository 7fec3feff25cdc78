/*
 * Checks that the help window picks its topic by NroAyuda, shows the text without letting it be
 * edited, and comes up blank for number 14, which has no record, after 13 was shown.
 */
#include "support/fixture.h"

namespace cuvela::test {
namespace {

using HelpTest = Fixture;

TEST_F(HelpTest, ShowsTheTopicAskedForAndNothingOfTheLastOne) {
  given(Ayuda, {{AYU.Orden, 13}, {AYU.Titulo, "Altas & bajas"}, {AYU.Texto, "Uno\nDos"}});
  given(Ayuda, {{AYU.Orden, 22}, {AYU.Titulo, "Otro"}});
  NroAyuda = 13;
  EXPECT_TRUE(user.open(AYUDA).sees("Altas & bajas"));
  EXPECT_EQ(user.text(AYU.Texto), "Uno\nDos");
  EXPECT_FALSE(user.canUse(AYU.Texto));
  user.press("Salir");
  EXPECT_EQ(GlobalResponse, Response::Cancelled);

  NroAyuda = 14;
  EXPECT_FALSE(user.open(AYUDA).sees("Altas & bajas") || user.sees("Otro"));
  EXPECT_EQ(user.text(AYU.Texto), "");
}

}  // namespace
}  // namespace cuvela::test
