/*
 * Plays a first start of the app and then a second one, as two steps of one walk. The first step
 * goes through the consent screen, the privacy policy behind its gate, the notices on a Korean
 * device, and an opening that has no skip button yet. The second step finds that button and uses
 * it. Both end in ArriveAtTheMap, so the same checks hold after a long start and after a short
 * one.
 */
#include "engine/core/time.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "platform/device/system_store.h"
#include "tests/playthrough/driver/grown_up.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough {
namespace {

using engine::Application;
using engine::Prefs;

void ReadThePrivacyPolicy(Child& child) {
  // The listener is not removed here and may run after this function has returned, so it writes to
  // a static string and captures nothing.
  static std::string opened;
  Application::UrlOpened().AddListener([](const std::string& url) { opened = url; });
  child.Tap("privacy/link_btn");
  child.Tap("buttons/cancel");
  child.Wait(0.2);
  child.Expect(opened.empty(), "a cancelled gate opens nothing");
  child.Tap("privacy/link_btn");
  PassGate(child);
  // Only the end of the address is compared, so the server in front of it may differ.
  child.WaitUntil("the privacy policy", [] { return opened.ends_with("/9397/"); });
}

void AnswerKoreanNotices(Child& child) {
  child.WaitFor("NativeDialog/card");
  child.Wait(0.5);
  child.Shot("marketing");
  child.Tap("buttons/cancel");
  child.Wait(0.5);
  child.Shot("marketing-toast");
  child.Wait(4);
  child.Shot("permissions");
  // The default of 1 makes a missing value fail, so the refusal must really have been stored as 0.
  child.Expect(!engine::Find("opening") && Prefs::GetInt("isPushAgree", 1) == 0, "the opening waits for the notice");
  child.Tap("confirm_btn");
}

void ArriveAtTheMap(Child& child) {
  child.WaitUntil("the spoken title", [&] { return child.TimesHeard("title") == 1; });
  child.Wait(1);
  child.Shot("title");
  WaitForMap(child);
  // Both starts pass here, so the second one must leave five reminders and not add five more.
  child.Expect(platform::SystemStore::Read("notifications").Size() == 5, "five reminders wait");
  const std::string cache = Application::PersistentDataPath() + "/my_app_data/";
  child.Expect(engine::Files::Exists(cache + "version_data.json") && engine::Files::Exists(cache + "list_data.json"),
               "the version file and the content list are cached");
  // This file holds records that still have to be sent, so its absence means that none is left
  // over.
  child.Expect(!engine::Files::Exists(cache + "send_failed_event.json"), "every log record arrived");
}

void FirstStart(Child& child) {
  child.Launch();
  child.Wait(0.9);
  child.Shot("intro-bubble");
  child.Wait(1.1);
  child.Shot("intro");
  child.WaitFor("root/ok_btn");
  child.Wait(0.6);
  child.Shot("consent");
  child.Tap(Child::Where(engine::Find("root/ok_btn")));
  child.Wait(0.5);
  child.Expect(Prefs::GetInt("policy_agree") == 0, "OK does nothing until every box is ticked");
  ReadThePrivacyPolicy(child);
  AgreeToTerms(child);

  child.WaitForScene("TitleScene");
  if (Application::Device().country == "KR") AnswerKoreanNotices(child);
  child.WaitUntil("the opening", [] { return static_cast<bool>(engine::Find("opening")); });
  child.Expect(!Child::Sees("buttons/skip"), "the first opening cannot be skipped");
  // Four pictures 1.5 seconds apart cover the first six seconds of the opening.
  for (const char* moment : {"opening-1", "opening-2", "opening-3", "opening-4"}) {
    child.Wait(1.5);
    child.Shot(moment);
  }
  ArriveAtTheMap(child);
}

void SecondStart(Child& child) {
  child.Launch();
  child.WaitForScene("TitleScene");
  child.Wait(0.5);
  child.Shot("skip");
  child.Tap("buttons/skip");
  ArriveAtTheMap(child);
  // Of these 12 seconds, 0.5 are waited before the skip and 1 after the title is spoken; the rest
  // is for loading, speech and the way to the map.
  child.Expect(engine::Time::UnscaledNow() < 12, "skipping makes the start short");
}

// The order matters, because SecondStart taps the skip button that FirstStart expects to be
// absent.
const Walk firstStart("first-start", {FirstStart, SecondStart});

}  // namespace
}  // namespace playthrough
