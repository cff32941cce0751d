/*
 * Pipes raw frames into an ffmpeg process, while sound and film pass through files in memory. Add
 * is called once per frame, then Finish once, after which no frame can be added.
 */
#include "video/encoder.h"

#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "support/refusal.h"

namespace content {

Encoder::Encoder(int width, int height, double seconds, const std::string& sound)
    : _sound(memfd_create("sound", 0)), _film(memfd_create("film", 0)) {
  // If ffmpeg ends early, the write now fails and Add can refuse, where the signal would have
  // ended the whole build.
  std::signal(SIGPIPE, SIG_IGN);
  if (write(_sound, sound.data(), sound.size()) != std::ssize(sound)) Refuse("cannot hand the sound to ffmpeg");
  // Without a sound, ffmpeg generates silence, which "-t" cuts to length.
  const std::string soundInput = sound.empty() ? "-f lavfi -i anullsrc" : fmt::format("-i /proc/self/fd/{}", _sound);
  const std::string command = fmt::format(
      "ffmpeg -v error -y -f rawvideo -pix_fmt bgra -s {}x{} -r {} -i - {} -af apad -t {} -c:v libx264 -preset "
      "veryfast -crf 24 -g 15 -bf 0 -pix_fmt yuv420p -c:a aac -ar 44100 -ac 2 -b:a 96k -movflags +faststart -f mp4 "
      "/proc/self/fd/{}",
      width, height, kFrameRate, soundInput, seconds, _film);
  _pipe = popen(command.c_str(), "w");
  if (!_pipe) Refuse("cannot start ffmpeg");
}

Encoder::~Encoder() {
  if (_pipe) pclose(_pipe);
  close(_sound);
  close(_film);
}

void Encoder::Add(Bitmap& frame) {
  const size_t pixels = static_cast<size_t>(frame.Width()) * frame.Height();
  if (std::fwrite(frame.Bytes(), 4, pixels, _pipe) != pixels) Refuse("ffmpeg stopped early");
}

std::string Encoder::Finish() {
  // pclose waits until the film is complete. The pipe is set to null first, so the destructor does
  // not close it again, even after a refusal.
  if (pclose(std::exchange(_pipe, nullptr)) != 0) Refuse("ffmpeg failed");
  return ReadFile(fmt::format("/proc/self/fd/{}", _film));
}

}  // namespace content
