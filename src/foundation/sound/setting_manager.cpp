/*
 * Loads both switches from the stored preferences on waking, with on as the default, and saves
 * each change at once.
 */
#include "foundation/sound/setting_manager.h"

#include "engine/storage/prefs.h"

void SettingManager::Awake() {
  ServiceSingleton::Awake();
  _bgmSoundEnable = engine::Prefs::GetInt(KEY_BGM_ENABLE, 1);
  _effectSoundEanble = engine::Prefs::GetInt(KEY_SOUNDEFFECT_ENABLE, 1);
}

void SettingManager::Store(const char* key, int value) {
  engine::Prefs::SetInt(key, value);
  engine::Prefs::Save();
}
