#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/demo/demo.h"
#include "app/main_program.h"
#include "app/settings_file.h"
#include "runtime/qt/desktop.h"
#include "runtime/qt/look.h"
#include "runtime/system/paths.h"

namespace {

std::filesystem::path pathOf(const QString& text) { return cuvela::toPath(text.toStdString()); }

/// The toolkit ends a program that finds no display with the advice to reinstall it, which sends whoever keeps the
/// station the wrong way: this says in one line that the display is missing, and ends with status 1. What the toolkit
/// says on the way is kept back until it has a display, and then said as usual.
class DisplayOrEnd {
 public:
  DisplayOrEnd() { usual_ = qInstallMessageHandler(&DisplayOrEnd::take); }
  ~DisplayOrEnd() {
    qInstallMessageHandler(usual_);
    for (const Said& said : said_) {
      const QMessageLogContext context{said.file, said.line, said.function, said.category};
      if (usual_) usual_(said.type, context, said.message);
    }
  }
  DisplayOrEnd(const DisplayOrEnd&) = delete;
  DisplayOrEnd& operator=(const DisplayOrEnd&) = delete;

 private:
  static void take(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains("platform plugin")) {
      const QByteArray display = qgetenv("DISPLAY");
      if (display.isEmpty()) {
        std::fputs("cuvela: necesita una pantalla gráfica, y no hay ninguna (la variable DISPLAY no está definida).\n",
                   stderr);
      } else {
        std::fprintf(stderr, "cuvela: necesita una pantalla gráfica, y no pudo abrir la de DISPLAY=%s.\n",
                     display.constData());
      }
      std::_Exit(1);
    }
    if (type == QtFatalMsg && usual_) usual_(type, context, message);
    said_.push_back({type, context.file, context.line, context.function, context.category, message});
  }

  struct Said {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString message;
  };

  static inline QtMessageHandler usual_ = nullptr;
  static inline std::vector<Said> said_;
};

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

  std::optional<DisplayOrEnd> displayOrEnd{std::in_place};
  const QApplication application{argc, argv};
  displayOrEnd.reset();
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
  MainProgram program{desktop, scratch ? MainProgram::Mode::Demonstration : MainProgram::Mode::Clinic};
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
