/*
 * Builds a lesson from its JSON; the array's order becomes the play order.
 */
#include "lessons/data/lesson_data.h"

#include "engine/assets/assets.h"

LessonData::LessonData(const engine::Json& json) : lessonId(json["lessonId"].Int()) {
  for (const engine::Json& activity : json["activities"].Items())
    activities.push_back(engine::Assets::Data<BaseActivityData>(activity));
}
