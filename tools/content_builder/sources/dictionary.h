#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/text.h"

namespace content {

struct Word {
  std::string name;
  std::string picture;  // a Noto name, or a file in word_art/
  std::string spoken;
  std::string voice = "rms";
  Strings topics;
  Strings alike;                              // words that could also name the picture
  std::map<std::string, std::string> values;  // for the placeholders of an own picture
  std::string place;
  int id = 0;

  bool IsLetter() const { return topics.front().ends_with("case"); }
};

// The words of the course by topic. Each letter is a topic, and so are "uppercase" and "lowercase".
class Dictionary final {
 public:
  explicit Dictionary(const std::vector<Line>& lines);

  const std::vector<Word>& Words() const { return _words; }
  const Word& Find(const std::string& name) const;
  const Strings& Topic(const std::string& name) const;

 private:
  void Add(const Line& line, const std::string& topic);
  void MakeAlikeMutual();

  std::vector<Word> _words;
  std::map<std::string, int> _ids;
  std::map<std::string, Strings> _topics;
};

}  // namespace content
