#pragma once

#include <string>

#include "engine/objects/object.h"
#include "engine/widgets/slider.h"

namespace Tolvenza::Dev {

// A menu entry that downloads the asset its object is named after, behind a progress bar.
class DownloadIcon final : public engine::Component {
 public:
  static bool IsVaildBundle() { return m_isVaildBundle; }

  void DownloadEvent(bool result);
  void FauilerEvent(const std::string& reason, int failCode);
  void OnProgressDownload(float value);

  engine::Ref<engine::Object> m_playIcon;
  engine::Ref<engine::Slider> m_downloadBar;
  std::string key;

 private:
  void Start() override;
  void ShowReady(bool ready);

  // The menu that made it, the song menu's or the book menu's: a download that ends after the child left it shows
  // nothing.
  std::string _scene;
  static inline bool m_isVaildBundle = false;
};

}  // namespace Tolvenza::Dev
