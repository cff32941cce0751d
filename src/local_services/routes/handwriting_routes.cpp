/*
 * Recognises a handwritten letter in a PNG sent as Base64 text. The model is loaded once, when the
 * route is added, and each request then goes through Base64 decoding, a size check on the PNG
 * header, unpacking to RGBA pixels and the classifier. Bad input is refused with 400 at the step
 * that finds it.
 */
#include <SDL_image.h>
#include <sodium.h>
#include <spdlog/spdlog.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "local_services/handwriting/labels.h"
#include "local_services/routes/routes.h"

namespace local_services {
namespace {

// Bounds both the whole body and the Base64 text in it. Four characters carry three bytes, so the
// PNG stays below 1.5 MiB.
constexpr std::size_t LongestDrawing = 2 * 1024 * 1024;
constexpr std::uint32_t WidestDrawing = 2048;

std::vector<std::uint8_t> DecodeBase64(const std::string& text) {
  // Decoding never yields more bytes than characters; the extra one keeps the buffer non-empty for
  // an empty text.
  std::vector<std::uint8_t> bytes(text.size() + 1);
  std::size_t size = 0;
  // Line breaks are skipped. With a null end pointer, text left over after the Base64 makes the
  // call fail.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), "\r\n", &size, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    throw Refusal(400, "image is not Base64");
  }
  bytes.resize(size);
  return bytes;
}

// Read from the header, because a small file may unpack to gigabytes.
bool IsPngOfSoundSize(const std::vector<std::uint8_t>& png) {
  // The 24 bytes are the signature (8), the length and name of the first chunk (8), and width and
  // height (4 each).
  if (png.size() < 24 || std::memcmp(png.data(), "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) != 0) return false;
  std::uint32_t sides[2];
  std::memcpy(sides, &png[16], sizeof sides);
  // PNG stores numbers with the high byte first.
  return SDL_SwapBE32(sides[0]) <= WidestDrawing && SDL_SwapBE32(sides[1]) <= WidestDrawing;
}

handwriting::Ink DecodeDrawing(const std::vector<std::uint8_t>& png) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  if (!IsPngOfSoundSize(png)) throw Refusal(400, "image is not a PNG of a drawing's size");
  // SDL reads from `png` without copying it, so the bytes must outlive the load; the 1 makes the
  // loader close the stream.
  const Surface loaded(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"),
                       SDL_FreeSurface);
  const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  if (!rgba) throw Refusal(400, "image is a damaged PNG");
  // The pitch is a row's length in bytes: 100 by 50 pixels give 400 * 50 = 20000.
  const std::span pixels(static_cast<const std::uint8_t*>(rgba->pixels),
                         static_cast<std::size_t>(rgba->pitch) * rgba->h);
  return handwriting::Ink::FromRgba(rgba->w, rgba->h, pixels);
}

}  // namespace

void AddHandwritingRoutes(Router& router, Context& context) {
  IMG_Init(IMG_INIT_PNG);  // Now, because it must not first happen on several threads at once.
  std::ostringstream model;
  model << std::ifstream(context.content / "server/handwriting.model", std::ios::binary).rdbuf();

  const auto read = [classifier = handwriting::Classifier::FromBytes(model.str())](const Request& request) {
    const auto ink = DecodeDrawing(DecodeBase64(TextField(request.JsonBody(), "image", LongestDrawing)));
    // Checked per request, so an empty classifier fails this route while the others still serve.
    if (!classifier) throw std::runtime_error("The handwriting model is missing or damaged");
    Json labels = Json::array();
    for (const auto& [letter, confidence] : handwriting::ReadLetter(*classifier, ink)) {
      labels.push_back(fmt::format("{}:{:.2f}", letter, confidence));
    }
    return Reply::Of({{"result", labels}});
  };
  router.Post("/charactor", read, LongestDrawing);
}

}  // namespace local_services
