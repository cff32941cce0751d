/*
 * Announces two events to the app and starts it three times, to check that one event shows per run
 * and that the answer to it is remembered. The lives are tied together by the history file that
 * the app keeps, which Counts turns into a short text to compare.
 */
#include "engine/core/strings.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "tests/playthrough/driver/grown_up.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::event_popup {
namespace {

using namespace engine;

// Both events are within their dates, so only their expose rules and the history decide which one
// shows. OK takes news from 1 to 0; one showing takes party from 2 to 1.
constexpr auto kEvents = R"([
  {"event_id": "news", "start_date": "20200101000000", "end_date": "29990101000000", "url": "https://example.com/news",
   "expose": {"type": "until_ok", "value": 1},
   "dialog": {"type": "alert", "title": "New songs", "message": "Eight new songs are in the library.", "ok_btn": "Show me"}},
  {"event_id": "party", "start_date": "20200101000000", "end_date": "29990101000000", "url": "https://example.com/party",
   "expose": {"type": "times", "value": 2},
   "dialog": {"type": "image", "image": {"url": "{root}/api/images/img_profile_zubo/"},
              "ok_rect": [20, 110, 200, 110], "close_rect": [150, 0, 100, 100]}}])";

// CloseThePicture expects this to be empty, so an address opened in one life must not reach the
// next.
std::string opened;

// Starts the app of a family that has had it for a while, with the events announced.
void Start(Child& child) {
  Files::Write(Application::PersistentDataPath() + "/services/events.json",
               Replace(kEvents, "{root}", Settings::Text("image_root")));
  Prefs::SetInt("isFirstOpenApp", 1);
  Prefs::SetString("isFirstOpenAppTime", "20200101000000");
  Application::UrlOpened().AddListener([](const std::string& url) { opened = url; });
  StartToTheMap(child);
  // Gives a pop-up time to appear; without it, SeeNeitherAgain could pass too early.
  child.Wait(1);
}

// Gives, for example, "news=0 party=1 ", with a space after each entry and in the file's order. No
// history file gives an empty text.
std::string Counts() {
  const Json file =
      Json::Parse(Files::Read(Application::PersistentDataPath() + "/my_app_data/event_history.json").value_or("{}"));
  std::string counts;
  for (const Json& entry : file["event_history"].Items())
    counts += Str(entry["event_id"].Text(), "=", entry["expose_value"].Int(), " ");
  return counts;
}

void AcceptTheAlert(Child& child) {
  Start(child);
  child.Shot("alert");
  child.Tap("buttons/ok");
  child.Wait(1);
  child.Expect(opened == "https://example.com/news" && Counts() == "news=0 ", "OK opens the link and is remembered");
  child.Expect(!Find("PopupCanvas"), "only one event shows in a run");
}

void CloseThePicture(Child& child) {
  Start(child);
  child.Shot("picture");
  // The hot spot itself is invisible.
  child.Tap(Child::Where(child.WaitFor("PopupCanvas/popup")->Find("close")));
  child.Wait(1);
  child.Expect(opened.empty() && Counts() == "news=0 party=1 " && !Find("PopupCanvas"),
               "closing opens nothing and is remembered");
}

void SeeNeitherAgain(Child& child) {
  Start(child);
  child.Expect(!Find("NativeDialog") && !Find("PopupCanvas"), "both events rest");
}

// The order matters: the picture gets its turn only once the alert has been accepted.
const Walk walk("event-popup", {AcceptTheAlert, CloseThePicture, SeeNeitherAgain});

}  // namespace
}  // namespace playthrough::event_popup
