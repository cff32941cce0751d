#pragma once

#include "activities/ebook/ebook_controller.h"
#include "engine/drawing/sprite_renderer.h"

namespace TheTolvenzaCompany::Ebook {

// Turns a page: a picture of the screen slides away over the new one.
class BookController final : public engine::Component {
 public:
  // Made on first use, and gone with the scene.
  static engine::Ref<BookController> Instance();
  static bool isLoading() { return _instance && _instance->isMoving; }

  void MovePage(bool isNext) { StartRoutine(CorChangeScene(isNext)); }
  engine::Routine CorChangeScene(bool isNext);

  engine::Ref<EbookController> ebookController;
  bool isMoving = false;

 private:
  engine::Routine CorScreenShot(bool isNext);
  engine::Routine CorTransScene(bool isNext);
  void ShowTexts(bool shown) const;

  static inline engine::Ref<BookController> _instance;
  engine::Ref<engine::SpriteRenderer> loadingSprite;
};

}  // namespace TheTolvenzaCompany::Ebook
