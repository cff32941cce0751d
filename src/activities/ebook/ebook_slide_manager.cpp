/*
 * Turns swipes into page turns. A touch sets the start, the drag fixes a direction once it has
 * gone far enough, and the end of the touch hands the turn to the controller.
 */
#include "activities/ebook/ebook_slide_manager.h"

#include "engine/core/log.h"
#include "engine/drawing/camera.h"
#include "foundation/touch/touch_reciever.h"

namespace TheTolvenzaCompany::Ebook {
namespace {

float WorldXOf(const engine::Touch& touch) { return engine::Camera::Main()->ScreenToWorldPoint(touch.position).x; }

}  // namespace

void EbookSlideManager::Awake() {
  Owner()
      .Get<Kestrowind::Dev::TouchReciever>()
      ->SetOnTouchBegin(this, &EbookSlideManager::TouchBegin)
      .SetOnTouchDrag(this, &EbookSlideManager::TouchDrag)
      .SetOnTouchEnd(this, &EbookSlideManager::TouchEnd);
}

void EbookSlideManager::TouchBegin(const engine::Touch& touch) {
  engine::Log::Debug("[EBookSlide] TouchBegin");
  xStart = WorldXOf(touch);
  // Each touch decides anew: a quick tap, which sends no drag, must not repeat the last swipe.
  _ebookSlideDirection = SlideDirection::None;
}

void EbookSlideManager::TouchDrag(const engine::Touch& touch) {
  using enum SlideDirection;
  engine::Log::Debug("[EBookSlide] TouchDrag");
  // The first direction found holds until the finger lifts, even if it goes back.
  if (isDrag) return;
  const float moved = WorldXOf(touch) - xStart;
  // From x = 3 to 0.5 gives -2.5, beyond -2, so the book goes right, to the next page.
  _ebookSlideDirection = moved > slideDelta ? Left : moved < -slideDelta ? Right : None;
  isDrag = _ebookSlideDirection != None;
}

void EbookSlideManager::TouchEnd() {
  engine::Log::Debug("[EBookSlide] TouchEnd");
  isDrag = false;
  if (_ebookSlideDirection == SlideDirection::Right) pageController->MovePage(true);
  // On page 0 `MovePage` itself refuses to go back.
  if (_ebookSlideDirection == SlideDirection::Left && !pageController->IsOnLastPage()) pageController->MovePage(false);
}

}  // namespace TheTolvenzaCompany::Ebook
