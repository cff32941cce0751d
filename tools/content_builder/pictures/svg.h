#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace content {

struct Point {
  double x = 0, y = 0;
};

struct ViewBox {
  double x = 0, y = 0, width = 0, height = 0;

  // The centre when the box starts at 0 0, else the origin.
  Point Pivot() const { return x == 0 && y == 0 ? Point{width / 2, height / 2} : Point{}; }
};

// A parsed SVG file.
class Svg final {
 public:
  explicit Svg(const std::string& text);

  pugi::xml_node Root() const { return _document.document_element(); }
  ViewBox Box() const;
  std::string Text() const;

  // The top-level groups with an id, when the file is a sheet.
  std::vector<pugi::xml_node> Pieces() const;
  // Both leave the other pieces among the definitions, where a <use> still finds them.
  void ShowOnly(const std::string& piece);
  void HideHiddenPieces();

 private:
  pugi::xml_document _document;
};

}  // namespace content
