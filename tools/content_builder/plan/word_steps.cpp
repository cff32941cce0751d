/*
 * Plans a picture and a voice for each dictionary word and collects the entries into the
 * dictionary that activities read. Separately, it checks words and sentences against a list of
 * pronunciations before passing them on as the speech vocabulary. That check uses the sentences
 * other steps have left in the Workshop.
 */
#include "plan/word_steps.h"

#include <cctype>

#include "plan/picture_steps.h"
#include "plan/sound_steps.h"
#include "support/refusal.h"

namespace content {
namespace {

// The words that have a pronunciation, sorted for searching. They are views into _text, so the
// object must not be copied, nor _text changed, while they are in use.
class Pronunciations final {
 public:
  Pronunciations() : _text(ReadFile(PRONUNCIATIONS)) {
    const std::string_view text = _text;
    // The min() lets the last line do without a line break: `at` then becomes size + 1 and the
    // loop ends. Each line must have a blank after its word.
    for (size_t at = 0; at < text.size(); at = std::min(text.find('\n', at), text.size()) + 1) {
      _words.push_back(text.substr(at, text.find(' ', at) - at));
    }
    std::ranges::stable_sort(_words);
  }

  void Expect(std::string sentence) const {
    // Apostrophes and hyphens are parts of words: "Let's go!" is looked up as "let's" and "go".
    // Other marks vanish without leaving a blank, so "yes,no" would become "yesno". The unsigned
    // char matters because std::ispunct is undefined for negative values.
    std::erase_if(sentence, [](unsigned char c) { return std::ispunct(c) && c != '\'' && c != '-'; });
    for (const std::string& word : Tokens(Lower(sentence))) {
      if (!std::ranges::binary_search(_words, std::string_view(word))) {
        Refuse("the speech recogniser does not know \"{}\"", word);
      }
    }
  }

 private:
  std::string _text;
  std::vector<std::string_view> _words;
};

}  // namespace

void PlanWords(Workshop& shop) {
  constexpr char kAttributes[] = R"(data-scale="0.96" data-silhouette="true")";
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // The flashcards find a letter's pictures by counting in fours.
    if (shop.dictionary.Topic(std::string(1, letter)).size() != 4)
      Refuse("the letter {} needs exactly four words", letter);
  }
  Json entries = Json::array();
  for (const Word& word : shop.dictionary.Words()) {
    const Origin origin{"words", word.place};
    const std::string picture = "words/img_" + word.name, voice = "words/" + word.name;
    Within(word.place + ": " + word.name, [&] {
      PlanPicture(shop.plan, picture, origin, shop.art.Square("word:" + word.name, 400, kAttributes));
      // The voice says `spoken`, which may differ from the name that forms the keys.
      PlanVoice(shop.plan, voice, origin, word.spoken, "en", 0, word.voice);
    });
    entries.push_back({{"id", word.id},
                       {"word", word.name},
                       {"topics", word.topics},
                       {"alike", word.alike},
                       {"picture", picture},
                       {"shadow", picture + "_shadow"},
                       {"voice", voice}});
  }
  shop.plan.AddData("words/dictionary", {kLessonsBundle, "the dictionary"},
                    {{"type", "Dictionary"}, {"words", entries}});
}

void PlanVocabulary(Workshop& shop) {
  const Pronunciations known;
  Strings words;
  for (const Word& word : shop.dictionary.Words()) {
    Within(word.place, [&] { known.Expect(word.name); });
    // Letters are checked like the rest but left out of the list of words.
    if (!word.IsLetter()) words.push_back(word.name);
  }
  for (const std::string& sentence : shop.sentences) Within("\"" + sentence + "\"", [&] { known.Expect(sentence); });
  shop.plan.AddData("speech/vocabulary", {kLessonsBundle, "the dictionary"},
                    {{"words", words}, {"sentences", shop.sentences}});
}

}  // namespace content
