#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <optional>

#include "app/demo/demo.h"
#include "app/main_program.h"
#include "app/settings_file.h"
#include "runtime/qt/desktop.h"
#include "runtime/qt/look.h"
#include "runtime/system/paths.h"

namespace {

std::filesystem::path pathOf(const QString& text) { return cuvela::toPath(text.toStdString()); }

}  // namespace

int main(int argc, char** argv) {
  using namespace cuvela;

  const QApplication application{argc, argv};
  QApplication::setApplicationName("cuvela");
  qt::speakSpanish();
  const QCommandLineOption help{{"h", "help", "?"}, "Muestra esta ayuda."};
  const QCommandLineOption demo{"demo", "Abre una carpeta temporal con datos ficticios."};
  const QCommandLineOption settingsFile{"settings", "Usa este archivo de configuración.", "archivo"};
  QCommandLineParser arguments;
  arguments.addOptions({help, demo, settingsFile});
  arguments.process(application);
  if (arguments.isSet(help)) arguments.showHelp();

  std::optional<QTemporaryDir> scratch;
  if (arguments.isSet(demo)) {
    loadSettings(pathOf(scratch.emplace().filePath("cuvela.ini")));
  } else if (arguments.isSet(settingsFile)) {
    loadSettings(pathOf(arguments.value(settingsFile)));
  } else {
    loadSettings(pathOf(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) / "cuvela.ini");
  }

  qt::Desktop desktop;
  MainProgram program{desktop};
  desktop.showMaximized();
  desktop.post([&] {
    runProcedure([&] {
      openDataFolder(dataFolderSetting());
      if (scratch) fillWithDemoData();
      program.start();
    });
  });
  desktop.run();
}
