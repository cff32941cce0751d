#pragma once

#include <vector>

namespace content {

// Instruments are General MIDI programs, 0 to 127, and these.
inline constexpr int kDrums = 128;
inline constexpr int kSine = 129;   // a round tone, for pops, bubbles and boings
inline constexpr int kNoise = 130;  // a band of noise around the pitch, for wind and water

struct Note {
  int instrument = 0;
  double start = 0, length = 0;  // seconds
  int key = 60;
  int glide = 0;  // semitones that the pitch moves while the note lasts
  int velocity = 100;
};

struct Score {
  std::vector<Note> notes;
  double length = 0;
  bool loops = false;
  double gain = 0;  // decibels above the usual level
};

}  // namespace content
