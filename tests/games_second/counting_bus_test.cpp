/*
 * Plays the counting bus lesson to check passenger sizes and the sound level on arrival. The
 * fixture waits until the game takes touches. One test taps a passenger, sends it aboard and
 * brings a rider out again; the other answers four stops and then looks at the audio groups in
 * use.
 */
#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "foundation/sound/sound_setting.h"
#include "games_second/counting_bus/counting_bus_controller.h"
#include "games_second/counting_bus/counting_outside_group_controller.h"
#include "games_second/counting_bus/game_counting.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;

class CountingBusTest : public GameTest {
 protected:
  void SetUp() override {
    Play(LessonData("lesson_20_2"));
    ASSERT_TRUE(StepUntil([] { return GameCounting::Instance && GameCounting::Instance->canTouch; }));
  }

  static Ref<Object> FirstInQueue() { return GameCounting::Instance->outsideGroup->passengerPos[0]->Child(0); }
};

TEST_F(CountingBusTest, PassengersKeepTheirSizeThroughQuickTapsAndARide) {
  const Ref<Object> passenger = FirstInQueue();
  const Vec3 size = passenger->LocalScale();
  for (int tap = 0; tap < 5; ++tap) {
    Click(ScreenPoint(passenger));
    StepSeconds(0.3);
  }
  // The taps must not have moved the passenger out of the front place, or the drag below would
  // start from the wrong object.
  ASSERT_EQ(FirstInQueue(), passenger);
  EXPECT_EQ(passenger->LocalScale(), size) << "after quick taps";

  const auto bus = GameCounting::Instance->bus;
  const int riders = bus->GetCount();
  Drag(ScreenPoint(passenger), ScreenPoint(bus->passengerPos.back()));
  StepSeconds(0.3);
  ASSERT_EQ(bus->GetCount(), riders + 1);
  // The list also holds passengers that are not shown, so the first active one is taken; the count
  // just checked is at least 1, so there is one.
  const auto rider = std::ranges::find_if(bus->insidePassengers, [](const auto& one) { return one->ActiveSelf(); });
  Click(ScreenPoint(*rider));
  StepSeconds(0.3);
  EXPECT_EQ(FirstInQueue()->LocalScale(), size) << "after a ride";
}

TEST_F(CountingBusTest, TheArrivalTurnsOnlyItsOwnSoundDown) {
  const auto game = GameCounting::Instance;
  for (int stop = 0; stop < 4; ++stop) {
    ASSERT_TRUE(StepUntil([&] { return game->canTouch; }));
    // Making the number asked for equal to the number aboard answers the stop without moving
    // passengers.
    game->quizNumber = game->bus->GetCount();
    Step();
  }
  ASSERT_TRUE(StepUntil([&] {
    return std::ranges::any_of(FindAllOfType<AudioSource>(), [](const auto& source) {
      // The lowered group is reached through the source that plays, and the shared mixer's group
      // of the same name is checked separately. That one must still have the volume from the
      // settings.
      return source->outputGroup && source->outputGroup->name == "SFX" && source->outputGroup->decibels == -10;
    });
  }));
  const auto mixer = Assets::Get<std::shared_ptr<AudioMixer>>("Common/SoundMixer");
  const auto effects = std::ranges::find(mixer->Groups(), std::string("SFX"), &MixerGroup::name);
  ASSERT_NE(effects, mixer->Groups().end());
  EXPECT_EQ((*effects)->decibels, Kestrowind::Util::SoundSetting::SFXVolume());
}

}  // namespace
