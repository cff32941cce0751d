/*
 * Plays activities from the library and from the free games, where a list decides what comes next
 * and no star or coin is earned. ActivityAfter is at the centre: it runs some way of leaving,
 * waits until the old activity and any ad are gone, and answers the key of the next activity,
 * which the steps compare with their list. Other steps scroll and fling the library's pages and
 * compare what is drawn there with the header above. Each step launches the app itself.
 */
#include "engine/assets/assets.h"
#include "engine/assets/translations.h"
#include "engine/core/strings.h"
#include "engine/drawing/draw_order.h"
#include "engine/drawing/graphic.h"
#include "engine/objects/scenes.h"
#include "engine/runtime/screen.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings.h"
#include "engine/widgets/text.h"
#include "lessons/library/category_cell_view_script.h"
#include "lessons/library/library_manager.h"
#include "lessons/library/library_thumbnail_script.h"
#include "lessons/library/library_ui.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough {
namespace {

using namespace engine;

// Runs `leave`, and answers the activity that follows this one.
std::string ActivityAfter(Child& child, const std::function<void()>& leave) {
  // This handle turns false when its object is destroyed. Taking it before leaving keeps the bar
  // of the next activity from being mistaken for this one.
  const Child::Thing bar = Find("CoreUI");
  leave();
  child.WaitUntil("the activity to go", [&] { return !bar || Find("Interstitial"); });
  if (const Child::Thing ad = Find("Interstitial")) {
    child.Wait(1);
    child.Tap(ad->FindBelow("close"));
    // The ad can appear while the old activity still exists, so closing the ad is not enough and
    // its bar has to go as well.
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
  // An ad may come before the scene changes. A wait for the scene alone would then never end,
  // because nobody would close the ad.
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
  // The keys are copied as text now, so the later checks need no thumbnail from a scene that has
  // been left. The shelf must hold at least three games, since keys[2] is read below.
  for (const auto& thumbnail : shelf) keys.push_back(thumbnail->ActivityData->activityData()->AssetKey());
  child.Tap(&shelf[0]->Owner());
  child.Expect(WaitForActivity(child) == keys[0], "the thumbnail opens its activity");
  // There is nothing before the first activity, so the button brings a toast and the activity
  // stays.
  child.Tap("prevBtn");
  child.WaitUntil("the toast", [] {
    // The text is looked up in the translations, so the check holds in whichever language the app
    // runs.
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

  // With 30 games this is index 20, a place that has to be scrolled to.
  const size_t far = keys.size() * 2 / 3;
  // The thumbnail is looked up again on each call, because the library is left and opened again
  // between the uses.
  const auto farThumbnail = [&] { return Child::Thing(&FindAllOfType<LibraryThumbnailScript>()[far]->Owner()); };
  ScrollTo(child, farThumbnail());
  child.Wait(1);
  child.Shot("scrolled");
  const Vec2 place = Child::Where(farThumbnail());
  child.Tap(farThumbnail());
  child.Expect(WaitForActivity(child) == keys[far], "a thumbnail further on opens its activity");
  TapBackTo(child, "LibraryScene");
  child.Wait(1);
  // The scroll position may differ slightly, so a distance below 20 counts as the same place.
  child.Expect(Distance(Child::Where(farThumbnail()), place) < 20, "the library is scrolled as it was left");

  child.Tap("HomeBtn");
  WaitForMap(child);
  // Coming back from an activity keeps the place in the library, but going home has to forget the
  // category.
  child.Expect(!LibraryManager::Instance()->GetCategory(), "the next visit starts afresh");
  ExpectNothingEarned(child);
}

void OpenWhatCannotBeDownloaded(Child& child) {
  Settings::Set("bundle_root", Settings::Text("content_root") + "/nowhere");
  child.AllowLog("QuarnAddressableException");
  child.AllowLog("code: 101");
  // OpenGamesShelf launches the app inside this expression, so the settings and the allowed log
  // lines must come before it.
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
    // Tapping a category changes the thumbnails, so they are collected anew for each cell.
    const auto thumbnails = FindAllOfType<LibraryThumbnailScript>();
    // An empty category has no back or front to scroll to.
    if (thumbnails.empty()) continue;
    // The last thumbnail comes first, so the page is scrolled all the way down and then up again.
    for (const auto& thumbnail : {thumbnails.back(), thumbnails.front()}) {
      ScrollTo(child, &thumbnail->Owner());
      child.Expect(Child::Sees(&thumbnail->Owner()), "both ends of the category can be reached");
    }
  }
}

// Fails when anything of the page is drawn where the title or the category strip is drawn over it.
void ExpectNothingUnderTheHeader(Child& child) {
  const Child::Thing page = Find("MainContentView"), title = Find("bar"), strip = Find("CategoryView");
  std::vector<Rect> header;
  std::vector<std::pair<const Object*, Rect>> shelves;
  for (const DrawItem& item : DrawOrder::Collect()) {
    // Only the part inside the clip is visible. An item without a clip is cut with its own bounds,
    // which changes nothing.
    const Rect bounds = item.graphic->WorldBounds().Intersection(item.clip.value_or(item.graphic->WorldBounds()));
    // Both alphas count together: 0.5 for the item and 0.1 for its colour make 0.05, which is too
    // faint to matter.
    if (item.alpha * item.graphic->color.a < 0.1f || bounds.Empty()) continue;
    // The header is tested first, so its parts go to the header even if they also lie within the
    // page.
    if (item.object->IsWithin(*title) || item.object->IsWithin(*strip)) {
      header.push_back(bounds);
    } else if (item.object->IsWithin(*page)) {
      shelves.emplace_back(item.object, bounds);
    }
  }
  // A hundredth of a world unit is a canvas unit.
  constexpr float kTouching = 0.01f;
  // The comparison waits until both lists are complete, because items of the page and of the
  // header can come in any order.
  for (const auto& [object, bounds] : shelves) {
    for (const Rect& over : header) {
      const Rect both = bounds.Intersection(over);
      // A real overlap needs both sides. A strip 3 units wide but 0.005 high is only a shared edge
      // and passes.
      child.Expect(both.Width() < kTouching || both.Height() < kTouching,
                   "nothing lies under the header, but " + object->Path() + " does");
    }
  }
}

// Flings the page up and back down, as a quick finger does, and watches every frame of the glide.
void GlideUnderTheHeader(Child& child, int width) {
  child.Reopen([width](EngineOptions& options) {
    options.width = width;
    options.height = 1080;
  });
  child.Launch("LibraryScene");
  child.Wait(1);
  child.Tap(Find("CategoryContent")->Child(2));
  child.Wait(1);
  child.afterFrame = [&] { ExpectNothingUnderTheHeader(child); };
  // Screen points have y up.
  const Vec2 low{Screen::Width() / 2.f, Screen::Height() * 0.15f}, high{low.x, Screen::Height() * 0.65f};
  // Each drag lasts 0.1 seconds and moves up half the height of the screen, so the page keeps
  // gliding after the finger is lifted.
  for (int fling = 0; fling < 3; ++fling) child.Drag(low, high, 0.1);
  child.Wait(0.5);
  child.Shot(Str("flung-up-", width));
  // This goes back only half as far, from 0.65 to 0.40 of the height, so the page does not return
  // to its top.
  child.Drag(high, low + (high - low) / 2.f, 0.1);
  child.Wait(0.2);
  child.Shot(Str("gliding-down-", width));
  child.Wait(2);
  // The check would run in each further frame until it is removed. While the category changes
  // below, it stays off, and it runs once more when the new page has settled.
  child.afterFrame = {};

  const auto content = FindOfType<LibraryUI>()->CurrentContentView();
  // The reset below proves something only if the page was scrolled before, since a page already at
  // its top would pass anyway.
  child.Expect(content->AnchoredPosition().y > 0, "the page was left scrolled");
  child.Tap(Find("CategoryContent")->Child(1));
  child.Wait(1);
  child.Shot(Str("other-category-", width));
  // The content view is the same object as before, so an offset left over from the first category
  // would show here.
  child.Expect(content->AnchoredPosition().y == 0 && Child::Sees(content->Child(0)->Child(0)),
               "the other category shows from its top");
  ExpectNothingUnderTheHeader(child);
}

// With a height of 1080 the widths give the shapes 4:3, 16:9 and 21:9.
const Walk shelves("library-shelves",
                   {ScrollThroughEveryCategory, [](Child& child) { GlideUnderTheHeader(child, 1440); },
                    [](Child& child) { GlideUnderTheHeader(child, 1920); },
                    [](Child& child) { GlideUnderTheHeader(child, 2520); }});

void PlayFreeGames(Child& child) {
  const auto games = Assets::Get<Json>("lesson_free")["activities"].Texts();
  child.Launch("MainScene");
  WaitForMap(child);
  // The place is remembered now, because the button may be gone when a clumsy child taps there a
  // second time.
  const Vec2 button = Child::Where(Find("freeGamesBtn"));
  child.Tap("freeGamesBtn");
  if (child.IsClumsy()) child.Tap(button);
  // An unknown key gives games.size(), which the next line refuses.
  size_t place = std::ranges::find(games, WaitForActivity(child)) - games.begin();
  child.Expect(place < games.size(), "a free game starts");
  // The place itself only grows and is wrapped when it is used. With 5 games and place 4, the next
  // place is 5, which reads games[0].
  const auto next = [&] { return games[++place % games.size()]; };

  // The ads count the games that ended apart from those left with the next button.
  for (int ended = 0; ended < 3;) {
    // This has to be asked before PlayThrough, which returns when the next game is already there.
    // Games without an end of their own do not count, so the loop can run more than three times.
    ended += ActivityEnds() ? 1 : 0;
    child.Expect(PlayThrough(child) == next(), "the next game follows");
  }
  child.Expect(std::ranges::count(child.LogLines(), "show ads") == 1, "one ad came in three games that ended");
  // As many taps as there are games lead back to the game that the round began with.
  for (size_t tap = 0; tap < games.size(); ++tap) {
    child.Expect(TapThrough(child, "nextBtn") == next(), "the next button goes round the list");
  }
  // The place has grown past the length of the list by now, so taking one off cannot go below
  // zero.
  child.Expect(TapThrough(child, "prevBtn") == games[--place % games.size()], "the previous button goes back");
  TapBackTo(child, "MainScene");
  WaitForMap(child);
  ExpectNothingEarned(child);
}

const Walk freeGames("free-games", {PlayFreeGames});

}  // namespace
}  // namespace playthrough
