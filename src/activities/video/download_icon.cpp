/*
 * Fetches the asset named by a menu entry and swaps its progress bar for a play icon when the
 * download is done. Start hands three callbacks to AddressableManager, and the rest follows from
 * those. News of progress or of the finish is dropped if another scene has become active since.
 */
#include "activities/video/download_icon.h"

#include "activities/video/video_play_info.h"
#include "engine/core/log.h"
#include "engine/objects/scenes.h"
#include "foundation/assets/addressable_manager.h"

namespace Tolvenza::Dev {

void DownloadIcon::Start() {
  if (!m_downloadBar) m_downloadBar = Owner().Find("downloadbar")->Get<engine::Slider>();
  _scene = engine::Scenes::ActiveName();
  // A name with "video_" in it goes through ClipKey first; other names are the key as they stand.
  key = engine::Contains(Owner().Name(), "video_") ? VideoPlayInfo::ClipKey(Owner().Name()) : Owner().Name();
  ShowReady(m_isVaildBundle);
  if (m_isVaildBundle) return;
  m_downloadBar->SetValue(0);
  // The download may outlast the menu.
  const auto whileAlive = [self = engine::Ref<DownloadIcon>(this)](auto method) {
    return [=](auto... arguments) {
      if (self) ((*self).*method)(arguments...);
    };
  };
  Addressable::AddressableManager::Instance()->SetTask(key, whileAlive(&DownloadIcon::DownloadEvent),
                                                       whileAlive(&DownloadIcon::FauilerEvent),
                                                       whileAlive(&DownloadIcon::OnProgressDownload));
}

void DownloadIcon::ShowReady(bool ready) {
  m_downloadBar->Owner().SetActive(!ready);
  m_playIcon->SetActive(ready);
}

void DownloadIcon::DownloadEvent(bool) {
  if (engine::Scenes::ActiveName() != _scene) return;
  engine::Log::Debug("[Download] bundle download");
  ShowReady(m_isVaildBundle = true);
}

void DownloadIcon::FauilerEvent(const std::string&, int) {
  engine::Log::Debug("[Download] bundle download fail");
  m_isVaildBundle = false;
}

void DownloadIcon::OnProgressDownload(float value) {
  if (engine::Scenes::ActiveName() == _scene) m_downloadBar->SetValue(value);
}

}  // namespace Tolvenza::Dev
