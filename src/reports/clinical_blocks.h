#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cuvela/cuvela.h"
#include "reports/form_bands.h"
#include "runtime/report/layout.h"
#include "runtime/store/data_file.h"
#include "runtime/values/date.h"
#include "runtime/values/picture.h"

// What the clinical reports share: their heading, the blocks of the centre, the patient and the professional, and the
// band of the centre's person responsible.
namespace cuvela {

/// How a report sets its blocks apart: underlined titles no larger than the labels, and a rule closing each block.
struct BlockLook {
  /// How "Centro" heads the centre's name.
  enum class Centre {
    Label,       ///< "Centro:" as the caption of the name's line
    Title,       ///< "Centro:" as a title at the start of the name's line
    TitleAbove,  ///< "Centro" as a title on a line of its own, centred over the name
    None,        ///< the name alone on its line
  };

  Font title = {.points = 9, .bold = true, .underline = true};
  Font label = formFont.sized(8);
  /// Of the report's own text.
  Font reportTitle = {.points = 9, .bold = true, .underline = true};
  Font centreName = {.points = 9, .bold = true};
  Centre centre = Centre::Label;
  bool boldProfessionalName = true;
};

/// Passes the patient's record in Pacientes.
Filter patientIs(const PatientKey& patient);
/// Joins a per-patient file to the patient in Pacientes.
Join joinToPatient(DataFile& file, const Key& key);
/// The patient of the key in Pacientes, with its records of `joined` and then its coverage and centre.
Query patientView(const PatientKey& patient, std::vector<Join> joined = {}, Memos memos = Memos::Read);

/// Where the reports' headings differ.
struct HeadingLook {
  Font conductorFont = {.family = "Arial", .points = 12, .bold = true};
  /// A rule under the conductor line as well as under the title's.
  bool ruleUnderConductor = true;
  /// "Pag.Nro:" at the right of the conductor line rather than of the title's.
  bool pageBesideConductor = false;
};

/// The top of every page: the billing conductor across it, the report's title, and the date and page number.
struct ClinicalHeading {
  HeadingLook look;
  std::string conductor;
  std::string title;
  /// After the title, as "Nro:" and the report's number; nothing when it is empty.
  std::string numberCaption;
  std::string number;
  Date printed;
};
Band headingBand(const ClinicalHeading& heading, int page);

/// `CON.DESCRIPCION` of the centre in the buffer; nothing when it is not found.
std::optional<std::string> conductorOfCentre();

/// The locality of the centre in the buffer, and its province; nothing unless both are found.
struct CentrePlace {
  std::string locality;
  std::string province;
};
std::optional<CentrePlace> centrePlace();

/// Reads the record of the key's values, or blanks the buffer when there is none, so that it prints blank.
void getOrClear(DataFile& file, const Key& key);
/// Reads a row's coverage and centre, which print blank when they are not there.
void readCoverageAndCentre(int coverage, int centre);

/// The centre's lines that the reports work out once, from the first row.
struct CentreLines {
  std::string address;
  std::string locality;
  std::string telephone;
};
/// Of the centre in the buffer; the locality is blank when it or its province is not found.
CentreLines centreLines();
Band centreBand(const CentreLines& lines, const BlockLook& look = {});

/// What a professional signs with.
struct ProfessionalLines {
  std::string name;
  std::string document;
  std::string licence;
};
/// Blank lines when there is no such professional.
ProfessionalLines professional(std::int64_t code);

std::string sexText(int sex);
/// "45 Años"; blank without a birth date, and for a count of 0.
std::string ageText(Date birth);
/// The affiliate number as twelve digits, a dash and two.
inline constexpr const char* dashedAffiliate = "p############-##p";
std::string affiliateText(const Value& number, const Picture& picture = dashedAffiliate);

/// The patient in the buffer, with the coverage's name.
Band patientBand(const Picture& affiliate, const BlockLook& look = {});
Band professionalBand(const ProfessionalLines& lines, std::string_view title = "Responsable",
                      const BlockLook& look = {});

/// The current centre's person responsible, when its parameter record asks for the block to be printed.
struct Signatory {
  std::string picture;
  std::string name;
  std::string licence;  ///< "M.P.: " and the number
};
std::optional<Signatory> signatory();
/// The picture at the left, and the name over the licence at the right.
Band signatoryBand(const Signatory& signatory);

}  // namespace cuvela

namespace cuvela {

/// One of the clinical reports: on every page its heading, and for every row the centre's and the patient's blocks
/// followed by the report's own.
struct ClinicalReport {
  std::string title;
  /// What the report's own rows read besides its view; the blocks open what they read.
  FileList files;
  DataFile& primary;
  Query query;
  /// Brings the row's patient, coverage and centre into their buffers, where the view does not.
  std::function<void()> readRow = {};
  /// The report's number beside the title, of the row at the top of the page.
  std::string numberCaption = {};
  std::function<std::string()> number = {};
  HeadingLook heading = {};
  /// Unless empty, the affiliate number's picture for coverages that do not bill with types 7 and 9, which always
  /// take the dash.
  std::string undashedAffiliate = {};
  BlockLook look = {};
  std::function<void(Paper&)> body;
};
void runClinicalReport(const ClinicalReport& report, bool preview);

/// The clinical-history number and date, which the history's text follows.
Band historyBand(const BlockLook& look = {});
/// A clinical history's body: its responsible professional, its number, each text run on over pages, and who signs.
void historyBody(Paper& paper, const std::vector<std::string>& texts);
/// The title of the report's own section, and its date at the right.
Band reportSectionBand(std::string_view title, const Value& date, const BlockLook& look = {});

}  // namespace cuvela
