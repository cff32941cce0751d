#pragma once

#include <string>
#include <vector>

#include "sources/dictionary.h"

namespace content {

// What a lesson teaches.
struct Subject {
  std::string kind;  // letter, unit, or a topic of the dictionary
  std::string name;  // "B", "farm", "unit3"
  Strings words;
  int index = 0;  // among the subjects of its kind; a letter's place in the alphabet
  int unit = 0;
};

// One activity in a list: "kind[:variant][@subject]".
struct Entry {
  std::string kind, variant, subject, place;
};

struct Lesson {
  std::string subject;
  std::vector<Entry> entries;
};

struct Category {
  std::string name, title;
};

// The file content/course.
class Course final {
 public:
  Course(const std::vector<Line>& lines, const Dictionary& dictionary);

  const Subject& Find(const std::string& name) const;

  std::vector<Subject> subjects;
  std::vector<Lesson> lessons;
  std::vector<Entry> freeGames, libraryOnly;
  std::vector<Category> categories;

 private:
  void Read(const Line& line, const Dictionary& dictionary);
  Subject ReadSubject(const Strings& head, const Dictionary& dictionary) const;
  void AddLesson(Subject subject, std::vector<Entry> entries);

  int _unit = 1;
};

}  // namespace content
