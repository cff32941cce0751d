/*
 * Builds the song scene and the clip scene node by node and registers the builders under the
 * scenes' names. Both start from the same camera, backdrop and picture and the same control panel.
 * Each then puts its own buttons into the panel's empty "buttons" node and hands the finished
 * widgets to its player component. Widgets are looked up by node name, so a child's name must be
 * changed together with the places that ask for it.
 */
#include "activities/video/video_scenes.h"

#include "activities/video/main_video_player.h"
#include "activities/video/player_framework.h"
#include "activities/video/song_data.h"
#include "activities/video/touched_player.h"
#include "activities/video/ui_custom_button.h"
#include "activities/video/video_play_info.h"
#include "engine/assets/assets.h"
#include "engine/objects/scenes.h"
#include "foundation/services/common_constant.h"
#include "kit/cast.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "lessons/activity/activity_scene.h"

namespace {

using namespace engine;
using namespace TheTolvenzaCompany::Song;
using namespace Tolvenza::Dev;

// The picture, with the deep sea where it leaves the screen free. Answers the canvas.
Node BuildCinema(Node root) {
  kit::MainCamera(root);
  const Node canvas = root.Child("Canvas").Canvas();
  kit::Backdrop(canvas.Child("sea"), "kit/deep");
  canvas.Child("MediaPlayer").Stretch().With<VideoPlayer>();
  return canvas;
}

// At the top, clear of the lyrics: the "timeline" between its "elapsed" and "duration" texts, and room for "buttons".
Node BuildPlayerPanel(Node panel) {
  panel.Anchor(anchor::kTop).Pivot(anchor::kTop).Size(1880, 480).With<CanvasGroup>();
  // The slider is 900 wide and so reaches 450 to either side of the bar's middle, which leaves 145
  // units up to each text's position at 595.
  const Node bar = panel.Child("bar").At(70, 95).Size(1440, 150).Image("ui/capsule");
  bar.Child("elapsed").At(-595, 0).Text("00:00", {.size = 56});
  bar.Child("duration").At(595, 0).Text("00:00", {.size = 56});

  // The node is much taller than the visible track, which makes it easier to hit: insets of 56
  // above and below leave 160 - 112 = 48 units for the track.
  const Node timeline = bar.Child("timeline").Size(900, 160).With<Slider>().With<EventTrigger>();
  const Node track = timeline.Child("track").Stretch({0, 56, 0, 56}).Image("ui/capsule").Tint(kit::kPaleBlue);
  // The slider is given only its handle. The fill is a plain image that each scene has to drive:
  // the clip scene does so from onValueChanged, and the song scene hands the image to its player.
  track.Child("fill").Stretch().Image("ui/capsule").Tint(kit::kYellow).Get<Image>()->fillAmount = 0;
  timeline.Get<Slider>()->handle = timeline.Child("handle").Sprite("kit/star").Fit(130, 130);
  panel.Child("buttons").At(0, -120);
  return panel;
}

Ref<Button> SongButton(Node node, const std::string& color, const std::string& icon) {
  return kit::RoundButton(node, color, icon).Get<Button>();
}

void BuildSongButtons(Node row, MediaPlayerUI& player) {
  player.seekPrevButton = SongButton(row.Child("rewind").At(-260, 0), "purple", "replay");
  player.pauseButton = SongButton(row.Child("pause").Scale(1.2f), "orange", "pause");
  // Pause and play lie on the same spot and only pause starts active, so the row opens in its
  // playing state.
  player.playButton = SongButton(row.Child("play").Scale(1.2f).Inactive(), "green", "play");
  player.seekNextbutton = SongButton(row.Child("forward").At(260, 0), "purple", "replay");
  // Both seek buttons use the "replay" icon; the negative x scale mirrors it for the forward one.
  row["forward"]["icon"].Scale(-1, 1);
}

// Gubblefin swims on the spot while the stream is stuck.
Ref<OverlayManager> BuildSongOverlay(Node overlay) {
  const auto manager = overlay.Add<OverlayManager>();
  // The sign is created inactive, so it stays hidden until something activates it through this
  // reference.
  manager->stalledSign =
      kit::Character(overlay.Child("stalled").Inactive(), kit::Cast::Gubblefin, {{"swim", kit::act::Swim()}});
  return manager;
}

void BuildSongScene(Node root) {
  const Node canvas = BuildCinema(root);
  const auto player = canvas.Add<MediaPlayerUI>();
  player->_showOptions = false;
  player->_mediaPlayer = canvas["MediaPlayer"].Get<VideoPlayer>();
  player->_overlayManager = BuildSongOverlay(canvas.Child("overlay"));
  // Add answers the new component and With answers the node. The player therefore gets the
  // surface's EventTrigger here, but the inactive touchpad node itself on the next line.
  player->_videoTouch = canvas.Child("surface").Stretch().BlocksPointer().With<TouchedPlayer>().Add<EventTrigger>();
  player->touchpadOverlay = canvas.Child("touchpad").Stretch().BlocksPointer().With<TouchedPlayer>().Inactive();

  const Node panel = BuildPlayerPanel(canvas.Child("controls"));
  player->_controlsGroup = panel.Get<CanvasGroup>();
  // The lookup reaches below direct children: "timeline" lies in the bar, and "fill" two levels
  // deeper still. A second node of the same name within the panel would make it ambiguous.
  player->tolvenzaSlider = panel["timeline"].Get<Slider>();
  player->tolvenzaSliderImage = panel["fill"].Get<Image>();
  player->currentTimeText = panel["elapsed"].Get<Text>();
  // Two of the player's fields share the one duration text.
  player->totalTimeText = player->_textTimeDuration = panel["duration"].Get<Text>();
  BuildSongButtons(panel["buttons"], *player);

  root.Child("PlayerFramework").With<PlayerFramework>();
  // The buttons for the previous and next song come from the common interface, so it has to be
  // built before they can be looked up.
  const Node common = Kestrowind::Dev::BuildCoreUI(root);
  player->previousButton = common["prevBtn"].Get<Button>();
  player->nextButton = common["nextBtn"].Get<Button>();
}

// Leaves position and scale to the caller, who sets them on the node beforehand. The result is
// used as a plain Button, so UICustomButton has to remain a kind of Button.
Ref<Button> ClipButton(Node node, const std::string& color, const std::string& icon) {
  node.Image("ui/round_" + color).Child("icon").At(0, 4).Sprite("ui/icons/" + icon);
  return node.Add<UICustomButton>();
}

// Only pause and play are handed to the controls, as the two that take turns on one spot. The skip
// buttons are just wired to the player.
void BuildClipButtons(Node row, UIVideoPlayer& controls, const Ref<MainVideoPlayer>& player) {
  ClipButton(row.Child("previous").At(-260, 0), "blue", "skip")->onClick.Wire(player, [=] {
    player->NextVideoPlay(true);
  });
  row["previous"]["icon"].Scale(-1, 1);
  ClipButton(row.Child("next").At(260, 0), "blue", "skip")->onClick.Wire(player, [=] { player->NextVideoPlay(false); });
  controls.m_pauseBtn = ClipButton(row.Child("pause").Scale(1.2f), "orange", "pause");
  // The argument says whether to pause, so the pause button passes true and the play button false.
  controls.m_pauseBtn->onClick.Wire(player, [=] { player->PlayVideo(true); });
  controls.m_playBtn = ClipButton(row.Child("play").Scale(1.2f).Inactive(), "green", "play");
  controls.m_playBtn->onClick.Wire(player, [=] { player->PlayVideo(false); });
}

void BuildClipScene(Node root) {
  // The id is static and outlives the scene, so coming back shows the same clip as before. It is
  // empty only until the first step, and a forward step from there picks the first clip of the
  // language's list.
  if (VideoPlayInfo::PlayVideoId().empty()) VideoPlayInfo::SetNextPlayID(false);
  const Node canvas = BuildCinema(root);
  const auto player = canvas.Add<MainVideoPlayer>();
  const Node swimmer = canvas.Child("loading").At(0, -100);
  player->m_loadingAnim = kit::Character(swimmer, kit::Cast::Gubblefin, {{"swim", kit::act::Swim()}}).Get<Animator>();

  const Node panel = BuildPlayerPanel(canvas.Child("controls"));
  const auto controls = canvas.Add<UIVideoPlayer>();
  controls->m_controllPanel = panel.Get<CanvasGroup>();
  controls->m_homeBtn = ClipButton(canvas.Child("home").Anchor(anchor::kTopLeft).At(145, -145), "orange", "home");
  controls->m_timelineSlider = panel["timeline"].Get<Slider>();
  // The value goes into fillAmount unscaled, so the slider and the fill have to share one range.
  // The lambda holds its own copy of the image reference.
  controls->m_timelineSlider->onValueChanged.Wire(
      controls, [fill = panel["fill"].Get<Image>()](float value) { fill->fillAmount = value; });
  controls->m_currentTimeText = panel["elapsed"].Get<Text>();
  controls->m_durationTimeText = panel["duration"].Get<Text>();
  BuildClipButtons(panel["buttons"], *controls, player);

  const auto timeline = panel["timeline"].Get<EventTrigger>();
  // Press, drag and release go to separate methods of the player, so that it can follow a seek
  // from start to end. The value event above only moves the fill.
  timeline->pointerDown.Wire(player, &MainVideoPlayer::SeekVideoFrame);
  timeline->drag.Wire(player, &MainVideoPlayer::SeekVideoFrameDrag);
  timeline->pointerUp.Wire(player, &MainVideoPlayer::SeekVideoFrameUp);
}

}  // namespace

void RegisterVideoScenes() {
  Assets::RegisterData<SongData>("SongData");
  // Only the builder functions are handed over here; the nodes come into being when a builder is
  // called with a root.
  Scenes::Register(CommonConstant::SceneVideo, BuildSongScene);
  Scenes::Register(MainVideoPlayer::kScene, BuildClipScene);
}
