#include "support/gui.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QThread>
#include <QWidget>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "runtime/qt/desktop.h"

namespace cuvela::test {
namespace {

constexpr std::chrono::seconds patience{60};

bool onProgramsThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

/// For a script that can go no further: carrying on would only hang.
[[noreturn]] void stop(const char* reason) {
  std::fputs(reason, stderr);
  std::abort();
}

class Turns : public QObject {
 public:
  /// On the script's thread.
  void play(const std::function<void()>& job, bool waitForIdle = true) {
    if (onProgramsThread()) stop("A gesture came from the program's own thread: only the script can wait for it.\n");
    std::unique_lock lock{mutex_};
    job_ = job;
    turn_.notify_all();
    if (waitForIdle && !turn_.wait_for(lock, patience, [this] { return idle_ && !job_; })) {
      stop("The program hangs: it never came back to wait for the user.\n");
    }
    if (failure_) std::rethrow_exception(std::exchange(failure_, {}));
  }

  /// On the program's thread, when its event loop is about to sleep. The job runs outside the lock, so that whatever
  /// it does, the harness's own state stays reachable.
  void offerTurn() {
    QAbstractEventDispatcher::instance()->wakeUp();
    // Idle is a whole round of the loop in which nothing happened.
    if (std::exchange(eventful_, false)) return;
    // Only the script could wake a loop that a job started, and the script is waiting for that job.
    if (playing_) stop("A gesture waits inside itself, for what only the script could do next.\n");
    std::unique_lock lock{mutex_};
    idle_ = true;
    turn_.notify_all();
    turn_.wait(lock, [this] { return bool{job_}; });
    idle_ = false;
    const std::function<void()> job = std::exchange(job_, {});
    lock.unlock();

    eventful_ = playing_ = true;
    std::exception_ptr failure;
    try {
      job();
    } catch (...) {
      failure = std::current_exception();
    }
    playing_ = false;
    lock.lock();
    failure_ = failure;
  }

 private:
  bool eventFilter(QObject*, QEvent*) override {
    eventful_ = true;
    return false;
  }

  std::mutex mutex_;
  std::condition_variable turn_;
  // Shared by both threads, under the mutex.
  std::function<void()> job_;
  std::exception_ptr failure_;
  bool idle_ = false;
  // The program's thread alone.
  bool eventful_ = true;
  bool playing_ = false;
};

Turns* turns = nullptr;
qt::Desktop* mainWindow = nullptr;

void keepQuiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // The offscreen platform says so whenever it is asked for something that only a real screen has.
  if (text.startsWith("This plugin does not support") || text.startsWith("QStandardPaths")) return;
  if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

}  // namespace

qt::Desktop& desktop() {
  if (!onProgramsThread()) throw std::logic_error{"the screen is read and worked on its own thread: use onGui"};
  return *mainWindow;
}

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

int pixelsIn(QWidget& widget, const QColor& colour) {
  const QImage image = widget.grab().toImage();
  int near = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      near += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                  std::abs(pixel.blue() - colour.blue()) <
              60;
    }
  }
  return near;
}

}  // namespace cuvela::test
