/*
 * Checks three code-and-description tables through their lists: neither key accepts a duplicate, a
 * typed digit locates a code, and a zero code is shown as each list does it. The rows of tables()
 * join a file to its fields, list and key names, so one test body serves all three.
 */
#include "dorvane/centres.h"
#include "support/fixture.h"

namespace cuvela::test {
namespace {

struct CodeTable {
  DataFile& file;
  Field& code;
  Field& description;
  Handler list;
  const char* codeKey;
  const char* descriptionKey;
};

class PamiTables : public Fixture {
 protected:
  static std::vector<CodeTable> tables() {
    // The key names must match the messages letter for letter, odd spellings such as Keydescirp
    // included.
    return {{SucPami, SUC.CODIGO, SUC.DESCRIPCION, PAMISUCURSALES, "SUC:KeyCodigo", "SUC:Keydescripcion"},
            {PAMIMotOP, PAM7.CODIGO, PAM7.DESCRIPCION, PAMIMOTEMISION, "PAM7:KeyCodigo", "PAM7:KeyDescrip"},
            {PAMIPracticas, PAM8.CODIGO, PAM8.DESCRIPCION, PAMIPRACTICAS, "PAM8:KeyCodigo", "PAM8:Keydescirp"}};
  }
};

TEST_F(PamiTables, NameTheDuplicatedKeyOfEachTable) {
  for (const CodeTable& table : tables()) {
    SCOPED_TRACE(table.file.label());
    given(table.file, {{table.code, 7}, {table.description, "UNO"}});
    user.open(table.list).press("Agregar").type("Codigo:", "7").type(table.description, "DOS").press("Aceptar");
    user.expectMessage(concat("duplicación para la clave: ", table.codeKey));
    // Code 8 is free, so now only the description clashes; with DOS the same form saves, which
    // makes two rows.
    user.type("Codigo:", "8").type(table.description, "UNO").press("Aceptar");
    user.expectMessage(concat("duplicación para la clave: ", table.descriptionKey));
    user.type(table.description, "DOS").press("Aceptar").press("Salir");
    EXPECT_EQ(count(table.file), 2);
  }
}

// A typed character is a number there: a digit its value, anything else zero.
TEST_F(PamiTables, TheListsByCodeLocateByTheFirstDigit) {
  for (const int code : {1, 2, 31, 35, 40})
    given(PAMIPracticas, {{PAM8.CODIGO, code}, {PAM8.DESCRIPCION, concat(code)}});
  user.open(PAMIPRACTICAS);
  // The first 3 finds 31, the next 35, and another returns to 31 because 40 does not begin with 3.
  // A 4 finds 31, the first code not below 4.
  for (const auto& [typed, found] :
       {std::pair{"3", "31"}, {"3", "35"}, {"3", "31"}, {"x", "1"}, {"2", "2"}, {"2", "2"}, {"4", "31"}}) {
    EXPECT_EQ(user.keys(typed).highlighted().at(0), found) << typed;
  }
}

TEST_F(PamiTables, OnlyTheReasonsListShowsAZeroCodeBlank) {
  for (DataFile* file : {&SucPami, &PAMIMotOP, &PAMIPracticas}) {
    // Only the second field is given, which leaves the code at zero.
    given(*file, {{*file->record().fields().at(1), "CERO"}});
  }
  const std::pair<Handler, const char*> shown[] = {{PAMISUCURSALES, "0"}, {PAMIMOTEMISION, ""}, {PAMIPRACTICAS, "0"}};
  for (const auto& [list, code] : shown) {
    EXPECT_EQ(user.open(list).highlighted().at(0), code);
    EXPECT_EQ(user.press("Cambiar").text("Codigo:"), "");
    user.press("Cancelar").press("Salir");
  }
}

}  // namespace
}  // namespace cuvela::test
