/*
 * Holds the pending notifications as JSON records, writes the list to the system store when it
 * changes, and opens a banner for a record that has fallen due. Send checks the channel and builds
 * the record, which the center appends and stores. The center's update later takes a due record
 * off the list and shows it. The center outlives scenes and loads the stored list when it is
 * created.
 */
#include "platform/notifications/notifications.h"

#include <set>

#include "engine/assets/assets.h"
#include "platform/device/android.h"
#include "platform/device/resident.h"
#include "platform/device/system_store.h"
#include "platform/system_ui/fleeting.h"
#include "platform/system_ui/look.h"

namespace platform {

using namespace engine;

namespace {

Ref<Object> ShowBanner(const Json& record) {
  return look::OpenLayer("Notification", 1, [&](Node root) {
    const Node card =
        look::Box(root.With<Fleeting>(5.f).Child("card"), 1300, 230, kWhite).Anchor(anchor::kTop).At(0, -145);
    const Color color = {record["color"][0].FloatOr(0), record["color"][1].FloatOr(0), record["color"][2].FloatOr(0)};
    card.Child("icon").At(-530, 0).Sprite(Assets::Find<Sprite>(record["largeIcon"].TextOr())).Fit(170, 170);
    card.Child("mark").At(590, 60).Sprite(Assets::Find<Sprite>(record["smallIcon"].TextOr())).Fit(56, 56).Tint(color);
    card.Child("title").At(60, 58).Size(960, 76).Text(record["title"].TextOr(),
                                                      {.size = 48, .color = look::kText, .align = TextAlign::Left});
    card.Child("text").At(90, -36).Size(1020, 116).Text(
        record["text"].TextOr(), {.size = 46, .color = look::kQuietText, .align = TextAlign::Left, .bold = false});
  });
}

class NotificationCenter final : public Component {
 public:
  static NotificationCenter& Get() { return Resident<NotificationCenter>("NotificationCenter"); }

  void Schedule(Json record) {
    _waiting.push_back(std::move(record));
    // The whole list is written, so the record has to be in it first. When the write fails it is
    // taken out again, and the caller's exception means that nothing is pending.
    if (Store()) return;
    _waiting.pop_back();
    throw std::runtime_error("the notification cannot be stored");
  }

  // Kept in memory only, so each run has to register its channels before it sends.
  std::set<std::string> channels;

 private:
  void Update() override {
    if (_banner) return;
    const auto due = std::ranges::find_if(_waiting, IsDue);
    if (due == _waiting.end()) return;
    // A copy, because the erase invalidates `due`. The shortened list is stored before the banner
    // opens, so that the next start does not load this record again.
    const Json record = *due;
    _waiting.erase(due);
    Store();
    _banner = ShowBanner(record);
  }

  static bool IsDue(const Json& record) {
    const Json& fireTime = record["fireTime"];
    // Fire times count seconds on the local clock, so the UTC offset is added to the present time.
    // With an offset of 3600, UTC second 1000000 is local 1003600, and a record for 1003600 or
    // earlier is due.
    const auto localNow = std::chrono::system_clock::to_time_t(Time::Calendar()) + Android::UtcOffsetSeconds();
    return fireTime.IsInteger() && fireTime.Int64() <= localNow;
  }

  bool Store() const { return SystemStore::Write("notifications", Json::Array(_waiting)); }

  std::vector<Json> _waiting = SystemStore::Read("notifications").Items();
  Ref<Object> _banner;
};

}  // namespace

void Notifications::Start() { NotificationCenter::Get(); }

void Notifications::RegisterChannel(const NotificationChannel& channel) {
  NotificationCenter::Get().channels.insert(channel.id);
}

void Notifications::Send(const Notification& notification, const std::string& channelId) {
  auto& center = NotificationCenter::Get();
  if (!center.channels.contains(channelId)) throw std::runtime_error("no notification channel " + channelId);
  const Color color = notification.color;
  center.Schedule(Json::Object({{"title", notification.title},
                                {"text", notification.text},
                                {"smallIcon", notification.smallIcon},
                                {"largeIcon", notification.largeIcon},
                                {"fireTime", notification.fireTime.time_since_epoch().count()},
                                {"color", Json::Array({color.r, color.g, color.b})}}));
}

}  // namespace platform
