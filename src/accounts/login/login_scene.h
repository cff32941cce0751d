#pragma once

#include <vector>

#include "engine/routines/task.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

// Sends a signed-in account on its way, and else waits for a parent to sign in.
class LoginScene final : public engine::Component {
 public:
  static void Login();

  engine::Ref<engine::Image> titleImg;
  engine::Ref<engine::Button> loginBtn;
  // By language index.
  std::vector<engine::Sprite> titlesSprites, normalSprites, pressedSprites;

 private:
  void Awake() override;
  void Start() override { Route(); }
  void OnApplicationPause(bool paused) override;
  engine::Task<> Route();

  bool _isPause = false;
};

// Says that there is no network, until a refresh finds one.
class NetworkScene final : public engine::Component {
 public:
  static void Refresh();

 private:
  void Start() override;
};
