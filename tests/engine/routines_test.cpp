/*
 * Checks coroutines, tasks and events by letting them append words to a trace and comparing it
 * after a number of frames. A routine runs at once up to its first wait and is then resumed by
 * Step, so the trace shows both order and timing. Several tests end a routine, its object or an
 * event from inside the code it is running, where memory must outlive the call in progress.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/routines/worker.h"
#include "tests/support/engine_test.h"

namespace routines_test {

using namespace engine;
using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Actor final : Component {
  explicit Actor(Trace& trace) : trace(trace) {}

  // The text's memory lets the sanitizers see a frame that is leaked or freed twice.
  Routine CorDo(Action deed) {
    // A hundred characters are too long for the string's own buffer and so lie on the heap.
    const std::string local(100, 'x');
    trace.push_back("before");
    co_await NextFrame();
    deed();
    trace.push_back("after");
    co_await NextFrame();
    trace.push_back(local.substr(0, 4));
  }

  Routine CorOuter(Action deed) {
    // The inner routine runs as part of this one: stopping or failing there must also keep "outer"
    // from being written.
    co_await CorDo(deed);
    trace.push_back("outer");
  }

  Task<int> Answer(float seconds) {
    co_await Seconds(seconds);
    trace.push_back("answer");
    co_return 42;
  }

  Trace& trace;
  RoutineHandle handle;
};

// Counts the copies made of it.
struct Bulky {
  Bulky(std::string text, int& copies) : text(std::move(text)), copies(&copies) {}
  Bulky(const Bulky& other) : text(other.text), copies(other.copies) { ++*copies; }
  // Moves leave the counter alone, so that it tells copies from moves.
  Bulky(Bulky&&) = default;

  std::string text;
  int* copies;
};

// Holds no copy of the source, which may go while the answer is awaited.
Task<> Await(const TaskSource<Bulky>& source, Trace& trace) {
  // The source is used only before the wait; afterwards the frame needs nothing but the answer and
  // the trace.
  const Bulky answer = co_await source.GetTask();
  trace.push_back(answer.text);
}

struct Routines : EngineTest {
  Trace trace;
  Ref<Object> object = Object::Create("actor");
  Ref<Actor> actor = object->Add<Actor>(trace);
};

TEST_F(Routines, RunAtOnceAndThenFrameByFrame) {
  const RoutineHandle handle = actor->StartRoutine(actor->CorOuter([] {}));
  EXPECT_THAT(trace, ElementsAre("before"));
  // The first step writes "after"; the second ends the inner routine and resumes the outer one
  // within the same frame.
  Step(2);
  EXPECT_THAT(trace, ElementsAre("before", "after", "xxxx", "outer"));
  EXPECT_FALSE(handle);
}

TEST_F(Routines, MayEndThemselves) {
  // Each of these is called by the routine it ends. The routine still runs on to its next wait,
  // which is why "after" appears, but is not resumed. Destroy comes last because the object cannot
  // be used again.
  const Action endings[] = {[&] { actor->StopRoutine(actor->handle); }, [&] { actor->StopAllRoutines(); },
                            [&] { object->SetActive(false); }, [&] { Destroy(object); }};
  for (const Action& ending : endings) {
    trace.clear();
    // The third ending leaves the object inactive, and a fresh start needs it active.
    object->SetActive(true);
    actor->handle = actor->StartRoutine(actor->CorOuter(ending));
    Step(3);
    EXPECT_THAT(trace, ElementsAre("before", "after"));
  }
  EXPECT_FALSE(actor);
  EXPECT_THROW(actor->Owner(), std::logic_error);
}

TEST_F(Routines, AFailureIsLoggedWithTheObjectAndEndsOnlyThatRoutine) {
  // Thrown in the inner routine, the error also ends the outer one, while the routine started next
  // runs to its end.
  actor->StartRoutine(actor->CorOuter([] { throw std::runtime_error("oh no"); }));
  actor->StartRoutine(actor->CorDo([] {}));
  Step(3);
  EXPECT_TRUE(TakeLogged("actor: oh no"));
  EXPECT_THAT(trace, ElementsAre("before", "before", "after", "xxxx"));
}

TEST_F(Routines, TimedWaitsFollowTheTimeScale) {
  Time::SetScale(0.5f);
  const Task<int> answer = actor->Answer(1);
  // At half speed one second takes two, which is 120 frames of 1/60 s; one frame short, the task
  // must still be waiting.
  Step(119);
  EXPECT_FALSE(answer.Done());
  Step();
  EXPECT_EQ(answer.Get(), 42);
}

TEST_F(Routines, ATaskEndsWithItsComponent) {
  std::string failure;
  actor->Answer(1).Then([&](int) { trace.push_back("then"); }, [&](const std::string& message) { failure = message; });
  Destroy(object);
  // Longer than the wait, so a task that had survived its component would have answered by now.
  StepSeconds(2);
  EXPECT_THAT(trace, ElementsAre());
  EXPECT_EQ(failure, "the task was cancelled");
}

TEST_F(Routines, WorkRunsOffTheMainThreadAndAnUnwatchedFailureIsLogged) {
  std::thread::id worker;
  const Task<> work = RunOnWorker([&] { worker = std::this_thread::get_id(); });
  // The returned task is dropped, so the log is the only place where its failure can show.
  RunOnWorker([] { throw std::runtime_error("nobody looks"); });
  Step();
  EXPECT_TRUE(work.Done());
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_TRUE(TakeLogged("nobody looks"));
}

TEST_F(Routines, AnAnswerIsMovedToItsOnlyReaderAndCopiedToEachOfMany) {
  int copies = 0;
  auto alone = std::make_unique<TaskSource<Bulky>>();
  const TaskSource<Bulky> shared;
  Await(*alone, trace);
  Await(shared, trace);
  Await(shared, trace);
  alone->Finish("alone", copies);
  // The source goes before its reader is resumed, so the answer must already be out of its
  // keeping.
  alone.reset();
  Step();
  EXPECT_EQ(copies, 0);
  shared.Finish("shared", copies);
  Step();
  EXPECT_THAT(trace, ElementsAre("alone", "shared", "shared"));
  // One copy for each of the two readers, and none besides.
  EXPECT_EQ(copies, 2);
}

TEST_F(Routines, ListenersMayGoWhileTheEventIsRaised) {
  auto event = std::make_unique<Event<int>>();
  ListenerId self = 0, later = 0;
  // The name is read after the listener has removed itself, so its captures must live until the
  // call returns.
  self = event->AddListener([&, name = std::string(100, 'a')](int) {
    event->RemoveListener(self);
    event->RemoveListener(later);
    trace.push_back(name.substr(0, 1));
  });
  later = event->AddListener([&](int) { trace.push_back("removed"); });
  event->AddListener(actor, [&] { trace.push_back("orphan"); });
  // Destroys the event in the middle of Invoke; the listener after it must still be called, with
  // 7.
  event->AddListener([&](int) { event.reset(); });
  event->AddListener([&](int value) { trace.push_back(Str(value)); });
  // The listener tied to the actor must fall silent with it, without being removed by hand.
  Destroy(object);
  Step();
  event->Invoke(7);
  EXPECT_THAT(trace, ElementsAre("a", "7"));
}

}  // namespace routines_test
