/*
 * Feeds small texts to the readers of the content sources and compares what they build or how they
 * complain. The tables of mistakes pair a text with a piece of the message it must raise, so
 * rewording a message can break a test. The placeholder and course tests share one small
 * dictionary.
 */
#include <gmock/gmock.h>

#include "sources/course.h"
#include "sources/languages.h"
#include "sources/notation.h"
#include "sources/placeholders.h"

namespace content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Dictionary SmallDictionary() {
  // Only apple names its look-alike, yet pear must count apple as alike too. The indented pear
  // continues the food line.
  return Dictionary(SplitLines("A: ant; apple alike=pear # a comment\nB: bus\nfood: apple\n  pear", "words"));
}

TEST(Placeholders, FillData) {
  const Dictionary dictionary = SmallDictionary();
  const Placeholders values = Placeholders(dictionary).With({{"words", {"ant", "pear"}}, {"n", 5}});
  // A string that is just one placeholder keeps the value's type: 5 mod 4 gives the number 1. A
  // list inside an array is spliced into it. The alike word of pear is apple, whose id is 1 after
  // ant at 0. With two words, at3 wraps round to index 1, pear. In the switch 5 matches no case,
  // so the unknown name in the branch not taken does no harm.
  const std::pair<const char*, const char*> cases[] = {
      {R"(["{n|mod4}", "no {n|pad2}", "{0} {fill:red}"])", R"([1, "no 05", "{0} {fill:red}"])"},
      {R"(["first", "img_{words}", ["{words|skip1}"]])", R"(["first", "img_ant", "img_pear", ["pear"]])"},
      {R"("{alphabet|first2|words|capital}")", R"(["Ant", "Apple", "Bus"])"},
      {R"({"$each": "{words}", "i": "{i}", "not": "{item|alike|id}"})",
       R"([{"i": 0, "not": []}, {"i": 1, "not": [1]}])"},
      {R"([{"$each": "a b", "$as": "x", "$give": ["{x}", "{words|at3}"]}])", R"([["a", "pear"], ["b", "pear"]])"},
      {R"({"$switch": "{n}", "4": "{unknown}", "$else": "{words.0}"})", R"("ant")"},
  };
  for (const auto& [pattern, filled] : cases) EXPECT_EQ(values.Fill(Json::parse(pattern)), Json::parse(filled));
  // Asking for three words of two, or for index 2, is an error and does not wrap as at3 does; two
  // lists in one string are refused as well.
  for (const char* wrong : {"{wrods}", "{words|first3}", "{words.2}", "{words|loud}", "{words} {alphabet}"}) {
    EXPECT_THROW(values.Fill(wrong), std::runtime_error) << wrong;
  }
}

TEST(Notation, ReadsStepsAndChangesPresets) {
  // A step of 100 ms is doubled by *2, and +2 raises the keys: bb4 is 70, becomes 72 and is held
  // for two steps, 0.4 s. The bare c and e stay in octave 4, and c5>g glides up 7 keys.
  const Presets presets = {{"tune", ParseScore("piano 100ms: bb4 - . c+e - c5>g", {})}};
  const Score score = ParseScore("tune +2 marimba *2", presets);
  Strings notes;
  for (const Note& n : score.notes) {
    notes.push_back(testing::PrintToString(
        std::tuple(n.instrument, n.key, n.glide, std::lround(n.start * 10), std::lround(n.length * 10))));
  }
  EXPECT_THAT(
      notes, testing::ElementsAre("(12, 72, 0, 0, 4)", "(12, 62, 0, 6, 4)", "(12, 66, 0, 6, 4)", "(12, 74, 7, 10, 2)"));
}

TEST(Notation, BackingKeepsToTheChordsAndTheBars) {
  const Score score = ParseScore("music waltz 90 flute,oboe\ntune: . | . .\nchords: F#m Bb", {});
  EXPECT_DOUBLE_EQ(score.length, 8);
  for (const Note& note : score.notes) {
    if (note.instrument == kDrums) continue;
    // A bar lasts two seconds, so the two chords take turns in rounds of four. The 0.01 counts a
    // note that rounding put just before a bar line to the bar it opens.
    const bool firstBar = std::fmod(note.start + 0.01, 4) < 2;
    EXPECT_THAT(firstBar ? std::vector({6, 9, 1}) : std::vector({10, 2, 5}), testing::Contains(note.key % 12));
  }
}

TEST(Notation, RefusesMistakes) {
  const std::pair<const char*, const char*> cases[] = {
      {"plop", "not a preset"},
      {"kazoo 80ms: c5", "not an instrument"},
      {"piano 80ms: c5 h", "\"h\" is not a note"},
      {"piano 80ms: c5+", "not a note"},
      {"piano 80ms: . .", "no notes"},
      {"music calm 90 flute\ntune: c | d\nchords: C", "2 bars of tune, but 1 of chords"},
      {"music calm 90 flute\ntune: c\nchords: Cx", "not a chord"},
  };
  for (const auto& [recipe, complaint] : cases) {
    EXPECT_THAT([r = recipe] { ParseScore(r, {}); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

TEST(Course, RefusesMistakesByLine) {
  // A lesson needs five activities, and a:other still counts as a. The blank first line is
  // counted, hence course:2.
  const std::pair<const char*, const char*> cases[] = {
      {"letter A: a b c d", "course:1: the lesson holds 4 activities"},
      {"\nletter A: a b c d a:other", "course:2: the lesson holds a twice"},
      {"letter B: a b c d e", "in order"},
      {"food lunch apple bus: a b c d e", "\"bus\" is not among"},
      {"letter A: a b c d e@B", "its own subject"},
      {"letter A: a b c d e\nunit: quiz", "six lessons"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([t = text] { Course(SplitLines(t, "course"), SmallDictionary()); },
                ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

TEST(Languages, AllFourAreNeeded) {
  // An empty third place is reported as es, a missing fourth as pt.
  EXPECT_THAT([] { SplitLanguages("a | b | | d"); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"es\"")));
  EXPECT_THAT([] { SplitLanguages("a | b | c"); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"pt\"")));
}

}  // namespace
}  // namespace content
