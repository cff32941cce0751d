/*
 * Reads the course line by line into categories, game lists and lessons. Read tells the kinds of
 * line apart; for a lesson, ReadSubject works out what is taught, and AddLesson checks and stores
 * it. The order of the lines matters, since letters, units and quizzes are checked against the
 * lessons already stored.
 */
#include "sources/course.h"

#include "support/refusal.h"

namespace content {
namespace {

constexpr size_t kActivitiesInLesson = 5;
constexpr size_t kLessonsInUnit = 7;

std::vector<Entry> ReadEntries(const std::string& text, const std::string& place) {
  std::vector<Entry> entries;
  for (const std::string& token : Tokens(text)) {
    // "trace:big@B" gives the kind "trace", the variant "big" and the subject "B".
    const auto [activity, subject] = Cut(token, '@');
    const auto [kind, variant] = Cut(activity, ':');
    entries.push_back({kind, variant, subject, place});
  }
  return entries;
}

}  // namespace

Course::Course(const std::vector<Line>& lines, const Dictionary& dictionary) {
  for (const Line& line : lines) Within(line.place, [&] { Read(line, dictionary); });
}

void Course::Read(const Line& line, const Dictionary& dictionary) {
  const auto [left, right] = Cut(line.text, ':');
  const Strings head = Tokens(left);
  if (head.empty()) Refuse("nothing stands before the ':'");
  if (head[0] == "category" && head.size() == 2) {
    categories.push_back({head[1], right});
  } else if (left == "free" || left == "library") {
    std::ranges::copy(ReadEntries(right, line.place), std::back_inserter(left == "free" ? freeGames : libraryOnly));
  } else {
    AddLesson(ReadSubject(head, dictionary), ReadEntries(right, line.place));
  }
}

Subject Course::ReadSubject(const Strings& head, const Dictionary& dictionary) const {
  Subject subject{.kind = head[0], .unit = _unit};
  // Counted before this subject is stored: the third letter finds two before it, gets index 2 and
  // must be named C.
  subject.index = static_cast<int>(std::ranges::count(subjects, subject.kind, &Subject::kind));
  if (subject.kind == "unit") {
    subject.name = fmt::format("unit{}", _unit);
    // A quiz takes the words of the lessons in its unit, each word once.
    for (const Subject& taught : subjects) {
      std::ranges::copy_if(taught.words, std::back_inserter(subject.words),
                           [&](const auto& word) { return taught.unit == _unit && !Contains(subject.words, word); });
    }
    return subject;
  }
  if (head.size() < 2) Refuse("expected \"{} name words...: activities\"", subject.kind);
  subject.name = head[1];
  const bool isLetter = subject.kind == "letter";
  if (isLetter && subject.name != std::string(1, 'A' + subject.index)) Refuse("the letters must come in order");
  // A letter's name is its topic. For other subjects the kind is the topic, and the name tells
  // apart the lessons drawn from it.
  const Strings& topic = dictionary.Topic(isLetter ? subject.name : subject.kind);
  if (isLetter && head.size() > 2) Refuse("a letter's words are those of the dictionary");
  subject.words = head.size() > 2 ? Strings(head.begin() + 2, head.end()) : topic;
  for (const std::string& word : subject.words) {
    if (!Contains(topic, word)) Refuse("\"{}\" is not among the dictionary's words for {}", word, subject.kind);
  }
  return subject;
}

void Course::AddLesson(Subject subject, std::vector<Entry> entries) {
  const bool isQuiz = subject.kind == "unit";
  // With six lessons stored, 6 + 1 is divisible by 7, so the seventh must be a quiz. A quiz at
  // another place is refused too.
  if (isQuiz != ((lessons.size() + 1) % kLessonsInUnit == 0)) Refuse("a unit is six lessons and then its quiz");
  const size_t wanted = isQuiz ? 1 : kActivitiesInLesson;
  if (entries.size() != wanted) Refuse("the lesson holds {} activities, not {}", entries.size(), wanted);
  // Find looks subjects up by name, so no two may share one.
  if (std::ranges::count(subjects, subject.name, &Subject::name)) Refuse("\"{}\" is taught twice", subject.name);
  for (Entry& entry : entries) {
    if (std::ranges::count(entries, entry.kind, &Entry::kind) > 1) Refuse("the lesson holds {} twice", entry.kind);
    if (!entry.subject.empty()) Refuse("a lesson keeps to its own subject");
    entry.subject = subject.name;
  }
  // Copies the name, so it must come before `subject` is moved away. Lessons and subjects grow
  // together and share their indices.
  lessons.push_back({subject.name, std::move(entries)});
  subjects.push_back(std::move(subject));
  // Raised last, since the quiz still belongs to the unit that it closes.
  if (isQuiz) ++_unit;
}

const Subject& Course::Find(const std::string& name) const {
  const auto found = std::ranges::find(subjects, name, &Subject::name);
  if (found == subjects.end()) Refuse("no lesson teaches \"{}\"", name);
  return *found;
}

}  // namespace content
