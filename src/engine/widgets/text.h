#pragma once

#include <memory>
#include <string>

#include "engine/drawing/graphic.h"
#include "engine/drawing/text_style.h"

namespace engine {

struct TextLayout;

// Text centred on the height of the object's rectangle. If that has a width the text wraps, and it
// shrinks until it fits. The graphic's colour multiplies the style's.
class Text final : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {}) : style(style), _text(std::move(text)) {}

  const std::string& GetText() const;
  void SetText(std::string text);
  // Shows the term's translation, also after the language changes, until `SetText`.
  void SetTerm(std::string term);
  // The size of the lines as they are laid out now.
  Vec2 PreferredSize() const;

  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  TextStyle style;

 private:
  const TextLayout& Layout() const;

  mutable std::string _text;
  std::string _term;
  mutable std::string _language;
  mutable std::shared_ptr<const TextLayout> _layout;
};

}  // namespace engine
