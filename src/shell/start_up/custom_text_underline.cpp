/*
 * Measures one underscore in the child text, then repeats it by the rounded ratio of the two
 * widths.
 */
#include "shell/start_up/custom_text_underline.h"

#include "engine/objects/object.h"
#include "engine/widgets/text.h"

void CustomTextUnderline::Start() {
  const auto linkText = Owner().Find("underline")->Get<engine::Text>();
  linkText->SetText("_");
  const float count = std::nearbyint(Owner().Get<engine::Text>()->PreferredSize().x / linkText->PreferredSize().x);
  // An underscore of zero width gives infinity or NaN, which must not reach the cast.
  if (std::isfinite(count) && count > 1) linkText->SetText(std::string(static_cast<size_t>(count), '_'));
}
