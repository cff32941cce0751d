/*
 * Builds a music switch and an effects switch on one canvas and follows their sliders, stored
 * settings and events through time. The music switch is then toggled twice, the second time while
 * its knob is still moving.
 */
#include "accounts/parents/toggle_switch.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/image.h"
#include "tests/support/engine_test.h"

namespace toggle_switch_test {

using namespace engine;

struct ToggleSwitches : EngineTest {
  Ref<ToggleSwitch> Make(Node canvas, ToggleSwitchSettingType type, int& raised) {
    const Node track = canvas.Child("switch").Size(210, 150);
    const auto toggle = track.Add<ToggleSwitch>(type);
    toggle->backgroundObj = track.Child("background").Image(Sprite());
    // On adds 1 and off takes 100, so one number tells how often each event was raised: -99 at the
    // end means once on and once off.
    toggle->onToggleOn.AddListener([&raised] { raised += 1; });
    toggle->onToggleOff.AddListener([&raised] { raised -= 100; });
    track.Add<Slider>();
    return toggle;
  }
};

TEST_F(ToggleSwitches, StartAsStoredAndReverseFromWhereTheKnobIs) {
  // Only the music setting is stored; the effects switch has no value set here and starts as on.
  Prefs::SetInt("forparents_bgm_enable", 0);
  int musicRaised = 0, effectsRaised = 0;
  Ref<ToggleSwitch> music, effects;
  Build([&](Node canvas) {
    music = Make(canvas.Child("music"), ToggleSwitchSettingType::AudioBackground, musicRaised);
    effects = Make(canvas.Child("effects"), ToggleSwitchSettingType::AudioEffect, effectsRaised);
  });
  StepSeconds(1);
  EXPECT_EQ(musicRaised, 0) << "an off switch raises nothing";
  EXPECT_EQ(effectsRaised, 1) << "an on switch moves to on";
  const auto knob = [&music] { return music->Owner().Get<Slider>()->Value(); };
  EXPECT_EQ(knob(), 0);
  EXPECT_EQ(effects->Owner().Get<Slider>()->Value(), 1);

  music->Toggle();
  EXPECT_EQ(Prefs::GetInt("forparents_bgm_enable"), 1);
  StepSeconds(0.25);
  const float halfWay = knob();
  EXPECT_GT(halfWay, 0.1f);
  EXPECT_LT(halfWay, 0.9f);
  music->Toggle();
  EXPECT_EQ(Prefs::GetInt("forparents_bgm_enable"), 0);
  Step();
  // One step after the reversal the knob is below the half-way value but not yet at 0, so it
  // turned round where it was instead of jumping to an end.
  EXPECT_LT(knob(), halfWay);
  EXPECT_GT(knob(), 0.f);
  StepSeconds(0.6);
  EXPECT_EQ(knob(), 0);
  EXPECT_EQ(musicRaised, 1 - 100);
}

}  // namespace toggle_switch_test
