/*
 * Turns the settings of an activity kind into assets for a given subject. The constructor merges
 * the settings once; MakeData and PlanThumbnail then apply the subject's cases through SettingsFor
 * and fill the placeholders afresh, so the stored settings stay as they were read. Lengths and
 * banks are checked on filled data, before Link puts keys in the place of its parts. Templates,
 * sentences, sound tables and thumbnails go straight into the shared shop and plan, while the
 * activity's own data is returned for the caller to add.
 */
#include "plan/activity_kind.h"

#include "plan/data_steps.h"
#include "plan/picture_steps.h"
#include "plan/sound_steps.h"
#include "support/refusal.h"

namespace content {
namespace {

// A kind that is "like" another has its settings and its bundle, but for what it says itself.
Json ReadKindSettings(const fs::path& folder) {
  const Json own = ReadJson(folder / "activity.json");
  const std::string name = folder.filename();
  Json settings = {{"key", name}, {"bundle", name}};
  // This drops the default key and bundle set above, so a kind takes over those of the kind it is
  // like unless its own file names them.
  if (own.contains("like")) settings = ReadKindSettings(folder.parent_path() / own["like"].get<std::string>());
  // A merge patch joins objects field by field, replaces arrays whole and removes a field whose
  // own value is null.
  settings.merge_patch(own);
  return settings;
}

// A name with dots reaches into the data.
const Json& FieldOf(const Json& data, const std::string& name) {
  // "rounds.0.words" becomes the pointer /rounds/0/words; at() throws when a step of it is absent.
  std::string pointer = "/" + name;
  std::ranges::replace(pointer, '.', '/');
  return data.at(Json::json_pointer(pointer));
}

// A length is a number, or "4+" for at least four.
void CheckLengths(const Json& data, const Json& lengths) {
  for (const auto& length : lengths.items()) {
    const size_t size = FieldOf(data, length.key()).size();
    const std::string wanted = AsText(length.value());
    const double least = ToNumber(Cut(wanted, '+').first);
    // With "4+" three entries are refused and five pass; with 4 both are refused.
    if (wanted.ends_with('+') ? size < least : size != least) {
      Refuse("\"{}\" holds {} entries, but the game needs {}", length.key(), size, wanted);
    }
  }
}

// Every item of a quiz bank may be asked, and then needs another that it does not exclude.
void CheckBank(const Json& items, size_t least) {
  if (items.size() < least) Refuse("the bank holds {} items, but the quiz needs {}", items.size(), least);
  for (const Json& answer : items) {
    const Json excluded = answer.value("IncorrectExclusion", Json::array());
    const auto canBeWrong = [&](const Json& other) {
      // An item is told from the others by address, so a twin with equal contents still counts as
      // another. Exclusion works one way: among indexes 1, 2 and 3, item 1 is refused when it
      // excludes 2 and 3, but passes when it excludes just 2.
      return &other != &answer && std::count(excluded.begin(), excluded.end(), other.at("Index")) == 0;
    };
    if (std::none_of(items.begin(), items.end(), canBeWrong))
      Refuse("{} has no wrong answer", answer.at("Word").dump());
  }
}

// `field` is a bank, or holds banks at any depth.
void CheckBanks(const Json& field, size_t least) {
  if (field.contains("QuizDataList")) return CheckBank(field["QuizDataList"], least);
  // The descent ends here for a number, a string or null, so whatever stands beside a bank must be
  // or hold a bank too.
  if (!field.is_structured() || field.empty()) Refuse("a bank is missing");
  for (const Json& part : field) CheckBanks(part, least);
}

}  // namespace

ActivityKind::ActivityKind(Workshop& shop, const fs::path& folder)
    : _shop(shop), _folder(folder), _place(folder / "activity.json") {
  Within(_place, [&] {
    _settings = ReadKindSettings(folder);
    for (const char* field : {"type", "title", "category", "suits"}) {
      if (!_settings.contains(field)) Refuse("\"{}\" is missing", field);
    }
    // BundleFolder's constructor enters its bundle in the plan, which has to happen before a kind
    // that uses the bundle is built.
    if (!shop.plan.bundles.contains(_settings["bundle"])) Refuse("there is no bundle {}", _settings["bundle"].dump());
  });
}

void ActivityKind::ExpectSuits(const Subject& subject, bool onPath) const {
  const Strings suits = Tokens(_settings["suits"].get<std::string>());
  if (!Contains(suits, "any") && !Contains(suits, subject.kind) && !Contains(suits, subject.name)) {
    Refuse("it does not suit the subject {}", subject.name);
  }
  // These limits come from the merged settings without their "for" cases, so a case cannot change
  // them. A subject without words fails unless "leastWords" is 0.
  const size_t least = _settings.value("leastWords", 1);
  if (subject.words.size() < least)
    Refuse("it needs {} words, but {} has {}", least, subject.name, subject.words.size());
  if (onPath && !_settings.value("onPath", true)) Refuse("it may not be on the path");
}

Json ActivityKind::SettingsFor(const Json& values) const {
  Json settings = _settings;
  const Json cases = settings.value("for", Json::object());
  settings.erase("for");
  // Later cases win over earlier ones: a topic in unit 3 takes "topic", then "unit3", then its
  // name, then the variant.
  for (const std::string& name :
       Strings{values["kind"], "unit" + AsText(values["unit"]["number"]), values["name"], values["variant"]}) {
    if (cases.contains(name)) settings.merge_patch(cases[name]);
  }
  ExpectFields(settings, {"like", "type", "key", "bundle", "title", "category", "suits", "leastWords", "onPath", "let",
                          "data", "lengths", "banks", "sounds", "voices", "sentences", "thumbnail"});
  return settings;
}

Json ActivityKind::MakeData(const std::string& key, const Json& values) const {
  const Json pattern = SettingsFor(values);
  const Json settings = PlaceholdersFor(pattern, values).Fill(pattern);
  const Origin origin{settings["bundle"], fmt::format("{} ({})", _place, AsText(values["name"]))};
  const std::string templateKey = settings["key"];
  // Add refuses a key that is taken, so the first activity brings in the template and the others
  // share it.
  if (!_shop.plan.assets.contains(templateKey)) _shop.plan.Add(templateKey, {origin, "template"});
  for (const std::string& sentence : settings.value("sentences", Strings{})) _shop.sentences.insert(sentence);

  const Json own = settings.value("data", Json::object());
  // The checks need the entries themselves: after Link an "$asset" object is no more than its key.
  CheckLengths(own, settings.value("lengths", Json::object()));
  const Json banks = settings.value("banks", Json::object());
  for (const auto& bank : banks.items())
    Within(bank.key(), [&] { CheckBanks(FieldOf(own, bank.key()), bank.value()); });
  if (own.contains("type") || own.contains("key")) Refuse("\"type\" and \"key\" cannot be fields of \"data\"");
  Json data = {{"type", settings["type"]},
               {"key", templateKey},
               {"soundData", key + "_sounds"},
               {"locSoundData", key + "_voices"}};
  for (const char* field : {"kind", "name", "letter", "index", "words"}) data["subject"][field] = values[field];
  for (const char* field : {"lesson", "seq"}) data[field] = values[field];
  // update() replaces top-level fields whole, so a "subject" in the kind's own data would drop all
  // five values set above.
  data.update(Link(_shop, origin, own));

  const Strings voices = Link(_shop, origin, settings.value("voices", Json(_shop.sounds[origin.bundle].voices)));
  const Json sounds = Link(_shop, origin, settings.value("sounds", Json::object()));
  // These keys must stay the same as "soundData" and "locSoundData" above, which is how the
  // activity names its tables.
  ShareData(_shop.plan, key + "_sounds", _place, SoundTable(_shop, origin, sounds));
  ShareData(_shop.plan, key + "_voices", _place, VoiceTable(_shop, origin, voices));
  return data;
}

Placeholders ActivityKind::PlaceholdersFor(const Json& settings, const Json& values) const {
  Placeholders placeholders = _shop.placeholders.With(values);
  const Json own = settings.value("let", Json::object());
  // Each value is filled with the placeholders gathered so far, so it may use the subject's values
  // and the "let" values before it.
  for (const auto& value : own.items())
    placeholders = placeholders.With({{value.key(), placeholders.Fill(value.value())}});
  return placeholders;
}

void ActivityKind::PlanThumbnail(const std::string& key, const Json& values) const {
  const Json settings = SettingsFor(values);
  const Placeholders placeholders = PlaceholdersFor(settings, values);
  fs::path file = _folder / placeholders.FillText(settings.value("thumbnail", "thumbnail.svg"));
  // The shared picture stands in just for the default name; a thumbnail named in the settings gets
  // no substitute.
  if (!fs::exists(file) && !settings.contains("thumbnail")) file = _shop.root / "course_art/thumbnail.svg";
  Within(file, [&] {
    PlanPicture(_shop.plan, key, {"library", file}, _shop.art.Standalone(placeholders.FillText(ReadFile(file))));
  });
}

}  // namespace content
