/*
 * Fills the shared reportTexts with the wording of the report dialogs, taking each text from a
 * settings file and falling back on a default. Three of the defaults come from the caller, the
 * others are fixed here.
 */
#include "reports/report_texts.h"

#include "runtime/system/ini_file.h"
#include "runtime/system/paths.h"
#include "runtime/values/strings.h"

namespace cuvela {

void LOADREPORTTEXTS(const std::filesystem::path& iniFile, std::string_view userText, std::string_view questionCaption,
                     std::string_view questionText) {
  // The path is used whole, however long the folder it is in.
  const std::string name{clip(toText(iniFile))};
  // A blank path falls back on WIN.INI, so the reader is given a file name in either case.
  const IniFile ini{toPath(name.empty() ? "WIN.INI" : name)};
  // The cut to `size` applies to the file's text and to the fallback alike.
  const auto read = [&](std::string& variable, std::string_view key, std::string_view fallback, int size = 63) {
    variable = left(ini.get("DISPLAY STRINGS 2.0", key, fallback), size);
  };
  ReportTexts& texts = reportTexts;
  read(texts.ProgWinTitlePrvw, "ProgWinTitlePrvw", "Generating Report");
  read(texts.ProgWinTitlePrnt, "ProgWinTitlePrnt", "Printing Report");
  read(texts.ProgWinPctText, "ProgWinPctText", "% Completed");
  read(texts.ProgWinUsrText, "ProgWinUsrText", userText);
  read(texts.AskPrvwDialogTitle, "AskPrvwDialogTitle", questionCaption);
  read(texts.AskPrvwDialogText, "AskPrvwDialogText", questionText);
  read(texts.CancelAreYouSureTitle, "CancelAreYouSureTitle", "Question");
  read(texts.CancelAreYouSureText, "CancelAreYouSureText", "Are you sure you want to CANCEL this Report?");
  // The next text needs the larger limit even for its default, which has 64 characters: the usual
  // 63 would drop its question mark.
  read(texts.CancelPrvwPartialTitle, "CancelPrvwPartialTitle", "Question");
  read(texts.CancelPrvwPartialText, "CancelPrvwPartialText",
       "Report Cancellation Requested!||Preview Report generated so far?", 127);
  read(texts.NothingToPrvwTitle, "NothingToPrvwTitle", "NOTE...");
  read(texts.NothingToPrvwText, "NothingToPrvwText", "Nothing to Preview.");
  read(texts.NothingToPrntTitle, "NothingToPrntTitle", "NOTE...");
  read(texts.NothingToPrntText, "NothingToPrntText", "Nothing to Print.");
}

std::filesystem::path reportSettingsFile() { return settings().path("Informes", "Configuracion", "Prevista.ini"); }

}  // namespace cuvela
