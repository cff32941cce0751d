/*
 * Turns the shorthand in filled data into assets and keys, and collects translations. Link walks
 * the data from the inside out, planning voices, pictures and shared data as it meets them. Plain
 * references are merely recorded with Require, so their assets may be planned later. Translations
 * gather in the shop by term and language.
 */
#include "plan/data_steps.h"

#include "plan/picture_steps.h"
#include "plan/sound_steps.h"
#include "sources/languages.h"
#include "support/refusal.h"

namespace content {
namespace {

std::string LinkVoice(Workshop& shop, const Origin& origin, const Json& request) {
  ExpectFields(request, {"$say", "$name"});
  const std::string text = request["$say"];
  // Without "$name" the key comes from the text's hash, so a sentence repeated in a bundle leads
  // to one voice.
  const std::string key = KeyOf(origin.bundle, request.value("$name", "say_" + Hash(text).substr(0, 10)));
  const Origin saying{origin.bundle, fmt::format("\"$say\": \"{}\"", text)};
  // The place holds the text itself, so a known key is reused just when it speaks the same text.
  if (!shop.plan.assets.contains(key) || shop.plan.Find(key).origin.place != saying.place) {
    PlanVoice(shop.plan, key, saying, text);
  }
  return key;
}

Json LinkLine(Workshop& shop, const Origin& origin, const std::string& text) {
  return {{"text", text}, {"voice", LinkVoice(shop, origin, {{"$say", text}})}};
}

std::string LinkPicture(Workshop& shop, const Origin& origin, const std::string& address) {
  constexpr double kSize = 600;
  std::string name = address;
  std::ranges::replace(name, ':', '_');
  const std::string key = KeyOf(origin.bundle, name);
  // The key leaves out the asker, so data of the same bundle shares one picture for each address.
  if (!shop.plan.assets.contains(key)) PlanPicture(shop.plan, key, origin, shop.art.Square(address, kSize));
  return key;
}

}  // namespace

Json Link(Workshop& shop, const Origin& origin, Json data) {
  if (data.is_string() && data.get_ref<std::string&>().starts_with('@')) {
    const std::string key = data.get<std::string>().substr(1);
    // This test must precede the next, as "say:" also contains a colon.
    if (key.starts_with("say:")) return LinkLine(shop, origin, key.substr(4));
    if (Contains(key, ':')) return LinkPicture(shop, origin, key);
    shop.plan.Require(key, origin);
    return key;
  }
  if (!data.is_structured()) return data;
  if (data.contains("$say")) return LinkVoice(shop, origin, data);
  // Parts go first, so that an "$asset" inside another is already a key when the outer one is
  // shared.
  for (Json& part : data) part = Link(shop, origin, std::move(part));
  if (!data.contains("$asset")) return data;
  const std::string key = data["$asset"];
  data.erase("$asset");
  ShareData(shop.plan, key, origin.place, data);
  return key;
}

void ShareData(Plan& plan, const std::string& key, const std::string& place, const Json& data) {
  const auto known = plan.assets.find(key);
  // Equal data under a known key is passed over; different data goes on to AddData, which refuses
  // the taken key.
  if (known == plan.assets.end() || known->second.data != data) plan.AddData(key, {kLessonsBundle, place}, data);
}

void ReadTexts(Workshop& shop, const fs::path& file) {
  ForEachLine(file, [&](const Line& line) {
    const auto [term, texts] = Cut(line.text, '=');
    if (shop.translations.contains(term)) Refuse("\"{}\" is translated twice", term);
    AddTranslation(shop, term, Within(term, [&] { return SplitLanguages(texts); }));
  });
}

void AddTranslation(Workshop& shop, const std::string& term, const Strings& texts) {
  constexpr std::array kNames = {"English", "Korean", "Spanish", "Portuguese", "Japanese", "Chinese"};
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string text = texts[i];
    // Turns a written backslash and n into a line break. The replacement has no backslash, so the
    // loop ends.
    for (size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, "\n");
    // An empty text leaves its language out, and emplace keeps a translation that is already
    // there.
    if (!text.empty()) shop.translations[term].emplace(kNames.at(i), text);
  }
}

}  // namespace content
