#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/json.h"
#include "engine/drawing/sprite.h"
#include "lessons/progress/path_progress.h"

namespace TheTolvenzaCompany::English::UI {

// A picture of what each lesson teaches, from lesson 2 on and without the unit quizzes.
struct LessonBalloonData final : engine::DataAsset {
  explicit LessonBalloonData(const engine::Json& course) {
    for (const auto& lesson : course["lessons"].Items()) {
      const int id = lesson["lessonId"].Int();
      if (id > 1 && !_1_Activity::Framework::Common::PathProgress::IsUnitQuiz(id))
        balloonSprites.push_back(engine::Sprite::Named(lesson["picture"].Text()));
    }
  }

  std::vector<engine::Sprite> balloonSprites;
};

}  // namespace TheTolvenzaCompany::English::UI
