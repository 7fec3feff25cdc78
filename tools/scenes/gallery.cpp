/*
 * Loads the demo data before a scene starts, and writes the windows that the scene opens as PNG
 * files. Widgets are touched only inside onGui and fromGui, and what a picture needs to know of
 * them is copied out first. Each picture shows what is on top at that moment, so a scene has to
 * bring its window up before it asks for one.
 */
#include "gallery.h"

#include <QApplication>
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
  // A message box left open would mean that the scene took another course. The assertion ends only
  // this call, not the scene.
  ASSERT_EQ(user.message().text, "");
  ASSERT_GT(user.windows(), 0) << name;
  struct Shown {
    qt::Frame* frame;
    QTabWidget* tabs;
    std::vector<int> pages;
  };
  const Shown shown = fromGui([&] {
    qt::Frame& frame = *desktop().frames().back();
    // The scroll bar has a range only when the content is wider than the view, so a maximum of 0
    // means that it fits.
    EXPECT_EQ(frame.findChild<QScrollArea*>()->horizontalScrollBar()->maximum(), 0) << name << " is too wide";
    auto* tabs = frame.findChild<QTabWidget*>();
    std::vector<int> pages;
    // Hidden tabs are skipped but keep their number: with the first and third visible, the files
    // end in -1 and -3.
    for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
      if (tabs->isTabVisible(tab)) pages.push_back(tab);
    }
    return Shown{&frame, tabs, pages};
  });
  if (shown.pages.size() < 2) return save(*shown.frame, outputFile(name + ".png"));
  const int current = fromGui([&] { return shown.tabs->currentIndex(); });
  for (const int tab : shown.pages) {
    onGui([&] { shown.tabs->setCurrentIndex(tab); });
    save(*shown.frame, outputFile(concat(name, "-", tab + 1, ".png")));
  }
  // The scene's next steps find the window on the tab where they left it.
  onGui([&] { shown.tabs->setCurrentIndex(current); });
}

void Gallery::pictureOfDesktop(const std::string& name) {
  save(*fromGui([] { return static_cast<QWidget*>(&desktop()); }), outputFile(name + ".png"));
}

void Gallery::pictureOfMessage(const std::string& name) {
  QWidget* box = fromGui([] { return QApplication::activeModalWidget(); });
  ASSERT_TRUE(box) << name << ": no message is shown";
  save(*box, outputFile(name + ".png"));
}

std::filesystem::path Gallery::outputFile(const std::string& name) const {
  const char* gallery = std::getenv("CUVELA_GALLERY");
  return (gallery ? toPath(gallery) : folder) / name;
}

}  // namespace cuvela::test
