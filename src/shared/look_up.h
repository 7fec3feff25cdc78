#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/store/data_file.h"
#include "runtime/ui/window.h"

namespace cuvela {

/// A reference table: what its codes stand for, and the list that lets the user pick one.
struct CodeTable {
  DataFile& file;
  Field& code;
  Field& name;
  Handler selector;

  /// Reads a code's record into the table's buffer, which is blank when there is none or the read failed.
  Read read(const Value& wanted) const;
  /// Puts the code's name into `name`, blank for a code that is not there. Leaves the buffer alone.
  Read nameOf(const Value& wanted, std::string& name) const;
  /// Lets the user pick a record, starting at the code in `field`; puts the chosen code there.
  [[nodiscard]] bool choose(Field& field) const;
};

/// What a display beside a code shows: its name in the table, blank for a blank code or one that the table lacks. It
/// is read again only when the code changes or it is told to forget, and a failed read is reported once the window is
/// drawn: a busy database is told once, not at every redisplay.
class CodeName {
 public:
  CodeName(CodeTable table, const Field& code);
  std::string operator()() const;
  void forget() const { state_->named.reset(); }

 private:
  struct State {
    CodeTable table;
    const Field& code;
    std::optional<Value> named;
    std::string name;
  };
  std::shared_ptr<State> state_;
};

/// What leaving the button's list without a choice does.
enum class CancelledList { ClearsCode, KeepsCode, KeepsCodeHidesName };

struct LookUpOptions {
  /// A name hidden this way shows again once the code is accepted or chosen.
  CancelledList cancelled = CancelledList::ClearsCode;
  /// The code is not shown and is set only by the button.
  bool buttonOnly = false;
  /// Room for the name, in characters.
  int nameWidth = 30;
  /// What the name shows, where the table's first name for the code is not the one meant.
  TextSource name;
  /// After the code has been accepted or the button's list has closed. The table's buffer holds the code's record, or
  /// is blank. It runs in the accept-all pass too.
  Handler onChange;
};

/// An entry for a code, the button that lists its table, and the code's name. A code that the table lacks opens the
/// list; if that is cancelled the code stays as typed and keeps the focus. A read-only code is left as it is. A failed
/// read is reported, and the code keeps the focus.
struct LookUp : Line {
  LookUp(std::string prompt, Field& field, Picture picture, CodeTable table, LookUpOptions options = {});

  Control code;
  Control chooser;
  Control name;
};

/// What accepting a drop list whose field holds none of its codes does.
enum class Unlisted {
  Passes,
  /// Keeps the focus, without a word, so that the record is not saved without one of them.
  Refused,
};

/// A drop list of a table's names, in alphabetical order, that stores the code. It reads the codes and names when its
/// window opens, and leaves the table's buffer as it was.
Control tableList(std::string prompt, Field& field, CodeTable table, Unlisted unlisted = Unlisted::Passes);

}  // namespace cuvela
