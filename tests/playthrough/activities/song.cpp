/*
 * Watches songs and clips and works the player's controls, comparing the video's position before
 * and after each touch. CallControls has to come before the buttons are used, as the panel hides
 * itself while the video plays. Two further walks provoke failures, a lost network and content
 * that cannot be found, and wait for the matching popup. The clip walk goes through a list with
 * the next and previous buttons.
 */
#include "activities/video/media_player_ui.h"
#include "activities/video/video_play_info.h"
#include "engine/runtime/screen.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::song {
namespace {

using namespace engine;

bool ControlsShow() {
  const Child::Thing panel = Find("controls");
  // The panel fades in, so it counts as shown only when it is nearly opaque.
  return panel && panel->Get<CanvasGroup>()->alpha > 0.9f;
}

// Waits for the panel to be gone first: a tap while it still shows would not prove that a tap
// brings it up.
void CallControls(Child& child) {
  child.WaitUntil("the controls to hide",
                  [] { return !Find("controls") || Find("controls")->Get<CanvasGroup>()->alpha == 0; });
  child.Shot("playing");
  child.Tap(Screen::Size() * Vec2{0.5f, 0.4f});
  child.WaitUntil("the controls to show", ControlsShow, 1);
}

void PauseAndGoOn(Child& child, const Ref<VideoPlayer>& video) {
  child.Expect(video->Format().height == 720 && video->Format().audioTracks == 1, "the song has picture and sound");
  child.Tap(Find("pause"));
  // Read after the tap, so the time the tap itself took is not mistaken for movement.
  const double paused = video->Position();
  child.Wait(0.6);
  child.Shot("paused");
  child.Expect(video->Position() == paused, "the picture stands still");
  child.Tap(Find("play"));
  child.Wait(0.5);
  // Half a second has passed, and 0.3 leaves room for a slow start of the playback.
  child.Expect(video->Position() > paused + 0.3, "it goes on");
}

// The share runs from 0 at the left end to 1 at the right: 0.1 of a song of 200 seconds must lead
// to between 19 and 21 seconds.
void DragTimelineTo(Child& child, const Ref<VideoPlayer>& video, float share) {
  const Child::Thing bar = Find("timeline");
  child.Drag(bar, Child::OnScreen(bar->ToWorld(bar->LocalRect().PointAt({share, 0.5f}))));
  child.Wait(0.2);
  child.Expect(video->IsPlaying() && std::abs(video->Position() - share * video->Duration()) < 1,
               "it plays on from where the finger let go");
}

void PlaySong(Child& child) {
  const auto video = FindOfType<VideoPlayer>();
  child.Expect(video->IsPlaying() && video->HasAudio(), "the song plays when the loading ends");
  if (child.IsIdle()) {
    child.Wait(12);
    return child.Shot("playing");
  }
  CallControls(child);
  PauseAndGoOn(child, video);
  const double before = video->Position();
  child.Tap(Find("forward"));
  // The song plays on during the tap, so the jump of five seconds is measured with some tolerance.
  child.Expect(std::abs(video->Position() - before - 5) < 0.6, "it jumps five seconds ahead");
  if (child.IsClumsy()) {
    // Three steps back are more than the song has played so far, so the position must stop at the
    // beginning instead of falling below it.
    for (int taps = 0; taps < 3; ++taps) child.Tap(Find("rewind"));
    child.Expect(video->Position() < 1, "it stops at the beginning");
  }
  DragTimelineTo(child, video, child.IsClumsy() ? 0.8f : 0.1f);
}

void ExpectPopup(Child& child, const std::string& key) {
  // The error is wanted here, so its log entry is allowed before it can appear.
  child.AllowLog("SongPlayer MediaPlayer Error");
  child.WaitUntil(key, [&] { return static_cast<bool>(Find(key + "(Clone)")); });
  child.Wait(1);
  child.Shot(key);
}

void LoseTheNetwork(Child& child) {
  OpenInLibrary(child, "song");
  child.Wait(2);
  Web::SetReachable(false);
  ExpectPopup(child, "popup_network");
}

void MeetARefusal(Child& child) {
  OpenInLibrary(child, "song");
  // The path is changed only after the song has opened, so the first one loads normally and the
  // next one is looked for in a folder that does not exist.
  Settings::Set("content_test_root", Settings::Text("content_test_root") + "/nowhere");
  child.Tap("nextBtn");
  ExpectPopup(child, "popup_error");
}

void WatchClips(Child& child) {
  child.Launch("VideoPlayerScene");
  const auto video = child.WaitFor<VideoPlayer>();
  const auto waitForClip = [&](const std::string& id) {
    // The id alone changes before the clip is loaded, so the video must be playing as well.
    child.WaitUntil(id, [&] { return VideoPlayInfo::PlayVideoId() == id && video->IsPlaying(); });
  };
  const std::string first = VideoPlayInfo::PlayVideoId();
  waitForClip(first);
  CallControls(child);
  PauseAndGoOn(child, video);
  // Leaves a tenth of the clip to play. The idle child sits through all of it, and both must reach
  // the next clip without touching a button.
  if (!child.IsIdle()) DragTimelineTo(child, video, 0.9f);
  child.WaitUntil("the next clip", [&] { return VideoPlayInfo::PlayVideoId() != first && video->IsPlaying(); });
  CallControls(child);
  // Going one on and one back ends at the second clip again, so the step back below leads to the
  // first clip for every kind of child.
  if (child.IsClumsy()) {
    child.Tap(Find("next"));
    child.Tap(Find("previous"));
  }
  child.Tap(Find("previous"));
  waitForClip(first);
  child.Expect(Prefs::GetInt("VideoPlayerMode") == 1, "the mode is stored");
}

const ActivityWalk walk({.name = "song", .key = "song", .play = PlaySong, .more = {LoseTheNetwork, MeetARefusal}});
const Walk clips("clip-player", {WatchClips});

}  // namespace
}  // namespace playthrough::song
