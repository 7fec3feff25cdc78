#pragma once

#include <filesystem>
#include <vector>

#include "runtime/ui/screen.h"

namespace cuvela {

namespace qt {
class Desktop;
}

/// Starts a session on `folder` as the data folder, with every data file in it and, when it is new, the starter data.
void openDataFolder(const std::filesystem::path& folder);

/// Runs a procedure as the main program calls it. An exception that ends it rolls back what is open and is reported,
/// and the program goes on.
void runProcedure(const Handler& procedure);

/// Fills the main window's menus and keeps track of the current centre.
class MainProgram {
 public:
  /// A demonstration works on fictitious data in a scratch folder, and its title says so.
  enum class Mode { Clinic, Demonstration };

  explicit MainProgram(qt::Desktop& desktop, Mode mode = Mode::Clinic);
  /// Takes its menus away: their items act on it.
  ~MainProgram();
  MainProgram(const MainProgram&) = delete;
  MainProgram& operator=(const MainProgram&) = delete;

  /// Takes up the centre of the last run, or has the user set up the first one.
  void start();

 private:
  void followEach(std::vector<MenuItem>& items);
  void followCurrentCentre();

  qt::Desktop& desktop_;
  Mode mode_;
};

}  // namespace cuvela
