#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace cuvela::test {

/// Another station: a real second process on the current data folder, playing a part.
class Station {
 public:
  using Arguments = std::vector<std::string>;

  /// What a station does, declared at namespace scope: `const Station::Part holder{"holder", [](auto&) {...}};`
  struct Part {
    Part(std::string name, std::function<void(const Arguments&)> script);
    std::string name;
  };

  /// How long a station may take to answer before it is taken for hung.
  static constexpr std::chrono::milliseconds patience{120'000};

  /// Played by `user` of the machine, with that user's groups, when one is named.
  explicit Station(const Part& part, const Arguments& arguments = {}, const std::string& user = {});
  /// Kills it if it is still running.
  ~Station();

  /// The next line that it says; empty once it has ended, or when it has said nothing for that long.
  std::string hear(std::chrono::milliseconds within = patience);
  void tell(const std::string& line);
  /// Waits for its end and returns its exit status; -1 when it has not ended within that time.
  int finish(std::chrono::milliseconds within = patience);
  void kill();
  /// Lets `count` commits of a station that is `ready` go through, and returns what it says next: "commit" when it
  /// has stopped before one more.
  std::string passCommits(int count);
  /// Lets the commit that it has stopped before go on.
  void goOn();

  // Within a part.
  static void say(const std::string& line);
  static std::string listen();
  /// Says "ready". From then on, the station stops before each commit, and each write outside a transaction, until it
  /// is told to go on: a kill aimed there falls between two commits, or with a short delay inside one.
  static void ready();
  /// Runs `start` on the main window, says every message that it gets, and gives each its last answer.
  static void sayEveryMessage(const std::function<void()>& start);

  /// The other end: the part's name, the data folder, then its arguments.
  static int play(const Arguments& arguments);

 private:
  std::unique_ptr<QProcess> process_;
};

}  // namespace cuvela::test
