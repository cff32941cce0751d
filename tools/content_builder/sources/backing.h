#pragma once

#include <string>

#include "music/score.h"

namespace content {

// A way to accompany a tune. Each pattern spans one bar. In those of the bass and the harmony, 1, 3, 5 and 8 are the
// chord's root, third, fifth and octave, and x is the whole chord.
struct Backing {
  int beats;
  const char* bassInstrument;
  const char* bass;
  const char* harmonyInstrument;
  const char* harmony;
  const char* drums;

  // Null when there is no style of that name.
  static const Backing* Find(const std::string& style);

  // `chords` holds a name for each bar; "C,G7" shares a bar.
  void Accompany(Score& score, const std::string& chords, double barSeconds) const;
};

}  // namespace content
