#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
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

  QCoreApplication::setApplicationName("cuvela");
  const QCommandLineOption help{{"h", "help", "?"}, "Muestra esta ayuda."};
  const QCommandLineOption demo{"demo", "Abre una carpeta temporal con datos ficticios."};
  const QCommandLineOption settingsFile{"settings", "Usa este archivo de configuración.", "archivo"};
  QCommandLineParser arguments;
  arguments.addOptions({help, demo, settingsFile});
  // The help and a wrong option are printed before any window is made, so that a terminal without a display shows
  // them; they name the program as it is typed, not by the path it was started from.
  QStringList words{"cuvela"};
  for (int i = 1; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);
  if (!arguments.parse(words) || arguments.isSet(help)) {
    static char name[] = "cuvela";
    argv[0] = name;
    const QCoreApplication terminal{argc, argv};
    qt::speakSpanish();
    // Again, so that the error speaks Spanish.
    if (!arguments.parse(QCoreApplication::arguments())) {
      std::fprintf(stderr, "cuvela: %s\n", arguments.errorText().toUtf8().constData());
      return 1;
    }
    std::fputs(arguments.helpText().toUtf8().constData(), stdout);
    return 0;
  }

  const QApplication application{argc, argv};
  // The desktop's menu entry that tools/install puts in place, so that the taskbar shows its name and icon.
  QGuiApplication::setDesktopFileName("cuvela");
  qt::speakSpanish();
  arguments.process(application);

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
