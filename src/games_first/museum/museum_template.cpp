/*
 * Builds the museum scene as a node tree and fills the public references of `GameMuseum` with the
 * parts the game drives. `RegisterMuseum` puts the builder into the asset registry under a name.
 * The builder adds the game component first, so that the helpers can store in it what they make,
 * and then the curator, whose animator the lamp and frame clips capture to make it react.
 * `LivingPicture` stands apart: `MuseumData` calls it once for each picture.
 */
#include "games_first/museum/museum_template.h"

#include "engine/assets/assets.h"
#include "engine/widgets/button.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/museum/museum_anim.h"
#include "games_first/museum/museum_data.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

namespace TheTolvenzaCompany::Game::Museum {

using namespace engine;

namespace {

constexpr float kExhibitSize = 400;

// The big frame with its lamp. The frame looks empty until the lamp is on.
void BuildExhibit(Node exhibit, GameMuseum& game, const Ref<Animator>& curator) {
  kit::Sheet(exhibit, "museum/exhibit");
  game.lamp = exhibit["light"].Inactive();
  const Node spot = exhibit.Child("spot").Alpha(0);
  game.frameTarget = spot.Child("picture").Sprite(Sprite()).Fit(kExhibitSize, kExhibitSize).Get<SpriteRenderer>();
  game.frameDarkTarget = spot.Child("shape").Sprite(Sprite()).Fit(kExhibitSize, kExhibitSize).Get<SpriteRenderer>();

  constexpr float on = GameMuseum::DelayLightSound;
  // With `on` at 0.515 the keys fall at 0.465, 0.515, 0.665 and 0.815 s: dark, full, a dip to 0.2,
  // then full again. Deriving them from `DelayLightSound` keeps the flash in step with that delay
  // if it changes.
  const Curve flicker{{on - 0.05f, 0}, {on, 1}, {on + 0.15f, 0.2f}, {on + 0.3f, 1}};
  // Base of the blink and correct clips. `spot` is built with alpha 0, so they have to keep it
  // shown.
  const Clip lit = Clip(1.2f).On("spot").Show();
  game.lampAnim = exhibit.Animator(
      {{"lamp_intro", Clip(1.8f).On("light").Alpha(flicker).On("spot").Alpha(flicker)},
       // Each blink lets a little of the picture's colour through.
       {"lamp_blink", Clip(lit).On("light").Alpha({1, 0.3f, 1, 0.3f, 1}).On("shape").Alpha({1, 0.6f, 1, 0.6f, 1})},
       {"lamp_correct", Clip(lit).On("shape").Hide().Call(0, [curator](Object&) { curator->Play("cheer"); })},
       {"lamp_outro", Clip(0.4f).On("light").With(kit::FadeOut())}});
  // Switched off so that no lamp clip runs before `lampAnim` is enabled.
  game.lampAnim->SetEnabled(false);
}

void BuildChoices(Node floor, GameMuseum& game, const Ref<Animator>& curator) {
  // The scale of 100 lets `frames` move in world units: a drop of -4.5 is 450 layout units. The
  // 0.01 on `row` cancels it for the frames inside.
  const Node frames = floor.Scale(100).Child("frames").Inactive();
  game.frameParent = frames;
  frames.Animator({{"idle", kit::Still()},
                   {"ani_frames_out_pad", Clip(0.6f).MoveY({0, 0.3f, -4.5f})},
                   {"ani_frames_out_phone", Clip(0.6f).MoveY({0, 0.3f, -6})}});
  const Node row = frames.Child("row").Scale(0.01f);
  for (int i = 0; i < 3; ++i) {
    // Centres fall at -450, 0 and 450. With touch areas 400 wide, 50 stays free between
    // neighbours.
    const Node frame = row.Child(Str("frame_", i)).At(450.f * static_cast<float>(i - 1), 0).Order(3);
    frame.Sprite(Sprite()).Fit(230, 230).Touchable(400, 340).With<Kestrowind::Dev::TouchReciever>();
    frame.Child("mount").Sprite("museum/frame").Order(2);
    // The index staggers the motions: `PopIn` gets 0.4, 0.52 and 0.64, so the three frames do not
    // move in step.
    frame.With<FrameController>().Animator(
        {{"idle", kit::Sway(1.5f, 2.4f + 0.3f * static_cast<float>(i))},
         {"ani_frame_pop", kit::PopIn(0.4f + 0.12f * static_cast<float>(i)), "idle"},
         {"ani_frame_wrong", kit::Shake().Call(0, [curator](Object&) { curator->Play("oops"); }), "idle"}});
  }
}

// Gubblefin trots in, looks round the gallery, asks for help and trots on.
Ref<Animator> BuildVisitor(Node visitor) {
  constexpr float speaks = GameMuseum::DelayIntroVoice;
  const auto body = kit::Character(visitor.Child("gubblefin").Scale(1.25f), kit::Cast::Gubblefin).Get<Animator>();
  // Times hang on `DelayIntroVoice`, 3.25 s: the visitor stands still from 2.2 to 7.25 s, talks
  // from 3.25 s and is gone at 8.45 s.
  Clip visit(speaks + 5.2f);
  visit.MoveX({{0, -1900}, {2.2f, 0}, {speaks + 4, 0}, {speaks + 5.2f, 2000}});
  for (const auto& [time, state] : {std::pair{0.f, "swim"}, {2.2f, "wave"}, {speaks, "talk"}, {speaks + 4, "swim"}}) {
    visit.Call(time, [body, state = state](Object&) { body->Play(state); });
  }
  return visitor.Animator({{"visit", visit}});
}

void BuildHints(Node root, GameMuseum& game) {
  const Node hint = root.Child("hint").At(600, 170).Inactive();
  game.hintBtn = hint;
  game.hintBtnAnim = hint.Animator(
      {{"ani_hint_in", kit::PopIn()}, {"ani_hint_touch", kit::Squash()}, {"ani_hint_out", kit::PopOut()}});
  const auto button = kit::RoundButton(hint.Child("hintBtn").Scale(1.15f), "blue", "speaker").Get<Button>();
  button->onClick.AddListener(&game, &GameMuseum::DoHintBtnAnim);
  button->onClick.AddListener(&game, &GameMuseum::HintBtn);

  const Node finger = root.Child("finger").Inactive();
  game.finger = finger;
  const Node hand = kit::HintFinger(finger.Child("hand").At(-80, 130)).With<MuseumAnim>();
  // The event calls a method of `MuseumAnim`, which is why that component sits on the same node as
  // this animator.
  hand.Get<Animator>()->AddLayer({{"call", Clip(3).Loop().Call(0.1f, &MuseumAnim::PlayFingerSound)}});
}

void BuildMuseumGame(Node root) {
  GameMuseum& game = *root.Canvas().Add<GameMuseum>();
  kit::Backdrop(root.Child("gallery"), "museum/gallery");
  const auto curator =
      kit::Character(root.Child("curator").At(-700, -80).Scale(0.9f), kit::Cast::Quillem).Get<Animator>();
  BuildExhibit(root.Child("exhibit").At(0, 170), game, curator);
  BuildChoices(root.Child("floor"), game, curator);
  game.gfnAnim = BuildVisitor(root.Child("visitor").At(0, -370));
  BuildHints(root, game);

  game.fxConfetti = kit::ConfettiRain(root.Child("confetti").Order(SortingLayer::Foreground)).Inactive();
  const Node tick = root.Child("correct").Order(SortingLayer::Foreground).Inactive();
  game.fxCorrect = tick;
  kit::StarBurst(tick.Child("stars"), 340);
  tick.Child("rosette").At(160, 110).Sprite("museum/rosette");
  tick.Animate(Clip(0.5f).On("rosette").With(kit::PopIn(0.5f)));
}

}  // namespace

// The builder keeps its own copy of the sprite, as it can run after this call has returned. The
// picture gets the same 400 fit as in the big frame, so it can take that place without a change of
// size.
Template LivingPicture(const Sprite& picture) {
  return {"living picture", [picture](Node root) {
            kit::Sparkles(root.Inactive().Child("sparkles"), {600, 460});
            root.Child("dancer")
                .Sprite(picture)
                .Fit(kExhibitSize, kExhibitSize)
                .Animator({{"jump", kit::Jump(70), "dance"}, {"dance", kit::Sway(7, 1.2f)}});
            const Node word = root.Child("word").At(0, -297).Size(360, 90);
            word.Text(Word::OfPicture(picture).text, {.size = 76, .color = kit::kInk}).Animate(kit::PopIn());
          }};
}

void RegisterMuseum() {
  Assets::RegisterData<MuseumData>("MuseumData");
  Assets::RegisterTemplate("museum", BuildMuseumGame);
}

}  // namespace TheTolvenzaCompany::Game::Museum
