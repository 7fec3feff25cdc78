/*
 * Starts the built program as a separate process, and the installation through cmake, and checks
 * exit codes, messages and installed files. The tests need the program beside their own binary and
 * cmake on the path.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace cuvela::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct Ended {
  // Stays at -1 for a run that crashed or did not end in time, so that it matches neither 0 nor 1.
  int status = -1;
  std::string out, err;
};

/// Runs the program as a terminal on a machine with no desktop would: the one built beside the tests, or `program`.
/// With `display`, DISPLAY names that one, which no server answers.
Ended withoutDisplay(const QStringList& arguments,
                     const QString& program = QCoreApplication::applicationDirPath() + "/cuvela",
                     const QString& display = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // `QT_QPA_PLATFORM` goes as well: a value such as "offscreen" would let Qt start without a
  // display and hide what is tested.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  if (!display.isEmpty()) environment.insert("DISPLAY", display);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  process.waitForFinished(30'000);
  // After a timeout the process is still running, and after a crash its exit code means nothing,
  // so both conditions must hold before the code is used.
  const bool ended = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
  return {ended ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

TEST(CommandLine, HelpAndAWrongOptionNeedNoDisplayAndNameTheProgramPlainly) {
  for (const char* help : {"--help", "-h"}) {
    const Ended run = withoutDisplay({help});
    EXPECT_EQ(run.status, 0) << help << ": " << run.err;
    EXPECT_THAT(run.out, StartsWith("Uso: cuvela [opciones]\n")) << help;
    EXPECT_THAT(run.out, HasSubstr("--demo")) << help;
    EXPECT_THAT(run.out, HasSubstr("--settings <archivo>")) << help;
  }

  // The wrong option begins like the valid `--demo`, so this also checks that options are not
  // matched by their beginning alone.
  const Ended wrong = withoutDisplay({"--demostracion"});
  EXPECT_EQ(wrong.status, 1) << wrong.err;
  EXPECT_THAT(wrong.err, HasSubstr("cuvela: Opción desconocida «demostracion».")) << wrong.err;
  // Qt's own complaint about a missing display would contain this word, so its absence shows that
  // the options are judged before a display is needed.
  EXPECT_THAT(wrong.err, Not(HasSubstr("display")));
}

TEST(CommandLine, WithoutADisplayItSaysSoInOneLineAndEnds) {
  const QTemporaryDir home;
  const QString program = QCoreApplication::applicationDirPath() + "/cuvela";
  for (const auto& [display, said] :
       {std::pair{QString{},
                  "cuvela: necesita una pantalla gráfica, y no hay ninguna (la variable DISPLAY no está "
                  "definida).\n"},
        {":97", "cuvela: necesita una pantalla gráfica, y no pudo abrir la de DISPLAY=:97.\n"}}) {
    // The settings file lies in a temporary directory, so the run does not depend on the settings
    // of whoever starts the tests.
    const Ended run = withoutDisplay({"--settings", home.filePath("cuvela.ini")}, program, display);
    EXPECT_EQ(run.status, 1) << run.err;
    // The whole output is compared, not a part of it: any extra line from Qt beside the program's
    // own would fail the test.
    EXPECT_EQ(run.err, said);
    EXPECT_EQ(run.out, "");
  }
}

TEST(Install, PutsTheProgramWhereItsMenuEntryAndIconSayItIs) {
  const QTemporaryDir prefix;
  QProcess install;
  // `cmake --install` expects a build directory, so the test binary has to lie at the top of it.
  // The temporary prefix keeps the system's own directories untouched.
  install.start("cmake", {"--install", QCoreApplication::applicationDirPath(), "--prefix", prefix.path()});
  ASSERT_TRUE(install.waitForFinished(60'000) && install.exitCode() == 0)
      << install.readAllStandardError().toStdString();

  QFile entry{prefix.filePath("share/applications/cuvela.desktop")};
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
  // The lines are compared whole, so `Exec` must be the bare name, which the desktop looks up on
  // the path.
  EXPECT_TRUE(lines.contains("Exec=cuvela"));
  EXPECT_TRUE(lines.contains("Icon=cuvela"));
  EXPECT_TRUE(lines.contains("Terminal=false"));
  EXPECT_TRUE(QFile::exists(prefix.filePath("share/icons/hicolor/scalable/apps/cuvela.svg")));
  // Run from its installed place, because cmake may change the library search path of a binary as
  // it installs it.
  EXPECT_EQ(withoutDisplay({"--help"}, prefix.filePath("bin/cuvela")).status, 0);
}

}  // namespace
}  // namespace cuvela::test
