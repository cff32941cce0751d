/*
 * Builds the list of words and its lookups by name and by topic. The constructor splits each line
 * into entries for Add, which creates a word when its name is new and otherwise just puts it under
 * one more topic. A word's id is its position in _words, so the words must keep their order.
 */
#include "sources/dictionary.h"

#include "support/refusal.h"
#include "voices/speech.h"

namespace content {
namespace {

void SetWordOption(Word& word, const std::string& option) {
  auto [name, value] = Cut(option, '=');
  if (value.empty()) {
    word.picture = name;
  } else if (name == "say") {
    // Entries are split into tokens at spaces, so a phrase needs underscores: "say=ice_cream" is
    // spoken as "ice cream".
    std::ranges::replace(value, '_', ' ');
    word.spoken = value;
  } else if (name == "voice") {
    if (!Contains(kEnglishVoices, value)) Refuse("there is no English voice \"{}\"", value);
    word.voice = value;
  } else if (name == "alike") {
    word.alike = Split(value, ',');
  } else {
    word.values[name] = value;
  }
}

}  // namespace

Dictionary::Dictionary(const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    Within(line.place, [&] {
      const auto [topic, entries] = Cut(line.text, ':');
      if (entries.empty()) Refuse("expected \"topic: word; word; ...\"");
      for (const std::string& row : Split(entries, '\n')) {
        for (const std::string& entry : Split(row, ';')) Add({line.place, entry}, topic);
      }
    });
  }
  // Waits for the last line, because a word may name one that is described later.
  MakeAlikeMutual();
}

void Dictionary::Add(const Line& line, const std::string& topic) {
  const Strings tokens = Tokens(line.text);
  if (tokens.empty()) return;
  const std::string& name = tokens[0];
  // For a known name, emplace changes nothing and answers the entry with its old id.
  const auto [entry, isNew] = _ids.emplace(name, _words.size());
  if (isNew)
    _words.push_back({.name = name, .picture = name, .spoken = name, .place = line.place, .id = entry->second});
  // Taken after the push, which may move the words in memory.
  Word& word = _words[entry->second];
  // Under further topics a word stands by its bare name, so its options come from one place.
  if (!isNew && tokens.size() > 1) Refuse("\"{}\" is already described at {}", name, word.place);
  if (Contains(word.topics, topic)) Refuse("\"{}\" stands twice under {}", name, topic);
  for (size_t i = 1; i < tokens.size(); ++i) SetWordOption(word, tokens[i]);
  word.topics.push_back(topic);
  _topics[topic].push_back(name);
}

void Dictionary::MakeAlikeMutual() {
  for (const Word& word : _words) {
    for (const std::string& name : word.alike) {
      Strings& back = _words[Within(word.place, [&] { return Find(name).id; })].alike;
      // Links go one step only: if a lists b and b lists c, then c gains b but not a.
      if (!Contains(back, word.name)) back.push_back(word.name);
    }
  }
}

const Word& Dictionary::Find(const std::string& name) const {
  const auto found = _ids.find(name);
  if (found == _ids.end()) Refuse("\"{}\" is not in the dictionary", name);
  return _words[found->second];
}

const Strings& Dictionary::Topic(const std::string& name) const {
  const auto found = _topics.find(name);
  if (found == _topics.end()) Refuse("the dictionary has no topic \"{}\"", name);
  return found->second;
}

}  // namespace content
