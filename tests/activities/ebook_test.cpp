/*
 * Plays a book lesson, turns one page with a leftward drag over 30% of the screen, and checks that
 * a tap just after it turns no further page.
 */
#include "activities/ebook/book_controller.h"
#include "activities/ebook/ebook_framework.h"
#include "engine/runtime/screen.h"
#include "tests/support/game_test.h"

namespace {

using namespace engine;
using namespace TheTolvenzaCompany::Ebook;

class EbookTest : public GameTest {};

TEST_F(EbookTest, OnlyASwipeTurnsThePageAndAQuickTapAfterItDoesNot) {
  Play(LessonData("lesson_11_3"));
  const auto book = EbookFramework::Instance->ebookController;
  const Vec2 size = Screen::Size();
  Drag(size * Vec2{0.65f, 0.9f}, size * Vec2{0.35f, 0.9f});
  // Waits for the end of loading too, so that the tap meets a page that is ready.
  ASSERT_TRUE(StepUntil([&] { return book->PageNumber() == 1 && !BookController::isLoading(); }, 5));
  Click(size * Vec2{0.5f, 0.9f});
  StepSeconds(2);
  EXPECT_EQ(book->PageNumber(), 1);
}

}  // namespace
