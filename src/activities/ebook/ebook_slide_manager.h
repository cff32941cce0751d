#pragma once

#include "activities/ebook/ebook_controller.h"
#include "engine/input/input.h"

namespace TheTolvenzaCompany::Ebook {

// Turns the page after a swipe over its object's `TouchReciever`.
class EbookSlideManager final : public engine::Component {
 public:
  engine::Ref<EbookController> pageController;

 private:
  // The side of the book to go to, which is the opposite of the finger's way.
  enum class SlideDirection { None, Left, Right };
  static constexpr float slideDelta = 2;

  void Awake() override;
  void TouchBegin(const engine::Touch& touch);
  void TouchDrag(const engine::Touch& touch);
  void TouchEnd();

  SlideDirection _ebookSlideDirection = SlideDirection::None;
  float xStart = 0;
  bool isDrag = false;
};

}  // namespace TheTolvenzaCompany::Ebook
