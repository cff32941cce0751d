/*
 * Turns a recipe string into a Score. ParseScore sends recipes that begin with "music " to
 * ParseMusic and others to ParseEffect, which layers the '&' parts that ParsePart reads.
 * NoteWriter turns steps into notes, while presets are copied and then changed. Trailing words go
 * through Modify from left to right, so a later "loop" or "once" overrides an earlier one.
 */
#include "sources/notation.h"

#include "sources/backing.h"
#include "sources/notes.h"
#include "support/refusal.h"

namespace content {
namespace {

int NamedInstrument(const std::string& name) {
  const auto instrument = FindInstrument(name);
  if (!instrument) Refuse("\"{}\" is not an instrument", name);
  return *instrument;
}

// Scales time only: "*2" makes a note at 0.5 s start at 1 s and last twice as long, at the same
// pitch.
void Stretch(Score& score, double factor) {
  if (factor <= 0) Refuse("a sound cannot be stretched by {}", factor);
  score.length *= factor;
  for (Note& note : score.notes) {
    note.start *= factor;
    note.length *= factor;
  }
}

// Shifts by the score's length, not by the end of its last note, so closing rests are kept. The
// length must grow after the loop, which still needs the old value.
void Append(Score& score, const Score& next) {
  for (Note note : next.notes) {
    note.start += score.length;
    score.notes.push_back(note);
  }
  score.length += next.length;
}

// Gives the first line of the score to another instrument.
void ChangeLead(Score& score, int instrument) {
  // Copied, because the loop overwrites the first note too. A score without notes makes at()
  // throw.
  const int lead = score.notes.at(0).instrument;
  for (Note& note : score.notes) {
    if (note.instrument == lead) note.instrument = instrument;
  }
}

void Modify(Score& score, const std::string& option) {
  if (option == "loop" || option == "once") {
    score.loops = option == "loop";
  } else if (option.ends_with("dB")) {
    // Must be tested before the signs: "-3dB" also begins with '-' and would otherwise be read as
    // a transposition.
    score.gain += ToNumber(option.substr(0, option.size() - 2));
  } else if (option[0] == '+' || option[0] == '-') {
    // A drum's key selects the drum, not a pitch, so drums are not transposed.
    for (Note& note : score.notes) note.key += note.instrument == kDrums ? 0 : static_cast<int>(ToNumber(option));
  } else if (option[0] == '*') {
    Stretch(score, ToNumber(option.substr(1)));
  } else {
    ChangeLead(score, NamedInstrument(option));
  }
}

Score Modified(Score score, const Strings& words, size_t firstOption) {
  for (size_t i = firstOption; i < words.size(); ++i) Modify(score, words[i]);
  return score;
}

// "right +2 marimba", or "marimba 80ms: c5 e g".
Score ParsePart(const std::string& part, const Presets& presets) {
  const auto [head, steps] = Cut(part, ':');
  const Strings words = Tokens(head);
  if (words.empty()) Refuse("a sound is missing");
  // Nothing after the ':' counts the same as no ':', and the first word is then looked up as a
  // preset.
  if (steps.empty()) {
    if (!presets.contains(words[0])) Refuse("\"{}\" is not a preset", words[0]);
    return Modified(presets.at(words[0]), words, 1);
  }
  if (words.size() < 2 || !words[1].ends_with("ms")) Refuse("expected \"instrument 80ms: notes\"");
  const double step = ToNumber(words[1].substr(0, words[1].size() - 2)) / 1000;
  if (step <= 0) Refuse("a step must take time");
  Score score;
  // A new writer for each part, so the octave and the clock start afresh.
  NoteWriter(score, NamedInstrument(words[0]), 100).Write(Tokens(steps), step);
  return Modified(score, words, 2);
}

// Parts joined by '&' sound together. The first says how loud the whole is; the others, how loud they are beside it.
Score ParseEffect(const std::string& recipe, const Presets& presets) {
  const Strings parts = Split(recipe, '&');
  Score score = ParsePart(parts[0], presets);
  for (size_t i = 1; i < parts.size(); ++i) {
    const Score part = ParsePart(parts[i], presets);
    for (Note note : part.notes) {
      // The result has a single gain, that of the first part, so the gain of each other part goes
      // into its velocities. At -40 dB a velocity of 100 becomes 10; at +40 dB it would be 1000
      // and is held at 127.
      note.velocity = std::clamp(static_cast<int>(note.velocity * std::pow(10, part.gain / 40)), 1, 127);
      score.notes.push_back(note);
    }
    score.length = std::max(score.length, part.length);
  }
  return score;
}

// "music bounce 108 marimba,flute", then "tune:" and "chords:" lines. Each instrument plays the tune once.
Score ParseMusic(const Strings& lines) {
  const Strings words = Tokens(lines[0]);
  if (words.size() < 4) Refuse("expected \"music style tempo instrument\"");
  const Backing* backing = Backing::Find(words[1]);
  if (!backing) Refuse("\"{}\" is not a style", words[1]);
  if (ToNumber(words[2]) <= 0) Refuse("the tempo must be above 0");
  // Four beats at tempo 120 give 4 * 60 / 120 = 2 seconds.
  const double barSeconds = backing->beats * 60 / ToNumber(words[2]);

  std::string tune, chords;
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto [label, text] = Cut(lines[i], ':');
    if (label != "tune" && label != "chords") Refuse("expected \"tune:\" or \"chords:\", not \"{}\"", label);
    // Each tune line starts a new bar. The extra '|' in front adds none, since WriteBars skips
    // empty bars.
    label == "tune" ? tune += "|" + text : chords += " " + text;
  }
  Score score{.loops = true};
  for (const std::string& instrument : Split(words[3], ',')) {
    // Each instrument gets a verse that starts at time 0, with its own backing; Append then moves
    // it behind the earlier ones.
    Score verse;
    const size_t bars = NoteWriter(verse, NamedInstrument(instrument), 92).WriteBars(tune, barSeconds);
    // One chord word belongs to each bar that has steps.
    if (bars != Tokens(chords).size()) Refuse("{} bars of tune, but {} of chords", bars, Tokens(chords).size());
    backing->Accompany(verse, chords, barSeconds);
    Append(score, verse);
  }
  return Modified(score, words, 4);
}

}  // namespace

Score ParseScore(const std::string& recipe, const Presets& presets) {
  const Score score = recipe.starts_with("music ") ? ParseMusic(Split(recipe, '\n')) : ParseEffect(recipe, presets);
  if (score.notes.empty()) Refuse("the sound has no notes");
  return score;
}

}  // namespace content
