#pragma once

#include <optional>
#include <string>

#include "music/score.h"
#include "support/text.h"

namespace content {

// A name such as "marimba", or "gm12" for any General MIDI program.
std::optional<int> FindInstrument(const std::string& name);

// Reads the "f#" of "f#5" or "F#m" as semitones above C, and removes it from the text.
int TakePitchClass(std::string& text);

// Writes one instrument's line into a score, step by step.
class NoteWriter final {
 public:
  NoteWriter(Score& score, int instrument, int velocity)
      : _score(score), _instrument(instrument), _velocity(velocity) {}

  // A step is a note ("c5", or "e" in the last octave), notes at once ("c+e"), a glide ("c4>c6"), "-" or ".".
  void Write(const Strings& steps, double stepSeconds);
  // The steps between two bar lines share the bar evenly. Answers the number of bars.
  size_t WriteBars(const std::string& bars, double barSeconds);

 private:
  void Strike(const std::string& step);
  int Key(std::string name);

  Score& _score;
  int _instrument, _velocity;
  int _octave = 5;
  double _time = 0;
  size_t _sounding = 0;  // how many notes at the score's end a "-" holds
};

}  // namespace content
