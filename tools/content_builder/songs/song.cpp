/*
 * Turns the text of a song into timed notes, sung syllables and a band score. Song::Parse sorts
 * the lines into fields and verses, then has an Arranger add a lead-in and a part for each verse.
 * For each part, Play writes the tune and its accompaniment from time zero, shifts them to the end
 * of the band so far and hands back the tune's notes. Verse deals these out to the words in order,
 * and refuses the song if either runs out first.
 */
#include "songs/song.h"

#include <flite/flite.h>

#include <cmath>
#include <deque>
#include <map>

#include "sources/backing.h"
#include "sources/notes.h"
#include "support/refusal.h"

extern "C" cst_lexicon* cmu_lex_init();

namespace content {
namespace {

constexpr double kLeastLeadIn = 2.5;
constexpr double kRingOut = 1.2;

Strings PhonesOf(std::string word) {
  static const cst_lexicon* const lexicon = cmu_lex_init();
  std::erase_if(word, [](unsigned char letter) { return !std::isalpha(letter) && letter != '\''; });
  cst_val* found = lex_lookup(lexicon, Lower(word).c_str(), nullptr, nullptr);
  Strings phones;
  // Each phone is copied into a string, so the list can be deleted afterwards. The lexicon marks
  // vowels with a stress digit, and "ey1" becomes "ey".
  for (const cst_val* rest = found; rest; rest = val_cdr(rest)) {
    phones.emplace_back(val_string(val_car(rest)));
    std::erase_if(phones.back(), [](unsigned char stress) { return std::isdigit(stress); });
  }
  delete_val(found);
  return phones;
}

// Consonants between two vowels lead into the second, so that the first is held for as long as can be.
std::vector<Syllable> SyllablesOf(const Strings& phones) {
  std::vector<Syllable> syllables;
  Strings consonants;
  for (const std::string& phone : phones) {
    if (Contains(std::string_view("aeiou"), phone[0])) {
      // The exchange leaves `consonants` empty for the next syllable: t ay g er becomes (t) ay and
      // (g) er.
      syllables.push_back({std::exchange(consonants, {}), phone});
    } else {
      consonants.push_back(phone);
    }
  }
  if (syllables.empty()) Refuse("there is no vowel to sing");
  // These have no vowel to lead into, so only the last syllable can have consonants after its
  // vowel.
  syllables.back().after = consonants;
  return syllables;
}

// "star", "lamb_" for one more note on the last syllable, or "E-I-O=iy.ay.ow" to spell the sounds out.
SungWord SetWord(std::string token, std::deque<Note>& tune) {
  // Each underscore adds a turn to the loop below, whose index stops at the last syllable. "lamb_"
  // has one syllable and one slur, so both of its notes go to syllable 0.
  const size_t slurs = std::erase(token, '_');
  const auto [text, phones] = Cut(token, '=');
  SungWord word{text, SyllablesOf(phones.empty() ? PhonesOf(text) : Split(phones, '.'))};
  for (size_t i = 0; i < word.syllables.size() + slurs; ++i) {
    if (tune.empty()) Refuse("the tune has no note left for \"{}\"", text);
    word.syllables[std::min(i, word.syllables.size() - 1)].notes.push_back(tune.front());
    tune.pop_front();
  }
  return word;
}

// Adds the parts of a song to its score, one after another.
class Arranger final {
 public:
  Arranger(Song& song, const Strings& music) : _song(song), _backing(Backing::Find(music.at(0))) {
    if (music.size() != 3 || !_backing || ToNumber(music[1]) <= 0 || !FindInstrument(music[2])) {
      Refuse("expected \"music: style tempo instrument\"");
    }
    _lead = *FindInstrument(music[2]);
    // At a tempo of 120 a beat lasts 0.5 seconds, and a bar of four beats 2 seconds.
    song.beat = 60 / ToNumber(music[1]);
    _bar = song.beat * _backing->beats;
  }

  void LeadIn(const std::string& home) {
    // Rounds up to whole bars: with bars of 2 seconds, 2.5 / 2 gives 2 bars.
    for (int bars = std::ceil(kLeastLeadIn / _bar); bars > 0; --bars) Play("", home);
  }

  void Verse(const std::string& tune, const std::string& chords, const std::string& text) {
    std::deque<Note> notes = Play(tune, chords);
    for (const std::string& line : Split(text, '\n')) {
      if (line.empty()) continue;
      const auto [words, pictures] = Cut(line, '|');
      Lyric lyric{.pictures = Tokens(pictures)};
      // A line without pictures keeps those of the line before, even across verses.
      if (lyric.pictures.empty() && !_song.lyrics.empty()) lyric.pictures = _song.lyrics.back().pictures;
      for (const std::string& token : Tokens(words)) lyric.words.push_back(SetWord(token, notes));
      _song.lyrics.push_back(lyric);
    }
    if (!notes.empty()) Refuse("{} notes of the tune have no words", notes.size());
  }

 private:
  // Answers the tune's notes. The lead instrument doubles them an octave above the voice.
  std::deque<Note> Play(const std::string& tune, const std::string& chords) {
    Score part;
    const size_t bars = NoteWriter(part, _lead, 70).WriteBars(tune, _bar);
    if (bars > 0 && bars != Tokens(chords).size()) Refuse("{} bars of tune, {} of chords", bars, Tokens(chords).size());
    // Copied before the octave is added and the accompaniment joins `part`, so that it holds the
    // tune alone, at the pitch to be sung. Accompany comes after the octave, which would otherwise
    // raise its notes too.
    std::deque<Note> sung(part.notes.begin(), part.notes.end());
    for (Note& note : part.notes) note.key += 12;
    _backing->Accompany(part, chords, _bar);
    for (Note& note : sung) note.start += _song.band.length;
    for (Note& note : part.notes) note.start += _song.band.length;
    _song.band.notes.insert(_song.band.notes.end(), part.notes.begin(), part.notes.end());
    // Grows only after both lists have been shifted by the old length. Counting chords gives a
    // lead-in without a tune its bar as well.
    _song.band.length += Tokens(chords).size() * _bar;
    return sung;
  }

  Song& _song;
  const Backing* _backing;
  int _lead = 0;
  double _bar = 0;
};

}  // namespace

Song Song::Parse(const std::vector<Line>& lines) {
  // The keys are the names that a song may use besides "verse". A field given twice keeps its last
  // value.
  std::map<std::string, std::string> fields = {{"title", ""}, {"backdrop", ""}, {"singers", ""}, {"clips", ""},
                                               {"music", ""}, {"tune", ""},     {"chords", ""}};
  std::vector<Line> verses;
  for (const Line& line : lines) {
    const auto [name, value] = Cut(line.text, ':');
    if (name != "verse" && !fields.contains(name)) Refuse("{}: a song has no \"{}\"", line.place, name);
    name == "verse" ? verses.push_back({line.place, value}) : void(fields[name] = value);
  }
  if (verses.empty() || fields["music"].empty() || fields["chords"].empty()) {
    Refuse("a song needs music, chords and a verse");
  }
  Song song{fields["title"], fields["backdrop"], Tokens(fields["singers"]), Tokens(fields["clips"])};
  Arranger arranger(song, Tokens(fields["music"]));
  // The lead-in plays the song's last chord: for "C F C,G7" that is G7.
  arranger.LeadIn(Split(Tokens(fields["chords"]).back(), ',').back());
  for (const Line& verse : verses) {
    Within(verse.place, [&] { arranger.Verse(fields["tune"], fields["chords"], verse.text); });
  }
  // Added after the last verse, because Play starts each part at the band's length and would leave
  // a gap.
  song.band.length += kRingOut;
  return song;
}

std::vector<Syllable> Song::Syllables() const {
  std::vector<Syllable> all;
  for (const Lyric& lyric : lyrics) {
    for (const SungWord& word : lyric.words) all.insert(all.end(), word.syllables.begin(), word.syllables.end());
  }
  return all;
}

}  // namespace content
