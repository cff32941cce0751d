#pragma once

#include "activities/ebook/ebook_controller.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Ebook {

// The picture book as an activity: it is won by reading to the last page.
class EbookFramework final : public Kestrowind::Dev::BaseGameFramework {
 public:
  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  void GameEnd() { _isGameEnd = true; }
  bool IsGameEnd() const { return _isGameEnd; }
  void PlaySwipeSound() const { ebookController->PlaySwipeSound(); }

  static inline engine::Ref<EbookFramework> Instance;
  engine::Ref<EbookController> ebookController;

 private:
  std::shared_ptr<EbookData> _data;
  bool _isGameEnd = false;
};

}  // namespace TheTolvenzaCompany::Ebook
