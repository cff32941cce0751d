/*
 * Traces a letter stroke by stroke, then writes it on a blank board and checks how the app reacts.
 * `TraceStroke` copies the target points, `TraceLetter` gathers them per stroke, and `WriteLetter`
 * bends those same points into handwriting. `PlayLetter` chooses by temper and by capital or small
 * letter whether the child writes well, scribbles, hands in nothing or stays idle. Further walks
 * run this for the whole alphabet, or leave in the middle of a trace.
 */
#include "ai/writing/ai_writing_content_data.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/objects/scenes.h"
#include "engine/widgets/button.h"
#include "lessons/activity/activity_scene.h"
#include "lessons/activity/game_player.h"
#include "tests/playthrough/activities/gubblefin_reactions.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::writing {
namespace {

using namespace engine;
using Way = std::vector<Vec3>;

void Follow(Child& child, const Way& way, double secondsAPoint) {
  // Each point takes whole frames: 0.12 s at 60 frames a second is 7 of them, 0.07 s is 4.
  for (const Vec3& point : way) child.MoveTo(Child::OnScreen(point), secondsAPoint);
}

// Answers the way that the arrows showed.
Way TraceStroke(Child& child) {
  const Child::Thing cursor = Find("Trace_Cursor"), target = Find("TargetPoint");
  Way way;
  // Positions are copied, not objects, because the strokes are drawn again after the tracing has
  // ended.
  for (const auto& point : target->Parent()->Children()) way.push_back(point->Position());
  child.Wait(child.IsIdle() ? 3 : 0.2);
  child.Expect(target->ActiveSelf(), "a stroke does not end by itself");
  child.Press(cursor);
  const auto half = way.begin() + way.size() / 2;
  Follow(child, {way.begin(), half}, 0.12);
  // Nine points split into four and five. Strokes of 8 points or fewer may already be over here,
  // so they are not checked.
  if (way.size() > 8) child.Expect(target->ActiveSelf(), "a stroke does not end half way");
  if (child.IsClumsy() && target->ActiveSelf()) {
    child.Release();
    child.Press(cursor);
  }
  child.Shot(Str("tracing-", child.TimesHeard("aw_tool") % 3));
  Follow(child, {half, way.end()}, 0.12);
  // A resting finger holds the pencil where it is, so a pencil left behind is pushed on to the star.
  for (int nudge = 0; nudge < 60 && target->ActiveSelf(); ++nudge) {
    // The x offset alternates between 0 and 2 pixels, so the finger keeps moving; 60 nudges last
    // about a second at 60 frames a second.
    child.MoveTo(Child::OnScreen(way.back()) + Vec2{nudge % 2 * 2.f, 0}, 1.0 / 60);
  }
  child.Expect(!target->ActiveSelf(), "the stroke ends at its star");
  child.Release();
  return way;
}

std::vector<Way> TraceLetter(Child& child) {
  std::vector<Way> strokes;
  while (true) {
    child.WaitUntil("the pencil or the finished letter", [] { return Child::Sees("knob") || Find("TracingEnding"); });
    if (Find("TracingEnding")) break;
    strokes.push_back(TraceStroke(child));
  }
  child.Wait(0.5);
  child.Shot("traced");
  return strokes;
}

void Draw(Child& child, const Way& way) {
  child.Press(Child::OnScreen(way.front()));
  Follow(child, way, 0.07);
  child.Release();
  child.Wait(0.2);
}

// From memory: smaller than it was traced, aslant, off centre and shaky.
void WriteLetter(Child& child, std::vector<Way> strokes) {
  const Vec3 centre = Find("Board")->Position();
  for (Way& way : strokes) {
    for (Vec3& point : way) {
      const Vec3 at = point - centre;
      // A point 2 to the right of the centre and 1 above it lands at 1.0 and 0.8: 0.7 * 2 + 0.1 *
      // 1 - 0.5 across and 0.8 * 1 up, before the shake of up to 0.07 each way.
      point = centre + Vec3{0.7f * at.x + 0.1f * at.y - 0.5f + Random::Between(-0.07f, 0.07f),
                            0.8f * at.y + Random::Between(-0.07f, 0.07f)};
    }
    Draw(child, way);
  }
}

void Scribble(Child& child) {
  Way way;
  for (int i = 0; i < 24; ++i)
    way.push_back(Find("Board")->Position() + Vec3{Random::Between(-4, 4), Random::Between(-4, 4)});
  Draw(child, way);
  child.Shot("scribble");
}

bool CanPress(const char* button) { return Find(button)->Get<Button>()->interactable; }

void Check(Child& child, Reaction expected, const std::string& why) {
  child.Expect(WaitForReaction(child, 3, [&] { child.Tap("checkBtn"); }) == expected, why);
  child.Wait(0.7);
  child.Shot(expected == Reaction::Praise ? "praise" : "comfort");
}

void WaitForBoard(Child& child) {
  child.WaitFor("Block/letter");
  child.Wait(0.3);
  child.Shot("reminder");
  child.WaitUntil("the board", [] { return CanPress("hintBtn"); });
  child.Expect(!CanPress("checkBtn"), "a blank board cannot be handed in");
}

void WatchHint(Child& child) {
  child.Tap("hintBtn");
  child.Wait(1.5);
  child.Shot("hint");
  // The button is off while the hint runs, so its return marks the end.
  child.WaitUntil("the hint to end", [] { return CanPress("hintBtn"); });
}

void PlayLetter(Child& child, bool isCapital) {
  const std::vector<Way> strokes = TraceLetter(child);
  WaitForBoard(child);
  // An idle child tries both ways: with the capital it watches the hint and then writes, with the
  // small letter it does nothing until the calling reaction comes.
  if (child.IsIdle() && !isCapital) {
    child.Expect(WaitForReaction(child, 9.5) == Reaction::Calling, "a child who does nothing is let go on");
    return;
  }
  if (child.IsIdle()) WatchHint(child);
  if (child.IsClumsy()) {
    child.Tap("ch_gfn");
    child.Wait(0.3);
    child.Expect(CanPress("checkBtn") && CanPress("trashBtn"), "the first touch, even beside the board, counts");
    if (isCapital) return Check(child, Reaction::Comfort, "a blank board is not praised, and its letter ends");
    Scribble(child);
    child.Tap("trashBtn");
    child.Wait(0.3);
    child.Expect(!CanPress("checkBtn") && !CanPress("trashBtn"), "a cleared board cannot be handed in");
    Scribble(child);
    return Check(child, Reaction::Comfort, "a scribble is not praised");
  }
  WriteLetter(child, strokes);
  if (child.IsIdle()) child.WaitFor("finger", 4.5);
  child.Shot("written");
  Check(child, Reaction::Praise, "the right letter is praised");
}

void PlayWriting(Child& child) {
  child.Wait(2);
  child.Shot("intro");
  PlayLetter(child, true);
  PlayLetter(child, false);
}

// Every writing activity of the course, one after another.
void WriteTheAlphabet(Child& child) {
  std::shared_ptr<BaseActivityData> activity;
  // The builder reads `activity` by reference when the scene is built, so it must be set before
  // each `Scenes::Load`.
  Scenes::Register("OneLetter", [&activity](Node root) {
    Kestrowind::Dev::BuildActivityScene(root);
    const auto player = root->GetInChildren<Kestrowind::Dev::GamePlayer>(true);
    player->isTestMode = true;
    player->testData = activity;
  });
  child.Launch("MainScene");
  WaitForMap(child);
  std::string letters;
  // `library` is held for the whole loop, since the rows are read from it.
  for (const Json library = Assets::Get<Json>("library"); const Json& row : library["_ActivityItems"].Items()) {
    if (Assets::Get<Json>(row["_ActivityData"].Text())["key"].Text() != "writing") continue;
    activity = Assets::Data<BaseActivityData>(row["_ActivityData"]);
    Log::Info("Writing ", activity->subject.letter);
    letters += activity->subject.letter;
    Scenes::Load("OneLetter");
    PlayWriting(child);
  }
  // Comparing the whole string also catches a letter taught twice or out of order.
  child.Expect(letters == "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "the course teaches every letter, not only " + letters);
}

// The trail's dots go back to their pool while the scene is torn down.
void LeaveHalfWay(Child& child) {
  OpenInLibrary(child, "writing");
  child.WaitFor("knob");
  TraceStroke(child);
  child.Tap("nextBtn");
  WaitForActivity(child);
  // No outcome is named here: an error logged during the teardown or in these 2 seconds fails the
  // walk through `CheckLog`.
  child.Wait(2);
}

const ActivityWalk walk({.name = "writing", .key = "writing", .play = PlayWriting, .more = {LeaveHalfWay}});
const Walk alphabet("writing-alphabet", {WriteTheAlphabet});

}  // namespace
}  // namespace playthrough::writing
