/*
 * Checks how the text of a registry export becomes patient, laboratory and survey records: what
 * each line fills in, which values are dropped and what makes the whole text be refused. The tests
 * turn the filled fields into one string and compare that, so a field filled by mistake shows as
 * well as a missing one. A refusal is a null result from parseRegistryExport(). The last test
 * feeds damaged copies of the sample to the fuzz target and to the parser.
 */
#include "patients/registry_export.h"

#include <gmock/gmock.h>

#include <random>

#include "fuzz/registry_export_fuzz.h"
#include "runtime/values/picture.h"
#include "support/registry_sample.h"

namespace cuvela::test {
namespace {

/// The fields that are not blank, in their order: "Sexo=2 TipoDoc=4".
std::string contents(const Record& record) {
  std::vector<std::string> filled;
  for (const Field* field : record.fields()) {
    // Dates need a picture of their own to come out as 29/02/1960.
    const bool date = dynamic_cast<const DateField*>(field) != nullptr;
    if (!field->blank()) filled.push_back(concat(field->name(), "=", format(*field, date ? "d6" : "")));
  }
  return join(filled, " ");
}

/// What some lines put into the records, the name aside.
std::string readFrom(const std::string& lines) {
  // The parser refuses a text without a name, so one is put in front of the lines under test.
  const auto read = parseRegistryExport("01**PRUEBA\n" + lines);
  if (!read) return "invalid";
  // Cleared so that the expected strings need not repeat it.
  read->patient.NOMBRE.clear();
  // Trimmed because a record with nothing in it can leave a blank at either end.
  return std::string{trim(join({contents(read->patient), contents(read->laboratory), contents(read->survey)}, " "))};
}

TEST(RegistryExportTest, ReadsEveryTypeOfLine) {
  const auto read = parseRegistryExport(sampleRegistryExport());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->city, 9001);
  EXPECT_EQ(contents(read->patient),
            "NroAfiliado=15000000000100 NOMBRE=DE LA MUÑECA FICTICIA MARÍA Sexo=2 TipoDoc=4 NroDoc=00000001 "
            "FechaNacimiento=29/02/1960 Nacionalidad=1 EstadoCivil=4 Direccion=CALLE INVENTADA 123 P: 4 D: B "
            "CodPostal=5000 Telefono=03510000000 PrimeraDialisis=15/03/1998 DIALISISCUNO=01/02/2000 "
            "PrimeraDialisisObraSocial=01/03/2000 TipoDialisis=1 EcografiaRenal=1 Etiologia=12 ConfirmadoBiopsia=1 "
            "FechaSerologia=11/05/2024 SerologiaHBsAg=2 SerologiaAnticore=1 SerologiaAntiHBsAg=1 SerologiaHVC=2 "
            "SerologiaHIV=2 SerologiaChagas=1 SerologiaToxoplasmosis=2 SerologiaVDRL=1 "
            "Angina=1 Hipertension=2 Arritmia=3 InsuficienciaCardiaca=2 Pericarditis=1 HipertrofiaVI=3 Asma=2 EPOC=2 "
            "Hipoglucemiantes=1 Insulina=1 Retinopatia=3 HipotensionOrtostatica=3 Cistopatia=1 NeuropatiaPeriferica=3 "
            "EnfermedadCerebrovascular=2 DeficitPulsoSinAmputacion=3 DeficitPulsoConAmputacion=3 Tuberculosis=2 "
            "Chagas=1 Neoplasia=2 Tabaquismo=1 AccesoVascular=2 AccesoVascularDefinitivo=2 Provincia=12");
  EXPECT_EQ(contents(read->laboratory),
            "FechaInforme=10/05/2024 Peso=70.5 Talla=165 Creatinina=8.25 UreaInicio=120.5 Hematocrito=33.46 Sodio=138 "
            "Colesterol=180 VolumenUrinario=500 Albumina=3.9");
  EXPECT_EQ(contents(read->survey),
            "FechaRelevamiento=13/05/2024 NivelEstudios=5 EstudiosCompletos=2 IngresosFamiliares=2 "
            "CapacitacionLaboral=15 SituacionLaboral=2 OcupacionEfectiva=3 JubiladoEnfermedad=1 Vivienda=3 "
            "Habitaciones=3 Ocupantes=5 BanioInterno=1");
}

TEST(RegistryExportTest, ReadsOddFieldsAndLeavesOutWhatCannotBeStored) {
  // Most unusable values are dropped on their own: 31022000 is no date, yet the date after it is
  // read, and 99999.995 is left out while 99999.99 is kept. Overlong text is cut, here from 2000
  // letters to 50. An affiliate number of 16 digits is different: it makes the whole export
  // invalid, where 15 digits are still read.
  const std::pair<std::string, std::string> cases[] = {
      {"01**PRUEBA****01011970*M*AR*7", "Sexo=1 FechaNacimiento=01/01/1970"},
      {"02*CALLE*1** ", "Direccion=CALLE 1"},
      {"02*CALLE**2*A", "Direccion=CALLE P: 2 D: A"},
      {"02*CALLE\177DEL\tMAR\033*1\1772********0351\177000", "Direccion=CALLE DEL MAR 12 Telefono=0351000"},
      {"02*" + std::string(2000, '\321') + "*******1900",
       "Direccion=" + fromWindows1252(std::string(50, '\321')) + " CodPostal=1900"},
      {"02*******25", ""},  // not the province of its first digit
      {"06*25", ""},
      {"06*1", "AccesoVascular=1"},
      {"07;;S;SIEMPRE;no", "Hipertension=1"},
      {"05*7;D", "Etiologia=7"},
      {"08;1#9;;;2#1;2 12#2.7|99#1|3", "SerologiaHVC=2 Creatinina=12"},
      {"09;;;12#+-|13#(+)", "SerologiaHIV=1"},
      {"09;;;9#+|10#-|11#+|12#-|13#+|14#-|15#+|16#-|17#+",
       "SerologiaHBsAg=1 SerologiaAnticore=2 SerologiaAntiHBsAg=1 SerologiaHVC=2 SerologiaHIV=1 SerologiaChagas=2 "
       "SerologiaCMV=1 SerologiaToxoplasmosis=2 SerologiaVDRL=1"},
      {"12;9;4", "NivelEstudios=1"},
      {"00******01012000\n00*", ""},
      {"00******31022000*0101200012:30", "DIALISISCUNO=01/01/2000"},
      {"00******010120*00000000", ""},
      {"02********32768", ""},
      {"08;;;1#99999.995|2#1.2.3|3#99999.99|9#256", "Sodio=99999.99"},
      {"10;;;18#" + std::string(400, '9') + "|19#40000", ""},
      {"03*;999999999999999", "NroAfiliado=999999999999999"},
      {"03*;1000000000000000", "invalid"},
  };
  for (const auto& [lines, expected] : cases) EXPECT_EQ(readFrom(lines), expected) << lines;
}

TEST(RegistryExportTest, ReadsUtf8AsWellAsWindows1252) {
  const std::string name = "DE LA MUÑECA FICTICIA MARÍA";
  // The sample is in Windows-1252; this is the same text in UTF-8.
  const std::string utf8 = fromWindows1252(sampleRegistryExport());
  const std::string byteOrderMark = "\xEF\xBB\xBF";
  // The encoding is settled for the text as a whole. In the last case \303\221 is a good UTF-8 Ñ,
  // but the stray \321 makes everything count as Windows-1252, so that pair comes out as two
  // characters. A byte order mark is skipped even when the rest is not UTF-8.
  const std::pair<std::string, std::string> cases[] = {
      {sampleRegistryExport(), name},
      {utf8, name},
      {byteOrderMark + utf8, name},
      {byteOrderMark + "01**PE\321A", "PEÑA"},
      // Not UTF-8 after all: an overlong form, a surrogate, one stray byte.
      {"01**\xC1\xA1", "Á¡"},
      {"01**\xED\xA0\x80", "í\u00A0€"},
      {"01**MU\303\221ECA PE\321A", "MUÃ‘ECA PEÑA"},
  };
  for (const auto& [bytes, expected] : cases) {
    const auto read = parseRegistryExport(bytes);
    ASSERT_TRUE(read) << bytes;
    EXPECT_EQ(read->patient.NOMBRE.text(), expected) << bytes;
  }
}

TEST(RegistryExportTest, TellsAnExportFromAnyOtherFile) {
  for (const char* lines : {"", "\r\n  \r\n11*\r\n", "\x1A", "04*\x1A\r\n", "90\nnever read"}) {
    EXPECT_EQ(readFrom(lines), "") << lines;
  }
  for (const char* lines : {"13", "89*", "1", "1*", " 04*1", "Estimado doctor:", "\x1A\n04*1"}) {
    EXPECT_EQ(readFrom(lines), "invalid") << lines;
  }
  for (const char* nameless : {"", "90", "02*CALLE", "01*1* *\t*1*123", "90\n01**PRUEBA"}) {
    EXPECT_FALSE(parseRegistryExport(nameless)) << nameless;
  }
}

TEST(RegistryExportTest, SurvivesDamagedExports) {
  const std::string sample = sampleRegistryExport();
  // Separators, control bytes and a number too long for any field. The zero byte is written as a
  // list of characters because a literal would end at it and give an empty string.
  const std::string scraps[] = {"*", ";", "#", "|", ".", " ", "\n", "\x1A", {'\0'}, "\xFF", std::string(45, '9')};
  // A fixed seed gives the same damage in every run, so a failure can be repeated.
  std::mt19937 random{4};
  int accepted = 0;
  constexpr int rounds = 400;
  for (int round = 0; round < rounds; ++round) {
    std::string bytes = sample;
    for (int edit = 0; edit < 6; ++edit) {
      // An edit shortens the text by one byte at most, so after six of them the sample is still
      // not empty and the remainder is defined.
      const std::size_t at = random() % bytes.size();
      const std::size_t count = random() % 3;
      bytes.replace(at, count, scraps[random() % std::size(scraps)]);
    }
    // Every fourth round also cuts the text off at a random point, possibly down to nothing.
    if (round % 4 == 0) bytes.resize(random() % bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    accepted += parseRegistryExport(bytes) != nullptr;
  }
  // More than 40 of the 400 must be accepted. Otherwise the damage would be so heavy that the test
  // hardly went beyond the refusals.
  EXPECT_GT(accepted, rounds / 10) << "too few get as far as the checks";
}

}  // namespace
}  // namespace cuvela::test
