/*
 * Drives the engine frame by frame and checks how objects, scenes, animators, tweens and physics
 * behave together. The tests build a small hierarchy, advance it with Step or StepSeconds, and
 * then look at positions, references or a trace of callbacks. Much of what they ask for takes
 * effect in a later frame, so the number of steps between an action and its check is part of what
 * is tested. Scenes are registered under a name before they are loaded.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/animation/tween.h"
#include "engine/objects/scenes.h"
#include "engine/physics/physics.h"
#include "engine/routines/worker.h"
#include "engine/widgets/text.h"
#include "tests/support/engine_test.h"

namespace objects_test {

using namespace engine;
using testing::ElementsAre;

struct Objects : EngineTest {
  // Witnesses write to the trace until they go.
  ~Objects() override { app.reset(); }
  // This member is destroyed before the base class and its app, so without the reset above the
  // witnesses would write to a string that is gone.
  std::string trace;
};

struct Witness final : Component {
  explicit Witness(std::string& trace) : trace(trace) {}
  // The child count shows whether the hierarchy was complete when the component woke.
  void Awake() override { trace += Str("awake(", Owner().ChildCount(), ") "); }
  void OnEnable() override { trace += "enable "; }
  void Start() override { trace += "start "; }
  void OnDisable() override { trace += "disable "; }
  void OnDestroy() override { trace += "destroy "; }
  void OnTriggerEnter(Collider& other) override { trace += "enter:" + other.Owner().Name() + " "; }
  void OnTriggerExit(Collider& other) override { trace += "exit:" + other.Owner().Name() + " "; }
  std::string& trace;
};

TEST_F(Objects, ASceneWakesWhenCompleteAndTakesAllButKeptObjectsWithIt) {
  // The child is added after the component, yet awake(1) is expected: waking waits until the whole
  // scene is built.
  Scenes::Register("first", [&](Node root) { root.With<Witness>(trace).Child("child"); });
  Scenes::Register("second", [](Node) {});
  Scenes::Load("first");
  Step();
  const Ref<Object> kept = Object::Create("kept"), loose = Object::Create("loose");
  KeepAcrossScenes(kept);

  const auto load = Scenes::Load("second");
  // Holds the loaded scene back: progress stays at 0.9 and the old scene lives on until the flag
  // is set again.
  load->allowActivation = false;
  Step(3);
  EXPECT_TRUE(Find("first/child"));
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  load->allowActivation = true;
  Step();
  EXPECT_EQ(trace, "awake(1) enable start disable destroy ");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(loose);
}

TEST_F(Objects, AnEndedSceneIsGoneAtOnceAndFreedOverTheNextFrames) {
  struct Counted final : Component {
    // The increment yields the caller's counter itself, so the member refers to that counter and
    // the destructor lowers the same one. It therefore tells when a component is really freed, not
    // when its reference goes dead.
    explicit Counted(int& alive) : alive(++alive) {}
    ~Counted() override { --alive; }
    int& alive;
  };
  int alive = 0;
  std::vector<Ref<Object>> leaves;
  Scenes::Register("crowded", [&](Node root) {
    for (int i = 0; i < 30; ++i) {
      const Node branch = root.Child(Str("branch", i)).With<Counted>(alive);
      for (int j = 0; j < 30; ++j) leaves.push_back(branch.Child(Str("leaf", j)).With<Counted>(alive));
    }
  });
  Scenes::Register("empty", [](Node) {});
  Scenes::Load("crowded");
  Step();
  // 30 branches and 30 times 30 leaves make 930.
  ASSERT_EQ(alive, 930);

  Scenes::Load("empty");
  Step();
  // One frame after the change the references are already dead, though most components still
  // exist.
  EXPECT_TRUE(std::ranges::none_of(leaves, [](const Ref<Object>& leaf) { return static_cast<bool>(leaf); }));
  EXPECT_FALSE(Find("crowded"));
  // Fewer than 130 of the 930 may be freed in the first frame, which spreads the cost; the 20
  // steps below must suffice for the rest.
  EXPECT_GT(alive, 800);
  Step(20);
  EXPECT_EQ(alive, 0);
}

TEST_F(Objects, FindTakesTheFirstActiveObjectOfANameOrPathInTheOrderOfTheHierarchy) {
  const Ref<Object> first = Object::Create("first"), second = Object::Create("second");
  // The twin under second is created before the one under first, so a search in order of creation
  // would give the wrong answer.
  const Ref<Object> later = Object::Create("twin", second), earlier = Object::Create("twin", first);
  const Ref<Object> hidden = Object::Create("hidden", first), deep = Object::Create("twin", hidden);
  const Ref<Object> leaf = Object::Create("leaf", later);
  hidden->SetActive(false);
  EXPECT_EQ(Find("twin"), earlier);
  // The first twin has no leaf, so a path must go on to the next object of that name.
  EXPECT_EQ(Find("twin/leaf"), leaf);
  EXPECT_EQ(FindIncludingInactive("twin"), earlier);

  earlier->SetName("renamed");
  EXPECT_EQ(Find("renamed"), earlier);
  // The twin under hidden comes earlier but has an inactive parent, so only the search that
  // includes inactive objects finds it.
  EXPECT_EQ(Find("twin"), later);
  EXPECT_EQ(FindIncludingInactive("twin"), deep);
  hidden->SetActive(true);
  EXPECT_EQ(Find("twin"), deep);
  Destroy(deep);
  Step();
  EXPECT_EQ(Find("twin"), later);
  earlier->SetName("twin");
  EXPECT_EQ(Find("twin"), earlier);
  // Moving second to the front puts its twin ahead without any change of name, so the order must
  // be looked at afresh.
  second->SetSiblingIndex(0);
  EXPECT_EQ(Find("twin"), later);
  EXPECT_FALSE(Find("nobody"));
}

TEST_F(Objects, ASceneChangeGivesWhatWasFreedBackToTheSystem) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer keeps freed memory of its own accord";
#endif
  const auto residentMebibytes = [] {
    long size = 0, resident = 0;
    // The second number in statm counts resident pages; times the page size and shifted by 20 it
    // gives mebibytes, so 2560 pages of 4096 bytes make 10.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
  };
  Scenes::Register("next", [](Node) {});
  const long base = residentMebibytes();
  // Small blocks stay on the heap, and the last one keeps the heap from shrinking at its top.
  std::vector<std::unique_ptr<char[]>> blocks;
  // 4096 blocks of 16 KiB make 64 MiB. Writing to them matters, as untouched pages would not count
  // as resident.
  for (int i = 0; i < 4096; ++i) {
    blocks.push_back(std::make_unique<char[]>(16 << 10));
    std::memset(blocks.back().get(), 1, 16 << 10);
  }
  const auto pin = std::make_unique<char[]>(64);
  // Makes the compiler treat the block as used, so that it cannot drop the allocation.
  asm volatile("" : : "r"(pin.get()) : "memory");
  blocks.clear();
  // Makes sure the heap still holds the freed memory; otherwise the check after the scene change
  // would prove nothing.
  ASSERT_GT(residentMebibytes(), base + 24);

  Scenes::Load("next");
  Step();
  // Work still running on another thread could upset the measurement.
  detail::WaitForWorkers();
  EXPECT_LT(residentMebibytes(), base + 8);
}

TEST_F(Objects, AnchorsAndReparentingKeepTheirPromises) {
  const Node root = Build([](Node canvas) {
    canvas.Child("corner").Anchor(anchor::kTopRight).At(-100, -20);
    canvas.Child("turned").At(300, 0).Rotate(90).Scale(2);
  });
  EXPECT_LT(Distance(root["corner"]->Position(), {11.8f, 7}), 1e-3);
  // The new parent is turned by 90 degrees and scaled by 2. Keeping the place, size and angle in
  // the world therefore takes a local scale of 0.5.
  root["corner"]->SetParent(root["turned"]);
  EXPECT_LT(Distance(root["corner"]->Position(), {11.8f, 7}), 1e-3);
  EXPECT_NEAR(root["corner"]->LocalScale().x, 0.5f, 1e-4);
  EXPECT_NEAR(root["corner"]->Rotation(), 0, 1e-3);
}

TEST_F(Objects, ACopyHasTheTreeAndItsOwnComponents) {
  const Node original = Node(Object::Create("card")).At(3, 4);
  original.Child("label").Text("cat").Inactive();
  const Node copy = Instantiate(Ref<Object>(original));
  // Changed after the copy was made, so the copy must have a text component of its own to go on
  // saying cat.
  original["label"].Get<Text>()->SetText("dog");
  EXPECT_EQ(copy->Name(), "card(Clone)");
  EXPECT_EQ(copy->LocalPosition(), Vec3(3, 4));
  EXPECT_EQ(copy["label"].Get<Text>()->GetText(), "cat");
  EXPECT_FALSE(copy["label"]->ActiveSelf());
}

TEST_F(Objects, AnAnimatorFollowsItsParametersRaisesCuesOnceAndUndoesItsPose) {
  std::vector<std::string> cues;
  const auto note = [&](const char* text) { return [&cues, text](Object&) { cues.push_back(text); }; };
  const Node node = Node(Object::Create("actor")).At(10, 0);
  const auto animator =
      node.Animator({{"idle", Clip(1).Loop().Call(0.5f, note("tick"))},
                     {"jump", Clip(1).MoveY({0, 100, 0}).Call(0, note("up")).Call(1, note("down")), "idle"},
                     {"sad", Clip(1).Rotate({20})}});
  animator->AddTransition({"idle", "jump", "Go"})
      .AddTransition({"", "sad", "IsSad"})
      .AddTransition({"sad", "idle", "IsSad", 0});
  animator->SetTrigger("Go");
  StepSeconds(0.5);
  // Halfway through the jump the pose lifts the object by 100, while its own position stays as it
  // was set.
  EXPECT_NEAR(node->ToWorld({}).y, 100, 1);
  EXPECT_EQ(node->Position(), Vec3(10, 0));
  // That makes 2.7 s in all. The jump ends at 1 s and hands over to idle, whose loop ticks half a
  // second into each round, at 1.5 and 2.5 s.
  StepSeconds(2.2);
  EXPECT_THAT(cues, ElementsAre("up", "down", "tick", "tick"));

  // Idle does not mention rotation, so the 20 degrees of sad must be undone on leaving it.
  for (const bool sad : {true, false}) {
    animator->SetBool("IsSad", sad);
    Step();
    EXPECT_EQ(node->GetPose().rotation, sad ? 20 : 0);
  }
  animator->Play("dance");
  EXPECT_TRUE(TakeLogged("actor has no animation state \"dance\""));
}

TEST_F(Objects, AnimatorsThatShareTheirStatesPlayEachOnItsOwn) {
  const SharedStates states = Share({{"rest", Clip(1)}, {"jump", Clip(1).MoveY({100})}});
  const Node first = Node(Object::Create("first")), second = Node(Object::Create("second")).At(10, 0);
  const auto jumps = first.Animator(states), rests = second.Animator(states);
  jumps->Play("jump");
  Step();
  EXPECT_NEAR(first->ToWorld({}).y, 100, 1);
  EXPECT_EQ(second->ToWorld({}).y, 0);
  EXPECT_EQ(rests->StateName(), "rest");
  // Replaces rest for this animator alone; the other one still plays the shared state and stays at
  // 0 degrees.
  jumps->AddState({"rest", Clip(1).Rotate({30})});
  jumps->Play("rest");
  rests->Play("rest");
  Step();
  EXPECT_EQ(first->GetPose().rotation, 30);
  EXPECT_EQ(second->GetPose().rotation, 0);
}

TEST_F(Objects, ATweenCompletesOnceUnlessItsObjectGoes) {
  const Ref<Object> stays = Object::Create("stays"), goes = Object::Create("goes");
  int completed = 0;
  for (const auto& object : {stays, goes}) Tween::MoveLocalX(object, 8, 1).OnComplete([&] { ++completed; });
  // Goes halfway through its tween of one second, so its completion must not be reported.
  Destroy(goes, 0.5f);
  StepSeconds(2);
  EXPECT_EQ(stays->LocalPosition().x, 8);
  EXPECT_EQ(completed, 1);
}

TEST_F(Objects, AWallHoldsABodyHoweverFarItIsMovedAndLetsItSlide) {
  const Node body = Node(Object::Create("body"))
                        .With<BoxCollider>(Vec2{1, 1})
                        .With<Rigidbody>(Rigidbody::Kind::Dynamic)
                        .With<Witness>(trace);
  Node(Object::Create("wall")).At(2, 0).With<BoxCollider>(Vec2{0.2f, 50});
  Node(Object::Create("bell")).At(1, 3).Touchable(1, 1);
  Step(2);
  // Drops the calls made on waking, leaving just the touches to compare.
  trace.clear();

  // The wall's near face is at 2 - 0.1 = 1.9 and the body is 0.5 wide to each side, so it stops at
  // 1.4. The move upwards to 3 is not lost, and brings it to the bell.
  body->SetPosition({9, 3});
  Step(3);
  EXPECT_LT(Distance(body->Position(), {1.4f, 3}), 0.02);
  body->SetPosition({9, 3});
  // Declares the move a jump, so the wall in between does not stop it, and the bell is left
  // behind.
  body.Get<Rigidbody>()->Teleport();
  Step(3);
  EXPECT_EQ(body->Position(), Vec3(9, 3));
  EXPECT_EQ(trace, "enter:bell exit:bell ");
}

TEST_F(Objects, APointQueryAnswersTheTopmostFirstAndHonoursLayers) {
  Build([](Node canvas) {
    canvas.Child("raised").Order(1).Touchable(100, 100);
    // The order of 9 counts only inside the group, which itself stands at 0. So raised comes first
    // with 1, and last beats inner because it follows the group in the hierarchy.
    canvas.Child("grouped").Group(0).Child("inner").Order(9).Layer(11).Touchable(100, 100);
    canvas.Child("last").Touchable(100, 100);
    canvas.Child("beside").At(200, 0).Touchable(100, 100);
  });
  std::vector<std::string> names;
  for (const auto& hit : Physics::OverlapPointAll({0.4f, 0})) names.push_back(hit->Owner().Name());
  EXPECT_THAT(names, ElementsAre("raised", "last", "inner"));
  // The second argument is a mask with one bit for each layer, so bit 11 leaves just inner.
  EXPECT_EQ(Physics::OverlapPoint({}, 1 << 11)->Owner().Name(), "inner");
}

}  // namespace objects_test
