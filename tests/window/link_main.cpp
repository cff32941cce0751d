// Opens a link in a real window on a desktop that cannot open it, and ends well when the toast says so.
#include "engine/assets/translations.h"
#include "engine/objects/object.h"
#include "engine/routines/wait.h"
#include "engine/widgets/text.h"
#include "shell/native/kw_native_manager.h"
#include "tests/window/window.h"

namespace {

bool ToastSaysSo() {
  const auto message = engine::Find("Toast/box/message");
  return message && message->Get<engine::Text>()->GetText() == engine::Translations::Get("link_not_opened");
}

}  // namespace

int main(int, char** argv) {
  return RunInRealWindow(argv[1], 640, 480, "Link", [](bool& told) -> engine::Routine {
    Kestrowind::Util::KWNativeManager::OpenLink("https://example.org/terms");
    for (int tenths = 0; !(told = ToastSaysSo()) && tenths < 50; ++tenths) co_await engine::RealSeconds(0.1);
  });
}
