#include "gallery.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <cstdlib>

#include "app/demo/demo.h"
#include "app/main_program.h"
#include "runtime/qt/desktop.h"
#include "runtime/qt/frame.h"
#include "runtime/qt/text.h"
#include "runtime/system/paths.h"
#include "support/gui.h"

namespace cuvela::test {
namespace {

void save(QWidget& widget, const std::filesystem::path& file) {
  onGui([&] { EXPECT_TRUE(widget.grab().save(qt::toQt(toText(file)))) << file; });
}

}  // namespace

Gallery::Gallery() {
  user.open([this] {
    openDataFolder(folder);
    fillWithDemoData();
  });
}

void Gallery::picture(const std::string& name) {
  ASSERT_EQ(user.message().text, "");
  ASSERT_THAT(desktop().frames(), Not(IsEmpty())) << name;
  qt::Frame& frame = *desktop().frames().back();
  const auto* body = frame.findChild<QScrollArea*>();
  EXPECT_EQ(body->horizontalScrollBar()->maximum(), 0) << name << " is too wide";

  auto* tabs = frame.findChild<QTabWidget*>();
  std::vector<int> pages;
  for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
    if (tabs->isTabVisible(tab)) pages.push_back(tab);
  }
  if (pages.size() < 2) return save(frame, outputFile(name + ".png"));
  const int current = tabs->currentIndex();
  for (const int tab : pages) {
    onGui([&] { tabs->setCurrentIndex(tab); });
    save(frame, outputFile(concat(name, "-", tab + 1, ".png")));
  }
  onGui([&] { tabs->setCurrentIndex(current); });
}

void Gallery::picturesOfListsAndForms(const std::vector<std::pair<const char*, Handler>>& lists) {
  for (const auto& [name, list] : lists) {
    user.open(list);
    picture(name);
    user.press("Cambiar");
    picture(concat(name, "-form"));
    user.leave();
  }
}

void Gallery::pictureOfDesktop(const std::string& name) { save(desktop(), outputFile(name + ".png")); }

std::filesystem::path Gallery::outputFile(const std::string& name) const {
  const char* gallery = std::getenv("CUVELA_GALLERY");
  return (gallery ? toPath(gallery) : folder) / name;
}

}  // namespace cuvela::test
