#pragma once

#include <vector>

#include "accounts/profile_scene/profile_scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

// The six avatars on their disc, of which one shows.
struct AvatarView {
  void Show(int index) const;

  std::vector<engine::Ref<engine::Object>> icons;
  engine::Ref<engine::Image> iconBg;
  std::vector<engine::Color> iconBgColors;
};

// Whether the screen is no wider than 16:9, which the panels' foreground is drawn for.
bool FitsProfileForeground();

class ProfileFirstOpenPanel final : public IProfilePanel {
 public:
  void Init() override;

  engine::Ref<engine::Button> btnSkip, btnGo;
  engine::Ref<engine::Image> title;
  // By language index.
  std::vector<engine::Sprite> titles, btnNormal, btnPressed;
};

// Shows the current profile whenever it is opened.
class ProfileDisplayPanel : public IProfilePanel {
 public:
  AvatarView avatar;
  engine::Ref<engine::Image> ageBg, ageImg;
  std::vector<engine::Color> ageBgColors;
  // From the age of 2.
  std::vector<engine::Sprite> ageSprites;
  engine::Ref<engine::Text> nameTxt;
  engine::Ref<engine::Button> backBtn;

 protected:
  void OnEnable() override;
};

class ProfileResultPanel final : public ProfileDisplayPanel {
 public:
  void Init() override;

  engine::Ref<engine::Button> okBtn;
};

class ProfileEditPanel final : public ProfileDisplayPanel {
 public:
  void Init() override;

  engine::Ref<engine::Object> bgFront;
  // The edit button switches the name line on, and that opens the setting panel.
  engine::Ref<engine::Button> editLineBtn, editBtn;

 private:
  void OnEnable() override;
};
