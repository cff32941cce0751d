#pragma once

#include <string>
#include <vector>

#include "music/score.h"
#include "support/text.h"

namespace content {

// One vowel, with the consonants around it and the notes it is sung on.
struct Syllable {
  Strings before;
  std::string vowel;
  Strings after;
  std::vector<Note> notes;

  double Start() const { return notes.front().start; }
  double End() const { return notes.back().start + notes.back().length; }
};

struct SungWord {
  std::string text;
  std::vector<Syllable> syllables;
};

struct Lyric {
  std::vector<SungWord> words;
  Strings pictures;  // addresses

  double Start() const { return words.front().syllables.front().Start(); }
  double End() const { return words.back().syllables.back().End(); }
};

// A *.song file, with every syllable given its notes. See docs/content.md.
struct Song {
  static Song Parse(const std::vector<Line>& lines);

  std::vector<Syllable> Syllables() const;

  std::string title, backdrop;
  Strings singers, clips;
  double beat = 0;  // seconds
  Score band;       // from the lead-in to the last chord
  std::vector<Lyric> lyrics;
};

}  // namespace content
