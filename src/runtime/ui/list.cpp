/*
 * Builds list columns, whose cell functions read a field, a text source or an icon source afresh
 * at each call, and the list control that holds the columns and its event handler.
 */
#include "runtime/ui/list.h"

#include "runtime/ui/control_state.h"

namespace cuvela {

ListColumn ListColumn::under(std::string groupHeading) && {
  group = std::move(groupHeading);
  return std::move(*this);
}

ListColumn ListColumn::width(int characterCount) && {
  characters = characterCount;
  return std::move(*this);
}

ListColumn ListColumn::colouredBy(std::function<Colour()> colour) && {
  // The present cell function moves into the new one, so the column must have one by now; the
  // colour is asked for again with each cell.
  cell = [plain = std::move(cell), colour = std::move(colour)] {
    Cell coloured = plain();
    coloured.colour = colour();
    return coloured;
  };
  return std::move(*this);
}

ListColumn column(std::string heading, const Field& field, const Picture& picture) {
  // Without a width of its own the picture leaves the column as wide as the field's type. The
  // picture is copied, but the field is held by reference and must outlive the column.
  return {std::move(heading), picture.width() > 0 ? picture.width() : field.type().width,
          picture.isNumber() ? Align::Right : Align::Left, [&field, picture] { return Cell{picture.format(field)}; }};
}

ListColumn column(std::string heading, int characters, TextSource text) {
  return {std::move(heading), characters, Align::Left, [text = std::move(text)] { return Cell{text()}; }};
}

ListColumn iconColumn(std::string heading, std::function<Icon()> icon) {
  return {std::move(heading), 2, Align::Centre, [icon = std::move(icon)] { return Cell{.icon = icon()}; }};
}

Control listBox(std::vector<ListColumn> columns, std::function<void(const Event&)> onEvent) {
  Control list = makeControl(ControlKind::List).lines(16);
  list.state().list = {.columns = std::move(columns), .onEvent = std::move(onEvent)};
  return list;
}

}  // namespace cuvela
