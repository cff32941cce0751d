/*
 * Turns recordings, note recipes and spoken texts into audio assets, and builds the tables by
 * which activities find them. The Plan functions go through AddUnlessRecorded, which adds a job
 * and its key. They also note what a bundle offers in shop.sounds, which SoundTable reads. Both
 * tables look keys up among the assets already planned, so a sound must be planned before a table
 * names it.
 */
#include "plan/sound_steps.h"

#include "music/performance.h"
#include "sources/languages.h"
#include "support/fingerprints.h"
#include "support/refusal.h"
#include "voices/speech.h"

namespace content {
namespace {

void AddUnlessRecorded(Plan& plan, const std::string& key, const Origin& origin, const std::string& recipe,
                       std::function<Clip()> play) {
  // The place tells a recording from a recipe by its file extension. If one key has two
  // recordings, the first stays.
  if (plan.assets.contains(key) && IsRecording(plan.Find(key).origin.place)) return;
  const Job job{origin.place + ": " + key, [play](const Cache&) { return play().ToVorbis(); }};
  plan.Add(key, {origin, "audio", plan.AddJob(recipe, job)});
}

// The recipe of a score, written from the parsed notes and not from the source text, so that a
// changed preset also changes the recipe. Anything new in Score or Note that alters the sound must
// be added here, or the cache would answer with the old product.
std::string Describe(const Score& score) {
  std::string text = fmt::format("{} {} {}", score.length, score.loops, score.gain);
  for (const Note& n : score.notes) {
    text += fmt::format(";{} {} {} {} {} {}", n.instrument, n.start, n.length, n.key, n.glide, n.velocity);
  }
  return text;
}

std::pair<std::string, std::string> NameAndRecipe(const Line& line) {
  const auto parts = Cut(line.text, '=');
  if (parts.first.empty() || parts.second.empty()) Refuse("expected \"name = ...\"");
  return parts;
}

// "hello -6dB" is the voice "hello", that much softer.
std::pair<std::string, double> NameAndGain(const std::string& text) {
  const size_t blank = text.rfind(' ');
  if (blank == text.npos || !text.ends_with("dB")) return {text, 0};
  // The second part is " -6dB": std::stod skips the blank and stops at the "d", which gives -6.
  return {text.substr(0, blank), std::stod(text.substr(blank))};
}

// "maze/g_01" in Korean is "maze/ko/g_01".
std::string InLanguage(const std::string& key, const std::string& language) {
  return (fs::path(key).parent_path() / language / fs::path(key).filename()).string();
}

std::string FindClip(Plan& plan, const Origin& origin, const std::string& name, const std::string& language) {
  const std::string own = KeyOf(origin.bundle, name);
  // The bundle's own sounds go before whole keys, and a language's own version before the common
  // one. For "g_01" in the bundle "maze" and Korean: "maze/ko/g_01", "maze/g_01", "ko/g_01",
  // "g_01".
  for (const std::string& key : {InLanguage(own, language), own, InLanguage(name, language), name}) {
    if (!plan.assets.contains(key) || plan.Find(key).type != "audio") continue;
    plan.Require(key, origin);
    return key;
  }
  Refuse("there is no sound \"{}\"", name);
}

Strings FindClips(Plan& plan, const Origin& origin, Strings names, const std::string& language) {
  // Drops one leading "@", since `true` counts as 1 in substr.
  for (std::string& name : names) name = FindClip(plan, origin, name.substr(name.starts_with('@')), language);
  return names;
}

}  // namespace

bool IsRecording(const fs::path& file) { return Contains(Strings{".wav", ".ogg", ".flac"}, file.extension().string()); }

void ReadPresets(Workshop& shop, const fs::path& file) {
  ForEachLine(file, [&](const Line& line) {
    const auto [name, recipe] = NameAndRecipe(line);
    // A recipe is parsed with the presets read so far, so it can build only on lines above its
    // own.
    if (!shop.presets.emplace(name, ParseScore(recipe, shop.presets)).second) Refuse("\"{}\" stands twice", name);
  });
}

void PlanRecording(Workshop& shop, const std::string& key, const Origin& origin, const fs::path& file) {
  const bool isMusic = key.find("bgm") != key.npos;
  // The key belongs in the recipe because it decides, by "bgm", how the clip is treated: the same
  // file as music keeps its silence and gets another loudness.
  AddUnlessRecorded(shop.plan, key, origin, fingerprint::kRecordings + key + Hash(ReadFile(file)), [=] {
    Clip clip = Clip::Read(file);
    if (!isMusic) clip.TrimSilence();
    clip.SetLoudness(isMusic ? kMusicLoudness : kVoiceLoudness);
    return clip;
  });
}

void PlanSoundsFile(Workshop& shop, const std::string& bundle, const fs::path& file) {
  ForEachLine(file, [&](const Line& line) {
    const auto [name, recipe] = NameAndRecipe(line);
    const Score score = Within(name, [&] { return ParseScore(recipe, shop.presets); });
    const std::string key = KeyOf(bundle, name);
    AddUnlessRecorded(shop.plan, key, {bundle, line.place}, fingerprint::kMusic + Describe(score),
                      [score] { return Perform(score); });
    const bool isMusic = Lower(name).find("bgm") != name.npos;
    // A name with a leading "/" is planned under its whole key but left off the bundle's lists. A
    // recorded sound is still listed, although its recipe was passed over.
    if (!name.starts_with('/')) (isMusic ? shop.sounds[bundle].music : shop.sounds[bundle].effects).push_back(key);
  });
}

void PlanVoicesFile(Workshop& shop, const std::string& bundle, const fs::path& file) {
  ForEachLine(file, [&](const Line& line) {
    const auto [label, text] = NameAndRecipe(line);
    const auto [name, gain] = NameAndGain(label);
    const std::string key = KeyOf(bundle, name);
    shop.sounds[bundle].voices.push_back(name);
    // A text without "|" is spoken in English under the plain key, which FindClip then falls back
    // on for every language.
    if (text.find('|') == text.npos) return PlanVoice(shop.plan, key, {bundle, line.place}, text, "en", gain);
    const Strings texts = Within(name, [&] { return SplitLanguages(text); });
    for (size_t i = 0; i < kLanguages.size(); ++i) {
      // `texts` must follow the order of kLanguages, as the two are matched by index.
      PlanVoice(shop.plan, InLanguage(key, kLanguages[i]), {bundle, line.place}, texts[i], kLanguages[i], gain);
    }
  });
}

void PlanVoice(Plan& plan, const std::string& key, const Origin& origin, const std::string& text,
               const std::string& language, double gain, const std::string& voice) {
  // Gain and voice are written only where they differ from the defaults, so a plain voice has just
  // its language and text as its recipe.
  const std::string recipe = fingerprint::kVoices + language + text + (gain == 0 ? "" : fmt::format(" {}dB", gain)) +
                             (voice == "rms" ? "" : " by " + voice);
  AddUnlessRecorded(plan, key, origin, recipe, [=] {
    Clip clip = Speak(text, language, voice);
    // Sets an absolute loudness, with the gain counted from the usual level of voices; without a
    // gain the clip stays as Speak made it.
    if (gain != 0) clip.SetLoudness(kVoiceLoudness + gain);
    return clip;
  });
}

Json SoundTable(Workshop& shop, const Origin& origin, const Json& lists) {
  ExpectFields(lists, {"bgm", "sfx", "common"});
  const SoundLists& own = shop.sounds[origin.bundle];
  Json table = {{"type", "SoundData"}, {"bgm", own.music}, {"sfx", own.effects}, {"common", Json::array()}};
  // A given list replaces the bundle's own and is not added to it. Its names are looked up and
  // required, so a misspelt one is refused.
  for (const auto& list : lists.items()) table[list.key()] = FindClips(shop.plan, origin, list.value(), "en");
  return table;
}

Json VoiceTable(Workshop& shop, const Origin& origin, const Strings& names) {
  Json table = {{"type", "LocSoundData"}};
  for (const char* language : kLanguages) table[language] = FindClips(shop.plan, origin, names, language);
  return table;
}

}  // namespace content
