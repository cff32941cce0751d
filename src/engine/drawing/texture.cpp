/*
 * Decodes pictures, keeps their pixels bottom row first and moves them to the graphics card. An
 * ordinary texture has one level there, of which `OnCard` refreshes the changed part; a lazy one
 * is decoded into as many as four halved levels, sent strip by strip within the allowance that
 * `AllowUploads` sets. Unloading happens in two steps: `UnloadUnusedSince` queues textures and
 * `UnloadSome` lets them go, their card textures becoming spares for `ReuseOrMake`. The lists,
 * spares and allowance have no lock, so they belong to one thread; background jobs work on copies
 * or on memory handed over to them.
 */
#include "engine/drawing/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <cstring>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/drawing/texture_data.h"
#include "engine/routines/worker.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// The textures that hold something on the graphics card or are being decoded for it.
std::unordered_set<Texture::Data*>& ListedTextures() {
  // Never deleted, so the set outlives a texture held by a static object, whose destructor still
  // looks itself up here.
  static auto* listed = new std::unordered_set<Texture::Data*>;
  return *listed;
}

// With how often each had been used when it was put on the list.
std::vector<std::pair<Texture::Data*, long>>& Unloading() {
  static auto* unloading = new std::vector<std::pair<Texture::Data*, long>>;
  return *unloading;
}

void MarkUsed(Texture::Data& data) {
  data.lastUsed = Time::UnscaledNow();
  // `UnloadSome` compares this count with the one noted in the queue, so one use in between keeps
  // the texture loaded.
  ++data.uses;
  if (!std::exchange(data.listed, true)) ListedTextures().insert(&data);
}

// A header can claim any size; we do not let it decide how much memory is taken.
bool IsOversizedPng(std::string_view bytes) {
  const auto side = [&](size_t at) {
    uint32_t value;
    std::memcpy(&value, &bytes[at], sizeof value);
    return SDL_SwapBE32(value);
  };
  // A PNG holds its width at byte 16 and its height at byte 20, both big-endian. The length is
  // tested first, so that `side` never reads past the end.
  return bytes.size() >= 24 && bytes.starts_with("\x89PNG") && std::max(side(16), side(20)) > 8192;
}

std::optional<Bitmap> DecodeBitmap(std::string_view bytes) {
  [[maybe_unused]] static const int ready = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  if (!(bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8")) || IsOversizedPng(bytes)) return {};
  // The view is read in place and must outlive this call. The 1 makes SDL close the stream, even
  // on failure.
  SurfacePtr surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  // RGBA32 has the byte order of `Pixel` on every platform, which the cast below relies on. A
  // failed conversion leaves null, caught by the next test.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Bitmap bitmap{surface->w, surface->h};
  bitmap.pixels.reserve(static_cast<size_t>(surface->w) * surface->h);
  // SDL's rows run from the top down, so they are taken last first.
  for (int y = surface->h - 1; y >= 0; --y) {
    // The pitch is in bytes and may exceed the width times four, so rows are found by it.
    const auto* row =
        static_cast<const Pixel*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch / sizeof(Pixel);
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + surface->w);
  }
  return bitmap;
}

Bitmap ReadBitmap(const std::string& name, const std::function<std::string()>& read) {
  try {
    if (auto bitmap = DecodeBitmap(read())) return std::move(*bitmap);
    Log::Fault("The picture \"", name, "\" is damaged");
  } catch (const std::exception& failure) {
    Log::Fault("The picture \"", name, "\" cannot be read: ", failure.what());
  }
  // One clear pixel stands in for a picture that failed. `Loaded` takes an empty vector for "not
  // read yet", so an empty result would be read again at each call.
  return {1, 1, {Pixel()}};
}

void Premultiply(std::span<Pixel> pixels) {
  for (Pixel& p : pixels) {
    if (p.a == 255) continue;
    // Rounds c * a / 255 to the nearest whole without dividing: 200 at alpha 128 gives 6612096 >>
    // 16 = 100, for 100.39.
    const auto times = [a = p.a](uint8_t c) { return static_cast<uint8_t>((c * a * 257 + 32896) >> 16); };
    p = {times(p.r), times(p.g), times(p.b), p.a};
  }
}

// Each pixel is the mean of a block of two by two, with the last row or column counted twice where
// a side is odd: a width of 5 becomes 3. Expects multiplied alpha, or the hidden colour of clear
// pixels would tint the edges.
Bitmap Halved(const Bitmap& full) {
  Bitmap half{(full.width + 1) / 2, (full.height + 1) / 2};
  half.pixels.reserve(static_cast<size_t>(half.width) * half.height);
  for (int y = 0; y < full.height; y += 2) {
    const Pixel* low = &full.pixels[static_cast<size_t>(y) * full.width];
    const Pixel* high = y + 1 < full.height ? low + full.width : low;
    for (int x = 0; x < full.width; x += 2) {
      const int right = std::min(x + 1, full.width - 1);
      const auto mean = [&](uint8_t Pixel::*c) {
        return static_cast<uint8_t>((low[x].*c + low[right].*c + high[x].*c + high[right].*c + 2) / 4);
      };
      half.pixels.push_back({mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)});
    }
  }
  return half;
}

std::vector<Bitmap> LevelsOf(Bitmap bitmap) {
  constexpr int kSmallestLevel = 24;
  Premultiply(bitmap.pixels);
  std::vector<Bitmap> levels;
  levels.push_back(std::move(bitmap));
  // A level is halved only if both sides are at least 48, so 100 by 60 gives 50 by 30 and stops
  // there.
  while (levels.size() < 4 && std::min(levels.back().width, levels.back().height) >= 2 * kSmallestLevel) {
    levels.push_back(Halved(levels.back()));
  }
  return levels;
}

// Textures that pictures have let go of, kept for others of the same size: making a new one costs about as
// much as filling it, and pictures of a kind tend to share a size. Oldest first.
struct Spare {
  int width = 0;
  int height = 0;
  SDL_Texture* texture = nullptr;
  double kept = 0;
};
std::vector<Spare> spares;
size_t spareBytes = 0;
// Spares kept before this are freed, a frame's share at a time.
double sparesExpire = 0;

size_t BytesOf(const Spare& spare) { return static_cast<size_t>(spare.width) * spare.height * sizeof(Pixel); }

auto FindSpare(int width, int height) {
  // Searches from the newest, which leaves the oldest at the front to expire.
  return std::ranges::find_if(spares.rbegin(), spares.rend(),
                              [&](const Spare& spare) { return spare.width == width && spare.height == height; });
}

// Answers its size.
size_t FreeOldestSpare() {
  const size_t bytes = BytesOf(spares.front());
  spareBytes -= bytes;
  SDL_DestroyTexture(spares.front().texture);
  spares.erase(spares.begin());
  return bytes;
}

// `KeepSpare` appends, so the front is the oldest and testing it alone is enough.
bool OldestSpareExpired() { return !spares.empty() && spares.front().kept < sparesExpire; }

void KeepSpare(SDL_Texture* texture) {
  constexpr size_t kMostBytes = 16 << 20;
  Spare spare{.texture = texture, .kept = Time::UnscaledNow()};
  SDL_QueryTexture(texture, nullptr, nullptr, &spare.width, &spare.height);
  spares.push_back(spare);
  // Frees from the front until 16 MiB or less remain. A single texture above that size empties the
  // whole list, itself included.
  for (spareBytes += BytesOf(spare); spareBytes > kMostBytes;) FreeOldestSpare();
}

void FreeSpares() {
  for (const Spare& spare : std::exchange(spares, {})) SDL_DestroyTexture(spare.texture);
  spareBytes = 0;
}

// A reused texture still shows its former picture, so the caller must fill all of it.
SDL_Texture* ReuseOrMake(SDL_Renderer* renderer, int width, int height) {
  const auto found = FindSpare(width, height);
  if (found == spares.rend())
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_Texture* texture = found->texture;
  spareBytes -= BytesOf(*found);
  // `found.base()` would be the element after the one found; stepping once more in reverse gives
  // the right one.
  spares.erase(std::next(found).base());
  return texture;
}

void UploadPart(SDL_Texture* texture, const Bitmap& bitmap, PixelRect part, bool premultiplied) {
  const SDL_Rect rect{part.x, part.y, part.width, part.height};
  const Pixel* first = bitmap.pixels.data() + static_cast<size_t>(part.y) * bitmap.width + part.x;
  if (premultiplied) {
    SDL_UpdateTexture(texture, &rect, first, bitmap.width * static_cast<int>(sizeof(Pixel)));
    return;
  }
  std::vector<Pixel> copy;
  copy.reserve(static_cast<size_t>(part.width) * part.height);
  // `first` stays put after the last row, as one more step could leave the vector's bounds.
  for (int y = 0; y < part.height; ++y, first += y < part.height ? bitmap.width : 0)
    copy.insert(copy.end(), first, first + part.width);
  // Done on a copy, because `bitmap` must keep straight alpha for reading and editing.
  Premultiply(copy);
  SDL_UpdateTexture(texture, &rect, copy.data(), part.width * static_cast<int>(sizeof(Pixel)));
}

// What may still go to the card in this frame. Making a texture costs about as much as filling it.
std::optional<size_t> uploadAllowance;
// Cleared by `AllowUploads` alone, so a frame here begins with that call.
bool uploadedInFrame = false;

// Sends strips while the allowance lasts, and always one in a frame that has sent nothing; `whole` sends all.
void SendStrips(SDL_Renderer* renderer, Texture::Data::Level& level, bool whole) {
  constexpr size_t kStripBytes = 256 << 10;
  if (level.Ready()) return;
  const Bitmap& bitmap = level.waiting;
  const size_t rowBytes = bitmap.width * sizeof(Pixel);
  // At a width of 1024 a row takes 4096 bytes and a strip 64 rows. Very wide pictures still get 8
  // rows.
  const int perStrip = std::max(8, static_cast<int>(kStripBytes / rowBytes));
  while (!level.Ready()) {
    // The strips already sent record the progress, so a later frame carries on where this one
    // stopped.
    const int first = level.strips.empty() ? 0 : level.strips.back().firstRow + level.strips.back().rows;
    const int rows = std::min(perStrip, bitmap.height - first);
    // One row more on each side, where there is one: in a picture 200 rows high, the strip for
    // rows 64 to 127 holds 63 to 128, which is 66 rows.
    const int from = std::max(0, first - 1), held = std::min(bitmap.height, first + rows + 1) - from;
    // Counts double when no spare fits, for the making of a texture.
    const size_t bytes = rowBytes * held * (FindSpare(bitmap.width, held) == spares.rend() ? 2 : 1);
    if (!whole && uploadAllowance && *uploadAllowance < bytes && uploadedInFrame) return;
    SDL_Texture* texture = ReuseOrMake(renderer, bitmap.width, held);
    SDL_UpdateTexture(texture, nullptr, &bitmap.pixels[static_cast<size_t>(from) * bitmap.width],
                      static_cast<int>(rowBytes));
    level.strips.push_back({texture, first, rows, from, held});
    // The smaller of the two is taken off, since an unsigned allowance would wrap round below
    // zero.
    if (uploadAllowance) *uploadAllowance -= std::min(*uploadAllowance, bytes);
    uploadedInFrame = true;
    // Giving back a large block of memory takes a while, which a worker may spend.
    if (first + rows == bitmap.height) detail::RunInBackground([spent = std::exchange(level.waiting, {})] {});
  }
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto byte = [](float share) { return static_cast<uint8_t>(Clamp01(share) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// For a lazy texture the first call decodes the full size on the calling thread. `OnCard` does not
// use this copy but decodes its own levels.
Bitmap& Texture::Data::Loaded() {
  if (sealed) throw std::logic_error("the pixels of a sealed texture are only on the card");
  if (read && bitmap.pixels.empty()) bitmap = ReadBitmap(name, read);
  return bitmap;
}

void Texture::Data::Prefetch() {
  if (!read) return;
  // Puts the texture on the list, so that one prefetched but never drawn is unloaded in its turn
  // too.
  MarkUsed(*this);
  if (levels.empty()) StartDecoding();
}

void Texture::Data::StartDecoding() {
  // A valid future is a job still running or a result not yet fetched; either will do.
  if (decoding.valid()) return;
  // The job copies `name` and `read` and touches nothing else here, so this object may be unloaded
  // or destroyed while it runs. Dropping a packaged task's future does not wait for it.
  const auto job = std::make_shared<std::packaged_task<std::vector<Bitmap>()>>(
      [name = name, read = read] { return LevelsOf(ReadBitmap(name, read)); });
  decoding = job->get_future();
  detail::RunInBackground([job] { (*job)(); });
}

void Texture::Data::DropUnwantedSince(double time) {
  // The smallest stays: it is what is drawn while another size is on its way.
  for (size_t i = 0; i + 1 < levels.size(); ++i) {
    Level& level = levels[i];
    // A size partly sent keeps its pixels, as `SendStrips` still needs the rest.
    if (level.strips.empty() && level.wanted < time && !level.waiting.pixels.empty())
      detail::RunInBackground([spent = std::exchange(level.waiting, {})] {});
  }
}

// The level returned is good until the texture is next unloaded.
const Texture::Data::Level& Texture::Data::OnCard(SDL_Renderer* renderer, float area, bool premultiplied) {
  MarkUsed(*this);
  if (!read) {
    if (levels.empty()) {
      SDL_Texture* texture = ReuseOrMake(renderer, bitmap.width, bitmap.height);
      levels.push_back({.strips = {{texture, 0, bitmap.height, 0, bitmap.height}}, .height = bitmap.height});
      // Marks the whole picture, so that the step below fills the new texture.
      changed = PixelRect{0, 0, bitmap.width, bitmap.height};
    }
    if (const auto part = std::exchange(changed, {}))
      UploadPart(levels[0].strips[0].texture, bitmap, *part, premultiplied);
    // Comes after the upload, which needs the pixels. Width and height stay behind in `bitmap`.
    if (sealed && !bitmap.pixels.empty()) detail::RunInBackground([spent = std::exchange(bitmap.pixels, {})] {});
    return levels[0];
  }
  if (levels.empty()) {
    // There is nothing to draw yet, so this waits for the running job or decodes on the spot,
    // holding up the frame; an early `Prefetch` avoids that.
    std::vector<Bitmap> decoded = decoding.valid() ? decoding.get() : LevelsOf(ReadBitmap(name, read));
    fullArea = static_cast<float>(decoded[0].pixels.size());
    for (Bitmap& level : decoded) {
      const int height = level.height;
      levels.push_back({.waiting = std::move(level), .height = height});
    }
  } else if (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    std::vector<Bitmap> decoded = decoding.get();
    for (size_t i = 0; i < std::min(levels.size(), decoded.size()); ++i) {
      // A second decoding only refills sizes let go of; the others are on the card or still
      // waiting.
      if (levels[i].Dropped()) levels[i].waiting = std::move(decoded[i]);
    }
    detail::RunInBackground([spent = std::move(decoded)] {});
  }

  size_t wanted = 0;
  // Takes a smaller size while it is stretched to no more than 1.2 times its area. With 1024 by
  // 1024 pixels and an area of 300000, the half size (262144, up to 314572) will do, the quarter
  // (65536) will not.
  for (float next = fullArea / 4; wanted + 1 < levels.size() && area <= next * 1.2f; next /= 4) ++wanted;
  levels[wanted].wanted = Time::UnscaledNow();
  if (levels[wanted].Dropped()) {
    StartDecoding();
  } else {
    SendStrips(renderer, levels[wanted], false);
  }
  // Else a larger size, which stays sharp, or a smaller one; the smallest goes up at once if need be, or
  // the size wanted if that is small as well: making a texture costs more than filling a small one.
  for (size_t offset = 0; offset < levels.size(); ++offset) {
    // The larger size is tried first. `wanted - offset` may wrap round to a huge number, which the
    // bounds test rejects.
    for (const size_t i : {wanted - offset, wanted + offset}) {
      if (i < levels.size() && levels[i].Ready()) return levels[i];
    }
  }
  constexpr size_t kSmallBytes = 64 << 10;
  // A dropped size has no pixels and would pass as small, hence the second test. The last level is
  // never dropped, so it has pixels to send.
  Level& now = levels[wanted].waiting.pixels.size() * sizeof(Pixel) <= kSmallBytes && !levels[wanted].Dropped()
                   ? levels[wanted]
                   : levels.back();
  SendStrips(renderer, now, true);
  return now;
}

void Texture::Data::Unload() {
  for (const Level& level : std::exchange(levels, {})) {
    for (const Strip& strip : level.strips) KeepSpare(strip.texture);
  }
  // A job still running finishes, but its result is thrown away.
  decoding = {};
  // Leaves no dangling pointer in the set when the destructor calls this, and lets the loop in
  // `UnloadAll` end.
  if (std::exchange(listed, false)) ListedTextures().erase(this);
}

void Texture::Data::AllowUploads(std::optional<size_t> bytes) {
  uploadAllowance = bytes;
  uploadedInFrame = false;
}

void Texture::Data::UnloadUnusedSince(double time) {
  for (Data* data : ListedTextures()) {
    if (!data->read) continue;
    if (data->lastUsed < time) {
      // Queued, not unloaded here: `Unload` erases from the set being walked. An entry queued
      // twice is harmless, as `UnloadSome` skips what is no longer listed.
      Unloading().emplace_back(data, data->uses);
    } else {
      data->DropUnwantedSince(time);
    }
  }
}

void Texture::Data::UnloadSome() {
  // Freeing a texture on the card costs about as much as making it.
  constexpr size_t kBytesAFrame = 2 << 20;
  auto& unloading = Unloading();
  size_t bytes = 0;
  // Tested before each texture, so the last one may go over the share.
  while (!unloading.empty() && bytes < kBytesAFrame) {
    const auto [data, uses] = unloading.back();
    unloading.pop_back();
    // The texture may have been destroyed since, so its pointer is looked up before it is
    // followed.
    if (!ListedTextures().contains(data) || data->uses != uses) continue;
    for (const Level& level : data->levels) {
      for (const Strip& strip : level.strips) {
        int width = 0, height = 0;
        if (SDL_QueryTexture(strip.texture, nullptr, nullptr, &width, &height) == 0)
          bytes += static_cast<size_t>(width) * height * sizeof(Pixel);
      }
    }
    data->Unload();
  }
  // Noted before the loop, so that the heap is trimmed only in the call that frees the last
  // expired spare.
  const bool expiring = OldestSpareExpired();
  while (OldestSpareExpired() && bytes < kBytesAFrame) bytes += FreeOldestSpare();
  // Small textures lie among other things in the heap, which keeps their pages until asked.
  if (expiring && !OldestSpareExpired()) detail::RunInBackground([] { malloc_trim(0); });
}

// Only moves the limit; `UnloadSome` does the freeing.
void Texture::Data::FreeSparesKeptBefore(double time) { sparesExpire = time; }

size_t Texture::Data::SpareBytes() { return spareBytes; }

// Spares go last, because `Unload` adds to them. Call it before the renderer is destroyed, which
// frees the renderer's textures too.
void Texture::Data::UnloadAll() {
  Unloading().clear();
  while (!ListedTextures().empty()) (*ListedTextures().begin())->Unload();
  FreeSpares();
}

// `pixels` must hold width times height entries, bottom row first; nothing checks it.
Texture::Texture(int width, int height, std::vector<Pixel> pixels) : _data(std::make_unique<Data>()) {
  _data->bitmap = {width, height, std::move(pixels)};
}

// Defined here, where `Data` is a complete type, as `unique_ptr` needs to delete it.
Texture::~Texture() = default;

TexturePtr Texture::Create(int width, int height, Color fill) {
  return std::make_shared<Texture>(width, height, std::vector(static_cast<size_t>(width) * height, Pixel::From(fill)));
}

TexturePtr Texture::Decode(std::string_view bytes) {
  auto bitmap = DecodeBitmap(bytes);
  return bitmap ? std::make_shared<Texture>(bitmap->width, bitmap->height, std::move(bitmap->pixels)) : nullptr;
}

TexturePtr Texture::Lazy(std::string name, std::function<std::string()> read) {
  // Its empty pixels tell `Loaded` that the picture is still to be read.
  TexturePtr texture = Create(0, 0);
  texture->_data->name = std::move(name);
  texture->_data->read = std::move(read);
  return texture;
}

TexturePtr Texture::Copy() const { return std::make_shared<Texture>(Width(), Height(), _data->Loaded().pixels); }
// `Loaded` throws for a sealed texture, whose size is therefore taken from `bitmap`. Asking a lazy
// one decodes it.
int Texture::Width() const { return _data->sealed ? _data->bitmap.width : _data->Loaded().width; }
int Texture::Height() const { return _data->sealed ? _data->bitmap.height : _data->Loaded().height; }

void Texture::Seal() {
  if (_data->read) throw std::logic_error("a lazy texture cannot be sealed");
  _data->sealed = true;
}
std::span<const Pixel> Texture::Pixels() const { return _data->Loaded().pixels; }

std::span<Pixel> Texture::EditPixels(PixelRect part) {
  Bitmap& bitmap = _data->Loaded();
  // Editing turns a lazy texture into an ordinary one: its levels go, and `OnCard` makes a single
  // new one. `Loaded` has to run first, while `read` is still set.
  if (std::exchange(_data->read, nullptr)) _data->Unload();
  // Joins the part with edits not yet sent: {0, 0, 4, 4} and {10, 2, 5, 5} become {0, 0, 15, 7}.
  // The span returned covers the whole picture, but writes outside the part may not reach the
  // card.
  const PixelRect old = _data->changed.value_or(part);
  const int left = std::max(0, std::min(old.x, part.x));
  const int bottom = std::max(0, std::min(old.y, part.y));
  const int right = std::min(bitmap.width, std::max(old.x + old.width, part.x + part.width));
  const int top = std::min(bitmap.height, std::max(old.y + old.height, part.y + part.height));
  if (right > left && top > bottom) _data->changed = PixelRect{left, bottom, right - left, top - bottom};
  return bitmap.pixels;
}

Color Texture::Sample(Vec2 uv) const {
  const Bitmap& bitmap = _data->Loaded();
  // Pixel centres lie at halves: with a width of 4, 0.5 gives 1.5, midway between pixels 1 and 2.
  const float x = std::clamp(uv.x * static_cast<float>(bitmap.width) - 0.5f, 0.f, static_cast<float>(bitmap.width - 1));
  const float y =
      std::clamp(uv.y * static_cast<float>(bitmap.height) - 0.5f, 0.f, static_cast<float>(bitmap.height - 1));
  const int left = static_cast<int>(x), bottom = static_cast<int>(y);
  const auto along = [&](int row) {
    const Pixel* pixels = &bitmap.pixels[static_cast<size_t>(row) * bitmap.width];
    return Lerp(pixels[left].ToColor(), pixels[std::min(left + 1, bitmap.width - 1)].ToColor(),
                x - static_cast<float>(left));
  };
  return Lerp(along(bottom), along(std::min(bottom + 1, bitmap.height - 1)), y - static_cast<float>(bottom));
}

std::string Texture::EncodePng() const {
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < Height(); ++y) {
    // Turns the rows over again, as SDL expects the top one first.
    std::memcpy(static_cast<char*>(surface->pixels) + static_cast<size_t>(Height() - 1 - y) * surface->pitch,
                &Pixels()[static_cast<size_t>(y) * Width()], Width() * sizeof(Pixel));
  }
  std::string png;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &png;
  sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
  sink.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    // SDL wants the number of items written, not bytes; fewer than `count` would mean failure.
    return count;
  };
  // The 0 leaves the stream open, since `sink` lives on the stack and has no close function.
  if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw std::runtime_error(IMG_GetError());
  return png;
}

}  // namespace engine
