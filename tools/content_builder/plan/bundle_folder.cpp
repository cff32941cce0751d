/*
 * Plans the assets of a bundle's folder in two passes over its files. The constructor reads the
 * optional bundle.json and enters the bundle in the plan. PlanMedia then adds recordings,
 * pictures, data and the assets listed in the settings, and PlanVideosAndTables adds what looks up
 * assets already planned: videos, sound tables and aliases. Both passes take their files and keys
 * from ForEachFile, so a file has the same key in each.
 */
#include "plan/bundle_folder.h"

#include "plan/data_steps.h"
#include "plan/picture_steps.h"
#include "plan/sound_steps.h"
#include "support/refusal.h"

namespace content {
namespace {

constexpr std::string_view kVideoEnding = ".video.json";

// Files that begin with '_' are parts for other files to use.
bool IsAssetSource(const fs::path& file) {
  // Settings and thumbnails are left out here because other code reads them by name.
  const std::string name = file.filename();
  return name[0] != '_' && name[0] != '.' && !name.starts_with("thumbnail") && name != "bundle.json" &&
         name != "activity.json";
}

}  // namespace

// The members are initialised in the order of their declaration: _name needs _folder, and
// _settingsOrigin needs both.
BundleFolder::BundleFolder(Workshop& shop, fs::path folder, bool isActivity)
    : _shop(shop),
      _folder(std::move(folder)),
      _name(_folder.filename()),
      _settingsOrigin{_name, _folder / "bundle.json"} {
  Within(_settingsOrigin.place, [&] {
    if (fs::exists(_settingsOrigin.place)) _settings = shop.placeholders.Fill(ReadJson(_settingsOrigin.place));
    ExpectFields(_settings,
                 {"shipped", "needs", "templates", "pictures", "aliases", "sentences", "soundData", "locSoundData"});
    // Unless bundle.json says otherwise, a plain bundle is shipped and an activity's is not.
    Bundle bundle{_settings.value("shipped", !isActivity), _settings.value("needs", Strings{})};
    if (isActivity && !Contains(bundle.needs, "words")) bundle.needs.push_back("words");
    // Plain bundles and activities share one set of names, so a folder of each kind may not have
    // the same name.
    if (!shop.plan.bundles.emplace(_name, bundle).second) Refuse("there are two bundles named {}", _name);
  });
}

void BundleFolder::ForEachFile(const std::function<void(const fs::path&, const std::string&)>& plan) const {
  for (const fs::path& file : FilesBelow(_folder)) {
    // Just the last extension goes: "intro.video.json" gives "intro.video".
    const std::string name = file.lexically_relative(_folder).replace_extension();
    if (IsAssetSource(file)) plan(file, KeyOf(_name, name));
  }
}

void BundleFolder::PlanMedia() {
  // Recordings have a pass of their own, so they are all planned before any sound list or data
  // file of the folder is read.
  ForEachFile([&](const fs::path& file, const std::string& key) {
    if (IsRecording(file)) Within(file, [&] { PlanRecording(_shop, key, {_name, file}, file); });
  });
  ForEachFile([&](const fs::path& file, const std::string& key) {
    if (file.string().ends_with("sounds.txt")) return PlanSoundsFile(_shop, _name, file);
    if (file.string().ends_with("voices.txt")) return PlanVoicesFile(_shop, _name, file);
    Within(file, [&] { PlanFile(file, key); });
  });
  Within(_settingsOrigin.place, [&] { PlanListedAssets(); });
}

void BundleFolder::PlanFile(const fs::path& file, const std::string& key) {
  if (file.extension() == ".svg") {
    // The video test is needed because "intro.video.json" also has the extension ".json". Files of
    // other types, such as the recordings already planned, fall through.
    PlanSvgFile(_shop, key, {_name, file}, file);
  } else if (file.extension() == ".json" && !file.string().ends_with(kVideoEnding)) {
    // Link expects filled data, so the placeholders come first.
    const Json data = Link(_shop, {_name, file}, _shop.placeholders.Fill(ReadJson(file)));
    _shop.plan.AddData(key, {_name, file}, data);
  }
}

void BundleFolder::PlanListedAssets() {
  for (const std::string& key : _settings.value("templates", Strings{}))
    _shop.plan.Add(key, {_settingsOrigin, "template"});
  for (const std::string& sentence : _settings.value("sentences", Strings{})) _shop.sentences.insert(sentence);
  const Json pictures = _settings.value("pictures", Json::object());
  for (const auto& picture : pictures.items()) {
    const Strings words = Tokens(picture.value().get<std::string>());
    // The second word is read as the size, so "shadow" has to come third, as in "address 512
    // shadow". An address alone gives 256.
    const double size = words.size() > 1 ? ToNumber(words[1]) : 256;
    // PlanPicture reads this attribute back from the root and adds a "_shadow" sprite.
    const char* attributes = Contains(words, "shadow") ? R"(data-silhouette="true")" : "";
    PlanPicture(_shop.plan, KeyOf(_name, picture.key()), _settingsOrigin,
                _shop.art.Square(words.at(0), size, attributes));
  }
}

void BundleFolder::PlanVideosAndTables() {
  ForEachFile([&](const fs::path& file, const std::string& key) {
    if (!file.string().ends_with(kVideoEnding)) return;
    // Removes the ".video" that ForEachFile leaves, so "intro.video" becomes "intro".
    Within(file, [&] { PlanVideo(_shop, fs::path(key).replace_extension(), {_name, file}, ReadJson(file)); });
  });
  Within(_settingsOrigin.place, [&] {
    Plan& plan = _shop.plan;
    const Origin& origin = _settingsOrigin;
    if (_settings.contains("soundData"))
      plan.AddData(_settings["soundData"], origin, SoundTable(_shop, origin, Json::object()));
    if (_settings.contains("locSoundData")) {
      plan.AddData(_settings["locSoundData"], origin, VoiceTable(_shop, origin, _shop.sounds[_name].voices));
    }
    const Json aliases = _settings.value("aliases", Json::object());
    for (const auto& alias : aliases.items()) {
      // The copy keeps the job of the original, so nothing is made twice. Find refuses a target
      // that is not planned yet, which is why aliases come last.
      Asset copy = plan.Find(alias.value());
      copy.origin = origin;
      plan.Add(KeyOf(_name, alias.key()), copy);
    }
  });
}

}  // namespace content
