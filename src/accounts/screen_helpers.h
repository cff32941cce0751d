#pragma once

#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"

// What the account screens have in common.
namespace account_screens {

void OpenScene(const std::string& name);
// Plays the object's state "click", if it has an animator.
void PlayClick(const engine::Object& object);
// A click plays the interface sound and the button's animation, and then runs `action`.
void OnClick(const engine::Ref<engine::Button>& button, const char* sound, engine::Action action);

// The pictures `prefix` + language code, in the order of `Utils::GetSystemLanguageIndex`.
std::vector<engine::Sprite> SpritesByLanguage(const std::string& prefix);
const engine::Sprite& ForDeviceLanguage(const std::vector<engine::Sprite>& sprites);
// The button's image shows `normal`, and `pressed` while it is held.
void SetButtonSprites(const engine::Ref<engine::Button>& button, const engine::Sprite& normal,
                      const engine::Sprite& pressed);

}  // namespace account_screens
