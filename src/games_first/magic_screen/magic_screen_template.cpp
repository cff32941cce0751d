/*
 * Builds the wiping game's nodes and registers them, its data type and its two ending scenes under
 * their keys. The root holds an opening, with its own clip, and a playable part with the mist,
 * frame, towel and hint finger. GameMagicScreen finds these by name and partly by child position,
 * so names and order here are part of its contract.
 */
#include "games_first/magic_screen/magic_screen_template.h"

#include "engine/core/strings.h"
#include "engine/drawing/mesh.h"
#include "engine/physics/physics.h"
#include "foundation/painter/ink_canvas.h"
#include "games_first/magic_screen/game_magic_screen.h"
#include "games_first/magic_screen/magic_screen_data.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"

namespace TheTolvenzaCompany::Game::MagicScreen {

using namespace engine;

namespace {

constexpr Vec2 kGlassSize{1400, 880};

// The curtains part, and Quillem swims up and breathes on the glass until it is misted over.
void BuildOpening(Node opening) {
  opening.Child("glass").Sprite("magic_screen/night");
  kit::Sparkles(opening.Child("stars"), kGlassSize * 0.9f);
  opening.Child("mist").Sprite("magic_screen/mist");
  opening.Child("left").At(-700, 0).Sprite("magic_screen/curtain");
  opening.Child("right").At(700, 0).Scale(-1, 1).Sprite("magic_screen/curtain");
  opening.Child("frame").Sprite("magic_screen/frame");
  opening.Child("breath").At(120, -160).Sprite("kit/puff").Fit(420, 420);
  kit::Character(opening.Child("blower").At(480, -220), kit::Cast::Quillem, {{"blow", kit::act::Talk()}});

  Clip clip(6);
  // The sounds are tied to the motions below: the curtains start to part at 0.7 and the breath
  // begins around 4.4. Move a sound and its motion together.
  clip.Call(0.7f, &MagicScreenObjSound::PlayOpen).Call(4.4f, &MagicScreenObjSound::PlayBreath);
  for (const char* curtain : {"left", "right"}) clip.On(curtain).ScaleX({{0.7f, 1}, {1.7f, 0}});
  clip.On("blower").MoveX({{2.6f, 1600}, {3.6f, 0}}).Scale({{3.6f, 1}, {4.4f, 1.45f}, {5.4f, 1}});
  clip.On("breath").Alpha({{4.3f, 0}, {4.5f, 1}, {5.6f, 0}}).MoveX({{4.4f, 120}, {5.6f, -360}});
  // This Scale names no node of its own and shares the breath's times, 4.4 to 5.6, so it has to
  // stay right after the breath's line. The mist fades in as the puff fades out.
  clip.Scale({{4.4f, 0.4f}, {5.6f, 2.4f}}).On("mist").Alpha({{4.5f, 0}, {5.7f, 1}});
  opening.With<MagicScreenObjSound>().Animate(clip);
}

// Order 20 puts the mist beneath the frame at 21, the towel at 30 and the glitter at 31.
void BuildMist(Node quad) {
  const auto renderer = quad.Order(20).Add<MeshRenderer>();
  renderer->mesh = Mesh::Quad(kGlassSize);
  renderer->materials = {std::make_shared<Material>(std::string("mist"))};
  // PrepareCover reads the texture under this same name, and the canvas is told to paint on it, so
  // the name must match in all three places.
  renderer->materials[0]->textures["_CoverTex"] = Sprite::Named("magic_screen/mist").GetTexture();
  // The collider shares the drawn mesh, so a ray that hits it meets the glass where the child sees
  // it.
  const auto canvas = quad.With<MeshCollider>(renderer->mesh).Add<Kestrowind::Painter::InkCanvas>();
  // PrepareCover initialises the canvas itself, so it must not do so on waking.
  canvas->setOnAwake = false;
  canvas->PaintDatas = {{.mainTextureName = "_CoverTex"}};
}

void BuildFrame(Node frame) {
  frame.Order(21).Sprite("magic_screen/frame");
  Clip glow = Clip(0.6f).Loop();
  for (const int place : {-1, 0, 1}) {
    const Vec2 at{static_cast<float>(place) * 210, 530};
    // Each bulb is added just before its light. InitGame counts on this order when it takes the
    // lights from the list of renderers.
    frame.Child("bulb").At(at).Sprite("kit/star_empty").Fit(160, 160);
    // The lights start disabled, and ShowProgress reads that as not yet reached.
    frame.Child(Str("light", place)).At(at).Sprite("kit/star").Fit(180, 180).Get<SpriteRenderer>()->SetEnabled(false);
    glow.On(Str("light", place)).Scale({1, 1.3f, 1});
  }
  // The glow waits until the outro enables the animator.
  frame.Animate(glow).Get<Animator>()->SetEnabled(false);
}

void BuildMagicScreen(Node root) {
  root.Canvas().With<GameMagicScreen>();
  kit::Sea(root.Child("sea"), "kit/deep");
  const Node stage = root.Child("stage").At(0, -20);
  stage.Child("TouchPad").Touchable(1700, 1200).With<Kestrowind::Dev::TouchReciever>();
  kit::Character(root.Child("host").At(-900, -250).Scale(0.8f).Order(22), kit::Cast::Gubblefin);
  BuildOpening(stage.Child("opening"));

  const Node playable = stage.Child("Playable");
  // The quad, confetti and glitter must remain the first three children, because InitGame fetches
  // them by index.
  BuildMist(playable.Child("quad"));
  kit::ConfettiRain(playable.Child("confetti").Order(40).Inactive());
  kit::Sparkles(playable.Child("glitter").Order(31).Inactive());
  BuildFrame(playable.Child("img_cover"));
  playable.Child("img_towel").Order(30).Sprite("magic_screen/towel").Animate(kit::Sway(8, 1.4f));
  Clip wipe = Clip(2.4f).Loop().Call(0.1f, &MagicScreenObjSound::PlayUser);
  // The finger sweeps 900 to the left and back while climbing 150 a stroke, 0, 150, 300, 450, then
  // returns to its start, showing a wipe over much of the glass.
  wipe.MoveX({0, -900, 0, -900, 0}).MoveY({0, 150, 300, 450, 0});
  const Node finger = kit::HintFinger(playable.Child("Finger").At(500, -220)).With<MagicScreenObjSound>();
  // CorHint plays this state by name.
  finger.Get<Animator>()->AddState({"wipe", wipe});
}

// A scene with the lesson's pictures, each on a prop, which take turns at `motion` once the glass is clear.
void BuildScene(Node scene, const std::string& name, Vec2 firstPlace, const Clip& motion) {
  scene.Child("view").Sprite("magic_screen/" + name);
  const Node words = scene.Child("words");
  Clip clip = Clip(1.6f).Loop();
  for (int i = 0; i < 5; ++i) {
    const float step = static_cast<float>(i);
    // Slots stand 265 apart with odd ones 70 higher. From a first x of -530 they fall at -530,
    // -265, 0, 265 and 530.
    const Node slot = words.Child(Str("slot", i)).At(firstPlace + Vec2{step * 265, i % 2 ? 70.f : 0.f});
    // The empty sprite gives the node a renderer that ChooseEnding can later fill, and "words" and
    // "picture" are the names it looks up.
    slot.Sprite("magic_screen/props/" + name).Child("picture").Sprite(Sprite()).Fit(190, 190);
    // Each slot starts 0.2 seconds after the one before, so the fifth is 0.8 behind.
    clip.On(Str("slot", i)).With(motion, step * 0.2f);
  }
  // The guests take the half the props leave free: props at 170 put them at -260, props at -270
  // put them at 90.
  const float y = firstPlace.y > 0 ? -260 : 90;
  kit::Character(scene.Child("guest").At(-230, y).Scale(0.75f), kit::Cast::Rilo);
  kit::Character(scene.Child("other guest").At(230, y).Scale(0.75f), kit::Cast::Wimbreck);
  scene.Animate(clip.On("guest").With(kit::Jump(60)).On("other guest").With(kit::Jump(60), 0.8f));
}

}  // namespace

void RegisterMagicScreen() {
  Assets::RegisterData<MagicScreenData>("MagicScreenData");
  Assets::RegisterTemplate("magic_screen", BuildMagicScreen);
  // The scene keys must match those in the data's ending list, since ChooseEnding looks the
  // templates up by them.
  Assets::RegisterTemplate("magic_screen/picnic_scene", [](Node scene) {
    BuildScene(scene, "picnic", {-530, -270}, kit::Jump(110));
  });
  Assets::RegisterTemplate("magic_screen/sky_scene", [](Node scene) {
    BuildScene(scene, "sky", {-530, 170}, Clip(0.8f).Rotate({0, 14, -14, 0}).Scale({1, 1.15f, 1}));
  });
}

}  // namespace TheTolvenzaCompany::Game::MagicScreen
