/*
 * Builds the shadow theatre and the pieces that come and go on its stage. A word yields a puppet,
 * a paler target and a bowing puppet, all at the same lantern, so that one can replace another
 * without a jump. The functions return templates rather than objects; word and place are copied
 * into them, since the builders run later. What follows "picture_" and "target_" in the names is
 * what IsMatched compares.
 */
#include "games_second/shadow_match/shadow_match_template.h"

#include "engine/assets/assets.h"
#include "games_second/shadow_match/game_shadow_match.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"

namespace TheTolvenzaCompany::Game::ShadowMatch {

using namespace engine;

namespace {

constexpr float kPuppetSize = 350;

// Places 0, 1 and 2 give x = -540, 0 and 540.
Vec2 LanternAt(int place) { return {540.f * static_cast<float>(place - 1), 190}; }

void CheerInTheStalls(Object&) {
  // A child of "audience" needs an Animator with a "cheer" state; kit::Character provides both,
  // and its "cheer" goes back to "idle".
  for (const Ref<Object>& guest : Find("audience")->Children()) guest->Get<Animator>()->Play("cheer");
}

void BuildShadowTheatre(Node root) {
  const Node canvas = root.With<GameShadowMatch>().Child("GameCanvas").Canvas();
  kit::Backdrop(canvas.Child("theatre"), "shadow_match/theatre");
  for (int place = 0; place < 3; ++place) canvas.Child("lantern").At(LanternAt(place)).Sprite("shadow_match/lantern");
  canvas.Child("img_board").At(0, -300).Sprite("shadow_match/board");

  const Node audience = canvas.Child("audience").At(0, -630);
  kit::Character(audience.Child("quillem").At(-300, 0).Scale(0.5f), kit::Cast::Quillem);
  // "greet" comes first, so the character starts in it, talks for 3 s while the puppets wobble,
  // and goes on to "idle".
  kit::Character(audience.Child("gubblefin").Scale(0.6f), kit::Cast::Gubblefin,
                 {{"greet", Clip(3).With(kit::act::Talk()), "idle"}});
  kit::Character(audience.Child("rilo").At(300, 0).Scale(0.5f), kit::Cast::Rilo);
  canvas.Child("finger").Order(SortingLayer::Foreground).Sprite("kit/finger");
}

}  // namespace

Template Puppet(const Word& word, int place) {
  return {"picture_" + word.text, [=](Node puppet) {
            puppet.At(LanternAt(place)).Group(11).Sprite(word.Picture()).Fit(kPuppetSize, kPuppetSize);
            puppet.Get<SpriteRenderer>()->canvasUnitsPerLocalUnit = kCanvasUnitsPerWorldUnit;
            // ShadowMatchObject looks for the receiver in Start and attaches no drag handlers
            // without one. The area is in the puppet's own units: at scale 100 it is 500 wide,
            // close to the target's 520.
            puppet.Touchable(5, 5).With<Kestrowind::Dev::TouchReciever>().With<ShadowMatchObject>();
          }};
}

Template PuppetTarget(const Word& word, int place) {
  return {"target_" + word.text, [=](Node target) {
            target.At(LanternAt(place)).Touchable(520, 520).With<TargetSpriteObject>();
            // It shows once the puppet has left, and stays pale until the puppet is back.
            target.Child("picture").Sprite(word.Picture()).Fit(kPuppetSize, kPuppetSize);
            // Three seconds is the wait in CorEnterBoard and 0.3 s the flight, so the target fades
            // in while the puppet travels.
            target.Animate(Clip(3.3f).On("picture").Alpha({{3, 0}, {3.3f, 0.6f}}).With(kit::Pulse(1.6f, 1.05f)));
          }};
}

Template BowingPuppet(const Word& word, int place) {
  return {"final_" + word.text, [=](Node puppet) {
            puppet.At(LanternAt(place)).Order(11).Child("picture").Sprite(word.Picture()).Fit(kPuppetSize, kPuppetSize);
            puppet["picture"].Animate(kit::Jump(70).Loop());
            puppet.Child("word").At(0, -500).Size(480, 200).Text(word.text, {.size = 110, .color = kit::kInk});
            puppet["word"].Animate(kit::PopIn());
            kit::ConfettiBurst(puppet.Child("confetti"));
          }};
}

Template Applause() {
  return {"applause", [](Node effect) {
            // Order 14 lies above a held picture at 13.
            kit::StarBurst(effect.Order(14).Child("stars"), 380);
            effect.Child("star").At(175, 185).Sprite("kit/star").Fit(150, 150);
            effect.Animate(Clip(0.4f).Call(0, CheerInTheStalls).On("star").With(kit::PopIn()));
          }};
}

void RegisterShadowMatch() {
  Assets::RegisterData<ShadowMatchData>("ShadowMatchData");
  Assets::RegisterTemplate("shadow_match", BuildShadowTheatre);
}

}  // namespace TheTolvenzaCompany::Game::ShadowMatch
