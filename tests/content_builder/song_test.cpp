/*
 * Sings a short song and measures the pitch of the sound, then checks that verses which do not fit
 * the tune are refused. The tests share one tune of ten notes, so changing it upsets the counts
 * they expect.
 */
#include "songs/song.h"

#include <gmock/gmock.h>

#include <cmath>

#include "songs/singer.h"

namespace content {
namespace {

Song SongOf(const std::string& verse, int times = 1) {
  std::string text = "music: calm 100 flute\ntune: g3 c4 e g | a - g e | d d c .\nchords: C F C\n";
  for (int i = 0; i < times; ++i) text += "verse: " + verse + "\n";
  return Song::Parse(SplitLines(text, "test.song"));
}

// The key at which the voice repeats itself best, searched within half an octave of `near`.
double KeySungAt(const Clip& voice, double time, int near) {
  // Compares 50 ms of sound with itself shifted by each lag; the sum peaks where the lag is one
  // period. For key 69 the search centres on rate / 440 samples.
  const float* window = &voice.samples.at(static_cast<size_t>(time * voice.rate));
  const double period = voice.rate / (440 * std::exp2((near - 69) / 12.0));
  std::pair<double, int> best{0, 1};
  for (int lag = period / 1.41; lag < period * 1.41; ++lag) {
    double likeness = 0;
    for (int i = 0; i < voice.rate / 20; ++i) likeness += window[i] * window[i + lag];
    best = std::max(best, {likeness, lag});
  }
  return 69 + 12 * std::log2(voice.rate / 440.0 / best.second);
}

TEST(Song, EveryNoteIsSungInTuneAndInTimeToTheEnd) {
  // The underscore gives "so" a second note, so nine syllables fill the ten notes.
  const Song song = SongOf("Twinkle little star so_ far away", 5);
  const Clip voice = Sing(song);
  for (const Syllable& syllable : song.Syllables()) {
    for (const Note& note : syllable.notes) {
      for (const double into : {0.06, 0.35}) {
        EXPECT_NEAR(KeySungAt(voice, note.start + into, note.key), note.key, 0.3) << "at " << note.start + into;
      }
    }
  }
}

TEST(Song, WordsThatDoNotFitTheTuneAreRefused) {
  using testing::HasSubstr, testing::ThrowsMessage;
  // Five syllables leave five notes over. In the next case nine are used up before "away", which
  // needs two.
  EXPECT_THAT([] { SongOf("Twinkle little star"); }, ThrowsMessage<std::exception>(HasSubstr("5 notes")));
  EXPECT_THAT([] { SongOf("Twinkle twinkle little star so far away"); },
              ThrowsMessage<std::exception>(HasSubstr("test.song:4: the tune has no note left for \"away\"")));
}

}  // namespace
}  // namespace content
