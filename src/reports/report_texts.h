#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cuvela {

/// The texts that the report frame shows around a report, read from the INI file of each run.
struct ReportTexts {
  std::string ProgWinTitlePrvw;
  std::string ProgWinTitlePrnt;
  std::string ProgWinPctText;
  std::string ProgWinUsrText;
  std::string AskPrvwDialogTitle;
  std::string AskPrvwDialogText;
  std::string CancelAreYouSureTitle;
  std::string CancelAreYouSureText;
  std::string CancelPrvwPartialTitle;
  std::string CancelPrvwPartialText;
  std::string NothingToPrvwTitle;
  std::string NothingToPrvwText;
  std::string NothingToPrntTitle;
  std::string NothingToPrntText;
};

/// As the last report loaded them.
inline ReportTexts reportTexts;

/// Loads the section "DISPLAY STRINGS 2.0" of `iniFile`, or of WIN.INI when it is blank. A missing file or key gives
/// the built-in text; the other three parameters are the defaults of the user text and of the preview question.
void LOADREPORTTEXTS(const std::filesystem::path& iniFile, std::string_view userText, std::string_view questionCaption,
                     std::string_view questionText);

/// The INI file that the reports are given, from this station's settings.
std::filesystem::path reportSettingsFile();

}  // namespace cuvela
