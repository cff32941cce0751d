/*
 * Remembers the current clip by its id rather than by its index. Each step looks that id up in the
 * list of the current contents language, so a change of language between two steps needs no reset.
 */
#include "activities/video/video_play_info.h"

#include <algorithm>
#include <array>

#include "engine/runtime/screen.h"
#include "foundation/language/kw_language_manager.h"

namespace {

using VideoIDs = std::array<std::string_view, 4>;
constexpr VideoIDs s_lstVideoIDs = {"video_fruitjuice", "video_patacake", "video_icecreamtruck", "video_fruittrans"};
constexpr VideoIDs s_lstVideoIDs_es = {"video_icecreamtruck", "video_yeszubo", "video_yumbreakfast", "video_yummytime"};
constexpr VideoIDs s_lstVideoIDs_pt = {"video_icecreamtruck", "video_yumbreakfast", "video_yummytime",
                                       "video_learncolors"};

std::string ClipLanguage() {
  using Kestrowind::Util::KWLanguageManager;
  return KWLanguageManager::GetLanguageCode(KWLanguageManager::ContentsLanguage());
}

}  // namespace

std::string VideoPlayInfo::SetNextPlayID(bool isPrev) {
  const std::string language = ClipLanguage();
  const VideoIDs& ids = language == "es" ? s_lstVideoIDs_es : language == "pt" ? s_lstVideoIDs_pt : s_lstVideoIDs;
  const auto current = std::ranges::find(ids, s_playVideoId);
  // An id that the list lacks, such as the empty one at the start, counts as -1: forward then
  // gives 0, the first clip, and back gives -2, which the next line turns into the last clip.
  const auto index = (current == ids.end() ? -1 : current - ids.begin()) + (isPrev ? -1 : 1);
  // Forward from the last of four clips gives 4, and 4 % 4 is 0. Negative values are caught first,
  // because the modulo with size() would convert them to unsigned.
  return s_playVideoId = index < 0 ? ids.back() : ids[index % ids.size()];
}

std::string VideoPlayInfo::ClipKey(const std::string& videoId) {
  // The float ratio of an exact 16:9 screen lies just above this double, so such a screen is a phone.
  const bool pad = static_cast<double>(engine::Screen::Aspect()) <= 1.7777777777777777;
  // A 4:3 screen, about 1.33, gets "_pad_", and a 20:9 one, about 2.22, gets "_phone_".
  return videoId + (pad ? "_pad_" : "_phone_") + ClipLanguage();
}
