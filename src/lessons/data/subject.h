#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/json.h"
#include "engine/drawing/sprite.h"

// A word or a letter of the course's dictionary.
struct Word {
  // The word that a picture such as "words/img_apple" shows.
  static Word OfPicture(const engine::Sprite& picture);

  engine::Sprite Picture() const { return engine::Sprite::Named("words/img_" + text); }
  engine::Sprite Shadow() const { return engine::Sprite::Named("words/img_" + text + "_shadow"); }
  engine::AudioClip Voice() const;

  bool operator==(const Word&) const = default;

  std::string text;
};

// What a lesson teaches: a letter with words that begin with it, a topic, or a whole unit.
struct Subject {
  explicit Subject(const engine::Json& json);

  bool IsLetter() const { return kind == "letter"; }
  Word Capital() const { return {letter}; }
  Word Small() const;
  std::vector<engine::Sprite> Pictures() const;

  // "letter", "unit", or a topic such as "color" or "animal".
  std::string kind;
  std::string name;
  // The capital; empty unless the subject is a letter.
  std::string letter;
  // For a letter, its place in the alphabet from 0.
  int index;
  std::vector<Word> words;
};

// For data classes: a field that holds a list of words.
std::vector<Word> ReadWords(const engine::Json& texts);
