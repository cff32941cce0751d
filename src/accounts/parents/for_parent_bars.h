#pragma once

#include "engine/objects/object.h"

// The bar with the home button, above "MainView".
class ForParentNavigationBar final : public engine::Component {
 public:
  void BackToHome();
  static void SetTop(const engine::Ref<engine::Object>& rect, float top);

 private:
  void Start() override;

  engine::Ref<engine::Object> _homeBtn;
};

// The bar with the logout button, shown only while a parent is signed in.
class ForParentBottomBar final : public engine::Component {
 public:
  void LogoutButtonClick();

 private:
  void Start() override;
  engine::Routine CorUpdateUIByLogout();
};
