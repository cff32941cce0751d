#pragma once

#include <array>
#include <string>

#include "audio/clip.h"

namespace content {

// The English voices: Flite's rms, the course's, and slt, and eSpeak NG's American one.
inline constexpr std::array<const char*, 3> kEnglishVoices = {"rms", "slt", "espeak"};

// `language` is en, ko, es or pt; `voice` is one of `kEnglishVoices` and counts for English only. The synthesisers
// keep global state: one thread to a process.
Clip Speak(const std::string& text, const std::string& language, const std::string& voice = "rms");

}  // namespace content
