#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/objects/node.h"
#include "lessons/map/lesson_balloon_data.h"
#include "lessons/map/main_button.h"

namespace TheTolvenzaCompany::English::UI {

// Makes the button of a lesson below `path`: a barrel, a tent or a treasure box.
engine::Ref<MainButton> BuildLessonButton(engine::Node path, int lessonId,
                                          const std::shared_ptr<LessonBalloonData>& balloons);

}  // namespace TheTolvenzaCompany::English::UI
