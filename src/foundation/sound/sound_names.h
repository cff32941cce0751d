#pragma once

#include <string>
#include <vector>

// Base of each activity's table of clip names.
class SoundNames {
 public:
  virtual ~SoundNames() = default;

  virtual std::string GetNameInList(int /*index*/) const { return ""; }
  virtual std::string GetRandomName() const { return ""; }
  virtual std::string GetRandomNameInRange(int /*start*/, int /*end*/) const { return ""; }

 protected:
  using Names = std::vector<std::string>;

  // These log and answer "" when there is no name to give.
  static std::string GetNameInList(const Names& names, int index);
  static std::string GetRandomName(const Names& names);
  static std::string GetRandomNameInRange(const Names& names, int start, int end);
};
