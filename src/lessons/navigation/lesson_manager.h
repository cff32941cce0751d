#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/routines/task.h"
#include "foundation/services/service_singleton.h"
#include "lessons/data/lesson_data.h"
#include "lessons/map/main_button.h"

namespace _1_Activity::Framework::Common {

// Runs the activities of one lesson in turn. It keeps the lesson until the map has shown the new stars.
class LessonManager final : public Kestrowind::Util::ServiceSingleton<LessonManager> {
 public:
  // Downloads this lesson and the next, then starts the first activity that is not done yet.
  engine::Task<> StartLesson(engine::Ref<TheTolvenzaCompany::English::UI::MainButton> button);
  const std::shared_ptr<LessonData>& GetLessonData() const { return _lessonData; }
  // -1 when the running activity is not of this lesson.
  int GetCurrentActivityIndex() const;
  void GoToNext();
  void PlayActivity(int index);
  void ClearData();

  // The star count when the lesson started.
  int prevCnt = 0;

 private:
  engine::Task<bool> DownloadLessons(std::shared_ptr<LessonData> lesson, std::string nextKey);
  bool HasSingleActivity() const { return _lessonData->GetActivityData().size() == 1; }

  std::shared_ptr<LessonData> _lessonData;
};

}  // namespace _1_Activity::Framework::Common
