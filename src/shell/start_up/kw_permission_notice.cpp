/*
 * Lists the required and the optional permissions and holds scaled time still until the user
 * confirms. Awake folds the app settings into two bit masks, and Show lays out one list from each.
 * Confirming and having nothing to list both end in Close, which stores the flag, starts the
 * title's opening and destroys the notice.
 */
#include "shell/start_up/kw_permission_notice.h"

#include "engine/core/time.h"
#include "engine/objects/node.h"
#include "engine/runtime/screen.h"
#include "engine/storage/prefs.h"
#include "engine/widgets/canvas.h"
#include "foundation/language/kw_resource_loader.h"
#include "foundation/settings/kw_setting_app_infomation.h"
#include "foundation/sound/kw_sound_manager.h"
#include "platform/device/android.h"
#include "shell/start_up/title_scene.h"

namespace Kestrowind::Util {

using namespace engine;

namespace {

// By bit number.
constexpr std::array lstPermissionImage{"kwpermission_internet", "kwpermission_network_state", "kwpermission_camera",
                                        "kwpermission_record", "kwpermission_write_external"};

// The first flag becomes bit 0, so callers must keep the order of lstPermissionImage. For example,
// {true, false, true, false, false} gives 1 + 4 = 5, which stands for the first and third
// pictures.
unsigned MaskOf(std::initializer_list<bool> flags) {
  unsigned mask = 0;
  for (int bit = 0; const bool flag : flags) mask |= unsigned{flag} << bit++;
  return mask;
}

}  // namespace

void KWPermissionNotice::MarkShownAndGoOn() {
  Prefs::SetInt(ShownKey, 1);
  // Without a title scene only the flag is stored.
  if (const auto title = FindOfType<TheTolvenzaCompany::English::UI::TitleScene>()) title->Opening();
}

void KWPermissionNotice::Awake() {
  if (Prefs::GetInt(ShownKey) != 0) return OnClickConfirm();
  const auto& app = EngineEditor::KWSettingAppInfomation::Instance();
  const unsigned nRequire = MaskOf(
      {app.RequireInternet, app.RequireNetworkState, app.RequireCamera, app.RequireRecord, app.RequireWriteExternal});
  const unsigned nOptional = MaskOf({app.OptionalInternet, app.OptionalNetworkState, app.OptionalCamera,
                                     app.OptionalRecord, app.OptionalWriteExternal});
  // Returns before Show, so neither the time scale nor the drag threshold has been changed and
  // Close alone is enough.
  if (nRequire == 0 && nOptional == 0) return Close();
  Show(nRequire, nOptional);
}

void KWPermissionNotice::Show(unsigned nRequire, unsigned nOptional) {
  Owner().Get<CanvasScaler>()->matchWidthOrHeight = Screen::Width() > Screen::Height() ? 1 : 0.38f;
  button->onClick.AddListener(this, &KWPermissionNotice::OnClickConfirm);
  for (const char* name : {"Optional_title", "Optional_desc", "Optional_offset"}) {
    Owner().FindBelow(name)->SetActive(nOptional != 0);
  }
  Time::SetScale(0);
  SettingPermission(requiredList, nRequire);
  SettingPermission(optionalList, nOptional);
  noticeImage->SetActive(true);
  noticeText->SetActive(false);
  // Half a centimetre.
  Pointer::SetDragThreshold(std::trunc(platform::Android::DotsPerInch() * 0.5f / 2.54f));
}

void KWPermissionNotice::SettingPermission(const Ref<Object>& list, unsigned mask) {
  float height = 30;
  for (int bit = 0; const std::string name : lstPermissionImage) {
    // The bit number advances inside the test, so that skipped entries count too. Mask 5 takes
    // entries 0 and 2, which makes the height 30 + 2 * 221 = 472.
    if (!(mask >> bit++ & 1)) continue;
    Node(list).Child(name).Image(KWResourceLoader::Load<Sprite>("PermissionNotice/Images/" + name));
    height += 221;
  }
  list->SetSize({list->Size().x, height});
  // Adds to the size instead of setting it, because both lists grow the same contents. A list
  // without entries still adds its 30, and a second call for one list would count it twice.
  contents->SetSize(contents->Size() + Vec2{0, height});
}

void KWPermissionNotice::OnClickConfirm() {
  // Takes back the time scale and the drag threshold that Show has set.
  Time::SetScale(1);
  Pointer::SetDragThreshold(std::nullopt);
  KWSoundManager::Instance()->PlaySound("Common/btn");
  Close();
}

void KWPermissionNotice::Close() {
  MarkShownAndGoOn();
  Destroy(Ref<Object>(&Owner()));
}

}  // namespace Kestrowind::Util
