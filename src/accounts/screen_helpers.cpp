/*
 * Opens scenes, wires buttons and picks pictures for the device's language. SpritesByLanguage
 * makes a list and ForDeviceLanguage picks from it by index, so the two depend on one order of
 * languages.
 */
#include "accounts/screen_helpers.h"

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "foundation/services/scene_loader.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/utils/utils.h"

namespace account_screens {

using namespace engine;

void OpenScene(const std::string& name) {
  TheTolvenzaCompany::Util::SceneLoader::SceneLoader::Instance()->LoadScene(name);
}

// From its start, also when a quick second tap comes while the first still plays.
void PlayClick(const Object& object) {
  if (const auto animator = object.Get<Animator>()) {
    animator->Rebind();
    animator->Play("click");
  }
}

void OnClick(const Ref<Button>& button, const char* sound, Action action) {
  button->onClick.AddListener([button, sound, action = std::move(action)] {
    // Sound and animation start first, because `action` may open another scene.
    SoundController::Instance()->PlaySound(sound);
    PlayClick(button->Owner());
    action();
  });
}

std::vector<Sprite> SpritesByLanguage(const std::string& prefix) {
  std::vector<Sprite> sprites;
  // The prefix "title_" gives "title_en" at index 0 and "title_ko" at index 3.
  for (const char* code : {"en", "es", "ja", "ko", "pt", "zh"}) sprites.push_back(Sprite::Named(prefix + code));
  return sprites;
}

// An index past the list makes at() throw std::out_of_range. The answer refers into `sprites`,
// which must outlive it.
const Sprite& ForDeviceLanguage(const std::vector<Sprite>& sprites) {
  return sprites.at(TheTolvenzaCompany::English::Utils::Utils::GetSystemLanguageIndex());
}

void SetButtonSprites(const Ref<Button>& button, const Sprite& normal, const Sprite& pressed) {
  // The button's object must already have an Image, as it is used without a check.
  const auto image = button->Owner().Get<Image>();
  const auto trigger = button->Owner().Add<EventTrigger>();
  image->SetSprite(normal);
  trigger->pointerDown.AddListener(image, [image, pressed] { image->SetSprite(pressed); });
  trigger->pointerUp.AddListener(image, [image, normal] { image->SetSprite(normal); });
}

}  // namespace account_screens
