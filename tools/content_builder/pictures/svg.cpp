/*
 * Parses an SVG and rearranges its groups so that only the wanted ones are drawn. What must not
 * show moves into a defs element: SVG does not draw its contents directly, yet gradients and
 * shapes in it can still be referred to.
 */
#include "pictures/svg.h"

#include <sstream>

#include "support/refusal.h"
#include "support/text.h"

namespace content {

Svg::Svg(const std::string& text) {
  // Keeps text that is only white space, since a space between two spans of text is visible.
  const auto result = _document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    // The parser gives a byte offset, so the line number comes from counting the line breaks
    // before it.
    const auto end = text.begin() + std::min(result.offset, std::ssize(text));
    Refuse("line {}: {}", 1 + std::count(text.begin(), end, '\n'), result.description());
  }
  if (!Root().attribute("viewBox")) Refuse("the picture has no viewBox");
}

ViewBox Svg::Box() const {
  const auto numbers = ToNumbers(Root().attribute("viewBox").value(), 4);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Svg::Text() const {
  std::ostringstream out;
  Root().print(out, "", pugi::format_raw);
  return out.str();
}

std::vector<pugi::xml_node> Svg::Pieces() const {
  std::vector<pugi::xml_node> pieces;
  // A missing attribute reads as false, so a file has no pieces unless it says so.
  if (!Root().attribute("data-pieces").as_bool()) return pieces;
  for (pugi::xml_node group : Root().children("g")) {
    if (group.attribute("id")) pieces.push_back(group);
  }
  return pieces;
}

void Svg::ShowOnly(const std::string& piece) {
  // Everything after the new defs moves into it, and then the chosen group comes back out to be
  // drawn.
  pugi::xml_node unseen = Root().prepend_child("defs");
  while (pugi::xml_node node = unseen.next_sibling()) unseen.append_move(node);
  pugi::xml_node shown = Root().append_move(unseen.find_child_by_attribute("g", "id", piece.c_str()));
  // A piece may be hidden in the sheet itself and must show here all the same.
  shown.remove_attribute("display");
  shown.remove_attribute("visibility");
}

void Svg::HideHiddenPieces() {
  // Pieces returns a list of its own, so moving groups does not disturb the loop.
  for (pugi::xml_node piece : Pieces()) {
    if (piece.attribute("data-hidden").as_bool()) Root().prepend_child("defs").append_move(piece);
  }
}

}  // namespace content
