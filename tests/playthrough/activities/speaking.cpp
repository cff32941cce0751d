/*
 * Speaks to the speaking activity through a simulated microphone and judges it by the character's
 * reactions. SayAllCards is the core: for each of eight turns it waits for the microphone's sound,
 * feeds a voice, a noise or nothing, and lets WaitForReaction tell praise, comfort and calling
 * apart. The walks around it differ in how the microphone permission is given, refused or granted
 * later, and one goes without a simulated microphone.
 */
#include <cmath>
#include <numbers>
#include <random>

#include "engine/audio/microphone.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/text.h"
#include "lessons/data/subject.h"
#include "platform/device/system_store.h"
#include "platform/permissions/permissions.h"
#include "tests/playthrough/activities/gubblefin_reactions.h"
#include "tests/playthrough/driver/hearing.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::speaking {
namespace {

using namespace engine;

// Reads the card aloud, in the course's voice raised by three semitones.
void SayCard(const std::string& text) {
  const size_t lastWord = text.rfind(' ');
  const AudioClip voice = lastWord == text.npos
                              ? Word{text}.Voice()
                              : AudioClip::Named("speaking/see_" + Replace(text.substr(lastWord + 1), ".", ""));
  // Three semitones are a factor of 2 to the power 3/12, about 1.19.
  Microphone::Feed(AsMicrophoneSamples(voice.Read(), 1.19));
}

// A toy's hum and rattle: no word at all.
void MakeANoise() {
  // A fixed seed makes the same noise in each run, so a failure can be repeated.
  std::minstd_rand random(4);
  std::uniform_real_distribution<float> rattle(-3000, 3000);
  // Six fifths of the sampling rate are 1.2 seconds of sound.
  std::vector<int16_t> noise(Microphone::kSampleRate * 6 / 5);
  for (size_t i = 0; i < noise.size(); ++i) {
    // The hum reaches 6000 and the rattle 3000, so the sum stays within 9000 and cannot overflow
    // 16 bits.
    noise[i] = static_cast<int16_t>(6000 * std::sin(i * 2 * std::numbers::pi * 180 / Microphone::kSampleRate) +
                                    rattle(random));
  }
  Microphone::Feed(noise);
}

void AnswerPermission(Child& child, const std::string& button) {
  child.WaitFor("popup_bg");
  child.Wait(0.5);
  child.Shot("permission");
  child.Tap("ActionButton");
  child.Tap("buttons/" + button);
}

void SayAllCards(Child& child) {
  const int cardsBefore = child.TimesHeard("as_star");
  int said = 0, praised = 0;
  // Four cards are asked twice each, so turn / 2 is the number of the card and turns 0 and 4 are
  // the first askings of cards 0 and 2.
  for (int turn = 0; turn < 8; ++turn) {
    child.WaitToHear("as_mic");
    child.Wait(0.8);
    child.Shot(Str("listening-", turn / 2));
    const std::string text = Find("WordCardText")->Get<Text>()->GetText();
    if (turn % 4 == 0 && child.IsIdle()) {
      child.Expect(WaitForReaction(child, 10) == Reaction::Calling, "silence is answered by calling the child");
    } else if (turn == 0 && child.IsClumsy()) {
      // The wrong word must differ from the card, so a card that shows the umbrella gets the
      // elephant.
      SayCard(text == "umbrella" ? "elephant" : "umbrella");
      child.Expect(WaitForReaction(child, 4) == Reaction::Comfort, "another word is not praised");
    } else if (turn == 4 && child.IsClumsy()) {
      MakeANoise();
      child.Expect(WaitForReaction(child, 4) == Reaction::Calling, "a noise is answered as no answer");
    } else {
      SayCard(text);
      child.Wait(0.4);
      child.Shot("speaking");
      ++said;
      // WaitForReaction counts from the moment it is called, so the pause and the picture above
      // must be over before the character answers.
      praised += WaitForReaction(child, 4) == Reaction::Praise;
    }
    child.Wait(0.6);
    child.Shot("reaction");
  }
  // One card is two turns, hence the 2. An idle or clumsy child spends two turns otherwise, which
  // leaves six spoken ones, of which four must be praised.
  child.Expect(praised >= said - 2, Str("all cards but one at most are understood, not ", praised, " of ", said));
  child.Expect(child.TimesHeard("as_star") - cardsBefore <= 4, "each card starts once");
}

void PlaySpeaking(Child& child) {
  // Has to come before the first card, since the voices are fed into the simulated microphone.
  Microphone::Simulate(true);
  child.Wait(2);
  child.Shot("title");
  // The permission may have been given in an earlier walk, and then no popup comes that could be
  // answered.
  if (!platform::Permissions::IsGranted(platform::Permissions::kMicrophone)) AnswerPermission(child, "allow");
  SayAllCards(child);
}

void DenyAtFirst(Child& child) {
  Microphone::Simulate(true);
  OpenOnPath(child, "speaking");
  AnswerPermission(child, "deny");
  child.Tap("buttons/done");
  child.Wait(3);
  child.Expect(child.TimesHeard("as_star") == 0, "no card starts without the permission");

  // The second way to the permission: the button leads to a settings page, where the microphone is
  // switched on and the page is closed.
  child.Tap("ActionButton");
  child.Tap("card/microphone");
  child.Tap("buttons/done");
  SayAllCards(child);
  child.WaitFor("Replay");
  // These are exact counts, unlike the limit in SayAllCards, because Replay shows that the
  // activity is over.
  child.Expect(child.TimesHeard("as_star") == 4 && child.TimesHeard("as_mic") == 8, "four cards are asked twice each");
}

// A family that will not give the microphone, not even after the settings page, can still leave.
void RefuseAndLeave(Child& child) {
  // As on a new tablet: the microphone has not been asked for yet.
  platform::SystemStore::Remove("permissions");
  Microphone::Simulate(true);
  OpenOnPath(child, "speaking");
  // Remembered before the refusal, so that leaving early can be shown to have earned nothing.
  const int stars = Prefs::GetInt("lesson_star");
  AnswerPermission(child, "deny");
  child.Tap("buttons/done");
  child.WaitFor("popup_bg");
  child.Wait(0.5);
  child.Shot("asked-again");
  child.Tap("popup_bg/CloseButton");
  child.Tap("backBtn");
  child.Tap("popup_cancel(Clone)/popup_bg/ActionButton");
  WaitForMap(child);
  child.Expect(child.TimesHeard("as_star") == 0 && Prefs::GetInt("lesson_star") == stars,
               "no card started and no star was given");
}

void PlayWithoutAMicrophone(Child& child) {
  OpenInLibrary(child, "speaking");
  AnswerPermission(child, "allow");
  // Nobody speaks in this walk, so the activity has to reach its end by itself, and the long limit
  // gives time for each unanswered turn.
  child.WaitFor("Replay", 150);
}

bool HasSentences(const Json& data) { return data["contentType"].TextOr() == "Ebook"; }

// Both walks share the key, and the opposite conditions send each lesson to exactly one of them.
const ActivityWalk words(
    {.name = "speaking", .key = "speaking", .play = PlaySpeaking, .fits = std::not_fn(HasSentences)});
const ActivityWalk sentences(
    {.name = "speaking-sentences", .key = "speaking", .play = PlaySpeaking, .fits = HasSentences});
const Walk denied("speaking-denied", {DenyAtFirst, RefuseAndLeave});
const Walk deaf("speaking-no-microphone", {PlayWithoutAMicrophone});

}  // namespace
}  // namespace playthrough::speaking
