/*
 * Builds the title scene: the push consent dialog, an opening in which three letter bubbles pop to
 * music, the title card and a skip button. The opening and the card read the places of the star
 * and the friends from the same tables, so the change between them shows no jump. Both are created
 * inactive and handed to TitleScene, with the logo, its sprites by language and the music. The
 * timed clips of the opening share TitleScene::OpeningDelay, so their times can be compared
 * directly.
 */
#include "engine/widgets/button.h"
#include "foundation/sound/sound_controller.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "shell/push/push_agree_dialog.h"
#include "shell/screens/screens.h"
#include "shell/start_up/title_scene.h"

using namespace engine;
using kit::Cast;
using TheTolvenzaCompany::English::UI::SplashAnimCtrl;
using TheTolvenzaCompany::English::UI::TitleScene;

namespace {

// Everybody ends the opening where the title finds them.
struct Player {
  const char* name;
  Cast who;
  Vec2 at;
  float scale;
};
constexpr Player kStar{"gubblefin", Cast::Gubblefin, {0, -350}, 1.25f};
constexpr Player kFriends[] = {{"quillem", Cast::Quillem, {-1010, -60}, 0.8f},
                               {"wimbreck", Cast::Wimbreck, {1030, -130}, 1.05f},
                               {"rilo", Cast::Rilo, {-780, -440}, 0.9f},
                               {"zubo", Cast::Zubo, {790, -460}, 0.9f}};
constexpr Player kFamily[] = {{"mom", Cast::Mom, {-390, -190}, 1},
                              {"dad", Cast::Dad, {400, -180}, 1.05f},
                              {"fgubby", Cast::Fgubby, {400, -510}, 0.68f}};
constexpr float kStageWidth = 2500;

// The opening's times lie on the beats of its music.
constexpr float kBeat = 60.f / 140;
// About 2.14 s. With kPopEvery the three pops come at 2.14, 3.00 and 3.86 s; kFinale is at 5.57 s.
constexpr float kFirstPop = 5 * kBeat;
constexpr float kPopEvery = 2 * kBeat;
constexpr float kFinale = 13 * kBeat;

// Place and entrance belong to the outer node, size and act to the inner `figure`, so an entrance
// clip does not overwrite the player's scale. PlayAt looks the inner node up by that name.
Node AddPlayer(Node stage, const Player& player, Clip act, Clip entrance = kit::Still()) {
  const Node spot = stage.Child(player.name).At(player.at).Animate(std::move(entrance));
  kit::Character(spot.Child("figure").Scale(player.scale), player.who, {{"act", std::move(act)}});
  return spot;
}

// A letter rises in a bubble, and springs out of it when Gubblefin bumps it.
void AddLetterBubble(Node stage, int index, const char* letter, Color color) {
  const float rises = 0.2f + 0.3f * static_cast<float>(index);
  const float pops = kFirstPop + kPopEvery * static_cast<float>(index);
  const Node holder = stage.Child(letter).At(560.f * static_cast<float>(index - 1), 300);
  // The bobbing has a node of its own, because the clip on `holder` sets the height too.
  const Node floating = holder.Child("floating").Animate(kit::Bob(16, 1.5f + 0.2f * static_cast<float>(index)));
  floating.Child("letter").At(0, 20).Text(letter, kit::Headline(460, color));
  floating.Child("bubble").Sprite("kit/bubble").Fit(440, 440);
  kit::StarBurst(floating.Child("burst").Inactive(), 380);

  Clip clip(TitleScene::OpeningDelay);
  // Keys are offsets from the place given to At. Letter 0 rises from 0.2 to 1.7 s and letter 2
  // from 0.8 to 2.3 s, each in place before its own pop.
  clip.MoveY({{rises, -1500}, {rises + 1.5f, 0, Ease::Out}, {6.4f, 0}, {6.95f, 1100, Ease::In}});
  clip.On("bubble").Scale({{pops - 0.05f, 1}, {pops + 0.1f, 1.4f}}).Alpha({{pops, 1}, {pops + 0.1f, 0}});
  clip.On("letter").Scale({{pops, 0.55f}, {pops + 0.4f, 1, Ease::OutBack}});
  // A wobble of two beats, 5.57 to 6.43 s, that is upright again about when the letter leaves at
  // 6.4 s.
  clip.Rotate({{kFinale, 0}, {kFinale + kBeat / 2, 12}, {kFinale + kBeat * 1.5f, -12}, {kFinale + kBeat * 2, 0}});
  clip.On("burst").SetActive(pops, true);
  clip.Call(pops, [](Object&) { SoundController::Instance()->PlaySound(UISoundNames::BoxUp); });
  holder.Animate(clip);
}

// Swims in, hops from bubble to bubble, and comes back to the middle.
Clip StarsPath() {
  // Takes fractions too: pop(0.5) is about 2.57 s, halfway between the first two pops.
  const auto pop = [](float index) { return kFirstPop + kPopEvery * index; };
  Clip path(TitleScene::OpeningDelay);
  // At each pop the star is at -560, 0 or 560, the x of that bubble, and at the top of a hop. It
  // is back at offset 0 by pop(3.2), about 4.89 s, ahead of the finale. Change these together with
  // the bubbles' spacing.
  path.MoveX({{0, -2000}, {pop(-0.7f), -560, Ease::Out}, {pop(0), -560}, {pop(1), 0}, {pop(2), 560}, {pop(3.2f), 0}});
  path.MoveY({{0, 200},
              {pop(-0.5f), 0},
              {pop(0), 260, Ease::Out},
              {pop(0.5f), 0, Ease::In},
              {pop(1), 260, Ease::Out},
              {pop(1.5f), 0, Ease::In},
              {pop(2), 260, Ease::Out},
              {pop(2.6f), 0, Ease::In}});
  return path;
}

Clip PlayAt(Clip clip, float time, const char* state) {
  // The call arrives on the moved outer node, so the Animator has to be found on its child.
  return clip.Call(time, [state](Object& spot) { spot.Find("figure")->Get<Animator>()->Play(state); });
}

Node BuildOpening(Node opening) {
  const Node stage = kit::FitWidth(opening.Child("stage"), kStageWidth);
  AddLetterBubble(stage, 0, "A", kit::kRed);
  AddLetterBubble(stage, 1, "B", kit::kYellow);
  AddLetterBubble(stage, 2, "C", kit::kGreen);
  // The friends set off half a beat apart, from 3.43 to 4.07 s; the last is in place at 4.97 s,
  // before all cheer at the finale.
  for (float arrives = 8 * kBeat; const Player& player : kFriends) {
    Clip entrance(TitleScene::OpeningDelay);
    // Each enters from the side it will stand on: a place at x -780 starts at -2080, beyond the
    // stage's edge at -1250.
    entrance.MoveX({{arrives, player.at.x < 0 ? -1300.f : 1300.f}, {arrives + 0.9f, 0, Ease::Out}});
    AddPlayer(stage, player, kit::act::Wave(), PlayAt(entrance, kFinale, "cheer"));
    arrives += kBeat / 2;
  }
  // The wave begins at 4.37 s, the same moment as pop(2.6), when the last hop lands.
  const Clip path = PlayAt(PlayAt(StarsPath(), kFirstPop + 2.6f * kPopEvery, "wave"), kFinale, "cheer");
  AddPlayer(stage, kStar, kit::act::Swim(), path);

  kit::ConfettiBurst(stage.Child("confetti").At(0, -200).Inactive());
  Clip ending(TitleScene::OpeningDelay);
  // The closing sound follows the confetti by one beat, at 14 beats or 6.0 s.
  ending.On("confetti").SetActive(kFinale, true).Call(kFinale + kBeat, &SplashAnimCtrl::OpeningEndSound);
  return opening.With<SplashAnimCtrl>().Animate(ending);
}

Node BuildTitleCard(Node card) {
  const Node logo = card.Child("logo").Scale(0.92f).Sprite("shell/title_en");
  logo.Animator({{"appear", kit::PopIn(0.5f), "float"}, {"float", kit::Bob(10, 3)}});
  kit::Sparkles(logo.Child("sparkles"), {1400, 360});
  kit::Rays(card.Child("rays").At(0, 420).Order(-1), 3000);

  const Node stage = kit::FitWidth(card.Child("stage"), kStageWidth);
  // Only the family pops in; the friends and the star get no entrance, as the opening leaves them
  // standing in these places.
  for (const Player& player : kFamily) AddPlayer(stage, player, kit::act::Wave(), kit::PopIn(0.45f));
  for (const Player& player : kFriends) AddPlayer(stage, player, kit::act::Idle());
  AddPlayer(stage, kStar, kit::act::Talk());
  return card;
}

}  // namespace

void BuildTitleScene(Node root) {
  kit::MainCamera(root);
  root.Child("PushAgreeDialog").With<Kestrowind::Util::PushAgreeDialog>();
  const Node canvas = root.Child("canvas").Canvas();
  kit::Sea(canvas.Child("sea"));

  const auto scene = root.Add<TitleScene>();
  const Node card = BuildTitleCard(canvas.Child("title").Stretch().Inactive());
  scene->titleObj = card;
  scene->titleTrans = card["logo"];
  // `code` is a std::string so that + can join it to the path. Each code needs its sprite, such as
  // `shell/title_ko`.
  for (const std::string code : {"en", "es", "ja", "ko", "pt", "zh"}) {
    scene->titles.push_back(Sprite::Named("shell/title_" + code));
  }
  scene->openingObj = BuildOpening(canvas.Child("opening").Stretch().Inactive());
  scene->openingAudioSource = root.Add<AudioSource>();
  scene->openingAudioSource->SetClip(AudioClip::Named("ui/opening_7s"));

  const Node buttons = canvas.Child("buttons").Stretch();
  const Node skip = kit::RoundButton(buttons.Child("skip").Anchor(anchor::kTopRight).At(-145, -145), "orange", "skip");
  skip.Get<Button>()->onClick.Wire(scene, &TitleScene::Skip);
  scene->btnCanvasObj = buttons;
}
