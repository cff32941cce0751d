/*
 * Stores the foreground time of the running app at each loss of focus and, when Instance first
 * creates the component, sends the stored number as a "tts" event. Spans out of focus add up in
 * pausedTime, which is taken off the clock before storing.
 */
#include "shell/event_log/time_checker.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/objects/object.h"
#include "engine/storage/prefs.h"
#include "shell/event_log/kw_log_sender.h"

namespace Kestrowind::Util {

using namespace engine;

Ref<TimeChecker> TimeChecker::Instance() {
  static Ref<TimeChecker> instance;
  if (!instance) {
    const auto object = Object::Create("TimeChecker");
    KeepAcrossScenes(object);
    instance = object->Add<TimeChecker>();
    instance->SendPreviousLog();
  }
  return instance;
}

void TimeChecker::SendPreviousLog() {
  const float savedTime = Prefs::GetFloat(timeKey);
  Log::Debug("last tts : ", savedTime);
  if (savedTime <= 1) return;
  StartRoutine(KWLogSender::SendEventLog("tts", Json().Set("stime", static_cast<int>(savedTime))));
  Prefs::SetFloat(timeKey, 0);
}

void TimeChecker::OnApplicationFocus(bool focused) {
  const double now = Time::UnscaledNow();
  if (focused) {
    if (lastPausedTime > 0) pausedTime += now - std::exchange(lastPausedTime, 0);
    return;
  }
  lastPausedTime = now;
  // With focus lost at 100, back at 160 and lost at 200, pausedTime is 60 and 140 is stored.
  Prefs::SetFloat(timeKey, static_cast<float>(now - pausedTime));
  Prefs::Save();
}

}  // namespace Kestrowind::Util
