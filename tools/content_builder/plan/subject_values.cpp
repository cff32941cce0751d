/*
 * Works out the values that an activity's placeholders can take for one subject: names, titles,
 * keys of its voice and cards, wrong answers, and a summary of its unit. SubjectValues gathers
 * them all into one JSON object. A letter is treated differently from the other kinds almost
 * throughout.
 */
#include "plan/subject_values.h"

#include "support/refusal.h"

namespace content {
namespace {

std::string TitleOf(const Subject& subject) {
  if (subject.kind == "letter") return subject.name + Lower(subject.name);
  if (subject.kind == "unit") return fmt::format("Unit {}", subject.unit);
  // Cuts the name at its first digit, so "colors2" becomes "Colors"; a name without digits is kept
  // whole.
  return Capitalised(subject.name.substr(0, subject.name.find_first_of("0123456789")));
}

// Wrong answers: words of the other letters, starting half the alphabet away, that nobody could take for right.
Strings OtherWords(const Subject& subject, const Dictionary& dictionary) {
  constexpr int kLetters = 26;
  const bool isLetter = subject.kind == "letter";
  // Expects a letter's name in upper case. For the other kinds, a word is ruled out if it has the
  // subject's kind among its topics.
  const auto couldBeRight = [&](const std::string& name) {
    return Contains(subject.words, name) ||
           (isLetter ? Upper(name).starts_with(subject.name) : Contains(dictionary.Find(name).topics, subject.kind));
  };
  Strings others;
  for (size_t round = 0; round < 4; ++round) {
    for (int step = 0; step < kLetters; ++step) {
      // As 7 and 26 share no factor, the 26 steps reach each letter once. With index 0 they begin
      // N, U, B, I.
      const Strings& words = dictionary.Topic(std::string(1, 'A' + (subject.index + 13 + 7 * step) % kLetters));
      // Each round takes the next word of every letter, so the list changes letter as often as it
      // can. A topic with fewer than four words starts over, and the repeats are dropped below. An
      // empty topic would divide by zero.
      const Word& word = dictionary.Find(words[round % words.size()]);
      // A word is also left out if one that it is listed as being like could be right.
      if (!couldBeRight(word.name) && std::ranges::none_of(word.alike, couldBeRight) && !Contains(others, word.name)) {
        others.push_back(word.name);
      }
    }
  }
  return others;
}

Json UnitValues(int number, const Course& course) {
  Json unit = {{"number", number}, {"letters", Json::array()}, {"topics", Json::array()}};
  Strings topicWords;
  for (const Subject& subject : course.subjects) {
    if (subject.unit != number) continue;
    if (subject.kind == "letter") {
      unit["letters"].push_back(subject.name);
    } else if (subject.kind == "unit") {
      unit["words"] = subject.words;
    } else {
      unit["topics"].push_back({{"kind", subject.kind}, {"name", subject.name}, {"words", subject.words}});
      // The test sees the words just appended, so a word shared by two topics, or repeated within
      // one, is kept once, at its first place.
      std::ranges::copy_if(subject.words, std::back_inserter(topicWords),
                           [&](const auto& word) { return !Contains(topicWords, word); });
    }
  }
  unit["topicWords"] = topicWords;
  return unit;
}

}  // namespace

Json SubjectValues(const Subject& subject, const Course& course, const Dictionary& dictionary) {
  const bool isLetter = subject.kind == "letter";
  const int contentType = isLetter ? 0 : subject.kind == "color" ? 1 : subject.kind == "clothes" ? 2 : 3;
  // A subject that is not a letter must have a word, since the first is its emblem; at() throws if
  // there is none.
  return {{"kind", subject.kind},
          {"name", subject.name},
          {"letter", isLetter ? subject.name : ""},
          {"index", subject.index},
          {"words", subject.words},
          {"others", OtherWords(subject, dictionary)},
          {"title", TitleOf(subject)},
          {"titleVoice", "words/" + (isLetter ? subject.name : "title_" + subject.name)},
          {"emblem", isLetter ? subject.name : subject.words.at(0)},
          {"cards", isLetter ? "flashcardData" : "flashcardData_" + subject.name},
          {"contentType", contentType},
          {"unit", UnitValues(subject.unit, course)}};
}

}  // namespace content
