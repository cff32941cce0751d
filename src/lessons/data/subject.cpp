/*
 * Converts between words, their pictures and voices, and reads a lesson's subject from JSON. A
 * word is just its text, from which the asset names are built.
 */
#include "lessons/data/subject.h"

#include "engine/core/strings.h"

Word Word::OfPicture(const engine::Sprite& picture) { return {engine::Replace(picture.Name(), "img_", "")}; }

// Both cases of a letter share one voice.
engine::AudioClip Word::Voice() const {
  // "a" and "A" both give "words/A", while "apple" stays "words/apple".
  return engine::AudioClip::Named("words/" + (text.size() == 1 ? engine::ToUpper(text) : text));
}

Subject::Subject(const engine::Json& json)
    : kind(json["kind"].TextOr()),
      name(json["name"].TextOr()),
      letter(json["letter"].TextOr()),
      index(json["index"].IntOr(0)),
      words(ReadWords(json["words"])) {}

Word Subject::Small() const { return {engine::ToLower(letter)}; }

std::vector<engine::Sprite> Subject::Pictures() const {
  std::vector<engine::Sprite> pictures;
  for (const Word& word : words) pictures.push_back(word.Picture());
  return pictures;
}

std::vector<Word> ReadWords(const engine::Json& texts) {
  std::vector<Word> words;
  for (const engine::Json& text : texts.Items()) words.push_back({text.Text()});
  return words;
}
