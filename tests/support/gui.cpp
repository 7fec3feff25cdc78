#include "support/gui.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "runtime/qt/desktop.h"

namespace cuvela::test {
namespace {

constexpr std::chrono::seconds patience{60};

class Turns : public QObject {
 public:
  /// On the script's thread.
  void play(const std::function<void()>& job, bool waitForIdle = true) {
    std::unique_lock lock{mutex_};
    job_ = job;
    turn_.notify_all();
    if (waitForIdle && !turn_.wait_for(lock, patience, [this] { return idle_ && !job_; })) {
      std::fputs("The program hangs: it never came back to wait for the user.\n", stderr);
      std::abort();
    }
    if (failure_) std::rethrow_exception(std::exchange(failure_, {}));
  }

  /// On the program's thread, when its event loop is about to sleep.
  void offerTurn() {
    QAbstractEventDispatcher::instance()->wakeUp();
    // Idle is a whole round of the loop in which nothing happened.
    if (std::exchange(eventful_, false)) return;
    std::unique_lock lock{mutex_};
    idle_ = true;
    turn_.notify_all();
    turn_.wait(lock, [this] { return bool{job_}; });
    idle_ = false;
    eventful_ = true;
    try {
      std::exchange(job_, {})();
    } catch (...) {
      failure_ = std::current_exception();
    }
  }

 private:
  bool eventFilter(QObject*, QEvent*) override {
    eventful_ = true;
    return false;
  }

  std::mutex mutex_;
  std::condition_variable turn_;
  std::function<void()> job_;
  std::exception_ptr failure_;
  bool idle_ = false;
  bool eventful_ = true;
};

Turns* turns = nullptr;
qt::Desktop* mainWindow = nullptr;

void keepQuiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // The offscreen platform says so whenever it is asked for something that only a real screen has.
  if (text.startsWith("This plugin does not support") || text.startsWith("QStandardPaths")) return;
  if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

qt::Desktop& desktop() { return *mainWindow; }

void onGui(const std::function<void()>& job) { turns->play(job); }

int runScript(int argc, char** argv, const std::function<int()>& script) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_NO_GLIB", "1");
  qInstallMessageHandler(keepQuiet);
  QApplication application{argc, argv};
  QApplication::setCursorFlashTime(0);
  qt::Desktop window;
  window.show();
  window.activateWindow();
  mainWindow = &window;

  Turns taking;
  turns = &taking;
  application.installEventFilter(&taking);
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &taking,
                   &Turns::offerTurn);

  int result = 0;
  bool finished = false;
  const std::jthread player{[&] {
    taking.play([] {});
    result = script();
    taking.play([&] { finished = true, window.closeDown(); }, false);
  }};
  // A test may close the main window too.
  while (!finished) window.run();
  return result;
}

}  // namespace cuvela::test
