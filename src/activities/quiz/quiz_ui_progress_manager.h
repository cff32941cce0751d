/*
 * Shows progress through a quiz of three questions as "n/3" and as a bar.
 */
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace GFNE::Game::Quiz {

class QuizUIProgressManager final : public engine::Component {
 public:
  void QuizMaker_CountQuizProgress(int answered) const {
    _countText->SetText(std::to_string(answered) + "/3");
    // Two answers fill 0.66; three would give 0.99, so the end is set to a full 1.
    _progressbarImg->fillAmount = answered > 2 ? 1 : static_cast<float>(answered) * 0.33f;
  }

  engine::Ref<engine::Image> _progressbarImg;
  engine::Ref<engine::Text> _countText;
};

}  // namespace GFNE::Game::Quiz
