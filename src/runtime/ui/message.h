#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cuvela {

enum class Answer { Ok = 1, Yes = 2, No = 4, Abort = 8, Retry = 16, Ignore = 32, Cancel = 64 };

enum class Sign { None, Exclamation, Question, Information, Stop };

struct MessageButton {
  /// With its usual caption unless one is given.
  MessageButton(Answer answer, std::string caption = {});
  Answer answer;
  std::string caption;
};

struct Message {
  std::string text;  ///< "|" breaks the line
  std::string caption;
  Sign sign = Sign::None;
  std::vector<MessageButton> buttons{Answer::Ok};
  /// The button that Enter presses: the first, unless another of them is given.
  std::optional<Answer> preferred;
  bool beeps = false;
};

/// The button with its Spanish caption.
MessageButton spanish(Answer answer);

/// Shows a message box and waits for the answer. Inside a transaction, one with a single button waits for its end, and
/// a question is a mistake.
Answer ask(const Message& message);

void notice(std::string text, std::string caption = {}, Sign sign = Sign::None);
/// A notice with a beep and the exclamation sign.
void alert(std::string text, std::string caption = "ATENCIÓN !!", MessageButton button = Answer::Ok);
/// A question with a beep and the buttons "Si" and "No"; true for "Si".
[[nodiscard]] bool confirm(std::string text, std::string caption = "ATENCIÓN !!", Answer preferred = Answer::No,
                           Sign sign = Sign::Exclamation);

void beep();

/// Ends the process at once, with status 1.
[[noreturn]] void halt(std::string_view reason);

struct FileRequest {
  std::string title;
  std::string kind;     ///< "Imágenes"
  std::string pattern;  ///< "*.jpg"
  std::filesystem::path start;
};

/// Lets the user pick an existing file. The process's current folder stays as it is.
std::optional<std::filesystem::path> chooseFile(const FileRequest& request);

/// Shows the wait cursor within its scope.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace cuvela
