#pragma once

#include "activities/ebook/ebook_controller.h"
#include "engine/widgets/button.h"

namespace TheTolvenzaCompany::Ebook {

// Makes two buttons turn the pages.
class UIBtnAddEvent final : public engine::Component {
 public:
  engine::Ref<EbookController> pageController;
  engine::Ref<engine::Button> nextBtn, prevBtn;

 private:
  void Awake() override {
    nextBtn->onClick.AddListener(this, [this] { pageController->MovePage(true); });
    prevBtn->onClick.AddListener(this, [this] { pageController->MovePage(false); });
  }
};

}  // namespace TheTolvenzaCompany::Ebook
