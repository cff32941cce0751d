#include "engine/assets/assets.h"
#include "engine/assets/translations.h"
#include "engine/core/strings.h"
#include "engine/objects/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/widgets/text.h"
#include "lessons/library/category_cell_view_script.h"
#include "lessons/library/library_manager.h"
#include "lessons/library/library_thumbnail_script.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough {
namespace {

using namespace engine;

// Runs `leave`, and answers the activity that follows this one.
std::string ActivityAfter(Child& child, const std::function<void()>& leave) {
  const Child::Thing bar = Find("CoreUI");
  leave();
  child.WaitUntil("the activity to go", [&] { return !bar || Find("Interstitial"); });
  if (const Child::Thing ad = Find("Interstitial")) {
    child.Wait(1);
    child.Tap(ad->FindBelow("close"));
    child.WaitUntil("the activity to go after the ad", [&] { return !bar; });
  }
  return WaitForActivity(child);
}

std::string TapThrough(Child& child, const std::string& button) {
  return ActivityAfter(child, [&] { child.Tap(button); });
}

// An activity without an end of its own is left, as a child leaves it, with the next button.
std::string PlayThrough(Child& child) {
  return ActivityAfter(child, [&] {
    PlayActivity(child);
    if (!ActivityEnds()) child.Tap("nextBtn");
  });
}

void TapBackTo(Child& child, const std::string& scene) {
  child.Tap("backBtn");
  child.WaitUntil(scene, [&] { return Scenes::ActiveName() == scene || Find("Interstitial"); });
  if (const Child::Thing ad = Find("Interstitial")) child.Tap(ad->FindBelow("close"));
  child.WaitForScene(scene);
  child.Wait(0.5);
}

void ExpectNothingEarned(Child& child) {
  child.Expect(Prefs::GetInt("lesson_star") == 0 && Prefs::GetInt("coin") == 0, "no star or coin was given");
}

// Answers the thumbnails of the games, in the order of the play list.
std::vector<Ref<LibraryThumbnailScript>> OpenGamesShelf(Child& child) {
  child.Launch("MainScene");
  WaitForMap(child);
  child.Tap("libraryBtn");
  child.WaitForScene("LibraryScene");
  child.Wait(1);
  child.Shot("first-category");
  child.Tap(Find("CategoryContent")->Child(2));
  child.Wait(1);
  child.Shot("games");
  return FindAllOfType<LibraryThumbnailScript>();
}

void BrowseLibrary(Child& child) {
  const auto shelf = OpenGamesShelf(child);
  std::vector<std::string> keys;
  for (const auto& thumbnail : shelf) keys.push_back(thumbnail->ActivityData->activityData()->AssetKey());
  child.Tap(&shelf[0]->Owner());
  child.Expect(WaitForActivity(child) == keys[0], "the thumbnail opens its activity");
  child.Tap("prevBtn");
  child.WaitUntil("the toast", [] {
    const auto isToast = [](const Ref<Text>& text) {
      return text->GetText() == Translations::Get("toast_first_content");
    };
    return std::ranges::any_of(FindAllOfType<Text>(), isToast);
  });
  child.Shot("first-of-list");
  child.Expect(PlayThrough(child) == keys[1], "the next activity follows by itself");
  child.Expect(TapThrough(child, "nextBtn") == keys[2], "the next button goes on");
  child.Expect(TapThrough(child, "prevBtn") == keys[1], "the previous button goes back");
  TapBackTo(child, "LibraryScene");

  const size_t far = keys.size() * 2 / 3;
  const auto farThumbnail = [&] { return Child::Thing(&FindAllOfType<LibraryThumbnailScript>()[far]->Owner()); };
  ScrollTo(child, farThumbnail());
  child.Wait(1);
  child.Shot("scrolled");
  const Vec2 place = Child::Where(farThumbnail());
  child.Tap(farThumbnail());
  child.Expect(WaitForActivity(child) == keys[far], "a thumbnail further on opens its activity");
  TapBackTo(child, "LibraryScene");
  child.Wait(1);
  child.Expect(Distance(Child::Where(farThumbnail()), place) < 20, "the library is scrolled as it was left");

  child.Tap("HomeBtn");
  WaitForMap(child);
  child.Expect(!LibraryManager::Instance()->GetCategory(), "the next visit starts afresh");
  ExpectNothingEarned(child);
}

void OpenWhatCannotBeDownloaded(Child& child) {
  Settings::Set("bundle_root", Settings::Text("content_root") + "/nowhere");
  child.AllowLog("QuarnAddressableException");
  child.AllowLog("code: 101");
  child.Tap(&OpenGamesShelf(child)[0]->Owner());
  child.WaitFor("popup_error(Clone)");
  child.Tap("ActionButton");
  TapBackTo(child, "LibraryScene");
}

const Walk library("library", {OpenWhatCannotBeDownloaded, BrowseLibrary});

void ScrollThroughEveryCategory(Child& child) {
  child.Launch("LibraryScene");
  child.Wait(1);
  for (const auto& cell : FindAllOfType<CategoryCellViewScript>()) {
    child.Tap(&cell->Owner());
    child.Wait(3);
    child.Shot(Str("category-", cell->CategoryId));
    const auto thumbnails = FindAllOfType<LibraryThumbnailScript>();
    if (thumbnails.empty()) continue;
    for (const auto& thumbnail : {thumbnails.back(), thumbnails.front()}) {
      ScrollTo(child, &thumbnail->Owner());
      child.Expect(Child::Sees(&thumbnail->Owner()), "both ends of the category can be reached");
    }
  }
}

const Walk shelves("library-shelves", {ScrollThroughEveryCategory});

void PlayFreeGames(Child& child) {
  const auto games = Assets::Get<Json>("lesson_free")["activities"].Texts();
  child.Launch("MainScene");
  WaitForMap(child);
  const Vec2 button = Child::Where(Find("freeGamesBtn"));
  child.Tap("freeGamesBtn");
  if (child.IsClumsy()) child.Tap(button);
  size_t place = std::ranges::find(games, WaitForActivity(child)) - games.begin();
  child.Expect(place < games.size(), "a free game starts");
  const auto next = [&] { return games[++place % games.size()]; };

  // The ads count the games that ended apart from those left with the next button.
  for (int ended = 0; ended < 3;) {
    ended += ActivityEnds() ? 1 : 0;
    child.Expect(PlayThrough(child) == next(), "the next game follows");
  }
  child.Expect(std::ranges::count(child.LogLines(), "show ads") == 1, "one ad came in three games that ended");
  for (size_t tap = 0; tap < games.size(); ++tap) {
    child.Expect(TapThrough(child, "nextBtn") == next(), "the next button goes round the list");
  }
  child.Expect(TapThrough(child, "prevBtn") == games[--place % games.size()], "the previous button goes back");
  TapBackTo(child, "MainScene");
  WaitForMap(child);
  ExpectNothingEarned(child);
}

const Walk freeGames("free-games", {PlayFreeGames});

}  // namespace
}  // namespace playthrough
