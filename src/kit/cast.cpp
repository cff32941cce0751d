/*
 * Assembles the characters and the looping clips that they act with. Small helpers move single
 * pieces of the rig, and the acts combine them, some with a changed face. Character then puts two
 * animators to work, one on the rig that blinks and one on the node that plays the named states,
 * so blinking goes on whatever state is playing.
 */
#include "kit/cast.h"

#include "kit/motions.h"
#include "kit/scenery.h"

namespace kit {

using namespace engine;

namespace {

// Positive angles raise both arms.
Clip Arms(float seconds, float from, float to) {
  // The left arm gets the negated angles because it mirrors the right: Arms(2.4f, 0, 8) swings
  // them to 8 and -8 and back.
  return Clip(seconds).Loop().On("arm_right").Rotate({from, to, from}).On("arm_left").Rotate({-from, -to, -from});
}

Clip Breathing(float seconds) {
  // The tracks end on the value that they began with, so the loop closes without a jump.
  return Clip(seconds)
      .Loop()
      .On("body")
      .ScaleX({1, 1.03f, 1})
      .On("head")
      .MoveY({0, 6, 0})
      .On("gills")
      .Scale({1, 1.05f, 1})
      .On("tail")
      .Rotate({-5, 7, -5});
}

// Open until 3.45 s, nearly shut at 3.55 and open again at 3.7.
Clip Blinking() { return Clip(3.7f).Loop().On("eyes").ScaleY({{3.45f, 1}, {3.55f, 0.08f}, {3.7f, 1}}); }

}  // namespace

Clip act::Face(const std::string& eyes, const std::string& mouth) {
  // A clip of no length: it swaps pieces and leaves the timing to the clip that it is added to.
  // Face("", "open") hides "mouth", shows "mouth_open" and leaves the eyes alone.
  Clip face(0);
  if (!eyes.empty()) face.On("eyes").Hide().On("eyes_" + eyes).Show();
  if (!mouth.empty()) face.On("mouth").Hide().On("mouth_" + mouth).Show();
  return face;
}

Clip act::Idle() {
  return Clip(2.4f).Loop().With(Breathing(2.4f)).With(Arms(2.4f, 0, 8)).On("head").With(Sway(2, 4.8f));
}

Clip act::Talk() {
  return Clip(1.2f)
      .Loop()
      .With(Breathing(1.2f))
      .With(Face("", "open"))
      .With(Arms(1.2f, 5, 30))
      .On("mouth_open")
      .ScaleY({0.3f, 1, 0.4f, 0.9f, 0.3f, 1.1f, 0.5f, 0.8f, 0.3f})
      .On("head")
      .With(Sway(4, 2.4f));
}

Clip act::Swim() {
  return Clip(0.8f)
      .Loop()
      .With(Breathing(0.8f))
      .With(Arms(0.8f, -10, 45))
      .On("rig")
      .With(Bob(14, 0.8f))
      .With(Sway(4, 1.6f))
      .On("feet")
      .With(Sway(12, 0.4f));
}

Clip act::Wave() {
  return Clip(0.7f)
      .Loop()
      .With(Breathing(1.4f))
      .With(Face("", "happy"))
      .On("arm_right")
      .Rotate({25, 65, 25})
      .On("head")
      .With(Sway(4, 1.4f));
}

// One hop takes 0.7 s, so the "cheer" state in Character, at 2.1 s, has three.
Clip act::Cheer() {
  return Clip(0.7f)
      .Loop()
      .With(Breathing(0.7f))
      .With(Face("happy", "happy"))
      .With(Arms(0.7f, 25, 65))
      .On("rig")
      .With(Jump(60, 0.7f).Loop());
}

Clip act::Oops() {
  return Clip(1).Loop().With(Face("closed", "open")).With(Arms(0.5f, 20, 45)).On("head").With(Sway(9, 0.5f));
}

Clip act::Bored() {
  return Clip(3.2f)
      .Loop()
      .With(Breathing(3.2f))
      .With(Face("closed", "open"))
      .With(Arms(3.2f, -15, 40))
      .On("mouth_open")
      .Scale({0.4f, 1.2f, 0.4f})
      .On("head")
      .Rotate({10, 2, 10});
}

Clip act::Sad() {
  return Clip(3)
      .Loop()
      .With(Breathing(3))
      .With(Face("sad", "sad"))
      .With(Arms(3, -25, -18))
      .On("head")
      .Rotate({5, 8, 5});
}

Clip act::Dizzy() {
  return Clip(1)
      .Loop()
      .With(Face("dizzy", "open"))
      .With(Arms(1, -10, 25))
      .On("rig")
      .With(Sway(7, 1))
      .On("head")
      .Rotate({8, -8, 8});
}

Node Character(Node node, const std::string& sheet, std::vector<AnimatorState> states) {
  // The phase is the fraction of 0.618 times the id, so neighbours blink out of step: ids 1, 2 and
  // 3 give about 0.62, 0.24 and 0.85.
  Sheet(node.Child("rig"), sheet).Animate(Blinking()).Get<Animator>()->phase =
      std::fmod(0.618f * static_cast<float>(node->InstanceId()), 1.f);
  // Made once: every character on every screen has them.
  static const SharedStates stock = Share({{"idle", act::Idle()},
                                           {"talk", act::Talk()},
                                           {"swim", act::Swim()},
                                           {"wave", act::Wave()},
                                           {"bored", act::Bored()},
                                           {"sad", act::Sad()},
                                           {"dizzy", act::Dizzy()},
                                           {"cheer", Clip(2.1f).With(act::Cheer()), "idle"},
                                           {"oops", Clip(1.25f).With(act::Oops()), "idle"}});
  std::vector<std::shared_ptr<const AnimatorState>> all = *Share(std::move(states));
  for (const auto& state : *stock) {
    // The caller's states go first and win by name: an "idle" of its own keeps the stock one out.
    if (std::ranges::none_of(all, [&](const auto& own) { return own->name == state->name; })) all.push_back(state);
  }
  node.Animator(std::make_shared<const std::vector<std::shared_ptr<const AnimatorState>>>(std::move(all)));
  return node;
}

Node Character(Node node, Cast who, std::vector<AnimatorState> states) {
  // Listed in the order of Cast, whose value is the index: Rilo is 5 and gives "cast/rilo". A new
  // member of Cast needs its sheet at the same position.
  constexpr const char* kSheets[] = {"gubblefin", "mom", "dad", "fgubby", "quillem", "rilo", "zubo", "wimbreck"};
  return Character(node, std::string("cast/") + kSheets[static_cast<int>(who)], std::move(states));
}

}  // namespace kit
