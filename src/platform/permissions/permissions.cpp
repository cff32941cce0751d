/*
 * Keeps the user's answers as one stored JSON object with a boolean for each permission group. The
 * dialog that Request opens and the switches of the settings page both write through StoreAnswer,
 * while IsGranted and WasAsked read the store afresh at each call. Requests wait for one another
 * by looking for the open dialog by its object name.
 */
#include "platform/permissions/permissions.h"

#include "engine/assets/translations.h"
#include "engine/core/strings.h"
#include "engine/routines/wait.h"
#include "engine/runtime/application.h"
#include "engine/widgets/button.h"
#include "platform/device/system_store.h"
#include "platform/system_ui/look.h"
#include "platform/system_ui/system_page.h"

namespace platform {

using namespace engine;

namespace {

// As on a phone, reading and writing storage are allowed or refused together.
std::string GroupOf(const std::string& permission) {
  // A permission outside the three groups gives an empty name, which Request takes as nothing to
  // ask.
  if (permission == Permissions::kCamera) return "camera";
  if (permission == Permissions::kMicrophone) return "microphone";
  return permission == Permissions::kStorageRead || permission == Permissions::kStorageWrite ? "storage" : "";
}

void StoreAnswer(const std::string& group, bool granted) {
  // The stored object is read first so that the other groups keep their answers. With nothing
  // stored yet the value is null, and a new object is begun.
  Json answers = SystemStore::Read("permissions");
  if (!answers.IsObject()) answers = Json::Object();
  answers.Set(group, granted);
  SystemStore::Write("permissions", answers);
}

void AddSwitch(SystemPage& page, const std::string& permission) {
  const std::string group = GroupOf(permission);
  const Node row = page.AddRow(group, 148);
  row.Child("label")
      .Stretch({10, 0, 240, 0})
      .Term("system_" + group, {.size = 56, .color = look::kText, .align = TextAlign::Left});
  const Node on = row.Child("on").Anchor(anchor::kRight).At(-100, 0).Image("system/switch_on");
  const Node off = row.Child("off").Anchor(anchor::kRight).At(-100, 0).Image("system/switch_off");
  const auto toggle = row.Add<Toggle>();
  toggle->pressedScale = 0.99f;
  toggle->onMark = on;
  toggle->offMark = off;
  const bool granted = Permissions::IsGranted(permission);
  toggle->SetOn(granted, false);
  on->SetActive(granted);
  off->SetActive(!granted);
  // Added after the first state is set, so that opening the page stores nothing and a group never
  // asked about stays that way.
  toggle->onValueChanged.AddListener([group](bool allowed) { StoreAnswer(group, allowed); });
}

void Ask(const std::string& group) {
  const auto page = SystemPage::Open("PermissionDialog", Translations::Get("system_" + group));
  page->AddText(Translations::Get("system_ask_" + group));
  page->AddButtons({{"deny", Translations::Get("system_deny"), [group] { StoreAnswer(group, false); }},
                    {"allow", Translations::Get("system_allow"), [group] { StoreAnswer(group, true); }}});
}

}  // namespace

bool Permissions::IsGranted(const std::string& permission) {
  return SystemStore::Read("permissions")[GroupOf(permission)].BoolOr(false);
}

bool Permissions::WasAsked(const std::string& permission) {
  // A refusal is stored as false and still counts as asked; only a missing entry does not.
  return SystemStore::Read("permissions").Has(GroupOf(permission));
}

Task<bool> Permissions::Request(std::string permission) {
  // One question at a time: the open one may be about this very permission.
  while (Find("PermissionDialog")) co_await NextFrame();
  // Checked after the wait, since the dialog just closed may have settled the group. If storage
  // reading and writing are requested together, the second request finds the answer to the first
  // and opens no dialog.
  if (!WasAsked(permission) && !GroupOf(permission).empty()) Ask(GroupOf(permission));
  // Waits at least one frame even when no dialog was opened, so the answer does not come within
  // the call.
  do {
    co_await NextFrame();
  } while (Find("PermissionDialog"));
  co_return IsGranted(permission);
}

void Permissions::OpenSettingsPage() {
  if (Find("SettingsPage")) return;
  const auto page = SystemPage::Open("SettingsPage", Translations::Get("system_permissions"));
  // The storage switch is made from the write permission, but its group covers reading as well.
  for (const char* permission : {kMicrophone, kCamera, kStorageWrite}) AddSwitch(*page, permission);
  page->AddButtons({{"done", Translations::Get("system_done"), [] { Application::AnnouncePause(false); }}});
  Application::AnnouncePause(true);
}

}  // namespace platform
