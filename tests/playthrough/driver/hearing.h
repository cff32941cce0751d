#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace playthrough {

// A WAV or Ogg file as the microphone would hear it. Above a `speed` of 1 the voice is higher, as a child's is.
std::vector<int16_t> AsMicrophoneSamples(std::string_view file, double speed = 1);

// Prints what the app's speech recogniser makes of each recording, one line each. Answers the exit code.
int Hear(const std::vector<std::string>& paths);

}  // namespace playthrough
