#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace GFNE::Game::Quiz {

// Fades the cards away after a wrong answer. They are whole again when its object is next shown.
class QuizManager final : public engine::Component {
 public:
  void GFNQuizCharacterController_QuizWrongRLAniDone();

  std::vector<engine::Ref<engine::Image>> _targetImages;
  std::vector<engine::Ref<engine::Text>> _targetTexts;
  float _fadeInTime = 1;

 private:
  void OnEnable() override;
  std::vector<engine::Ref<engine::Graphic>> Targets() const;
  engine::Routine FadeIn(engine::Ref<engine::Graphic> target) const;
};

}  // namespace GFNE::Game::Quiz
