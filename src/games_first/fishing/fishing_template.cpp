/*
 * Builds the bay, the boat with its line and the swimmers, and registers them by name. A swimmer
 * gets its touch and sound components and a FishingPlayableObjCtrl, whose fields the builders then
 * fill with the animators and renderers that it drives. That control also reaches some parts by
 * child index or name, so the order in which children are added here matters. GameFishing gets its
 * popup parts by reference at the end of BuildFishingGame.
 */
#include "games_first/fishing/fishing_template.h"
#include "engine/drawing/line_renderer.h"
#include "engine/physics/collider.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/fishing/fishing_obj_sound_ctrl.h"
#include "games_first/fishing/fishing_playable_obj_ctrl.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/rewards.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "lessons/activity/word_pager.h"

namespace TheTolvenzaCompany::Game::Fishing {

using namespace engine;

namespace {

// Keeps the line drawn from its object, the rod's tip, to the hook.
class TautLine final : public Component {
  // Drawn in LateUpdate, so that the line's end follows where the hook moved in the same frame.
  // The hook must stay child 0.
  void LateUpdate() override { Owner().Get<LineRenderer>()->points = {{}, Owner().Child(0)->LocalPosition().Xy()}; }
};

// Adds what bubbles and creatures share. The scale of 0.8 is the size that Start repeats, with x
// negated, for a swimmer that comes from the right.
Ref<FishingPlayableObjCtrl> Swimmer(Node swimmer) {
  swimmer.Scale(0.8f).Group(51).Touchable(400, 380).With<Kestrowind::Dev::TouchReciever>().With<FishingObjSoundCtrl>();
  return swimmer.Add<FishingPlayableObjCtrl>();
}

void BuildBubble(Node bubble) {
  const auto control = Swimmer(bubble);
  // Must be the first child, since Awake looks for the glow under Child(0).
  const Node body = bubble.Child("body");
  const Node glow = body.Child("glow").Inactive();
  glow.Child("light").Sprite("kit/glow").Fit(760, 760).Tint(kit::kYellow).Animate(kit::Pulse());
  glow.Child("ring").Sprite("kit/ring").Fit(450, 450).Tint(kit::kYellow).Animate(kit::Pulse());
  body.Child("skin").Sprite("fishing/bubble");
  control->playableObjTypes = FishingPlayableObjCtrl::PlayableObjTypes::item;
  // Starts empty; SetItem puts in the picture of the bubble's slot.
  control->item = body.Child("picture").Sprite(Sprite()).Fit(250, 250).Get<SpriteRenderer>();
  control->objAnim = body.Animator({{"float", kit::Bob(26, 2).With(kit::Sway(5, 2))},
                                    {"catched", kit::Squash()},
                                    {"item_bubble_correct", Clip(0.4f).Scale({1, 1.5f}).Alpha({1, 0})}});
}

// The pictures face left, and a swimmer starts out to the right.
Ref<FishingPlayableObjCtrl> Creature(Node creature, const std::string& picture) {
  const auto control = Swimmer(creature);
  // The negative x scale turns the picture to the right, the way a swimmer moves unless Start
  // turns it round.
  const Node body = creature.Child("body").Scale(-1, 1).Sprite(picture).Fit(300, 300);
  control->objAnim =
      body.Animator({{"swim", kit::Bob(18, 1.4f).With(kit::Sway(7, 0.7f))}, {"catched", kit::Sway(22, 0.25f)}});
  return control;
}

// A creature that is pulled up, and then shown doing `antics`.
void BuildWrongCatch(Node creature, const std::string& picture, int sound, const Clip& antics) {
  // Leaves body as child 0; out and wake follow as children 1 and 2.
  const auto control = Creature(creature, picture);
  const Node out = creature.Child("out").Inactive();
  // Six splashes, 60 degrees apart, make a ring of radius 330 around the animal.
  for (const float angle : {0, 60, 120, 180, 240, 300}) {
    out.Child("splash")
        .At(Vec2::FromAngle(angle) * 330)
        .Sprite("kit/puff")
        .Fit(420, 420)
        .Tint(kit::kPaleBlue)
        .Animate(kit::Pulse(0.5f));
  }
  out.Child("animal").Sprite(picture).Fit(720, 720);
  // CorOut waits for this state's length before it destroys the creature, so 1.8 seconds is also
  // how long the catch is shown. The pop-out starts at 1.55 and has the last 0.25 seconds.
  control->outAnim = out.Animator({{"out", Clip(1.8f)
                                               .Call(0, &FishingObjSoundCtrl::PlayWrongSound, sound)
                                               .With(kit::PopIn())
                                               .With(kit::PopOut(), 1.55f)
                                               .On("animal")
                                               .With(antics)}});
  // Added last so that it is child 2, the one that Catched hides when the creature is hooked.
  creature.Child("wake").At(-190, 60).Sprite("kit/bubble").Fit(60, 60).Animate(kit::Twinkle());
}

void BuildBoat(Node boat) {
  const std::string idle = "fishing_gfn_idle";
  // A state with idle as its third entry goes back to idle by itself. The one ending in _02 lasts
  // 1.8 seconds, as long as the out clip that it accompanies.
  kit::Character(
      boat.Child("fishing_gfn").At(-270, 435).Scale(0.85f), kit::Cast::Gubblefin,
      {{idle, kit::act::Idle()},
       {"fishing_gfn_throw", Clip(0.5f).With(kit::act::Face("", "open")).Rotate({0, 12, -10, 0})},
       {"fishing_gfn_catch", Clip(1.3f).With(kit::act::Face("closed", "happy")).Rotate({0, 14, 9, 14, 0}), idle},
       {"fishing_gfn_embarrassed", Clip(1.3f).With(kit::act::Oops()), idle},
       {"fishing_gfn_embarrassed_02", Clip(1.8f).With(kit::act::Dizzy()), idle},
       {"fishing_gfn_happy", kit::act::Cheer()},
       {"fishing_gfn_bored", kit::act::Bored()}});
  kit::Sheet(boat.Child("hull"), "fishing/boat");

  // The line measures in world units.
  const Node line = boat.Child("fishing_line").At(150, 600).Scale(kCanvasUnitsPerWorldUnit).With<TautLine>();
  line.Add<LineRenderer>()->width = 0.07f;
  // The tackle undoes the line's scale, so its sprite keeps its canvas size while the hook hangs 2
  // world units below the rod's tip.
  line.Child("hook").At(0, -2).Child("tackle").Scale(1 / kCanvasUnitsPerWorldUnit).Order(61).Sprite("fishing/hook");
}

void BuildFishingGame(Node root) {
  const auto game = root.Canvas().Add<GameFishing>();
  kit::Backdrop(root.Child("bay"), "fishing/bay");
  root.Child("TouchPad").At(0, -500).Touchable(5000, 1440).With<Kestrowind::Dev::TouchReciever>();
  BuildBoat(root.Child("boat").Animate(kit::Bob(7, 3)));
  root.Child("SpawnParent");
  kit::Checklist(root.Child("items").Stretch().Child("panel").Inactive());

  const Node popup = kit::WordPopup(root.Child("popup")).With<WordPager>();
  const Node closeUp = kit::CloseUp(popup.Child("catch"));
  // The game gets these parts directly, so their names can change without a lookup failing.
  game->popup = popup;
  game->correctObjParent = closeUp;
  game->correctItemImg = closeUp["picture"].Get<SpriteRenderer>();
}

}  // namespace

// The names have a meaning beyond the lookup: FishingPlayableObjCtrl searches an object's name for
// "octo" to tilt it and for "fishing_fish" to let it escape the hook.
void RegisterFishing() {
  Assets::RegisterData<FishingGameData>("FishingGameData");
  Assets::RegisterTemplate("fishing", BuildFishingGame);
  Assets::RegisterTemplate("fishing/item_bubble", BuildBubble);
  // Built without an out child, so its outAnim stays empty and no show is played for it.
  Assets::RegisterTemplate("fishing/fishing_fish", [](Node fish) { Creature(fish, "fishing/tropical"); });
  // The number after the picture is the sound that the out clip passes on: 0 here and 1 for the
  // puffer.
  Assets::RegisterTemplate("fishing/octo",
                           [](Node squid) { BuildWrongCatch(squid, "fishing/squid", 0, kit::Sway(16, 0.45f)); });
  Assets::RegisterTemplate("fishing/puffer",
                           [](Node puffer) { BuildWrongCatch(puffer, "fishing/blowfish", 1, kit::Pulse(0.6f, 1.3f)); });
}

}  // namespace TheTolvenzaCompany::Game::Fishing
