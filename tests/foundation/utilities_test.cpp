/*
 * Checks small shared helpers one by one: date and time text, screen orientation, aspect clamping
 * and pooled particle playback. Each test stands alone on the common foundation fixture, and those
 * that need a scene build their own.
 */
#include "engine/core/time.h"
#include "engine/runtime/screen.h"
#include "foundation/effects/particle_system_player.h"
#include "foundation/layout/aspect_ratio.h"
#include "foundation/utils/date_time_utils.h"
#include "foundation/utils/utils.h"
#include "tests/foundation/foundation_test.h"

namespace {

using Utilities = FoundationTest;

TEST_F(Utilities, DatesAreHeldWithinTheCalendarAndNonsenseGivesNow) {
  const auto text = [](DateTime date) { return DateTimeUtils::ConvertDateTimeToText(date, "yyyy.MM.dd HH:mm:ss"); };
  const DateTime date = DateTimeUtils::ConvertTextToDateTime("20230715083005", "yyyyMMddHHmmss");
  // A day past the end of the month is pulled back to its last day, so 31 February of a leap year
  // becomes the 29th, and the time of day is kept.
  EXPECT_EQ(text(DateTimeUtils::SetYMDDateTime(date, 2024, 2, 31)), "2024.02.29 08:30:05");
  EXPECT_EQ(text(DateTimeUtils::SetHWSDateTime(date, 9, 0, 0)), "2023.07.15 09:00:00");

  // The checks below compare a result with the current time, so the calendar is set first. An hour
  // of 25 is not pulled back as the day was; it gives now.
  engine::Time::SetCalendar(std::chrono::system_clock::time_point(std::chrono::hours(500000)));
  EXPECT_EQ(DateTimeUtils::SetHWSDateTime(date, 25, 0, 0), DateTimeUtils::UtcNow());
  for (const char* nonsense : {"", "2023.02.30", "2023-02-03", "2023.02.031", "year.02.03"}) {
    EXPECT_EQ(DateTimeUtils::ConvertTextToDateTime(nonsense, "yyyy.MM.dd"), DateTimeUtils::UtcNow()) << nonsense;
  }
  // Hours appear only once there is one: 3599 is 59 * 60 + 59 and stays in two parts, while 3661
  // is 3600 + 60 + 1 and takes three.
  for (const auto& [seconds, shown] : {std::pair(0, "00:00"), {3599, "59:59"}, {3661, "01:01:01"}}) {
    EXPECT_EQ(DateTimeUtils::ConvertTimeSecondsToText(seconds), shown);
    EXPECT_EQ(DateTimeUtils::ConvertTextToTimeSeconds(shown), seconds);
  }
}

TEST_F(Utilities, TheScreenTurnsBeforeTheActionRuns) {
  using namespace TheTolvenzaCompany::English::Utils;
  // Zero would mean that the action never ran, and the landscape width that it ran before the
  // turn.
  int widthSeen = 0;
  Utils::Instance()->StartRoutine(Utils::Instance()->ChangeOrientationAsync(
      DesiredOrientation::Portrait, [&] { widthSeen = engine::Screen::Width(); }, true));
  StepSeconds(0.3);
  EXPECT_EQ(widthSeen, 1080);
}

TEST_F(Utilities, TheAspectClamperFollowsTheWindow) {
  const auto root = Build(
      [](engine::Node root) { root.Child("stage").With<Kestrowind::InteractiveCore::Utils::AspectRatioClamper>(); });
  Step();
  // With a height of 1000 the widths give 2.4, 1.0 and 1.6. The first two are held to 21:9 and
  // 4:3, and the third lies between and passes unchanged.
  for (const auto& [width, ratio] : {std::pair(2400, 21.f / 9), {1000, 4.f / 3}, {1600, 1.6f}}) {
    engine::Screen::Resize(width, 1000);
    Step(2);
    EXPECT_NEAR(root["stage"]->Size().x / root["stage"]->Size().y, ratio, 1e-3f);
  }
}

TEST_F(Utilities, ParticleCopiesGoBackToTheirPoolWithoutTheirListeners) {
  using Kestrowind::InteractiveCore::ParticleSystemPlayer;
  const auto root = Build([](engine::Node root) {
    root.Child("burst").Inactive().With<engine::ParticleSystem>(
        engine::Emitter{.sprites = {engine::Sprite::Named("kit/dot")}, .burst = 3});
  });
  const engine::ParticleSystem& original = *root["burst"].Get<engine::ParticleSystem>();
  ParticleSystemPlayer& player = ParticleSystemPlayer::current();
  int completions = 0;
  const int id = player.Play(original).SetOnComplete([&](auto&) { ++completions; }).gameObject->InstanceId();
  player.Play(original);
  EXPECT_TRUE(ParticleSystemPlayer::IsPlaying(id));
  StepSeconds(3);
  // These two plays reuse the finished copies, so the player still has two children. The listener
  // belonged to the first play alone, so the count stays at 1.
  for (int i = 0; i < 2; ++i) player.Play(original);
  StepSeconds(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(player.Owner().ChildCount(), 2);

  for (int i = 0; i < 3; ++i) player.Play(original);
  ParticleSystemPlayer::StopAll();
  EXPECT_TRUE(player.activeDataList.empty());
}

}  // namespace
