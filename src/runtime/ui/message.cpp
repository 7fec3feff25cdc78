/*
 * Puts messages, beeps, file choices and the wait cursor before the user through the current
 * screen. The notice, alert and confirm calls only fill in a message; ask alone shows it, or puts
 * it off while a transaction is open. Choosing a file requires that no transaction is open, and
 * halt bypasses the screen to write to stderr.
 */
#include "runtime/ui/message.h"

#include <cstdio>
#include <cstdlib>

#include "runtime/store/transaction.h"
#include "runtime/ui/screen.h"
#include "runtime/ui/window.h"
#include "runtime/values/require.h"

namespace cuvela {
namespace {

struct Captions {
  const char* usual;
  const char* spanish;
};

Captions captionsOf(Answer answer) {
  switch (answer) {
    case Answer::Ok: return {"OK", "&Aceptar"};
    case Answer::Yes: return {"&Yes", "&Si"};
    case Answer::No: return {"&No", "&No"};
    case Answer::Abort: return {"&Abort", "A&bortar"};
    case Answer::Retry: return {"&Retry", "&Reintentar"};
    case Answer::Ignore: return {"&Ignore", "&Ignorar"};
    case Answer::Cancel: return {"Cancel", "&Cancelar"};
  }
  return {"", ""};
}

}  // namespace

MessageButton::MessageButton(Answer answer, std::string caption)
    : answer{answer}, caption{caption.empty() ? captionsOf(answer).usual : std::move(caption)} {}

MessageButton spanish(Answer answer) { return {answer, captionsOf(answer).spanish}; }

Answer ask(const Message& message) {
  if (Transaction* transaction = Transaction::current()) {
    require(message.buttons.size() == 1, "a question is asked before its transaction begins");
    // The message is copied because the caller's may be gone by the time the transaction runs
    // this. With a single button the answer is known already, so the caller gets it at once,
    // before the box has been shown.
    transaction->afterwards([message] { ask(message); });
    return message.buttons.front().answer;
  }
  if (Window* window = Window::top()) window->refresh();
  if (message.beeps) beep();
  const Answer answer = screen().ask(message);
  // A choice may be to try again, which deserves another wait for the other stations. A notice taken is no choice: the
  // work that it interrupted goes on, and what of it still meets the other station gives up at once.
  if (message.buttons.size() > 1) waitForOtherStationsAgain();
  return answer;
}

void notice(std::string text, std::string caption, Sign sign) {
  ask({.text = std::move(text), .caption = std::move(caption), .sign = sign});
}

void alert(std::string text, std::string caption, MessageButton button) {
  ask({.text = std::move(text),
       .caption = std::move(caption),
       .sign = Sign::Exclamation,
       .buttons = {std::move(button)},
       .beeps = true});
}

bool confirm(std::string text, std::string caption, Answer preferred, Sign sign) {
  // Any answer but Yes comes back as false, and unless the caller says otherwise Enter presses No.
  return Answer::Yes == ask({.text = std::move(text),
                             .caption = std::move(caption),
                             .sign = sign,
                             .buttons = {spanish(Answer::Yes), spanish(Answer::No)},
                             .preferred = preferred,
                             .beeps = true});
}

void beep() { screen().beep(); }

void halt(std::string_view reason) {
  // Rolled back explicitly, because _Exit runs no destructors.
  if (Transaction* transaction = Transaction::current()) transaction->rollBack();
  // A string view need not end in a null character, so its length is passed along.
  std::fprintf(stderr, "cuvela: %.*s\n", static_cast<int>(reason.size()), reason.data());
  // Flushes every open output stream, which _Exit is not bound to do.
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

std::optional<std::filesystem::path> chooseFile(const FileRequest& request) {
  require(!Transaction::current(), "no window is shown inside a transaction");
  return screen().chooseFile(request);
}

BusyCursor::BusyCursor() { screen().setBusy(true); }

BusyCursor::~BusyCursor() { screen().setBusy(false); }

}  // namespace cuvela
