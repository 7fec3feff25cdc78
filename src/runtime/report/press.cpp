/*
 * Keeps one shared press behind a pointer that is never null: a built-in one that estimates text
 * sizes and refuses to print, until `setPress` gives another.
 */
#include "runtime/report/press.h"

#include "runtime/values/strings.h"

namespace cuvela {
namespace {

constexpr double millimetresPerPoint = 25.4 / 72;

class RoughPress : public Press {
 public:
  double widthOf(std::string_view text, const Font& font) const override {
    // Half the point size per character: ten at 9 points make 45 points, 15.875 mm.
    return length(text) * font.points * 0.5 * millimetresPerPoint;
  }
  double lineHeight(const Font& font) const override { return font.points * 1.15 * millimetresPerPoint; }
  PrintOutcome print(const Document&, int) override { return PrintOutcome::Failed; }
  bool writePdf(const Document&, const std::filesystem::path&) override { return false; }
};

RoughPress rough;
Press* current = &rough;

}  // namespace

Press& press() { return *current; }
// Null brings the rough press back. The pointer is not owned, so its press must outlive its use
// here.
void setPress(Press* press) { current = press ? press : &rough; }

}  // namespace cuvela
