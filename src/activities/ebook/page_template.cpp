#include "activities/ebook/page_template.h"

#include "activities/ebook/page_objects/interactive_controller.h"
#include "activities/ebook/page_objects/interactive_obj.h"
#include "activities/ebook/page_objects/obj_spawn.h"
#include "activities/ebook/page_objects/page_effects.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

namespace TheTolvenzaCompany::Ebook {

using namespace engine;

namespace {

constexpr float kCastSize = 500;

Vec2 PointOf(const Json& pair) { return {pair[0].FloatOr(0), pair[1].FloatOr(0)}; }

Clip PictureMotion(const std::string& name) {
  if (name == "still") return kit::Still();
  if (name == "sway") return kit::Sway(3, 3.2f);
  if (name == "bob") return kit::Bob(20);
  if (name == "jump") return kit::Jump(160, 0.7f);
  if (name == "shake") return Clip(0.9f).Rotate({0, 14, -14, 12, -12, 6, 0});
  if (name == "spin") return Clip(0.9f).Rotate({0, 360});
  if (name == "grow") return Clip(0.9f).Scale({1, 1.35f, 1.3f, 1});
  throw std::runtime_error("a picture cannot \"" + name + "\"");
}

Clip CastMotion(const std::string& name) {
  if (name == "idle") return kit::act::Idle();
  if (name == "swim") return kit::act::Swim();
  if (name == "wave") return kit::act::Wave();
  if (name == "sad") return kit::act::Sad();
  if (name == "sleep") return kit::act::Bored();
  throw std::runtime_error("a character cannot \"" + name + "\"");
}

// What else happens at a tap, as events of its animation. Adds the components that they call.
Clip WithTapEvents(Clip clip, Node node, const Json& thing) {
  if (thing.Has("sound")) {
    node.Add<EnableSoundEffect>()->audioClip = AudioClip::Named(thing["sound"].Text());
    clip.Call(0.12f, &EnableSoundEffect::SoundPlay);
  }
  if (thing.Has("anySound")) {
    node.Add<RandomEvents>()->lstAudioClips = Assets::Clips(thing["anySound"]);
    clip.Call(0.12f, &RandomEvents::PlayRandomEffectSound);
  }
  if (thing.Has("tells")) clip.Call(0.5f, &InteractiveObj::PlayOtherAni, thing["tells"].Text());
  const std::string effect = thing["effect"].TextOr();
  if (effect == "sunshine" || effect == "swish") node.With<animation>();
  if (effect == "sunshine") clip.Call(0.2f, &animation::specialAnimation);
  if (effect == "swish") clip.Call(0.05f, &animation::PlaySwipeSound);
  if (effect == "stars") clip.Call(0.2f, &octoAnimation::showSpecialAnimation);
  if (effect == "stars") node.With<octoAnimation>();
  if (effect == "pops") clip.Call(0.3f, &InteractiveObj::DisableObj);
  return clip;
}

// The states "tap01" to "tap03" are for a thing that reacts differently each time.
std::vector<AnimatorState> StatesOf(Node node, const Json& thing) {
  const Clip events = WithTapEvents(Clip(1), node, thing);
  const auto tap = [&](const Clip& motion) { return Clip(motion.Length()).With(motion).With(events); };
  if (thing.Has("who")) {
    return {{"idle", CastMotion(thing["motion"].TextOr("idle"))},
            {"tap", tap(Clip(1.4f).With(kit::act::Cheer())), "idle"},
            {"ch_talk", Clip(2.4f).With(kit::act::Talk()), "idle"},
            {"ch_curious", Clip(1.4f).With(kit::act::Wave()), "idle"}};
  }
  std::vector<AnimatorState> states = {{"idle", PictureMotion(thing["motion"].TextOr("sway"))}};
  const std::string reaction = thing["tap"].TextOr("jump");
  states.push_back({"tap", tap(PictureMotion(reaction == "any" ? "jump" : reaction)), "idle"});
  if (reaction != "any") return states;
  for (int number = 0; const char* motion : {"jump", "spin", "grow"}) {
    states.push_back({Str("tap0", ++number), tap(PictureMotion(motion)), "idle"});
  }
  return states;
}

Node DressThing(Node node, const Json& thing) {
  const float size = thing["size"].FloatOr(kCastSize), facing = thing["flip"].BoolOr(false) ? -1 : 1;
  if (thing.Has("who")) {
    kit::Character(node, "cast/" + thing["who"].Text(), StatesOf(node, thing)).Touchable(380, 440);
    return node.Scale(size / kCastSize);
  }
  node.Child("picture").Sprite(thing["picture"].Text()).Fit(size, size).Scale(facing, 1);
  node.Animator(StatesOf(node, thing))->phase = std::fmod(std::abs(PointOf(thing["at"]).x) / 370, 1.f);
  return node.Touchable(std::max(150.f, size * 0.9f), std::max(150.f, size * 0.9f));
}

void AddMover(InteractiveObj& mover, const Json& move) {
  mover.moveType = move["up"].BoolOr(false) ? ObjMoveType::UpMover : ObjMoveType::SideMover;
  mover.lifeType = move["once"].BoolOr(false) ? ObjLifeType::NonLoopObj : ObjLifeType::LoopObj;
  mover.fMoveRange = move["range"].FloatOr(mover.fMoveRange);
  mover.fMoveSpeed = move["speed"].FloatOr(mover.fMoveSpeed);
}

void MakeTappable(Node node, const Json& thing) {
  const auto object = node.Add<InteractiveObj>();
  if (thing.Has("move")) AddMover(*object, thing["move"]);
  if (thing["tap"].TextOr() == "any") {
    object->aniType = ObjAniType::RandomRangeAni;
    object->nEndIndex = 2;
  }
  if (!thing.Has("after")) return;
  const auto trigger = node.Add<InteractiveTrigger>();
  trigger->delayTime = thing["after"].Float();
  trigger->triggerType = trigger->delayTime > 0 ? TriggerType::DelayTrigger : TriggerType::PreAniTrigger;
}

// A press brings out what it "hides", and sets off the things that it plays "with".
void MakePressable(Node node, Node stage, const Json& press) {
  const auto controller = node.Add<InteractiveController>();
  controller->_animName = controller->_otherAnimObjAnimName = "tap";
  controller->_touchBenTime = 0.8f;
  controller->_audioClips = Assets::Clips(press["sounds"]);
  controller->_IsRandomSounds = press["random"].BoolOr(false);
  controller->_startAnimName = press.Has("after") ? "tap" : "";
  controller->_startAnimTimer = press["after"].FloatOr(0);
  if (press.Has("hides")) controller->_go_animationEnabled = stage[press["hides"].Text()].Inactive();
  for (const std::string& name : press["with"].Texts()) controller->_go_otherAnimObjs.push_back(stage[name]);
}

void BuildThing(Node stage, const Json& thing) {
  const Node node = stage.Child(thing["name"].TextOr("thing")).At(PointOf(thing["at"]));
  if (thing["shadow"].BoolOr(false)) {
    const float size = thing["size"].FloatOr(kCastSize);
    stage.Child("shadow")
        .At(PointOf(thing["at"]) - Vec2{0, size * 0.44f})
        .Sprite("kit/shadow")
        .Fit(size * 0.8f, size)
        .Order(-1);
  }
  DressThing(node, thing);
  thing.Has("press") ? MakePressable(node, stage, thing["press"]) : MakeTappable(node, thing);
}

void BuildSpawner(Node node, const Json& spawn) {
  const auto spawner = node.Add<ObjSpawn>();
  spawner->minSize = 0.8f;
  spawner->maxSize = 1.2f;
  spawner->fRate = spawn["rate"].FloatOr(1);
  spawner->fSpawnTime = spawn["every"].FloatOr(1);
  for (const Json& place : spawn["from"].Items()) spawner->lstSpawnPos.push_back(node.Child("from").At(PointOf(place)));
  for (const Json& thing : spawn["things"].Items()) {
    spawner->lstSpawnObjs.push_back({"spawned", [thing](Node root) { MakeTappable(DressThing(root, thing), thing); }});
  }
}

// A cover has its title; every other page has the strip for its text, and a fold.
void BuildPageFurniture(Node root, const Json& page) {
  root.Child("frame").Stretch().Image("ebook/frame").Order(kTextStripOrder);
  if (!page.Has("title")) {
    const Node strip = root.Child("strip").Anchor(anchor::kTop).At(0, kTextStripY).Order(kTextStripOrder);
    kit::Panel(strip, kTextStripSize.x, kTextStripSize.y);
    root.Child("fold").Size(160, 4000).Image("ebook/fold").Order(SortingLayer::Background, 1);
    return;
  }
  const Node title = root.Child("title").At(0, 440).Size(1380, 330).Order(kTextStripOrder);
  title.Text(page["title"]["text"].Text(), kit::Headline(190, kit::kRed)).Animate(kit::Sway(2));
}

}  // namespace

void BuildPage(Node root, const std::string& scene, const Json& page) {
  kit::Backdrop(root.Stretch().Child("scene"), scene);
  const Node stage = root.Child("stage");
  kit::Rays(stage.Child("fx_sunshine").At(0, 100).Order(-2).Inactive(), 2600);
  if (page.Has("spawn")) BuildSpawner(stage.Child("spawner"), page["spawn"]);
  for (const Json& thing : page["things"].Items()) BuildThing(stage, thing);
  kit::StarBurst(stage.Child("fx_pop_finish").Inactive(), 600);
  BuildPageFurniture(root, page);
}

}  // namespace TheTolvenzaCompany::Ebook
