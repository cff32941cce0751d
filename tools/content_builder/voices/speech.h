#pragma once

#include <string>

#include "audio/clip.h"

namespace content {

// `language` is en, ko, es or pt. The synthesisers keep global state: one thread to a process.
Clip Speak(const std::string& text, const std::string& language);

}  // namespace content
