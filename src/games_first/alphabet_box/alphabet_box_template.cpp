/*
 * Builds the scene in code: the opening, the three boxes, the stickers, the hint finger and their
 * animations. `RegisterAlphabetBox` registers the builders as templates; the playroom is one and
 * each box shape another, so that the game can add the chosen box when it starts. Object names,
 * tags, state names and the order of children form a contract with `GameAlphabetBox` and
 * `AlphabetBoxObjCtrl`, which look things up by them. Clip lengths matter too, since the game's
 * routines wait for them.
 */
#include "games_first/alphabet_box/alphabet_box_template.h"
#include "engine/physics/collider.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/alphabet_box/alphabet_box_obj_sound.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/scenery.h"

namespace TheTolvenzaCompany::Game::AlphabetBox {

using namespace engine;

namespace {

using Names = AlphabetBoxSoundNames;

constexpr int kShapes = 3;
constexpr Vec2 kBoxPlace{0, -330};
// Each place makes one sticker and the finger motion that belongs to it.
constexpr Vec2 kStickerPlaces[] = {{-690, 0}, {-400, 330}, {0, 420}, {400, 330}, {690, 0}};

Clip Sound(const char* name) { return Clip(0).Call(0, &AlphabetBoxObjSound::PlaySound, name); }

// Looks the friends up when the clip plays, so the box can be built apart from the playroom. Only
// the pointer is kept, so `state` must be a string literal or live as long as the clip.
Clip FriendsAct(const char* state) {
  return Clip(0).Call(0, [state](Object&) {
    for (const auto& figure : Find("friends")->Children()) figure->Get<Animator>()->Play(state);
  });
}

// The letter shows itself, and then whirls away into the shape of the box.
void BuildOpening(Node opening) {
  constexpr float kLength = 3.6f;
  const Node card = opening.Child("card").Alpha(0);
  kit::Rays(card.Child("rays"), 1400);
  card.Child("disc").Sprite("kit/dot").Fit(720, 720);
  // Left without a picture here; `InitGame` finds the tag "Target" and fills in the letter, as it
  // does for the label on the box.
  card.Child("letter").Tag("Target").Sprite(Sprite()).Fit(520, 520);
  // As long as the shape clips, so `OnGameIntro` waits equally long whether it reads the length of
  // this state or of a shape's.
  const auto animator = opening.Animator({{"wait", kit::Still(kLength)}});
  for (int shape = 1; shape <= kShapes; ++shape) {
    const std::string name = Str("shape_", shape);
    opening.Child(name).Sprite(Str("alphabet_box/box_", shape)).Alpha(0);
    Clip clip(kLength);
    // The sounds follow the motion: the letter is spoken at 0.7, "box_trans" starts with the whirl
    // at 2, and the boom falls at 2.5, where the card has shrunk to nothing and the shape starts
    // to grow.
    clip.With(Sound(Names::Intro))
        .Call(0.7f, &AlphabetBoxObjSound::PlayLetterSound)
        .With(Sound(Names::Trans), 2)
        .With(Sound("boom"), 2.5f);
    clip.On("card").Show().Scale({{0, 0}, {0.4f, 1, Ease::OutBack}, {2, 1}, {2.5f, 0}}).Rotate({{2, 0}, {2.5f, 360}});
    // The shape is full size at 2.9, rests until 3.1 and leaves upwards by the end of the clip.
    clip.On(name).Show().Scale({{2.5f, 0}, {2.9f, 1, Ease::OutBack}}).MoveY({{3.1f, 0}, {kLength, 1300, Ease::In}});
    // Setting "ShapeIndex" to 2 moves the animator from "wait" to "shape_2".
    animator->AddState({name, clip}).AddTransition({"wait", name, "ShapeIndex", shape});
  }
}

void BuildBox(Node box, int shape) {
  const Node body = box.At(kBoxPlace).Group(-1).Child("body").Sprite(Str("alphabet_box/box_", shape));
  body.Child("label").At(0, -40).Tag("Target").Sprite(Sprite()).Fit(220, 220);
  // Hidden until "appear" shows it, then thrown 1100 upwards from 0.8 on. "end" brings it down
  // from that same height.
  body.Child("lid").At(0, 230).Sprite("alphabet_box/lid").Alpha(0);
  // Stickers know the box by the name "BoxCol". The confetti must remain its first child, as the
  // outro switches on `Child(0)`.
  kit::ConfettiBurst(box.Child("BoxCol").Touchable(520, 460).Child("confetti").Inactive());
  // "appear", "correct" and "wrong" go on to "idle" by themselves, while "end" has no successor
  // and stays. The names are those passed to `PlayBoxAnim` and `Play`.
  box.Animator({{"appear",
                 Clip(1.3f)
                     .With(Sound(Names::Open), 0.8f)
                     .On("body")
                     .MoveY({{0, 1400}, {0.8f, 0, Ease::OutBounce}})
                     .On("lid")
                     .Show()
                     .MoveY({{0.8f, 0}, {1.3f, 1100, Ease::In}}),
                 "idle"},
                {"idle", Clip(2).Loop().On("body").With(kit::Pulse(2, 1.03f))},
                {"correct",
                 Clip(0.8f)
                     .With(FriendsAct("cheer"))
                     .Call(0.5f, &GameAlphabetBox::SetMovable)
                     .On("body")
                     .With(kit::Squash(0.4f), 0.35f),
                 "idle"},
                {"wrong", Clip(0.6f).With(FriendsAct("oops")).On("body").With(kit::Shake()), "idle"},
                {"end", Clip(3)
                            .With(Sound(Names::Ending))
                            .With(FriendsAct("cheer"))
                            .On("lid")
                            .Show()
                            .MoveY({{0, 1100}, {0.5f, 0, Ease::OutBounce}})
                            .On("body")
                            .MoveY({{0.6f, 0}, {1.2f, 280}})
                            .Scale({{0.6f, 1}, {1.2f, 1.4f, Ease::OutBack}})
                            .With(kit::Sway(6, 0.6f), 1.2f)}});
}

void BuildSticker(Node sticker) {
  // The stars are added first because the outro switches on the sticker's `Child(0)`. The sticker
  // itself stays inactive until the intro brings it in.
  kit::StarBurst(sticker.Inactive().Child("stars").Inactive());
  sticker.Child("paper").Sprite("alphabet_box/sticker");
  sticker.Child("picture").Sprite(Sprite()).Fit(220, 220);
  const auto resize = [](Object& self, float scale) { self.SetLocalScale(scale); };
  sticker.Animator({{"appear", kit::PopIn()},
                    {"sticker_idle", kit::Still()},
                    {"sticker_shake", kit::Wiggle()},
                    {"sticker_scale_down", Clip(0.1f).Drive({1.08f, 1}, resize)},
                    {"drop", Clip(0.5f).MoveY({0, 160, 0}).Scale({1, 0.8f, 0})},
                    {"sticker_ending", Clip(0.3f).On("paper").With(kit::PopOut()).On("picture").With(kit::PopOut())}});
  sticker.Touchable(300, 300).With<Rigidbody>().With<Kestrowind::Dev::TouchReciever>().With<AlphabetBoxObjCtrl>();
}

void BuildPlayroom(Node root) {
  root.Canvas().With<GameAlphabetBox>().With<AlphabetBoxObjSound>();
  kit::Backdrop(root.Child("playroom"), "alphabet_box/playroom");
  const Node friends = root.Child("friends").Order(-2);
  kit::Character(friends.Child("gubblefin").At(-520, -450).Scale(0.85f), kit::Cast::Gubblefin);
  kit::Character(friends.Child("fgubby").At(520, -450).Scale(0.85f), kit::Cast::Fgubby);
  BuildOpening(root.Child("01_alphabet_opening").At(0, 100));

  const Node stickers = root.Child("ObjParent"), finger = root.Child("Finger");
  kit::HintFinger(finger.Child("pointer"));
  std::vector<AnimatorState> moves;
  for (const Vec2 place : kStickerPlaces) {
    // Sticker and motion take the same number, since both names are formed before the motion is
    // added. `CorHint` turns "obj_2" into "move_2" on the strength of that.
    BuildSticker(stickers.Child(Str("obj_", moves.size())).At(place));
    // Glides from the sticker's place to just above the middle of the box between 0.4 and 1.5
    // seconds. For the second place that is from (-400, 330) to (0, -180).
    moves.push_back({Str("move_", moves.size()), Clip(2)
                                                     .Loop()
                                                     .With(Sound(Names::User), 0.1f)
                                                     .MoveX({{0.4f, place.x}, {1.5f, kBoxPlace.x}})
                                                     .MoveY({{0.4f, place.y}, {1.5f, kBoxPlace.y + 150}})});
  }
  finger.Animator(std::move(moves));
  const Node effect = root.Child("fx_correct").At(0, -120).Animate(kit::PopIn());
  kit::StarBurst(effect.Child("stars"), 420);
}

}  // namespace

// Has to run before a round is loaded, because data and templates are found by the names given
// here.
void RegisterAlphabetBox() {
  Assets::RegisterData<AlphabetBoxData>("AlphabetBoxData");
  Assets::RegisterTemplate("alphabet_box", BuildPlayroom);
  // The shape is captured by value, as the builder runs after the loop variable is gone.
  for (int shape = 1; shape <= kShapes; ++shape)
    Assets::RegisterTemplate(Str("alphabet_box/shape_", shape), [shape](Node box) { BuildBox(box, shape); });
}

}  // namespace TheTolvenzaCompany::Game::AlphabetBox
