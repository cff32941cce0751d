/*
 * Runs the book menu: it collects the download icons, starts the music, tells readers of four
 * languages that the books are in English, and opens the chosen book. The choice travels to the
 * book scene in the static `EbookContentName`.
 */
#include "activities/ebook/ebook_manager.h"

#include "engine/objects/scenes.h"
#include "foundation/language/kw_language_manager.h"
#include "foundation/sound/kw_sound_manager.h"
#include "shell/native/kw_native_popup_controller.h"

namespace TheTolvenzaCompany::Ebook {

using Kestrowind::Util::KWSoundManager;

namespace {

const char* EnglishOnlyNotice(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::Japanese:
      return "このストーリーブックは英語で提供されます。";
    case engine::SystemLanguage::Russian:
      return "Контент доступен только на английском языке.";
    case engine::SystemLanguage::Spanish:
      return "Contenido disponible únicamente en inglés.";
    case engine::SystemLanguage::ChineseTraditional:
      return "僅支援英文。";
    default:
      return nullptr;
  }
}

}  // namespace

void EbookManager::Awake() {
  // Drops the choice of an earlier visit.
  EbookContentName.clear();
  for (const auto& entry : Owner().FindBelow("gubblekinds_submain_book")->Children()) {
    const auto icon = entry->Get<Tolvenza::Dev::DownloadIcon>();
    // `emplace` fails on a name already in the map, and two alike would leave one icon out.
    // Entries without an icon are passed over.
    if (icon && !m_diDownloadIcon.emplace(entry->Name(), icon).second) {
      throw std::runtime_error("two books are named " + entry->Name());
    }
  }
}

void EbookManager::Start() {
  KWSoundManager::Instance()->PlayBGM("Ebook/Sounds/MainBGM", 1);
  if (const char* notice = EnglishOnlyNotice(Kestrowind::Util::KWLanguageManager::ContentsLanguage())) {
    Kestrowind::Util::KWNativePopupController::ShowToast(notice, true);
  }
}

void EbookManager::JumpScene(int index) {
  KWSoundManager::Instance()->StopBGM();
  // An index out of range leaves the name as `Awake` cleared it, and the book scene then takes the
  // first book.
  if (index >= 0 && index < std::ssize(kContentNames)) EbookContentName = kContentNames[index];
  engine::Scenes::Load(kBookScene);
}

}  // namespace TheTolvenzaCompany::Ebook
