#pragma once

#include "support/fixture.h"

namespace cuvela::test {

/// A scene opens windows over the demo data and takes their pictures. Without a folder to write to, it only plays.
class Gallery : public Fixture {
 protected:
  Gallery();

  /// Writes NAME.png of the window on top; NAME-1.png and so on, one for each tab, when it has several. Fails when the
  /// window is wider than a screen of 1366 by 768.
  void picture(const std::string& name);
  /// The whole main window.
  void pictureOfDesktop(const std::string& name);
  /// The message box on the screen.
  void pictureOfMessage(const std::string& name);
  std::filesystem::path outputFile(const std::string& name) const;
};

}  // namespace cuvela::test
