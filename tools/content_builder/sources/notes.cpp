/*
 * Translates the names of instruments, drums and notes into numbers, and steps into the notes of a
 * Score. NoteWriter moves a clock along: Strike adds the notes of a step with length 0, and Write
 * lengthens whatever sounds as the step passes. Clock, octave and sounding notes outlast a call,
 * so bars join up and a "-" can hold a note across a bar line.
 */
#include "sources/notes.h"

#include <map>

#include "support/refusal.h"

namespace content {
namespace {

// clang-format off
const std::map<std::string, int> kInstruments = {
    {"piano", 0}, {"epiano", 4}, {"harpsichord", 6}, {"celesta", 8}, {"glockenspiel", 9}, {"musicbox", 10},
    {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13}, {"bells", 14}, {"organ", 16}, {"accordion", 21},
    {"harmonica", 22}, {"guitar", 24}, {"bass", 32}, {"violin", 40}, {"pizzicato", 45}, {"harp", 46}, {"timpani", 47},
    {"strings", 48}, {"choir", 52}, {"trumpet", 56}, {"trombone", 57}, {"tuba", 58}, {"horn", 60}, {"brass", 61},
    {"sax", 65}, {"oboe", 68}, {"bassoon", 70}, {"clarinet", 71}, {"piccolo", 72}, {"flute", 73}, {"recorder", 74},
    {"panflute", 75}, {"whistle", 78}, {"ocarina", 79}, {"square", 80}, {"calliope", 82}, {"pad", 89}, {"banjo", 105},
    {"kalimba", 108}, {"steeldrum", 114}, {"woodblock", 115}, {"seashore", 122}, {"bird", 123}, {"applause", 126},
    {"drums", kDrums}, {"sine", kSine}, {"noise", kNoise}};

const std::map<std::string, int> kDrumKeys = {
    {"kick", 36}, {"stick", 37}, {"snare", 38}, {"clap", 39}, {"hat", 42}, {"tom", 45}, {"crash", 49},
    {"tambourine", 54}, {"cowbell", 56}, {"bongo", 60}, {"conga", 63}, {"shaker", 70}, {"claves", 75}, {"wood", 76},
    {"triangle", 81}};
// clang-format on

}  // namespace

std::optional<int> FindInstrument(const std::string& name) {
  if (const auto found = kInstruments.find(name); found != kInstruments.end()) return found->second;
  if (!name.starts_with("gm")) return {};
  // Programs are held within 0 to 127, so "gm200" gives 127; "gmx" is refused by ToNumber.
  return std::clamp(static_cast<int>(ToNumber(name.substr(2))), 0, 127);
}

int TakePitchClass(std::string& text) {
  // The position in this string is the number of semitones above C: 'e' is at 4, 'f' at 5.
  const size_t natural = std::string_view("c d ef g a b").find(Lower(text)[0]);
  if (natural == std::string_view::npos) Refuse("\"{}\" is not a note", text);
  // The result may leave 0 to 11: "cb" gives -1, which puts "cb5" just below "c5", at key 71.
  const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
  text.erase(0, accidental ? 2 : 1);
  return static_cast<int>(natural) + accidental;
}

void NoteWriter::Write(const Strings& steps, double stepSeconds) {
  for (const std::string& step : steps) {
    if (step != "-") Strike(step);
    // With steps of 0.5 s, "c+e -" makes both notes 1 s long. After a "." nothing sounds, so a "-"
    // prolongs the rest.
    for (size_t i = 0; i < _sounding; ++i) _score.notes.rbegin()[i].length += stepSeconds;
    _time += stepSeconds;
  }
  _score.length = std::max(_score.length, _time);
}

size_t NoteWriter::WriteBars(const std::string& bars, double barSeconds) {
  size_t count = 0;
  for (const std::string& bar : Split(bars, '|')) {
    const Strings steps = Tokens(bar);
    if (steps.empty()) continue;
    // Four steps in a bar of 2 s last 0.5 s each.
    Write(steps, barSeconds / steps.size());
    ++count;
  }
  return count;
}

void NoteWriter::Strike(const std::string& step) {
  _sounding = 0;
  if (step == ".") return;
  for (const std::string& name : Split(step, '+')) {
    const auto [from, to] = Cut(name, '>');
    const int key = Key(from);
    // The glide is kept as a distance: "c4>c6" is key 60 with 24. The start is read first, so a
    // target without a digit takes its octave, and later notes take the target's.
    _score.notes.push_back({_instrument, _time, 0, key, to.empty() ? 0 : Key(to) - key, _velocity});
    ++_sounding;
  }
}

int NoteWriter::Key(std::string name) {
  if (_instrument == kDrums) {
    if (!kDrumKeys.contains(name)) Refuse("\"{}\" is not a drum", name);
    return kDrumKeys.at(name);
  }
  const std::string whole = name;
  const int pitchClass = TakePitchClass(name);
  if (name.size() > 1 || (name.size() == 1 && (name[0] < '0' || name[0] > '8'))) Refuse("\"{}\" is not a note", whole);
  if (!name.empty()) _octave = name[0] - '0';
  // "c4" is 12 * 5 + 0 = 60, the middle C of MIDI.
  return 12 * (_octave + 1) + pitchClass;
}

}  // namespace content
