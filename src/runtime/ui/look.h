#pragma once

namespace cuvela {

enum class Icon {
  None,
  Accept,
  Cancel,
  Add,
  Change,
  Delete,
  Select,
  Exit,
  Search,
  Calendar,
  Print,
  Help,
  Photo,
  Folder,
  Document,
  Ditto,
  First,
  PageUp,
  Previous,
  Next,
  PageDown,
  Last,
};

enum class Colour { Default, Red, Blue, Green, Grey, Maroon };

enum class Style {
  Plain,
  Heading,
  Title,
  Banner,  ///< readable from across the room
  Data,    ///< a value that the window shows but does not edit
  Note,
};

enum class Align { Left, Centre, Right };

struct Point {
  int x = 0;
  int y = 0;
};

}  // namespace cuvela
