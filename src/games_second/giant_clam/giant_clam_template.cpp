/*
 * Builds the clam game's nodes, clips and colliders in code and registers them as templates. The
 * player template holds its scenes as children in a fixed order, by which GameGiantTap switches
 * them on and off. Clips drive the flow from inside: at set times they call hooks for sounds, the
 * next step or a demonstration. Many clip lengths answer to waits in GameGiantTap's routines, so
 * the two have to be changed together. Node names serve as clip targets and, in places, as lookup
 * names for the game.
 */
#include "games_second/giant_clam/giant_clam_template.h"

#include "engine/core/random.h"
#include "engine/drawing/particle_system.h"
#include "engine/physics/collider.h"
#include "foundation/touch/touch_reciever.h"
#include "games_second/giant_clam/game_giant_tap.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

namespace TheTolvenzaCompany::Game::GiantTap {

using namespace engine;
using Hooks = GiantTap_AnimObjController;

namespace {

// One color per registered clam template, in this order. Each is also the ending of the shell
// sprites' names, so the first leads to "giant_clam/shell/cover_b898fa".
constexpr const char* kShellColors[] = {"b898fa", "ff9db8", "5fd6c4"};
constexpr Vec2 kClamPlace{130, -250};
constexpr Vec2 kGubblefinPlace{-610, -270};

// Four letter bubbles that fan out upwards, starting at `start`.
Clip AddLetterBubbles(Node node, auto& holder, float start) {
  // Works for both controllers that have these four fields. The renderers are stored in them
  // without a sprite, which the game sets later.
  Clip rise(start + 1.2f);
  for (int index = 0; auto* renderer : {&holder.m_s_white, &holder.m_b_white, &holder.m_s_lime, &holder.m_s_yellow}) {
    const std::string name = Str("letter_bubble_", index);
    *renderer = node.Child(name).At(0, 200).Alpha(0).Add<SpriteRenderer>();
    // Each bubble has its own band of 25 degrees, 42 apart: 140 to 165 for the first, 98 to 123
    // for the second, down to 14 to 39 for the fourth. The bands do not meet, so no two bubbles
    // share a direction. The random part is drawn while building, so a replayed clip repeats its
    // paths.
    const Vec2 to = Vec2::FromAngle(165.f - 42.f * static_cast<float>(index++) - Random::Between(0, 25)) * 720;
    rise.On(name).With(Clip(1.2f)
                           .MoveX({{0, to.x * 0.4f}, {1.2f, to.x, Ease::Out}})
                           .MoveY({{0, to.y * 0.4f}, {1.2f, to.y, Ease::Out}})
                           .Alpha({{0, 0}, {0.1f, 1}, {0.8f, 1}, {1.2f, 0}}),
                       start);
  }
  return rise;
}

void BuildTapBubbles(Node bubbles) {
  bubbles.Animate(AddLetterBubbles(bubbles, *bubbles.Add<GiantTap_Fx_Controller>(), 0));
}

// A clip of no length: it sets the look of the open shell at the start of another clip and leaves
// the timing to that one.
Clip Gaping() { return Clip(0).On("cover").Hide().On("letter").Hide().On("open").Show().On("result").Show(); }

Node BuildGiantClam(Node node, const std::string& color = kShellColors[0]) {
  const auto clam = node.Add<GiantTap_Obj_Controller>();
  const auto part = [&](const char* name, float alpha) {
    return node.Child(name).Sprite(Str("giant_clam/shell/", name, "_", color)).Alpha(alpha).Get<SpriteRenderer>();
  };
  kit::Rays(node.Child("rays").At(0, 280).Alpha(0), 1900);
  clam->m_clamOpen = part("open", 0);
  clam->m_clamUnder = part("under", 1);
  clam->m_clamCover = part("cover", 1);
  clam->m_clamCoverHalf = part("half", 0);
  clam->m_clamElement = part("element", 1);
  clam->m_alphbet = node.Child("letter").At(0, 270).Sprite(Sprite()).Fit(290, 290).Get<SpriteRenderer>();
  clam->m_result = node.Child("result").At(0, 250).Alpha(0).Add<SpriteRenderer>();

  // As long as TAP_GAP, so outside a fever the shell has finished its squash before the next tap
  // counts.
  const Clip tap = Clip(0.24f).With(kit::Squash(0.24f)).On("cover").Hide().On("half").Show().On("letter").MoveY({50});
  const Clip open = Clip(2.2f)
                        .Call(0.05f, &GiantTap_Obj_Controller::PlaySound_Open)
                        .With(Gaping())
                        .With(AddLetterBubbles(node, *clam, 0.2f))
                        .On("open")
                        .ScaleY({{0, 0.3f}, {0.4f, 1, Ease::OutBack}})
                        .On("rays")
                        .With(kit::FadeIn())
                        .On("result")
                        .With(kit::PopIn(0.6f));
  node.Animator({{"idle", kit::Pulse(1.6f, 1.025f)}, {"tap", tap, "idle"}, {"clam_open", open}});
  return node;
}

// Gubblefin swims along, and sees something glitter far below.
void BuildOpening(Node opening) {
  kit::Sparkles(opening.Child("glitter").At(520, -380), {420, 260});
  opening.Child("far clam").At(520, -430).Scale(0.3f).Sprite(Str("giant_clam/shell/cover_", kShellColors[0]));
  kit::Character(opening.Child("swimmer").At(-200, 40).Scale(1.2f), kit::Cast::Gubblefin, {{"swim", kit::act::Swim()}});
  opening.Child("surprise").At(130, 360).Text("!", kit::Headline(340));
  // The next step is called at 2.5; with the 0.65 seconds under the curtain the scene is destroyed
  // at 3.15, just before this clip ends.
  opening.Animate(Clip(3.2f)
                      .Call(2.5f, &Hooks::SetNextStep)
                      .On("surprise")
                      .With(kit::PopIn(), 1.2f)
                      .On("swimmer")
                      .MoveX({{0, -1300}, {1.2f, 0, Ease::Out}, {2, 0}, {3.2f, 600}})
                      .MoveY({{2, 0}, {3.2f, -300}}));
}

// Three loops of 0.4 seconds share one beat: at 0.2 the octopus is at its lowest, the stand is
// pressed to 0.93 and the star is in full sight.
Clip OctopusDrumming(float seconds) {
  return Clip(seconds)
      .On("octopus")
      .With(Clip(0.4f).Loop().MoveY({60, -50, 60}).Rotate({0, 14, 0}))
      .On("stand")
      .With(Clip(0.4f).Loop().ScaleY({1, 0.93f, 1}))
      .On("knock")
      .With(Clip(0.4f).Loop().Alpha({0, 1, 0}).Scale({0.4f, 1, 1.3f}));
}

// The letter floats to Gubblefin, the clam snaps shut, and the octopus dances.
Clip HappyEnding() {
  // Child 3 is the stand and its child 1 the clam, in the order BuildOctopusScene adds them.
  // SetGiantObj goes the same way, so a node put in before them breaks both.
  const auto clamPlays = [](const char* state) {
    return [state](Object& scene) { scene.Child(3)->Child(1)->Get<Animator>()->Play(state); };
  };
  return Clip(5)
      .Call(0, clamPlays("gift"))
      .Call(0, &Hooks::PlaySound_Success_Bubble)
      .Call(1.3f, &Hooks::PlaySound_Success_GFN)
      .Call(1.3f, [](Object& scene) { scene.Find("watcher")->Get<Animator>()->Play("rejoice"); })
      .Call(2.2f, &Hooks::PlaySound_Success_Close)
      .Call(3, &Hooks::PlaySound_Success_Octopus)
      .On("octopus")
      .With(kit::Sway(14, 0.8f))
      .MoveX({{2.3f, 160}, {3, -330}})
      .MoveY({{2.3f, 160}, {2.7f, 330}, {3, 200}});
}

void BuildOctopusScene(Node scene) {
  kit::Bubbles(scene.Child("bubbles"));
  kit::Character(scene.Child("watcher").At(kGubblefinPlace), kit::Cast::Gubblefin,
                 {{"idle", kit::act::Idle()}, {"rejoice", kit::act::Cheer()}});
  kit::Sparkles(scene.Child("sparkles").At(kClamPlace + Vec2{0, 250}), {1200, 800});
  const Node stand = scene.Child("stand").At(kClamPlace);
  stand.Child("shadow").At(0, -230).Sprite("kit/shadow").Fit(1000, 260);
  // Holds `from` until 2.1 and reaches `to` at 2.2, when the closing sound plays, so the open and
  // the shut shell change places within a tenth of a second.
  const auto fades = [](float from, float to) { return Curve{{2.1f, from}, {2.2f, to}}; };
  // "result" moves by -610 - 130 = -740, which is Gubblefin's place seen from the clam, and
  // arrives at 1.3, as the watcher begins to rejoice.
  const Clip gift = Clip(5)
                        .On("open")
                        .Alpha(fades(1, 0))
                        .On("cover")
                        .Alpha(fades(0, 1))
                        .On("letter")
                        .Alpha(fades(0, 1))
                        .On("result")
                        .Show()
                        .MoveX({{0, 0}, {1.3f, kGubblefinPlace.x - kClamPlace.x}})
                        .MoveY({{0, 0}, {0.7f, 330}, {1.3f, 210}})
                        .With(kit::Sway(6, 1.4f));
  BuildGiantClam(stand.Child("clam")).Get<Animator>()->AddState({"gift", gift});
  scene.Child("knock").At(360, 80).Sprite("kit/star").Fit(260, 260).Alpha(0);
  scene.Child("octopus").At(520, 250).Sprite("giant_clam/octopus");
  // Only "running" calls SetNextStep. "leading_touch" is the same drumming for a demonstration,
  // and its 2.2 seconds are the wait in CorLeading.
  scene.Animator({{"running", OctopusDrumming(3).Call(3, &Hooks::SetNextStep)},
                  {"leading_touch", OctopusDrumming(2.2f)},
                  {"03_ending_success", HappyEnding()}});
}

void BuildCountdown(Node tutorial) {
  constexpr float kFirstCount = 3.2f, kBeat = 0.8f;
  kit::HintFinger(tutorial.Child("guide").At(kClamPlace + Vec2{170, 130}));
  // The counts start at 3.2, 4.0, 4.8 and 5.6, and each begins to leave 0.15 before its beat is
  // over. The clip is 3.2 + 4 * 0.8 = 6.4 seconds long, and the playing begins at its very end.
  Clip clip(kFirstCount + 4 * kBeat);
  clip.On("guide").With(kit::FadeOut(), kFirstCount).Call(clip.Length(), &Hooks::SetNextStep);
  for (float time = kFirstCount; const std::string count : {"3", "2", "1", "Go!"}) {
    tutorial.Child(count).At(kClamPlace.x, 480).Order(5).Text(count, kit::Headline(380, kit::kOrange));
    clip.On(count).With(kit::PopIn(), time).With(kit::PopOut(0.15f), time + kBeat - 0.15f);
    clip.Call(time, count == "Go!" ? &Hooks::PlaySound_CountDown_Out : &Hooks::PlaySound_CountDown);
    time += kBeat;
  }
  tutorial.Animate(clip);
}

void BuildPlayingScene(Node scene) {
  BuildCountdown(scene.Child("tutorial"));
  const Node clam = BuildGiantClam(scene.Child("obj_clam").At(kClamPlace).Child("giant"));
  // The receiver sits on the node that carries the clam's animator, because StartCountdown looks
  // for it there.
  clam.With<Kestrowind::Dev::TouchReciever>().Add<BoxCollider>(Vec2{1100, 900}, Vec2{0, 150})->isTrigger = true;

  const Clip knock = Clip(0.4f).With(kit::act::Face("", "happy")).MoveX({0, 90, 0}).Rotate({0, -12, 0});
  // After 2.9 seconds of idling Gubblefin asks for a demonstration. A tap sends it into gfn_tap,
  // and the wait starts over when it returns.
  kit::Character(scene.Child("ch_gfn_side").At(kGubblefinPlace).With<GiantTap_GFN_Controller>(), kit::Cast::Gubblefin,
                 {{"gfn_idle", Clip(3).Loop().With(kit::act::Idle()).Call(2.9f, &GiantTap_GFN_Controller::Leading)},
                  {"gfn_tap", Clip(knock).On("arm_right").Rotate({0, 70, 0}), "gfn_idle"},
                  {"gfn_fevertime", Clip(0.7f).Loop().With(kit::act::Cheer()).With(kit::Sway(12, 0.35f))},
                  {"gfn_happy", kit::act::Cheer()}})
      .Get<Animator>()
      ->AddTransition({"", "gfn_tap", "tap"});
}

void BuildBubbleCurtain(Node curtain) {
  curtain.Child("foam").Stretch().Fill(kit::kPaleBlue).Animate(Clip(1.3f).Alpha({0, 1, 0}));
  curtain.Child("bubbles").At(0, -700).With<ParticleSystem>(Emitter{.sprites = {Sprite::Named("kit/bubble")},
                                                                    .burst = 70,
                                                                    .area = {3300, 800},
                                                                    .life = {1.1f, 1.6f},
                                                                    .size = {120, 420},
                                                                    .speed = {700, 1500},
                                                                    .direction = {85, 95}});
}

void BuildFeverCall(Node call) {
  // Touches pass through the dimmer; that none of them count during the call is due to
  // isFeverAnim.
  kit::Dimmer(call.Child("dimmer"), 0.35f).Get<Graphic>()->raycastTarget = false;
  kit::Rays(call.Child("rays"), 2400);
  call.Child("banner").At(0, 120).Text("Tap! Tap! Tap!", kit::Headline(240, kit::kRed));
  // CorFeverAnim keeps the call on screen for the same 2.5 seconds, so the banner has just popped
  // out when it is hidden.
  call["banner"].Animate(Clip(2.5f).With(kit::PopIn()).With(kit::Sway(5, 0.5f)).With(kit::PopOut(), 2.25f));
}

void BuildFeverOverlay(Node overlay) {
  kit::ConfettiRain(overlay.Child("confetti"));
  kit::Rays(overlay.Child("rays").At(kClamPlace).Order(-1), 3000).Tint(kit::kYellow);
  overlay.Child("double").At(700, 380).Text("×2", kit::Headline(260, kit::kRed)).Animate(kit::Pulse(0.3f));
}

// SetGiantObj takes the scenes by position, 0 to 4, and the fever overlay as the last child, so a
// new scene cannot simply be put between or behind them. Only the opening starts active. The hooks
// sit on the player, above the scenes whose clips call them.
void BuildClamPlayer(Node player) {
  const auto scene = [&](const char* name) { return player.Child(name).Stretch().Inactive(); };
  BuildOpening(player.Stretch().With<Hooks>().Child("opening"));
  BuildOctopusScene(scene("running").Child("octopus scene"));
  BuildPlayingScene(scene("playing"));
  BuildBubbleCurtain(scene("transition").Order(20));
  BuildFeverCall(scene("fever call").Order(20));
  BuildFeverOverlay(scene("fever"));
}

void BuildClamFinger(Node finger) {
  kit::HintFinger(finger.At(170, 130).Child("pointer"));
  finger.Animator({{"touch", Clip(2).Loop().Call(0.3f, &Hooks::PlaySound_User)}});
}

void BuildGiantClamGame(Node root) {
  const Node backgrounds = root.Canvas().With<GameGiantTap>().Child("Backgrounds").Stretch();
  // GameGiantTap takes the backgrounds by index: 0 goes off with the opening, and 1 is switched on
  // for the countdown.
  kit::Sea(backgrounds.Child("shallows")).Order(SortingLayer::Background, 1);
  kit::Sea(backgrounds.Child("grotto"), "giant_clam/grotto");

  const Node bar = root.Child("progress").Tag("topController").Anchor(anchor::kTop).At(60, -120).Order(10);
  // InitGame finds the bar by its tag, and StartPlaying finds the fill by this name.
  kit::ProgressBar(bar, 1000)["fill"]->SetName("ProgressBarGage");
  bar.Child("prize").At(510, 0).Sprite("kit/star").Fit(160, 160).Animate(kit::Sway(10, 1.5f));
}

}  // namespace

void RegisterGiantClam() {
  Assets::RegisterData<GiantClamData>("GiantClamData");
  Assets::RegisterData<GiantTapData>("GiantTapData");
  Assets::RegisterTemplate("giant_clam", BuildGiantClamGame);
  Assets::RegisterTemplate("giant_clam/player", BuildClamPlayer);
  Assets::RegisterTemplate("giant_clam/fx_bubble", BuildTapBubbles);
  Assets::RegisterTemplate("giant_clam/finger", BuildClamFinger);
  // Gives clam_0 to clam_2. The lambda copies the pointer, which stays valid because string
  // literals live as long as the program. The clam is built inactive, as SetGiantObj needs one
  // only to hand it to SetObj.
  for (int index = 0; const char* color : kShellColors) {
    Assets::RegisterTemplate(Str("giant_clam/clam_", index++),
                             [color](Node clam) { BuildGiantClam(clam.Inactive(), color); });
  }
}

}  // namespace TheTolvenzaCompany::Game::GiantTap
