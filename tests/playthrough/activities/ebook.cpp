/*
 * Reads picture books as a child would: hears each page to its end, taps something on it and turns
 * to the next. ReadPages does this for whichever book is open and serves both the single lesson
 * and the menu. The other walks go through the library's books in a row, and through the menu,
 * where each book must open under its own title.
 */
#include "activities/ebook/book_controller.h"
#include "activities/ebook/ebook_framework.h"
#include "activities/ebook/ebook_manager.h"
#include "activities/ebook/page_objects/interactive_controller.h"
#include "engine/assets/assets.h"
#include "engine/runtime/screen.h"
#include "lessons/navigation/activity_navigator.h"
#include "tests/playthrough/driver/journeys.h"

namespace playthrough::ebook {
namespace {

using namespace engine;
using namespace TheTolvenzaCompany::Ebook;

// Looked up at each call, because the walks open one book after another and a kept reference would
// point to an earlier one.
EbookController& Book() { return *EbookFramework::Instance->ebookController; }

void WaitForPage(Child& child, int page) {
  // The number alone is not enough: the page must also have finished loading before it is touched.
  child.WaitUntil(
      Str("page ", page), [=] { return Book().PageNumber() == page && !BookController::isLoading(); }, 3);
}

void Swipe(Child& child, float from, float to) {
  child.Drag(Screen::Size() * Vec2{from, 0.9f}, Screen::Size() * Vec2{to, 0.9f}, 0.3);
}

void HearThePage(Child& child) {
  const auto narrator = Book().Owner().Get<AudioSource>();
  // The first page has one line to hear and the later ones two.
  for (int line = 0; line < (Book().PageNumber() == 0 ? 1 : 2); ++line) {
    child.WaitUntil(
        "a line", [&] { return narrator->IsPlaying(); }, 3);
    // The length is taken while the line plays. Once it has stopped, a position short of this
    // means that it was cut off.
    const float length = narrator->GetClip().Length();
    child.WaitUntil("the line's end", [&] { return !narrator->IsPlaying(); });
    child.Expect(narrator->Position() == length, "the line is read to its end");
  }
}

// Whatever is drawn last on the page must answer a tap.
void TapSomething(Child& child) {
  const std::vector<Ref<Animator>> all = Find("stage")->GetAllInChildren<Animator>();
  std::vector<Ref<Animator>> things;
  std::ranges::copy_if(all, std::back_inserter(things), [](const auto& animator) {
    // What can be tapped lies directly on the stage and has an idle state; animators deeper down
    // are parts of such things.
    return animator->Owner().Parent()->Name() == "stage" && animator->HasState("idle");
  });
  const auto reacts = [](const auto& thing) { return thing->StateName().starts_with("tap"); };
  child.Wait(2);
  // A reaction still running from before would otherwise be taken for the answer to the tap.
  child.WaitUntil("the page to rest", [&] { return std::ranges::none_of(things, reacts); });
  child.Wait(0.3);
  // The condition is called again until it holds, and each call taps once and watches for 0.4
  // seconds. The count lives in the lambda between calls, so a fourth try fails the walk.
  child.WaitUntil("a tap to be answered", [&, taps = 0]() mutable {
    child.Expect(++taps <= 3, "the page answers a tap");
    child.Tap(&things.back()->Owner());
    return child.WaitAWhileFor([&] { return reacts(things.back()); }, 0.4);
  });
}

// Leaves the book on the page where it found it, so that ReadPages can go on counting.
void FumbleWithPages(Child& child) {
  const int page = Book().PageNumber();
  Swipe(child, 0.5f, 0.46f);
  child.Expect(Book().PageNumber() == page, "a short swipe turns nothing");
  Swipe(child, 0.35f, 0.65f);
  // On page 0 there is nothing to go back to, so the same page is expected and the rest is
  // skipped.
  WaitForPage(child, std::max(0, page - 1));
  if (page == 0) return;
  // Two quick taps must turn one page: from page 2 the swipe leads back to 1, and the taps to 2,
  // not 3.
  child.Tap(Find("pageNext"));
  child.Tap(Find("pageNext"));
  WaitForPage(child, page);
  child.Tap(Find("BtnReplay"));
  HearThePage(child);
}

void ReadPages(Child& child, const std::string& name) {
  for (int page = 0; !Book().IsOnLastPage(); WaitForPage(child, ++page)) {
    HearThePage(child);
    if (child.IsIdle()) child.WaitFor("finger", page == 0 ? 0.1 : 14);
    TapSomething(child);
    child.Wait(1);
    child.Shot(Str(name, "-", page));
    if (child.IsClumsy() && page < 2) FumbleWithPages(child);
    // Odd pages are turned by a swipe and even ones by the button, so a book of several pages
    // tries both.
    page % 2 ? Swipe(child, 0.65f, 0.35f) : child.Tap(Find("pageNext"));
    child.Wait(0.3);
    child.Shot("turn");
  }
  child.Shot(name + "-end");
}

void ReadBook(Child& child) {
  ReadPages(child, _1_Activity::Framework::Common::ActivityNavigator::Instance()->ActivityData()->subject.name);
}

// The library leads from each book to the next.
void ReadEveryBook(Child& child) {
  OpenInLibrary(child, "ebook");
  for (int book = 0; book < 8; ++book) {
    // The first book was opened above; the later ones must come up by themselves.
    if (book > 0) WaitForActivity(child);
    PlayActivity(child);
  }
}

bool ShowsReady(const char* book) { return Child::Sees(Find(book)->Find("play")); }

void ChooseFromTheMenu(Child& child) {
  child.Launch("BookMenuScene");
  // Each book shows that it is ready when its own download has ended, on the first visit only: from then on every
  // book shows it at once.
  child.WaitForScene("BookMenuScene");
  child.WaitUntil(
      "every book to show that it is ready to read",
      [] { return std::ranges::all_of(EbookManager::kContentNames, ShowsReady); }, 30);
  for (const char* name : EbookManager::kContentNames) {
    child.WaitForScene("BookMenuScene");
    child.Wait(0.5);
    child.Shot("menu");
    child.Expect(ShowsReady(name), "the book shows that it is ready to read");
    child.Tap(name);
    const Child::Thing title = child.WaitFor("stage")->Parent()->Find("title");
    // The wanted title is taken from the data: the shelf names the book's file, and its first page
    // holds the title.
    const Json book = Assets::Get<Json>(Assets::Get<Json>("book_menu/shelf")[name]["activity"]["book"].Text());
    child.Expect(title->Get<Text>()->GetText() == book["pages"][0]["title"]["text"].Text(), "its own book opens");
    // The first book is read to its last page, which must lead back to the menu without a tap. The
    // others are left by their menu button.
    name == EbookManager::kContentNames[0] ? ReadPages(child, name) : child.Tap("menuBtn");
  }
  child.WaitForScene("BookMenuScene");
}

const ActivityWalk walk({.name = "ebook", .key = "ebook", .play = ReadBook});
const Walk everyBook("every-book", {ReadEveryBook});
const Walk menu("book-menu", {ChooseFromTheMenu});

}  // namespace
}  // namespace playthrough::ebook
