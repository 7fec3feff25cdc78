/*
 * Runs a second copy of the test program as a child process on the same data folder, and lets the
 * two talk in lines over standard input and output. The test's side uses `hear` and `tell`, the
 * child's `say` and `listen`. `play` finds the child's script by the name under which a `Part`
 * registered it. After `ready`, the child stops at each commit until the test sends a line.
 */
#include "support/station.h"

#include <pwd.h>
#include <QCoreApplication>
#include <QProcess>

#include <cstdlib>
#include <iostream>
#include <map>

#include "dorvane/globals.h"
#include "runtime/qt/text.h"
#include "runtime/store/database.h"
#include "runtime/store/transaction.h"
#include "runtime/system/paths.h"
#include "runtime/values/clock.h"
#include "support/user.h"

namespace cuvela::test {
namespace {

constexpr int patienceMs = static_cast<int>(Station::patience.count());

// A local static is built on first use, so parts that are static objects in other sources can
// register in whatever order they are constructed.
auto& parts() {
  static std::map<std::string, std::function<void(const Station::Arguments&)>> registered;
  return registered;
}

}  // namespace

Station::Part::Part(std::string name, std::function<void(const Arguments&)> script) : name{std::move(name)} {
  // Two parts of one name would play whichever was registered last.
  if (!parts().emplace(this->name, std::move(script)).second) {
    std::cerr << "two station parts are named \"" << this->name << "\"\n";
    std::abort();
  }
}

Station::Station(const Part& part, const Arguments& arguments, const std::string& user)
    : process_{std::make_unique<QProcess>()} {
  // `main` drops the program's name and "--station", so `play` finds the part at 0, the folder at
  // 1 and the script's own arguments from 2.
  QStringList words{"--station", qt::toQt(part.name), qt::toQt(toText(GLO.PathArchivos))};
  for (const std::string& argument : arguments) words << qt::toQt(argument);
  QString program = QCoreApplication::applicationFilePath();
  if (!user.empty()) {
    // An unknown user ends the station at once: setpriv refuses the name.
    const passwd* account = ::getpwnam(user.c_str());
    const QString group = account ? QString::number(account->pw_gid) : qt::toQt(user);
    words = QStringList{"--reuid=" + qt::toQt(user), "--regid=" + group, "--init-groups", "--", program} + words;
    program = "setpriv";
  }
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->start(program, words);
  process_->waitForStarted(patienceMs);
}

Station::~Station() { kill(); }

// The limit applies to each wait for more data, not to the whole call. Silence gives an empty
// string, just as an empty line does.
std::string Station::hear(std::chrono::milliseconds within) {
  while (!process_->canReadLine() && process_->waitForReadyRead(static_cast<int>(within.count()))) continue;
  return process_->readLine().trimmed().toStdString();
}

void Station::tell(const std::string& line) {
  process_->write((line + "\n").c_str());
  process_->waitForBytesWritten(patienceMs);
}

// Gives -1 if the child is still running or crashed.
int Station::finish(std::chrono::milliseconds within) {
  process_->waitForFinished(static_cast<int>(within.count()));
  const bool ended = process_->state() == QProcess::NotRunning && process_->exitStatus() == QProcess::NormalExit;
  return ended ? process_->exitCode() : -1;
}

void Station::kill() {
  process_->kill();
  process_->waitForFinished(patienceMs);
}

// With a count of 2 and a third commit coming, it returns "commit" and leaves the child halted
// there.
std::string Station::passCommits(int count) {
  std::string heard = hear();
  for (; count > 0 && heard == "commit"; --count) {
    goOn();
    heard = hear();
  }
  return heard;
}

void Station::goOn() { tell("go"); }

// `endl` flushes; otherwise the line could stay in the buffer while the test waits for it.
void Station::say(const std::string& line) { std::cout << line << std::endl; }

std::string Station::listen() {
  std::string line;
  std::getline(std::cin, line);
  return line;
}

void Station::ready() {
  say("ready");
  injectFaults([](Operation operation, std::string_view /*file*/) {
    // A write outside a transaction is a commit of its own.
    if (operation == Operation::Commit || (operation == Operation::Write && !Transaction::current())) {
      say("commit");
      listen();
    }
    return Status{};
  });
}

void Station::sayEveryMessage(const std::function<void()>& start) {
  StoppedClock clock{{1, 1, 2024}};
  User user{clock};
  user.open(start);
  for (Message message = user.message(); !message.text.empty(); message = user.message()) {
    say(message.text);
    user.expectMessage("", message.buttons.back().answer);
  }
}

// The folder is set before the script runs, and `at` throws for an unknown part.
int Station::play(const Arguments& arguments) {
  GLO.PathArchivos = toPath(arguments.at(1));
  useDataFolder(GLO.PathArchivos);
  parts().at(arguments.at(0))({arguments.begin() + 2, arguments.end()});
  return 0;
}

}  // namespace cuvela::test
