/*
 * Plays the archery game by tapping targets as they pass, and compares the score on the screen
 * with the right hits it counted itself. A second walk wins a letter whose words are played
 * louder, while LiftWatch listens to each sound that starts. The watch only gathers faults as the
 * sounds play; they are judged once the activity is over.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/widgets/text.h"
#include "games_first/arrow/arrow_sound_names.h"
#include "games_first/arrow/arrow_target_controller.h"
#include "games_first/arrow/game_shoot_arrow.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::arrow {

using namespace engine;

namespace {

using namespace TheTolvenzaCompany::Game::Arrow;

void PlayArchery(Child& child) {
  const auto game = GameShootArrow::Instance;
  child.WaitToHear("g_25");
  child.Shot("tutorial");
  child.WaitFor("archer");
  if (child.IsIdle()) child.WaitToHear("arrow_user", 9);

  int hits = 0;
  for (; !game->IsGameEnd(); child.Wait(0.2)) {
    for (const auto& target : FindAllOfType<Arrow_TargetController>()) {
      // The waits further down let frames pass while this list is being walked, so a target in it
      // may be gone by its turn. The others are tapped only within 3 units of the middle and while
      // their collider is on.
      if (!target || std::abs(target->Owner().Position().x) > 3 || !target->Owner().Get<BoxCollider>()->Enabled())
        continue;
      const bool right = target->TargetIdx() == game->TargetIndex();
      if (!right && !child.IsClumsy()) continue;
      child.Tap(Child::Thing(&target->Owner()));
      child.Wait(0.2);
      child.Shot("shot");
      hits += right;
    }
  }
  const std::string score = child.WaitFor("hits")->Get<Text>()->GetText();
  // The lower limit keeps a game without hits from passing because 0 equals 0.
  child.Expect(hits > 5 && score == Str(hits), Str("the score ", score, " counts the ", hits, " right targets"));
  child.Wait(1);
  child.Shot("score");
}

// A word is known by what it is not: a clip with the game's prefix that is missing from the list
// of effects. A new effect with that prefix must be added to the list, or it is expected to play
// lifted.
bool IsWord(const std::string& clip) {
  using Names = ArrowSoundNames;
  static const std::set<std::string> effects = {Names::BGM,     Names::User,      Names::OUT,           Names::TARGET,
                                                Names::EFFECT,  Names::COUNTDOWN, Names::COUNTDOWN_OUT, Names::SHOOT,
                                                Names::CORRECT, Names::WRONG,     Names::RESULT,        Names::ENDING};
  return clip.starts_with("arrow_") && !effects.contains(clip);
}

// The lift sits on the mixer group, so a source without a group plays at 1.
float LiftOf(const AudioSource& source) { return source.outputGroup ? source.outputGroup->Gain() : 1; }

// Whenever a sound starts: a word plays lifted, and no other source, idle or playing, nor the effects' group keeps a
// lift.
class LiftWatch final {
 public:
  // The listener holds this object's address, so the watch must stay where it was made until its
  // destructor takes the listener off again.
  LiftWatch() {
    _listener = AudioSource::Played().AddListener([this](const AudioClip& clip) {
      for (const Ref<AudioSource>& source : FindAllOfType<AudioSource>()) {
        // One whose clip has just ended goes back to the pool in this frame.
        if (source->GetClip() && !source->IsPlaying()) continue;
        // The clip that starts is its source's own.
        const bool starts = &source->GetClip() == &clip, word = source->IsPlaying() && IsWord(source->GetClip().Name());
        words += starts && word;
        // Counts a sound that is not a word only once a word has been heard, as only then could a
        // lift have been left behind.
        afterAWord += starts && !word && words > 0;
        Expect(source->GetClip() ? source->GetClip().Name() : "an idle source", LiftOf(*source), word ? kLift : 1);
      }
      const auto& groups = Assets::Get<std::shared_ptr<AudioMixer>>("Common/SoundMixer")->Groups();
      // The group is looked at as well, since a lift left on it would not show on sources that
      // play through another group.
      Expect("the effects' group", std::ranges::find(groups, "SFX", &MixerGroup::name)->get()->Gain(), 1);
    });
  }
  ~LiftWatch() { AudioSource::Played().RemoveListener(_listener); }

  // Decibels become a factor by 10^(dB / 20), here 10^0.675.
  static constexpr float kLift = 4.7315f;  // 13.5 dB
  int words = 0, afterAWord = 0;
  std::vector<std::string> faults;

 private:
  void Expect(const std::string& what, float lift, float wanted) {
    if (std::abs(lift - wanted) > 1e-3f) faults.push_back(Str(what, " plays at ", lift, " times, not ", wanted));
  }

  ListenerId _listener;
};

// From J on the game says its words at a level of their own, which must not outlast them.
void WinALetterWhoseWordsAreLifted(Child& child) {
  // Made before the activity opens, so that its first sounds are heard too.
  LiftWatch watch;
  // Letters are compared as text: "K" fits and "C" does not.
  OpenOnPath(child, "arrow", [](const Json& data) { return data["letter"].Text() >= "J"; });
  PlayActivity(child);
  // The list may be empty, and then it has no front to read.
  child.Expect(watch.faults.empty(), watch.faults.empty() ? "" : watch.faults.front());
  // Without these counts, a run in which no word was played would have no faults and pass.
  child.Expect(watch.words > 0 && watch.afterAWord > 0, "lifted words are heard, and sounds after them");
}

const ActivityWalk walk(
    {.name = "arrow", .key = "arrow", .play = PlayArchery, .more = {WinALetterWhoseWordsAreLifted}});

}  // namespace

}  // namespace playthrough::arrow
