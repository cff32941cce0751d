/*
 * Holds the recipes for the activities the child can play, and moves the child by touch between
 * the map, the library and a running activity. ActivityWalk files a recipe under its name, and
 * OpenOnPath and OpenInLibrary use that name to reach a fitting activity. PlayActivity goes the
 * other way and finds the recipe from the data of whatever is running. On the path, the progress
 * is written to the preferences before the launch, so that the app itself arrives at the wanted
 * activity.
 */
#include "tests/playthrough/driver/journeys.h"

#include <set>

#include "engine/assets/assets.h"
#include "engine/objects/scenes.h"
#include "engine/runtime/screen.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/popups/popup.h"
#include "lessons/activity/base_game_framework.h"
#include "lessons/activity/word_pager.h"
#include "lessons/library/category_cell_view_script.h"
#include "lessons/library/library_thumbnail_script.h"
#include "lessons/map/main_manager.h"
#include "lessons/map/ui_manager.h"
#include "lessons/navigation/activity_navigator.h"

namespace playthrough {

using namespace engine;
using Recipe = ActivityWalk::Recipe;

namespace {

std::map<std::string, Recipe>& Recipes() {
  // Made on first use, so it is there for ActivityWalks at file scope in other sources, in
  // whatever order those are initialised.
  static std::map<std::string, Recipe> recipes;
  return recipes;
}

bool IsFor(const Recipe& recipe, const std::string& dataKey) {
  const Json data = Assets::Get<Json>(dataKey);
  // The key is compared first, so `fits` only sees data of its own template.
  return data["key"].Text() == recipe.key && recipe.fits(data);
}

const Recipe& RecipeFor(const std::string& dataKey) {
  // Goes by name order and takes the first that fits, so variants of one template need `fits`
  // functions that exclude each other.
  for (const auto& [name, recipe] : Recipes()) {
    if (IsFor(recipe, dataKey)) return recipe;
  }
  throw WalkFailure("the child does not know how to play " + dataKey);
}

std::string RunningActivity() {
  const auto data = _1_Activity::Framework::Common::ActivityNavigator::Instance()->ActivityData();
  return data ? data->AssetKey() : "";
}

bool PopupShows() { return static_cast<bool>(FindOfType<TheTolvenzaCompany::English::UI::Popup>()); }

// Stores the progress of a child who has come as far as the first such activity, and answers its lesson.
int PrepareProgressFor(const Recipe& recipe, const std::function<bool(const Json&)>& which) {
  // The stars run on across lessons and count the activities before the current one. With three
  // activities in lesson 1, the second of lesson 2 is stored with 4 stars. The values are written
  // before the test, so a match leaves its own progress behind. The search ends at the first
  // lesson number without data.
  for (int lesson = 1, stars = 0; Assets::Exists(Str("lesson_", lesson)); ++lesson) {
    for (const std::string& activity : Assets::Get<Json>(Str("lesson_", lesson))["activities"].Texts()) {
      Prefs::SetInt("lesson", lesson);
      // Seven lessons go to a quiz: lesson 7 still gives 0, and lesson 8 gives 1.
      Prefs::SetInt("unitQuiz", (lesson - 1) / 7);
      Prefs::SetInt("lesson_star", stars++);
      if (IsFor(recipe, activity) && which(Assets::Get<Json>(activity))) return lesson;
    }
  }
  throw WalkFailure("no lesson holds " + recipe.name);
}

Json LibraryRowFor(const Recipe& recipe) {
  const Json library = Assets::Get<Json>("library");
  for (const Json& row : library["_ActivityItems"].Items()) {
    if (IsFor(recipe, row["_ActivityData"].Text())) return row;
  }
  throw WalkFailure("the library lacks " + recipe.name);
}

template <class T>
Child::Thing ObjectOf(const auto& matches) {
  for (const Ref<T>& component : FindAllOfType<T>()) {
    if (matches(*component)) return &component->Owner();
  }
  return {};
}

void WinOnPath(Child& child, const std::string& walk) {
  OpenOnPath(child, walk);
  // Read only after the activity is open, because OpenOnPath itself sets the stars.
  const int stars = Prefs::GetInt("lesson_star"), coins = Prefs::GetInt("coin");
  PlayActivity(child);
  child.Expect(Prefs::GetInt("lesson_star") == stars + 1 && Prefs::GetInt("coin") == coins + 1,
               "the win gave exactly one star and one coin");
}

void PlayInLibrary(Child& child, const std::string& walk) {
  OpenInLibrary(child, walk);
  const int stars = Prefs::GetInt("lesson_star"), coins = Prefs::GetInt("coin");
  PlayActivity(child);
  child.Expect(Prefs::GetInt("lesson_star") == stars && Prefs::GetInt("coin") == coins,
               "the library gave no star or coin");
}

}  // namespace

ActivityWalk::ActivityWalk(Recipe recipe) {
  std::vector<Life> lives;
  // The life runs long after this constructor has returned, so it captures a copy of the name and
  // looks the recipe up again by it.
  if (recipe.ends) lives.emplace_back([name = recipe.name](Child& child) { WinOnPath(child, name); });
  // The lives of a walk run in this order on one data folder, so this one starts with whatever the
  // path life left there.
  lives.emplace_back([name = recipe.name](Child& child) { PlayInLibrary(child, name); });
  lives.insert(lives.end(), recipe.more.begin(), recipe.more.end());
  Walk(recipe.name, std::move(lives));
  Recipes()[recipe.name] = recipe;
}

std::vector<std::string> ActivityWalks() {
  std::vector<std::string> names;
  for (const auto& [name, recipe] : Recipes()) names.push_back(name);
  return names;
}

bool EndsOnPath(const std::string& walk) { return Recipes().at(walk).ends; }

void OpenOnPath(Child& child, const std::string& walk) {
  OpenOnPath(child, walk, [](const Json&) { return true; });
}

void OpenOnPath(Child& child, const std::string& walk, const std::function<bool(const Json&)>& which) {
  // Must come before the launch, so that the app starts with this progress.
  const int lesson = PrepareProgressFor(Recipes().at(walk), which);
  child.Launch("MainScene");
  TapLesson(child, lesson);
  child.Expect(IsFor(Recipes().at(walk), WaitForActivity(child)), "the lesson goes on with " + walk);
}

void OpenInLibrary(Child& child, const std::string& walk) {
  const Json row = LibraryRowFor(Recipes().at(walk));
  child.Launch("MainScene");
  WaitForMap(child);
  child.Tap("libraryBtn");
  child.WaitForScene("LibraryScene");
  child.Wait(0.5);
  child.Tap(
      ObjectOf<CategoryCellViewScript>([&](const auto& cell) { return cell.CategoryId == row["_CategoryId"].Int(); }));
  child.Wait(0.5);
  // The row's "_Id" picks the thumbnail by its activity data, and thumbnails without data are
  // passed over.
  const Child::Thing thumbnail = ObjectOf<LibraryThumbnailScript>(
      [&](const auto& cell) { return cell.ActivityData && cell.ActivityData->id() == row["_Id"].Int(); });
  ScrollTo(child, thumbnail);
  child.Tap(thumbnail);
  child.Expect(WaitForActivity(child) == row["_ActivityData"].Text(), "the thumbnail opens " + walk);
}

void WaitForMap(Child& child) {
  child.WaitForScene("MainScene");
  child.Wait(0.1);
  // The condition reads MainManager::Instance, so the wait for the scene has to come first.
  child.WaitUntil("the map to take touches", [] { return !MainManager::Instance->touchBan && !PopupShows(); });
}

void ScrollTo(Child& child, const Child::Thing& thing) {
  std::vector<Ref<ScrollView>> views;
  for (Child::Thing above = thing->Parent(); above; above = above->Parent()) {
    // Each view found further up goes to the front, so the outermost is scrolled first. Moving it
    // also moves the views inside it, which are then measured where they have ended up.
    if (const auto view = above->Get<ScrollView>()) views.insert(views.begin(), view);
  }
  const Vec2 middle = Screen::Size() * Vec2{0.5f, 0.4f}, reach = Screen::Size() * Vec2{0.35f, 0.25f};
  for (const Ref<ScrollView>& view : views) {
    // The dot products with this axis pick out x or y, so one loop serves both directions.
    const Vec2 axis = view->horizontal ? Vec2{1, 0} : Vec2{0, 1};
    // Stops when the thing is near the middle, or the view is at its end.
    for (float gap = (middle - Child::Where(thing)).Dot(axis), before = 1e9f;
         std::abs(gap) > reach.Dot(axis) / 2 && std::abs(gap) < before - 20;) {
      // An upright drag stays low, clear of the library's category strip.
      const Vec2 through{middle.x, view->horizontal ? Child::Where(thing).y : Screen::Size().y * 0.3f};
      // Half the drag lies on each side of the middle. On a screen 1000 wide, a thing at x 900 has
      // a gap of -400, so half is -200 and the finger goes from 700 to 300. A gap of -900 is held
      // to a half of -350, a drag from 850 to 150, and the loop goes round again.
      const Vec2 half = axis * std::clamp(gap / 2, -reach.Dot(axis), reach.Dot(axis));
      child.Press(through - half);
      child.MoveTo(through + half);
      child.Wait(0.4);
      child.Release();
      child.Wait(0.4);
      // `before` gets the old gap while `gap` is measured anew. A drag that gains 20 or less ends
      // the loop: after 400, a gap of 385 counts as the view's end. The huge first value lets the
      // first drag through.
      before = std::abs(std::exchange(gap, (middle - Child::Where(thing)).Dot(axis)));
    }
  }
}

void TapLesson(Child& child, int lesson) {
  WaitForMap(child);
  // Lessons count from 1 and the buttons from 0.
  const Child::Thing button =
      &TheTolvenzaCompany::English::UI::UIManager::Instance->mainButtons.at(lesson - 1)->Owner();
  ScrollTo(child, button);
  child.Tap(button);
}

std::string WaitForActivity(Child& child) {
  const auto started = [] {
    // "Replay" belongs to an ending, so an activity that is already over does not pass for the
    // next one.
    return FindOfType<Kestrowind::Dev::BaseGameFramework>() && !PopupShows() && !Find("Replay");
  };
  child.WaitUntil("an activity or an ad", [&] { return started() || Find("Interstitial"); });
  if (const Child::Thing ad = Find("Interstitial")) {
    child.Wait(1);
    child.Shot("ad");
    child.Tap(ad->FindBelow("close"));
    child.WaitUntil("the activity after the ad", started);
  }
  return RunningActivity();
}

void PlayActivity(Child& child) {
  // Looked up once, before play, because another activity may be running by the time this one is
  // over.
  const Recipe& recipe = RecipeFor(RunningActivity());
  recipe.play(child);
  if (!recipe.ends) return;
  child.WaitFor("Replay");
  child.Wait(1.5);
  child.Shot("ending");
}

bool ActivityEnds() { return RecipeFor(RunningActivity()).ends; }

void PlayLesson(Child& child, int lesson) {
  const std::string last = Assets::Get<Json>(Str("lesson_", lesson))["activities"].Texts().back();
  TapLesson(child, lesson);
  // Playing is the loop's step, so the comparison comes after it and the last activity is played
  // too. For a, b and c the child waits and plays three times, and stops once c is over. Progress
  // partway through the lesson just means fewer rounds.
  for (std::string activity; activity != last; PlayActivity(child)) activity = WaitForActivity(child);
  WaitForMap(child);
}

namespace {

bool CanTouch(const Child::Thing& thing) {
  // Being in view is not enough: the ray must hit the thing or something inside it, so a button
  // under a popup does not count.
  const Child::Thing hit = Child::Sees(thing) ? Pointer::Raycast(Child::Where(thing)) : nullptr;
  return hit && hit->IsWithin(*thing);
}

bool IsHome() {
  return Scenes::ActiveName() == "MainScene" && !MainManager::Instance->touchBan && CanTouch(Find("libraryBtn"));
}

// What a parent would press to go on: a button that takes the press, or a box that still wants its tick.
bool TakesThePress(const Selectable& widget) {
  // Pressing a box that is already ticked would take the tick away again.
  if (const auto toggle = widget.Owner().Get<Toggle>()) return !toggle->IsOn();
  return widget.IsInteractable();
}

std::vector<Child::Thing> WaysOut() {
  static const std::set<std::string> kNames{"ok",         "cancel",       "close",       "done",    "allow",
                                            "deny",       "ActionButton", "CloseButton", "backBtn", "HomeBtn",
                                            "home",       "homeBtn",      "btn_close",   "btnSkip", "okBtn",
                                            "refreshBtn", "confirm_btn",  "check_btn",   "ok_btn"};
  std::vector<Child::Thing> ways;
  for (const auto& widget : FindAllOfType<Selectable>()) {
    if (kNames.contains(widget->Owner().Name()) && TakesThePress(*widget) && CanTouch(&widget->Owner()))
      ways.emplace_back(&widget->Owner());
  }
  return ways;
}

}  // namespace

void FindTheWayHome(Child& child, RandomSource& random) {
  // A try without any way out is not a failure but one more wait, which gives loading and
  // animations time to pass.
  for (int tries = 0; tries < 200; ++tries) {
    child.Wait(1);
    if (IsHome()) return;
    if (const auto ways = WaysOut(); !ways.empty())
      child.Tap(Child::Where(ways[random.Range(0, static_cast<int>(ways.size()))]));
  }
  throw WalkFailure("there is no way on");
}

void ReadWordPopup(Child& child) {
  const Child::Thing popup = &child.WaitFor<WordPager>()->Owner();
  const Child::Thing next = popup->FindBelow("next");
  child.Wait(1);
  child.Shot("words");
  // An ordinary child turns back once, after the first page: three pages go next, prev, next,
  // next. A clumsy one starts as if that were done and only goes forward. With a single page
  // `next` is not active, and the popup is closed at once.
  for (bool wentBack = !child.IsClumsy(); next->ActiveSelf(); child.Wait(0.5)) {
    child.Tap(next);
    if (!std::exchange(wentBack, true)) child.Tap(popup->FindBelow("prev"));
  }
  child.Tap(popup->FindBelow("close"));
}

}  // namespace playthrough
