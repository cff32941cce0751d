/*
 * Accompanies a tune in one of several styles, each a set of text patterns for bass, harmony and
 * drums. Accompany goes through the chords bar by bar. PlayPattern spreads the steps of a pattern
 * evenly over the bar, so patterns of 4 and 8 steps fit together, and ChordKeys turns a struck
 * step into keys. In the bass and harmony a dot is silent and a dash holds the note before it.
 */
#include "sources/backing.h"

#include <map>

#include "sources/notes.h"
#include "support/refusal.h"

namespace content {
namespace {

const std::map<std::string, Backing> kBackings = {
    {"bounce",
     {4, "bass", "1 . 5 .", "guitar", ". . x . . . x x", "kick shaker stick shaker kick shaker stick shaker"}},
    {"calm", {4, "bass", "1 - - -", "harp", "1 5 8 5 3 5 8 5", "."}},
    {"island",
     {4, "bass", "1 - . 3 - . 5 .", "guitar", ". x . x . x . x",
      "kick shaker shaker bongo shaker shaker conga shaker"}},
    {"march", {4, "tuba", "1 . . . 5 . . .", "pizzicato", ". x . x", "kick . snare . kick . snare snare"}},
    {"race", {4, "bass", "1 1 5 1 1 1 5 8", "piano", "x . . x . . x .", "kick hat snare hat kick kick snare hat"}},
    {"tiptoe", {4, "pizzicato", "1 . 5 .", "marimba", ". . 3 5 . . 8 5", ". wood . triangle"}},
    {"waltz", {3, "bass", "1 - .", "guitar", ". x x", ". shaker shaker"}},
    {"lullaby", {3, "strings", "1 - -", "harp", "1 5 8 3 8 5", "."}},
};

// Semitones above the root. Steps 3 and 5 read the second and third numbers, so a shape needs at
// least three.
const std::map<std::string, std::vector<int>> kChordShapes = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus", {0, 5, 7}},   {"6", {0, 4, 7, 9}}};

// The keys that a step of a pattern strikes, with the root placed at or above `lowest`.
std::vector<int> ChordKeys(std::string chord, char step, int lowest) {
  const std::string name = chord;
  const int pitchClass = TakePitchClass(chord);
  if (!kChordShapes.contains(chord)) Refuse("\"{}\" is not a chord", name);
  const std::vector<int>& shape = kChordShapes.at(chord);
  // Adding 120, a multiple of 12, keeps the remainder from going negative. For pitch class 7 and a
  // lowest key of 53, 74 % 12 is 2, which gives key 55.
  const auto placed = [&](int interval) { return lowest + (pitchClass + interval + 120 - lowest) % 12; };
  // A single step counts up from the placed root, while the keys of a whole chord are each brought
  // into the octave from `lowest`: a major chord on pitch class 0 at 53 gives 60, 64 and 55.
  if (step != 'x') return {placed(0) + (step == '8' ? 12 : shape[(step - '1') / 2])};
  std::vector<int> keys;
  for (int interval : shape) keys.push_back(placed(interval));
  return keys;
}

// `bar` is a template: its start and length are those of the bar, and its key is the lowest one
// allowed.
void PlayPattern(Score& score, const char* pattern, const Strings& chords, Note bar) {
  const Strings steps = Tokens(pattern);
  const double stepSeconds = bar.length / steps.size();
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i] == "." || steps[i] == "-") continue;
    size_t end = i + 1;
    // Two chords share four steps as 0, 0, 1, 1. A held note ends where the chord changes, so "1 -
    // - -" over them sounds for two steps.
    const auto chordAt = [&](size_t step) { return step * chords.size() / steps.size(); };
    while (end < steps.size() && steps[end] == "-" && chordAt(end) == chordAt(i)) ++end;
    for (int key : ChordKeys(chords[chordAt(i)], steps[i][0], bar.key)) {
      score.notes.push_back(
          {bar.instrument, bar.start + i * stepSeconds, (end - i) * stepSeconds, key, 0, bar.velocity});
    }
  }
}

}  // namespace

const Backing* Backing::Find(const std::string& style) {
  return kBackings.contains(style) ? &kBackings.at(style) : nullptr;
}

void Backing::Accompany(Score& score, const std::string& chords, double barSeconds) const {
  constexpr int kLowestBass = 36, kLowestHarmony = 53;
  NoteWriter drummer(score, kDrums, 48);
  // Time starts at zero whatever the score already holds, so the caller has to shift the notes
  // into place.
  double start = 0;
  for (const std::string& bar : Tokens(chords)) {
    const Strings names = Split(bar, ',');
    PlayPattern(score, bass, names, {*FindInstrument(bassInstrument), start, barSeconds, kLowestBass, 0, 76});
    PlayPattern(score, harmony, names, {*FindInstrument(harmonyInstrument), start, barSeconds, kLowestHarmony, 0, 60});
    drummer.WriteBars(drums, barSeconds);
    start += barSeconds;
  }
}

}  // namespace content
