#pragma once

#include <string>

// The clip player's play list, which depends on the contents language.
class VideoPlayInfo final {
 public:
  static const std::string& PlayVideoId() { return s_playVideoId; }
  // Goes round the list. Answers the new id.
  static std::string SetNextPlayID(bool isPrev);

  // The key of the clip's version for this screen and language.
  static std::string ClipKey(const std::string& videoId);

 private:
  static inline std::string s_playVideoId;
};
