/*
 * Fills a drop-down with the usable contents languages and applies the one that is chosen. Start
 * gives each language an index, which dicLanguageInfo, the options and nSelectValue share, and the
 * rows gathered in lstItem on a click follow the same order. A choice goes to KWLanguageManager
 * first and then to the LanguagePanel, so the panel can already read the new language.
 */
#include "foundation/language/dropdown_contents_language.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "foundation/language/kw_language_manager.h"
#include "foundation/sound/kw_sound_manager.h"

// Codes missing from the table read as English, so French gives "English", and the Chinese
// variants share one name.
std::string DropdownContentsLanguage::GetLanguageName(engine::SystemLanguage language) {
  static const std::map<std::string, std::string> kNames{
      {"ko", "한국어"},    {"ja", "日本語"},  {"zh", "中文"},   {"id", "Bahasa Indonesia"},
      {"pt", "Português"}, {"ru", "Русский"}, {"es", "Español"}};
  const auto name = kNames.find(LanguageCode::GetCode(language));
  return name == kNames.end() ? "English" : name->second;
}

void DropdownContentsLanguage::Start() {
  using Kestrowind::Util::KWLanguageManager;
  const auto current = KWLanguageManager::ContentsLanguage();
  std::vector<std::string> options;
  for (const auto language : KWLanguageManager::usableLanguages) {
    const int index = static_cast<int>(options.size());
    if (language == current) nSelectValue = index;
    dicLanguageInfo[index] = language;
    options.push_back(GetLanguageName(language));
  }
  // A blank last option with no entry in dicLanguageInfo: with four languages it has index 4, and
  // choosing it leaves the language alone.
  options.emplace_back();
  engine::Log::Debug("langCode", engine::ToText(current));
  engine::Log::Debug("nSelectValue : ", nSelectValue);

  const auto languageDropDown = Owner().Get<engine::Dropdown>();
  languageDropDown->SetOptions(std::move(options));
  // Set before the listener is added, so this first value does not reach OnChangeValue and its
  // button sound.
  languageDropDown->SetValue(nSelectValue, false);
  languageDropDown->onValueChanged.AddListener(this, &DropdownContentsLanguage::OnChangeValue);
}

void DropdownContentsLanguage::OnChangeValue(int index) {
  Kestrowind::Util::KWSoundManager::Instance()->PlaySound("Common/btn", 1);
  ShowBackground(offImage);
  nSelectValue = index;
  if (dicLanguageInfo.contains(index)) Kestrowind::Util::KWLanguageManager::SetContentsLanguage(dicLanguageInfo[index]);
  if (const auto panel = engine::FindOfType<LanguagePanel>()) panel->ChangePopupLanguage();
}

void DropdownContentsLanguage::OnPointerClick(const engine::PointerEvent&) {
  ShowBackground(onImage);
  lstItem.clear();
  const auto rows = Owner().Find("Dropdown List/Viewport/Content");
  // The first child is the rows' pattern and the last is blank.
  for (int i = 1; rows && i < rows->ChildCount() - 1; ++i) lstItem.push_back(rows->Child(i));
  // The value is -1 when the current language is not on offer, and past the end when the blank was
  // chosen or the list was not found.
  if (nSelectValue < 0 || nSelectValue >= std::ssize(lstItem)) return;
  if (const auto animator = lstItem[nSelectValue]->Get<engine::Animator>()) animator->Play("Highlighted");
}

void DropdownContentsLanguage::SendMessageChangeValue(const std::string& state) {
  for (const auto& row : lstItem) {
    // Rows may be gone by now, since lstItem keeps its references until the next click.
    if (const auto animator = row ? row->Get<engine::Animator>() : nullptr) animator->Play(state);
  }
}

void DropdownContentsLanguage::ShowBackground(const engine::Sprite& sprite) {
  if (const auto image = Owner().Get<engine::Image>()) image->SetSprite(sprite);
}

void DropdownTriggerActive::Awake() {
  infoPopup = engine::FindOfType<LanguagePanel>();
  if (!infoPopup) engine::Log::Error("[Exception] ", "the drop-down's list has no pop-up to turn the arrow of");
}
