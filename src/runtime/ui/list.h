#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/ui/control.h"

namespace cuvela {

struct Event;

struct Cell {
  std::string text;
  Colour colour = Colour::Default;
  Icon icon = Icon::None;
};

struct ListColumn {
  std::string heading;
  int characters = 0;
  Align alignment = Align::Left;
  /// Makes this column's cell from the record buffers.
  std::function<Cell()> cell;
  std::string group;

  /// Neighbouring columns under one heading share it.
  ListColumn under(std::string groupHeading) &&;
  ListColumn width(int characterCount) &&;
  ListColumn colouredBy(std::function<Colour()> colour) &&;
};

ListColumn column(std::string heading, const Field& field, const Picture& picture = {});
ListColumn column(std::string heading, int characters, TextSource text);
ListColumn iconColumn(std::string heading, std::function<Icon()> icon);

/// What a list shows: one page of rows. Whoever owns it moves the page and the highlight in answer to its events.
struct ListState {
  std::vector<ListColumn> columns;
  std::vector<std::vector<Cell>> rows;
  int current = -1;
  bool scrollBar = false;
  int thumb = 0;  ///< percent
  std::function<void(const Event&)> onEvent;
};

Control listBox(std::vector<ListColumn> columns, std::function<void(const Event&)> onEvent);

}  // namespace cuvela
